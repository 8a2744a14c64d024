#!/usr/bin/env bash
# Runs each fuzz target in BUILD/fuzz for SECONDS seconds on a fresh corpus,
# started from the target's seeds in fuzz/corpus/<target> when there are any.
set -euo pipefail
seeds_root=$(cd "$(dirname "$0")/../fuzz/corpus" && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-30}
shopt -s nullglob
passed=0
for target in "$build"/fuzz/fuzz_*; do
  [[ -x "$target" && -f "$target" ]] || continue
  name=$(basename "$target")
  corpus=$(mktemp -d)
  seeds=()
  [[ -d "$seeds_root/$name" ]] && seeds=("$seeds_root/$name")
  echo "-- $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/$name-" "$corpus" "${seeds[@]}" 2>"$build/$name.log" \
    || { tail -n 60 "$build/$name.log"; exit 1; }
  grep -E "stat::number_of_executed_units" "$build/$name.log" || true
  rm -rf "$corpus"
  passed=$((passed + 1))
done
echo "fuzz: $passed passed, 0 failed"
