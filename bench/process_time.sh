#!/usr/bin/env bash
# Times a complete run of the bundled example as a whole process with its
# answers on a pipe (no pauses), next to a program that only starts and
# exits, and reports the median of RUNS runs of each and the peak memory.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$(dirname "$0")/../examples/SPLD7.PAR" "$(dirname "$0")/../examples/SPLD7.DAT" "$work/"
printf '\n\n\n\n1,1,1,1,1\n1,2,1,2,1\n0,0,0,0,0\n' > "$work/answers"
program=$(realpath "$build/l8static")
trivial=$(realpath "$build/l8trivial")
median() {
  local command=$1
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    (cd "$work" && $command < answers > /dev/null)
    end=$(date +%s%N)
    echo $(( (end - start) / 1000 ))
  done | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
run_us=$(median "$program")
trivial_us=$(median "$trivial")
peak_kb=$(cd "$work" && /usr/bin/time -f '%M' "$program" < answers 2>&1 >/dev/null | tail -1)
echo "complete run on a pipe: median ${run_us} us over ${runs} runs"
echo "trivial program:        median ${trivial_us} us over ${runs} runs"
echo "ratio:                  $(awk -v a="$run_us" -v b="$trivial_us" 'BEGIN {printf "%.2f", a / b}')"
echo "peak memory of a run:   ${peak_kb} KB"
