#!/usr/bin/env bash
# Times a complete run of the bundled example as a whole process with its
# answers on a pipe (no pauses), next to a program that only starts and
# exits, and reports the peak memory of a run. With hyperfine on the machine
# the figures are its medians (each run gets its own input, the cost of the
# shell is subtracted); without it, medians of runs timed by the shell.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$(dirname "$0")/../examples/SPLD7.PAR" "$(dirname "$0")/../examples/SPLD7.DAT" "$work/"
printf '\n\n\n\n1,1,1,1,1\n1,2,1,2,1\n0,0,0,0,0\n' > "$work/answers"
program=$(realpath "$build/l8static")
trivial=$(realpath "$build/l8trivial")
cd "$work"

# Prints the median time of one run of $1, in microseconds.
median_us() {
  local command=$1
  if command -v hyperfine >/dev/null 2>&1; then
    hyperfine --warmup 20 --runs "$runs" --export-json times.json \
      "$command < answers > /dev/null" >/dev/null 2>&1
    python3 -c 'import json; print(int(json.load(open("times.json"))["results"][0]["median"] * 1e6))'
  else
    for _ in $(seq "$runs"); do
      local start end
      start=$(date +%s%N)
      "$command" < answers > /dev/null || true
      end=$(date +%s%N)
      echo $(( (end - start) / 1000 ))
    done | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
  fi
}
run_us=$(median_us "$program")
trivial_us=$(median_us "$trivial")
peak_kb=$(/usr/bin/time -f '%M' "$program" < answers 2>&1 >/dev/null | tail -1)
echo "complete run on a pipe: median ${run_us} us over ${runs} runs"
echo "trivial program:        median ${trivial_us} us over ${runs} runs"
echo "ratio:                  $(awk -v a="$run_us" -v b="$trivial_us" 'BEGIN {printf "%.2f", a / b}')"
echo "peak memory of a run:   ${peak_kb} KB"
