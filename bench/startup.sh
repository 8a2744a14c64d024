#!/usr/bin/env bash
# Start-up benchmark: time from launch to the first painted main window, and
# resident memory at that moment, for Rorimet against a bare toolkit window
# built by this script. Median of several alternating runs under Xvfb.
#   bench/startup.sh [build-dir] [runs]
set -euo pipefail
build=$(realpath "${1:-build/bench}")
runs=${2:-9}
program="$build/src/app/rorimet"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -O2 -std=c++20 -fPIC "$(dirname "$0")/startup/bare_window.cpp" -o "$work/bare_window" \
  $(pkg-config --cflags --libs Qt6Widgets)

cat > "$work/measure.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
work=$1; runs=$2; shift 2
measure() {  # name binary
  local report="$work/report"
  rm -f "$report"
  local start end
  start=$(date +%s%N)
  RORIMET_FIRST_PAINT_REPORT="$report" "$2" >/dev/null 2>&1 || true
  read -r end rss < "$report"
  echo "$1 $(( (end - start) / 1000 )) $rss" >> "$work/results"
}
for ((i = 0; i < runs; i++)); do
  measure bare "$work/bare_window"
  measure rorimet "$1"
done
INNER
chmod +x "$work/measure.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/measure.sh" "$work" "$runs" "$program"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
bare_us=$(awk '$1=="bare"{print $2}' "$work/results" | median)
rori_us=$(awk '$1=="rorimet"{print $2}' "$work/results" | median)
bare_kb=$(awk '$1=="bare"{print $3}' "$work/results" | median)
rori_kb=$(awk '$1=="rorimet"{print $3}' "$work/results" | median)
echo "runs: $runs each"
echo "first paint (median): bare ${bare_us} us, rorimet ${rori_us} us, ratio $(awk -v a="$rori_us" -v b="$bare_us" 'BEGIN{printf "%.2f", a/b}')"
echo "resident memory (median): bare ${bare_kb} kB, rorimet ${rori_kb} kB, ratio $(awk -v a="$rori_kb" -v b="$bare_kb" 'BEGIN{printf "%.2f", a/b}')"
