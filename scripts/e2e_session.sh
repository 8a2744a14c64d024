#!/usr/bin/env bash
# Runs inside an X session with its own session bus (see e2e.sh).
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
atspi() { /usr/bin/python3 "$here/e2e_atspi.py" "$@"; }
source "$(dirname "${BASH_SOURCE[0]}")/e2e_check.sh"

find_window() {  # waits up to 20 s for a visible window with the exact title
  local id=""
  for _ in $(seq 1 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

wait_exit() {  # pid, seconds -> exit code, or 124 on time-out
  local pid=$1
  for _ in $(seq 1 $(($2 * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"; return $?
    fi
    sleep 0.1
  done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  return 124
}

click() {  # kind, name: one left click at the centre of the control
  local xy
  xy=$(atspi center "$1" "$2") || return 1
  xdotool mousemove --sync ${xy} click 1
}

type_into() {  # edit box name, text: select what it shows and type over it
  click edit "$1" && xdotool key ctrl+a && xdotool type -- "$2" &&
    atspi expect 5 "$1=$2"
}

# A window manager gives the window its frame and close box.
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 1 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done

# The accessibility bus runs before the program starts, so that the program
# joins it; the program offers its controls to it without a screen reader.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress >/dev/null
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
window=$(find_window "Rorimet"); found=$?
check "main window titled Rorimet appears" $found
if [[ $found == 0 ]]; then
  eval "$(xdotool getwindowgeometry --shell "$window")"
  check "main window content is at least 776 x 646 (got ${WIDTH} x ${HEIGHT})" \
    $(( WIDTH >= 776 && HEIGHT >= 646 ? 0 : 1 ))

  # The stored inputs: dew point 10 ℃, 20 ℃, gauge 0.3 MPa, current to standard.
  click button 计算
  atspi expect 10 编辑框2=52.5197 编辑框5=10.00 编辑框6=12280.0 编辑框7=9.105 \
    编辑框8=9105.3 编辑框9=7.6382 编辑框10=2340.417 编辑框11=1229.181 \
    编辑框19=13.1299 编辑框18=-8.10 编辑框17=766.3 编辑框16=2.276 \
    编辑框15=2276.3 编辑框14=1.8921 编辑框13=2340.417 编辑框12=307.295
  check "one click of 计算 fills both result groups from the stored inputs" $?

  # Relative humidity 50 % at -10 ℃: chosen from the list, typed as a user would.
  click combo "℃ td" && xdotool key Down Return && atspi combo 5 "℃ td" "%" &&
    type_into 编辑框1 50 && type_into 编辑框3 -10 && click button 计算 &&
    atspi expect 10 编辑框5=-17.58 编辑框2=50.0000 编辑框6=1285.1 编辑框7=1.073 \
      编辑框8=1073.2 编辑框9=0.7994 编辑框10=260.099 编辑框11=130.050
  check "50 % at -10 ℃ typed in and computed gives the frost point and every measure" $?

  # As a screen reader meets the window: roles, names, descriptions, their
  # events, the page keys, and Esc on the About dialog.
  /usr/bin/python3 "$here/a11y_check.py"
  check "accessibility as a screen reader meets it (a11y_check.py)" $?

  wmctrl -c "Rorimet"
fi
wait_exit $pid 15; code=$?
check "closing the main window ends the program with exit code 0 (got $code)" $(( code == 0 ? 0 : 1 ))

# Every order of closing the main window and its dialogs, each in a fresh
# process (e2e_close_order.sh).
"$here/e2e_close_order.sh" "$program"
check "every close order ends with exit code 0 and nothing left (e2e_close_order.sh)" $?
kill $wm 2>/dev/null

echo "e2e: $passed passed, $failed failed"
(( failed == 0 ))
