#!/usr/bin/env bash
# Rows per second of `rorimet-convert humidity --input` on one and on two
# threads, against the same records converted by PsychroLib in a Node batch
# (bench/psychrolib/batch.js), in one run side by side; and the peak
# resident memory on RECORDS and on ten times as many records. Run on
# demand, never part of the tests. Needs node and npm (PsychroLib is
# installed into bench/psychrolib/node_modules on first use).
#
# Usage: scripts/threads_speed.sh [BUILD_DIR] [RECORDS]
# Goals: 2 threads >= 3 x PsychroLib's rows per second; 2 threads >= 1.7 x
# one thread; the two peaks within 4 MB.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/cli-release}
records=${2:-1000000}
rounds=3

source scripts/speed_common.sh
release_convert
need_psychrolib

# Prints "seconds peak_kB" of one conversion of $2 on $1 threads.
convert_once() {
  /usr/bin/time -f "%e %M" -o "$work/time" "$convert" humidity --input "$2" --output "$work/out.csv" --threads "$1" \
    --measure rh --measure-column rh --temperature-column temperature --pressure-column pressure --unit MPa
  cat "$work/time"
}
psychrolib_once() { node bench/psychrolib/batch.js "$1" "$work/psy.csv" | awk '/^seconds/ { print $2 }'; }

echo "== $records records, $(nproc) cores, best of $rounds, rounds alternating"
generate "$records" "$work/small.csv"
: >"$work/one"; : >"$work/two"; : >"$work/psy"
for _ in $(seq $rounds); do
  convert_once 1 "$work/small.csv" >>"$work/one"
  convert_once 2 "$work/small.csv" >>"$work/two"
  psychrolib_once "$work/small.csv" >>"$work/psy"
done
one=$(awk '{ print $1 }' "$work/one" | best)
two=$(awk '{ print $1 }' "$work/two" | best)
psy=$(best <"$work/psy")
echo "rorimet-convert --threads 1: ${one} s, $(rate "$one") rows/s"
echo "rorimet-convert --threads 2: ${two} s, $(rate "$two") rows/s"
echo "PsychroLib (Node batch):     ${psy} s, $(rate "$psy") rows/s"
echo "2 threads / 1 thread:  $(ratio "$one" "$two") (goal >= 1.7)"
echo "2 threads / PsychroLib: $(ratio "$psy" "$two") (goal >= 3)"
echo "1 thread / PsychroLib:  $(ratio "$psy" "$one")"

echo "== peak resident memory, 2 threads"
small_rss=$(awk '{ print $2 }' "$work/two" | sort -g | tail -n 1)
generate $((records * 10)) "$work/large.csv"
large_rss=$(convert_once 2 "$work/large.csv" | awk '{ print $2 }')
echo "$records records: ${small_rss} kB; $((records * 10)) records: ${large_rss} kB"
echo "difference: $((large_rss - small_rss)) kB (goal within 4096)"
