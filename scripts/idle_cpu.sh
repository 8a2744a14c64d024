#!/usr/bin/env bash
# Idle cost of the main window with its running clock, on demand (not part of
# the test run): under one Xvfb, the program and a yardstick (a bare window
# whose 10 ms timer writes the date and time into a label when the text
# changes, bench/idle/clock_yardstick.cpp) run alternately, each for 10 s
# after its window shows. Prints each run's CPU time (user + system) as a
# percentage of one core, and the ratio of the medians.
#   scripts/idle_cpu.sh BUILD-DIR [rounds]     e.g. scripts/idle_cpu.sh build/release
set -euo pipefail
build=$(realpath "${1:?usage: scripts/idle_cpu.sh BUILD-DIR [rounds]}")
rounds=${2:-3}
seconds=10
program="$build/src/app/rorimet"
source="$(cd "$(dirname "$0")/.." && pwd)/bench/idle/clock_yardstick.cpp"
yardstick="$build/idle/clock_yardstick"
[[ -x $program ]] || { echo "no program at $program: build it first" >&2; exit 1; }
for tool in Xvfb xdotool g++ pkg-config; do
  command -v $tool >/dev/null || { echo "$tool is missing (scripts/setup.sh --test)" >&2; exit 1; }
done

if [[ ! -x $yardstick || $source -nt $yardstick ]]; then
  mkdir -p "$(dirname "$yardstick")"
  g++ -O2 -std=c++20 -fPIC "$source" -o "$yardstick" $(pkg-config --cflags --libs Qt6Widgets)
fi

# One X server for every run; it picks a free display and tells us which.
work=$(mktemp -d)
Xvfb -noreset -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 1 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb

hz=$(getconf CLK_TCK)
cpu_ticks() {  # pid -> utime + stime (fields 14 and 15, counted after the name)
  sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

measure() {  # binary -> CPU % of one core over $seconds from the window showing
  "$1" >/dev/null 2>&1 &
  local pid=$! t0 t1 c0 c1
  for _ in $(seq 1 400); do
    xdotool search --onlyvisible --pid $pid >/dev/null 2>&1 && break
    sleep 0.05
  done
  xdotool search --onlyvisible --pid $pid >/dev/null 2>&1 ||
    { echo "no window from $1" >&2; kill $pid; exit 1; }
  t0=$(date +%s%N); c0=$(cpu_ticks $pid)
  sleep $seconds
  t1=$(date +%s%N); c1=$(cpu_ticks $pid)
  kill $pid; wait $pid 2>/dev/null || true
  awk -v c=$((c1 - c0)) -v t=$((t1 - t0)) -v hz="$hz" 'BEGIN { printf "%.2f", 100 * c / hz / (t / 1e9) }'
}

median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

echo "idle CPU, % of one core over ${seconds} s after the window shows (clock tick 1/${hz} s)"
programs=() yardsticks=()
for ((r = 1; r <= rounds; r++)); do
  p=$(measure "$program"); y=$(measure "$yardstick")
  programs+=("$p"); yardsticks+=("$y")
  echo "round $r: rorimet $p %, yardstick $y %"
done
p=$(printf '%s\n' "${programs[@]}" | median)
y=$(printf '%s\n' "${yardsticks[@]}" | median)
ratio=$(awk -v p="$p" -v y="$y" 'BEGIN { if (y > 0) printf "%.2f", p / y; else print "n/a (yardstick 0)" }')
echo "median: rorimet $p %, yardstick $y %; rorimet/yardstick $ratio"
