#!/bin/bash
# Renders each manual page with groff, warnings all on, expecting none, and
# checks that every option the command's --help lists appears in its page.
# The check is also run on a copy of the pages where one option is taken
# out of a page, and must see it. Usage: man_pages_test.sh PROGRAM MAN_DIR
set -u
program=$1
check_pages() {
  local man=$1 failures=0 page command text options option section warnings
  for page in l8static.1 l8static-arrays.1 l8static-design.1 l8static-analyse.1 l8static-sheet.5; do
    if [ ! -s "$man/$page" ]; then echo "FAIL: $page missing"; failures=$((failures + 1)); continue; fi
    warnings=$(groff -man -Tutf8 -ww -z "$man/$page" 2>&1)
    if [ -n "$warnings" ]; then echo "FAIL: $page: $warnings"; failures=$((failures + 1)); fi
    text=$(groff -man -Tutf8 -P-cbou "$man/$page" 2>/dev/null)
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES "SEE ALSO"; do
      grep -q "^$section\$" <<< "$text" || { echo "FAIL: $page has no $section"; failures=$((failures + 1)); }
    done
  done
  for command in "" arrays design analyse; do
    page=l8static${command:+-$command}.1
    text=$(groff -man -Tutf8 -P-cbou "$man/$page" 2>/dev/null)
    options=$("$program" $command --help | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | sed 's/^[ ,]//' | sort -u)
    [ -n "$options" ] || { echo "FAIL: no options found in $command --help"; failures=$((failures + 1)); }
    for option in $options; do
      grep -qe "$option" <<< "$text" || { echo "FAIL: $page lacks $option"; failures=$((failures + 1)); }
    done
  done
  return $failures
}

check_pages "$2"
failures=$?
[ $failures = 0 ] && echo "every page renders and lists its options"
broken=$(mktemp -d /tmp/l8pages.XXXXXX)
trap 'rm -rf "$broken"' EXIT
cp "$2"/* "$broken"/
sed -i 's/\\-\\-json/--xson/g' "$broken/l8static-arrays.1"
seen=$(check_pages "$broken"); echo "the copy without --json: $seen"
if [ "$seen" != "FAIL: l8static-arrays.1 lacks --json" ]; then
  echo "FAIL: a page without --json was not seen: '$seen'"
  failures=$((failures + 1))
fi
exit $failures
