#!/usr/bin/env bash
# Times a whole scripted run of the bundled example as a process, its
# answers on a pipe (no pauses), next to l8filework (bench/file_work.c), a
# static C program that does only the run's file work: it reads the two
# inputs and writes the nine reports' bytes. The two programs are started in
# turn, without a shell, by l8proctime (bench/process_time.cc), which prints
# the median CPU time (user + system) of each over RUNS runs, their ratio and
# the peak memory of each. Every run starts in a fresh folder with the two
# inputs alone, so both programs create the nine reports. The date is fixed,
# as in the golden master, so that the run writes the very bytes l8filework
# writes.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-200}
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$build/l8static")
file_work=$(realpath "$build/l8filework")
timer=$(realpath "$build/l8proctime")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/inputs"
cp "$here/../examples/SPLD7.PAR" "$here/../examples/SPLD7.DAT" "$work/inputs/"
cd "$work"
SOURCE_DATE_EPOCH=814457100 "$timer" "$runs" "$here/spld7_answers.txt" inputs "$program" "$file_work"
