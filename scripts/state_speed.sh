#!/usr/bin/env bash
# Rows per second of `rorimet-convert state --input` on (t, RH) records with
# every quantity (the wet bulb, dew and frost points included), on one
# thread and on every core, against PsychroLib's CalcPsychrometricsFromRelHum
# on the same records in a Node batch (bench/psychrolib/batch.js), in one run
# side by side; and the peak resident memory on RECORDS and on ten times as
# many. Run on demand, never part of the tests. Needs node and npm
# (PsychroLib is installed into bench/psychrolib/node_modules on first use).
#
# Both sides read the same file (a gauge pressure column of 0 MPa, which
# batch.js expects) and write a CSV file through a stream; rorimet-convert
# writes to its standard output here, as the batch does, so neither pays for
# making the file durable. Wall-clock and CPU seconds are both shown: on a
# machine busy with other work the CPU seconds are the steadier figure.
#
# Usage: scripts/state_speed.sh [BUILD_DIR] [RECORDS]
# Goals: one thread >= 3 x PsychroLib's rows per second, every core >= 5 x;
# the two peaks within 4 MB.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/cli-release}
records=${2:-1000000}
rounds=3
threads=$(nproc)

source scripts/speed_common.sh
release_convert
need_psychrolib

state_args=(--rh-column rh --temperature-column temperature --pressure-column pressure --pressure-unit MPa --gauge)

# Prints "wall_seconds cpu_seconds peak_kB" of one conversion of $2 on $1
# threads, written to $3.
convert_once() {
  /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$convert" state --input "$2" --threads "$1" "${state_args[@]}" \
    >"$3" 2>/dev/null
  awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$work/time"
}
# Prints "wall_seconds cpu_seconds" of the Node batch (its own clock for the
# wall, which leaves out Node's start).
psychrolib_once() {
  /usr/bin/time -f "%U %S" -o "$work/time" node bench/psychrolib/batch.js "$1" "$work/psy.csv" >"$work/psy.out"
  echo "$(awk '/^seconds/ { print $2 }' "$work/psy.out") $(awk '{ printf "%.2f", $1 + $2 }' "$work/time")"
}

echo "== $records records of (t, RH), $threads cores, best of $rounds, rounds alternating; load: $(cut -d' ' -f1-3 /proc/loadavg)"
generate "$records" "$work/small.csv" 0
: >"$work/one"; : >"$work/all"; : >"$work/psy"
for _ in $(seq $rounds); do
  convert_once 1 "$work/small.csv" "$work/out.csv" >>"$work/one"
  convert_once "$threads" "$work/small.csv" "$work/out.csv" >>"$work/all"
  psychrolib_once "$work/small.csv" >>"$work/psy"
done
for run in one all psy; do
  printf -v "${run}_wall" '%s' "$(awk '{ print $1 }' "$work/$run" | best)"
  printf -v "${run}_cpu" '%s' "$(awk '{ print $2 }' "$work/$run" | best)"
done
echo "rorimet-convert --threads 1:  ${one_wall} s wall, ${one_cpu} s CPU, $(rate "$one_wall") rows/s"
echo "rorimet-convert --threads $threads:  ${all_wall} s wall, ${all_cpu} s CPU, $(rate "$all_wall") rows/s"
echo "PsychroLib (Node batch):     ${psy_wall} s wall, ${psy_cpu} s CPU, $(rate "$psy_wall") rows/s"
echo "1 thread / PsychroLib:   $(ratio "$psy_wall" "$one_wall") wall, $(ratio "$psy_cpu" "$one_cpu") CPU (goal >= 3)"
echo "$threads threads / PsychroLib:  $(ratio "$psy_wall" "$all_wall") wall (goal >= 5)"

echo "== peak resident memory, $threads threads"
small_rss=$(awk '{ print $3 }' "$work/all" | sort -g | tail -n 1)
generate $((records * 10)) "$work/large.csv" 0
large_rss=$(convert_once "$threads" "$work/large.csv" /dev/null | awk '{ print $3 }')
echo "$records records: ${small_rss} kB; $((records * 10)) records: ${large_rss} kB"
echo "difference: $((large_rss - small_rss)) kB (goal within 4096)"
