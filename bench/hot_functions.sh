#!/usr/bin/env bash
# Writes bench/hot_functions.txt: the symbols of the functions a whole
# scripted run of the bundled example executes, in the order callgrind
# meets them. The program is linked with these functions side by side
# (lld's --symbol-ordering-file), so that a run touches a few pages of code
# instead of code spread over the whole program: fewer page faults and less
# resident memory. Run it again after a change that moves much of the run's
# code (a function missing from the list only lies elsewhere; the program
# is the same).
#   bench/hot_functions.sh [BUILD]
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$build/l8static")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/../examples/SPLD7.PAR" "$here/../examples/SPLD7.DAT" "$work/"
cd "$work"
SOURCE_DATE_EPOCH=814457100 valgrind --tool=callgrind --demangle=no --compress-strings=no \
  --callgrind-out-file=run.callgrind "$program" < "$here/spld7_answers.txt" > /dev/null 2> valgrind.txt
# Each executed function appears as "fn=NAME" (and as "cfn=NAME" where it is
# called); keep the first appearance of each name.
# callgrind names the C library's start "(below main)": its symbols lead.
{
  printf '%s\n' _start __libc_start_main_impl __libc_start_call_main
  sed -n 's/^c\{0,1\}fn=//p' run.callgrind | grep -v -e '^0x' -e '[()]'
} | awk '!seen[$0]++' > "$here/hot_functions.txt"
echo "$(wc -l < "$here/hot_functions.txt") functions in $here/hot_functions.txt"
