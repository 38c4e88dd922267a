#!/usr/bin/env bash
# Times `l8static analyse` against l8sheetfloor (bench/sheet_floor.cc), a
# C++ program that only reads the sheet with read(), splits it at commas
# and line ends and converts every reading with std::from_chars, on two
# generated sheets: an L9 (4 three-level factors) with 11,112 readings per
# run (100,008 observations) and an L36 (11 two-level and 12 three-level
# factors) with 277,778 per run (10,000,008 observations, about 50 MB). The
# runs of each array are those `l8static design` writes, so `analyse`
# identifies the array; l8benchsheet (bench/bench_sheet.cc) adds the
# readings, one decimal each from a fixed seed. l8cmdtime
# (bench/command_time.cc) runs the floor, `analyse SHEET -q` and `analyse
# SHEET --json FILE` in turn, RUNS times each (default 5), and prints the
# median CPU time of each, its ratio to the floor and the peak memory per
# observation. On the L36 sheet it says PASS or FAIL for the targets: at
# most 4 times the floor with -q, 8 times with --json, and a peak of at most
# 24 bytes per observation plus 16 MiB; a FAIL does not fail the script.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-5}
program=$(realpath "$build/l8static")
floor=$(realpath "$build/l8sheetfloor")
sheet_maker=$(realpath "$build/l8benchsheet")
timer=$(realpath "$build/l8cmdtime")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# factors ARRAY: the --factor options of the array's columns, A, B, ...
# in column order, each with the column's level count.
factors() {
  local twos=$1 threes=$2 letter=0 letters=ABCDEFGHIJKLMNOPQRSTUVWXYZ
  for ((i = 0; i < twos; i++, letter++)); do printf -- '--factor %s=1,2 ' "${letters:letter:1}"; done
  for ((i = 0; i < threes; i++, letter++)); do printf -- '--factor %s=1,2,3 ' "${letters:letter:1}"; done
}

# measure NAME ARRAY TWOS THREES READINGS TARGETS(yes/no)
measure() {
  local name=$1 array=$2 readings=$5 targets=$6 q=- json=-
  # shellcheck disable=SC2046
  "$program" design "$array" $(factors "$3" "$4") -o "$work/$name-design.csv" 2>/dev/null
  # The array must be the one `analyse` finds, or the benchmark would time
  # the analysis of a design without an array name.
  "$sheet_maker" "$work/$name-design.csv" 2 "$work/$name.csv"
  local summary
  summary=$("$program" analyse "$work/$name.csv")
  if [[ "${summary%%$'\n'*}" != *": $array, "* ]]; then
    echo "analyse does not identify the sheet of $name as $array" >&2
    exit 1
  fi
  "$sheet_maker" "$work/$name-design.csv" "$readings" "$work/$name.csv"
  local rows observations
  rows=$(($(wc -l <"$work/$name-design.csv") - 1))
  observations=$((rows * readings))
  if [ "$targets" = yes ]; then q=4 json=8; fi
  echo "== $name.csv: $array, $rows runs x $readings readings, $(du -m "$work/$name.csv" | cut -f1) MB"
  "$timer" "$runs" "$observations" \
    -- floor - "$floor" "$work/$name.csv" \
    -- "analyse -q" "$q" "$program" analyse "$work/$name.csv" -q \
    -- "analyse --json" "$json" "$program" analyse "$work/$name.csv" --json "$work/$name.json"
  rm -f "$work/$name.csv" "$work/$name.json"
}

measure l9 L9 0 4 11112 no
measure l36 L36 11 12 277778 yes
