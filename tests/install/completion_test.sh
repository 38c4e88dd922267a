#!/bin/bash
# Drives the bash completion function of l8static over a table of command
# lines: COMP_WORDS and COMP_CWORD set as bash sets them, COMPREPLY compared
# whole (sorted). Usage: completion_test.sh COMPLETION_SCRIPT
set -u
source "$1"
scratch=$(mktemp -d /tmp/l8completion.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" && touch s.csv sheet.csv SPLD7.PAR
failures=0
# command line (the last word is the one completed) | expected words
while IFS='|' read -r line expected; do
  read -r -a COMP_WORDS <<< "$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _l8static
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
  want=$(printf '%s\n' $expected | sort | xargs)
  if [ "$got" != "$want" ]; then
    echo "FAIL: '$line' gave '$got', expected '$want'"
    failures=$((failures + 1))
  fi
done <<'TABLE'
l8static |arrays design analyse SPLD7.PAR s.csv sheet.csv
l8static a|arrays analyse
l8static design L1|L12 L16 L16b L18
l8static design |L4 L8 L9 L12 L16 L16b L18 L27 L32 L36 auto
l8static arrays L3|L32 L36
l8static arrays --j|--json
l8static analyse s.csv --sn n|nominal nominal-the-best nominal-variance
l8static analyse s.csv --pool |percent half none up up=
l8static analyse s.csv --pool u|up up=
l8static analyse s.csv --combine |grey none
l8static analyse s.csv --comb|--combine
l8static analyse s.csv --require|--require-confirmed
l8static analyse s|s.csv sheet.csv
l8static analyse s.csv --confirm sh|sheet.csv
l8static design L8 --factor A=1,2 --rep|--repetitions
l8static design L8 -o s|s.csv sheet.csv
l8static --ver|--version
l8static -q SP|SPLD7.PAR
l8static -s l|larger larger-the-better
TABLE
[ $failures = 0 ] && echo "every completion as expected"
exit $failures
