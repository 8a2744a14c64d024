#!/usr/bin/env bash
# Runs inside an X session (see screenshots.sh).
set -euo pipefail
program=$1
out=$2
openbox >/dev/null 2>&1 &
for _ in $(seq 1 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
"$program" 2>/dev/null &
pid=$!
window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --onlyvisible --name '^Rorimet$' 2>/dev/null | head -n 1) && [[ -n "$window" ]] && break
  sleep 0.1
done
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
shoot() { import -window "$window" "$out/$1"; }
# The page tabs lie on the strip at the top of the Tab, 8 px below the client
# origin, under the 22 px menu bar.
tab_y=$((22 + 8 + 10))
shoot page0.png
for page in 1 2; do
  x=$(( page == 1 ? 150 : 225 ))
  xdotool mousemove --window "$window" "$x" "$tab_y" click 1
  sleep 0.4
  shoot "page$page.png"
done
kill "$pid"
