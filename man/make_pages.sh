#!/bin/bash
# Writes the manual pages of l8static into OUTDIR: l8static.1 and a page per
# command from the texts the built program prints for --help, and
# l8static-sheet.5 from the sheet section of the manual (docs/analyse.md).
# The pages are made from those texts alone, so that they say what the
# program says. Usage: make_pages.sh PROGRAM DOCS_DIR OUTDIR VERSION
set -euo pipefail
program=$1 docs=$2 out=$3 version=$4
mkdir -p "$out"

# The text of standard input as groff reads it literally: backslashes
# escaped, minus signs as minus signs, a line that opens with a dot or a quote protected, and every
# character beyond ASCII named by its code point.
literal() {
  perl -CS -pe 's/\\/\\e/g; s/-/\\-/g; s/^([.\x27])/\\&$1/; s/([^\x00-\x7f])/sprintf("\\[u%04X]", ord($1))/ge'
}

# The synopsis: the command lines of the usage of the help text (from
# "Usage:" to the first empty line), without the words that describe them.
usage_lines() {
  awk '/^Usage:/{on=1; sub(/^Usage: +/, "")} on && /^$/{exit}
       on{sub(/^ +/, ""); if ($0 ~ /^(l8static|\[|\()/) {sub(/  +.*/, "");
                                                        print ($0 ~ /^\[/ ? "    " : "") $0}}'
}

# The exit status paragraph of the help text, or the given default.
exit_status() {
  local text
  text=$(awk '/^Exit status:/{on=1; sub(/^Exit status: */, "")} on && /^$/{exit} on{print}')
  printf '%s\n' "${text:-$1}"
}

header() {  # NAME SECTION SUMMARY
  printf '.TH %s %s "" "l8static %s" "l8static manual"\n' "$(echo "$1" | tr a-z A-Z)" "$2" "$version"
  printf '.SH NAME\n%s \\- %s\n' "$1" "$3"
}

nofill() { printf '.nf\n'; literal; printf '.fi\n'; }

command_page() {  # PAGE COMMAND SUMMARY EXAMPLE
  local page=$1 command=$2 summary=$3 example=$4 help
  help=$("$program" $command --help)
  {
    header "$page" 1 "$summary"
    printf '.SH SYNOPSIS\n'; printf '%s\n' "$help" | usage_lines | nofill
    printf '.SH DESCRIPTION\n'; printf '%s\n' "$summary" | literal
    printf '.SH OPTIONS\nThe text of\n.B l8static %s \\-\\-help\n:\n' "$command"
    printf '%s\n' "$help" | nofill
    printf '.SH EXIT STATUS\n'
    printf '%s\n' "$help" | exit_status "0 on success, 2 for a usage error; any status but 0 comes with one line on standard error saying why." | literal
    printf '.SH FILES\n.TP\n.I share/doc/l8static/\nunder the installation prefix (/usr for the package, /usr/local for\n.BR "make install" ):\nthe manual (docs/), the README and the examples.\n'
    printf '.SH EXAMPLES\n'; printf '%s\n' "$example" | nofill
    printf '.SH SEE ALSO\n'
    local first=1 other
    for other in l8static.1 l8static-arrays.1 l8static-design.1 l8static-analyse.1 l8static-sheet.5; do
      [ "${other%.*}" = "$page" ] && continue
      [ $first = 1 ] || printf ',\n'
      first=0
      printf '.BR %s (%s)' "${other%.*}" "${other##*.}"
    done
    printf '\n'
  } > "$out/$page.${5:-1}"
}

command_page l8static "" "plan and analyse experiments on orthogonal arrays (Taguchi robust parameter design), or run the classic L8 dialogue" \
  "l8static -q examples/SPLD7.PAR
l8static --version"
command_page l8static-arrays arrays "list the orthogonal arrays of the catalogue, or show one with its interaction table" \
  "l8static arrays
l8static arrays L8 --json"
command_page l8static-design design "plan an experiment on an orthogonal array and write its run sheet" \
  "l8static design L8 --factor \"Temp=150,180\" --factor \"Time=10,20\" -o sheet.csv"
command_page l8static-analyse analyse "analyse the measured run sheet of an experiment on any orthogonal array" \
  "l8static analyse sheet.csv --sn nominal --html page.html"

# The sheet format: the section "The sheet" of the manual of analyse.
{
  header l8static-sheet 5 "the run sheet that l8static design writes and l8static analyse reads"
  printf '.SH SYNOPSIS\n.nf\nrun,order,FACTOR...,y1,y2,...\n.fi\n'
  printf '.SH DESCRIPTION\n'
  awk '/^## The sheet$/{on=1; next} on && /^## /{exit} on && !/^ *```/{print}' "$docs/analyse.md" | nofill
  printf '.SH OPTIONS\nThe options of\n.BR l8static-analyse (1)\nchoose how a sheet is read: \\-\\-delimiter, \\-\\-ignore, \\-\\-response.\n'
  printf '.SH EXIT STATUS\nA sheet that is refused ends\n.B l8static analyse\nwith status 1 and one line on standard error naming the row or column.\n'
  printf '.SH FILES\n.TP\n.I share/doc/l8static/docs/analyse.md\nunder the installation prefix: the whole manual of the sheet and its analysis.\n'
  printf '.SH EXAMPLES\n.nf\nl8static design L4 \\-\\-factor "Temp=150,180" \\-\\-factor "Time=10,20" \\-o l4.csv\nl8static analyse l4.csv\n.fi\n'
  printf '.SH SEE ALSO\n.BR l8static (1),\n.BR l8static-design (1),\n.BR l8static-analyse (1)\n'
} > "$out/l8static-sheet.5"
