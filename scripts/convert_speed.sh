#!/usr/bin/env bash
# Speed and memory of rorimet-convert on a large file, run on demand (never
# part of the tests). Builds Release, generates a CSV of RECORDS records
# (default 1,000,000), times the conversion against the essential work of the
# same records measured by bench/convert/essential_work.cpp (reading the
# numbers with ToNumber, the press, formatting its 16 results), and takes the
# peak resident memory on that file and on one ten times larger.
#
# Usage: scripts/convert_speed.sh [BUILD_DIR] [RECORDS]
# Target: conversion at most 1.5 x the essential work; both peaks within 2 MB.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/cli-release}
records=${2:-1000000}
rounds=3
if [[ ! -x /usr/bin/time ]]; then
  echo "convert_speed.sh needs /usr/bin/time (Debian package 'time')" >&2
  exit 1
fi

source scripts/speed_common.sh
release_convert rorimet_convert_yardstick
yardstick=$build/src/cli/rorimet_convert_yardstick

# Prints "seconds peak_kB" of one conversion of $1 into $2.
convert_once() {
  /usr/bin/time -f "%e %M" -o "$work/time" "$convert" humidity --input "$1" --output "$2" \
    --measure rh --measure-column rh --temperature-column temperature --pressure-column pressure --unit MPa
  cat "$work/time"
}

echo "== generating $records records"
generate "$records" "$work/small.csv"
ls -l "$work/small.csv" | awk '{ printf "input: %.1f MB\n", $5 / 1e6 }'

echo "== essential work (best of $rounds)"
essential=$(for _ in $(seq $rounds); do "$yardstick" "$work/small.csv" | awk '/^seconds/ { print $2 }'; done | best)
echo "essential: ${essential} s"

echo "== rorimet-convert into a file (best of $rounds)"
: >"$work/runs"
for _ in $(seq $rounds); do convert_once "$work/small.csv" "$work/out.csv" >>"$work/runs"; done
converted=$(awk '{ print $1 }' "$work/runs" | best)
small_rss=$(awk '{ print $2 }' "$work/runs" | sort -g | tail -n 1)
echo "convert: ${converted} s, peak RSS ${small_rss} kB"
echo "convert / essential: $(awk -v c="$converted" -v e="$essential" 'BEGIN { printf "%.2f", c / e }') (target <= 1.5)"

echo "== ten times larger: peak resident memory"
rm -f "$work/out.csv"
generate $((records * 10)) "$work/large.csv"
large=$(convert_once "$work/large.csv" "$work/out.csv")
large_rss=$(echo "$large" | awk '{ print $2 }')
echo "convert: $(echo "$large" | awk '{ print $1 }') s, peak RSS ${large_rss} kB"
echo "peak RSS difference: $((large_rss - small_rss)) kB (target within 2048)"
