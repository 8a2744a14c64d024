#!/usr/bin/env bash
# Runs inside an X session (see screenshots.sh): the three pages with results
# after a press, and the About window.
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
shoot() { import -window "$1" "$out/$2"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
# Window coordinates: the 22 px menu bar, then the Tab 8 px below the client
# origin; a control's place adds its parents' places.
menu=22
tab_y=$((menu + 8 + 10))

# Page 0: the stored inputs, then "计算" (按钮1 at 264,104 in 分组框1 at 16,32).
click $((16 + 264 + 44)) $((menu + 8 + 32 + 104 + 16))
shoot "$window" page0.png

# Page 1: 1 typed into the standard-atmosphere row (编辑框23 at 192,199 in
# 分组框5 at 96,80), then its "换算" (按钮6 at 400,199).
click 150 "$tab_y"
click $((96 + 192 + 80)) $((menu + 8 + 80 + 199 + 20))
xdotool type 1
click $((96 + 400 + 52)) $((menu + 8 + 80 + 199 + 20))
shoot "$window" page1.png

click 225 "$tab_y"
shoot "$window" page2.png

# The About window from the Help menu (帮助, then its first item 关于).
click 62 10
xdotool key Down Return
about=""
for _ in $(seq 1 50); do
  about=$(xdotool search --onlyvisible --name '^关于Rorimet$' 2>/dev/null | head -n 1) && [[ -n "$about" ]] && break
  sleep 0.1
done
sleep 0.5
[[ -n "$about" ]] && shoot "$about" about.png
kill "$pid"
