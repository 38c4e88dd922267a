# Bash completion of l8static: the commands, each command's options, the
# catalogue's array names after `arrays` and `design`, the words of --sn,
# --pool, --combine and --delimiter, and file names elsewhere.

_l8static() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=""
  [ "$COMP_CWORD" -gt 0 ] && prev=${COMP_WORDS[COMP_CWORD - 1]}
  local command="" word
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    case $word in arrays | design | analyse | analyze) command=$word; break ;; esac
  done
  local arrays="L4 L8 L9 L12 L16 L16b L18 L27 L32 L36"
  local sn_words="smaller larger nominal mean inverse-mean smaller-the-better larger-the-better
    nominal-the-best nominal-variance raw raw-smaller 1 2 3 4 5"
  local words="" files=1
  case $command:$prev in
    *:--sn | *:-s) words=$sn_words files=0 ;;
    analyse:--pool | analyze:--pool) words="percent half none up up=" files=0 ;;
    analyse:--combine | analyze:--combine) words="grey none" files=0 ;;
    analyse:--delimiter | analyze:--delimiter) words=", ; tab" files=0 ;;
    *:-g | *:--graphics | *:--confidence | *:--confirmation-runs | *:-n | *:--nominal | *:-t | *:--try \
      | *:--factor | *:--interaction | *:--columns | *:--repetitions | *:--randomize | *:--ideal \
      | *:--target | *:--resolution | *:--predict | *:--zeta | *:--weight | *:--title \
      | *:--characteristic | *:--units | *:--response | *:--ignore) files=0 ;;
  esac
  if [ -z "$words" ] && [ $files = 1 ]; then
    case $command in
      "")
        if [[ $cur == -* ]]; then
          words="-d --data -s --sn -g --graphics -n --nominal -t --try --sheet --json --html
            --effects-svg --confidence --confirmation-runs -q --quiet -h --help --version"
          files=0
        elif [ "$COMP_CWORD" = 1 ]; then
          words="arrays design analyse"
        fi ;;
      arrays)
        if [[ $cur == -* ]]; then words="--json -h --help"; else words=$arrays; fi
        files=0 ;;
      design)
        if [[ $cur == -* ]]; then
          words="--factor --interaction --columns --repetitions --randomize -o --force -h --help"
          files=0
        elif [ "$prev" = design ]; then
          words="$arrays auto" files=0
        fi ;;
      analyse | analyze)
        if [[ $cur == -* ]]; then
          words="--sn --ideal --target --resolution --interaction --pool --predict --ignore
            --response --combine --zeta --weight --confirm --require-confirmed --delimiter
            --confidence --confirmation-runs --json --html --effects-svg --plots --title
            --characteristic --units -q --quiet -h --help"
          files=0
        fi ;;
    esac
  fi
  COMPREPLY=()
  [ -n "$words" ] && mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
  if [ $files = 1 ]; then
    local file
    while IFS= read -r file; do COMPREPLY+=("$file"); done < <(compgen -f -- "$cur")
  fi
  return 0
}
complete -o filenames -F _l8static l8static
