#!/usr/bin/env bash
# Times a complete run of the bundled example as a whole process with its
# answers on a pipe (no pauses), next to a program that only
# starts and exits, and reports the peak memory of a run. The two programs
# are started in turn, without a shell, by l8proctime (bench/process_time.cc);
# the figures are medians.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-500}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$(dirname "$0")/../examples/SPLD7.PAR" "$(dirname "$0")/../examples/SPLD7.DAT" "$work/"
printf '\n\n\n\n1,1,1,1,1\n1,2,1,2,1\n0,0,0,0,0\n' > "$work/answers"
program=$(realpath "$build/l8static")
trivial=$(realpath "$build/l8trivial")
timer=$(realpath "$build/l8proctime")
cd "$work"
"$timer" "$runs" answers "$program" "$trivial" | tee times.txt
awk '/median/ {m[++n] = $3} END {printf "ratio: %.2f\n", m[1] / m[2]}' times.txt
if [ -x /usr/bin/time ]; then
  echo "peak memory of a run (GNU time): $(/usr/bin/time -f '%M' "$program" < answers 2>&1 >/dev/null | tail -1) KB"
fi
