#!/usr/bin/env bash
# Start-up benchmark: time from launch to the first painted main window, and
# resident memory at that moment, for Rorimet against a bare toolkit window
# built by this script (and, for reference, the same window drawing a line
# in each of the program's CJK fonts). Median of several alternating runs
# under Xvfb.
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
  local start end name=$1
  shift
  start=$(date +%s%N)
  RORIMET_FIRST_PAINT_REPORT="$report" "$@" >/dev/null 2>&1 || true
  read -r end rss < "$report"
  echo "$name $(( (end - start) / 1000 )) $rss" >> "$work/results"
}
for ((i = 0; i < runs; i++)); do
  measure bare "$work/bare_window"
  measure bare-cjk "$work/bare_window" --cjk
  measure rorimet "$1"
done
INNER
chmod +x "$work/measure.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/measure.sh" "$work" "$runs" "$program"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
figure() { awk -v n="$1" -v c="$2" '$1==n{print $c}' "$work/results" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2f", a/b}'; }
echo "runs: $runs each"
for column in 2 3; do
  unit=$([[ $column == 2 ]] && echo us || echo kB)
  what=$([[ $column == 2 ]] && echo "launch to first paint" || echo "resident memory at first paint")
  bare=$(figure bare $column); cjk=$(figure bare-cjk $column); rori=$(figure rorimet $column)
  echo "$what (median): bare $bare $unit, bare with CJK text $cjk $unit, rorimet $rori $unit;" \
       "rorimet/bare $(ratio "$rori" "$bare"), rorimet/bare-cjk $(ratio "$rori" "$cjk")"
done
