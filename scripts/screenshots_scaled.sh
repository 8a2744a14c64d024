#!/usr/bin/env bash
# Screenshots of the main window's three pages and the About window at a
# whole high-dpi scale (default 2, i.e. 200 %) under Xvfb with a window manager:
# page0.png … page2.png and about.png in OUT (default: screenshots-scaled/).
# Look at them for controls out of place or clipped texts.
#   scripts/screenshots_scaled.sh [build-dir] [out-dir] [scale]
# Pages are switched with Ctrl+Tab, as a keyboard user does.
set -euo pipefail
build=$(realpath "${1:-build/debug}")
out=$(mkdir -p "${2:-screenshots-scaled}" && realpath "${2:-screenshots-scaled}")
scale=${3:-2}
# The stored 778 x 670 window at the scale, with room to spare.
width=$((800 * scale + 200))
height=$((700 * scale + 200))

if [[ "${RORIMET_SCALED_SESSION:-}" != 1 ]]; then
  RORIMET_SCALED_SESSION=1 xvfb-run -a -s "-screen 0 ${width}x${height}x24" "$0" "$build" "$out" "$scale"
  echo "screenshots at scale $scale in $out"
  exit 0
fi

program=$build/src/app/rorimet
openbox >/dev/null 2>&1 &
for _ in $(seq 1 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
QT_SCALE_FACTOR=$scale "$program" 2>/dev/null &
pid=$!
window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --onlyvisible --name '^Rorimet$' 2>/dev/null | head -n 1) && [[ -n "$window" ]] && break
  sleep 0.1
done
sleep 0.8
shoot() { import -window "$1" "$out/$2"; }
# A click at stored window coordinates (the 22 px menu bar, then the Tab
# 8 px below the client origin), scaled.
click() { xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)) click 1; sleep 0.3; }
menu=22

# Page 0 after "计算" (按钮1 at 264,104 in 分组框1 at 16,32).
click $((16 + 264 + 44)) $((menu + 8 + 32 + 104 + 16))
shoot "$window" page0.png
# Page 1 with 1 typed into the standard-atmosphere row (编辑框23 at 192,199
# in 分组框5 at 96,80) and converted by Enter on its "换算", the next stop.
xdotool key ctrl+Tab
sleep 0.3
click $((96 + 192 + 80)) $((menu + 8 + 80 + 199 + 20))
xdotool type 1
xdotool key Tab Return
sleep 0.3
shoot "$window" page1.png
xdotool key ctrl+Tab
sleep 0.3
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
