#!/usr/bin/env bash
# Every order in which a user can close the program's windows, each in a
# fresh process: a dialog from 帮助 open, then the main window closed by its
# close box or the window manager (refused while the dialog is up), the
# dialog closed by its close box, the window manager, Esc and 确定, and the
# process ended by SIGTERM.
# Each run must end with exit code 0 and leave no process behind.
# Runs inside an X session with a window manager and its own session bus
# (see e2e_session.sh); prints "ok:"/"FAILED:" lines and exits non-zero on
# any failure.
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
atspi() { /usr/bin/python3 "$here/e2e_atspi.py" "$@"; }
source "$(dirname "${BASH_SOURCE[0]}")/e2e_check.sh"
pid=""

visible() {  # title -> window id of a visible window with exactly that title
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

shown() {  # title -> true while a window with exactly that title is visible
  [[ -n "$(visible "$1")" ]]
}

wait_until() {  # seconds, command... -> true once the command is, false on time-out
  local seconds=$1; shift
  for _ in $(seq 1 $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

wait_visible() { wait_until "$2" shown "$1"; }  # title, seconds
wait_gone() { wait_until "$2" not shown "$1"; }  # title, seconds
not() { ! "$@"; }

wait_exit() {  # seconds -> the program's exit code, or 124 on time-out
  for _ in $(seq 1 $(($1 * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"; return $?
    fi
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  return 124
}

window_id() {  # title -> its window id, asking again for up to 5 s: a search
  # that meets a window going away at that moment fails as a whole
  local id
  for _ in $(seq 1 50); do
    id=$(visible "$1")
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

close_window() {  # title: the window manager's close (the taskbar's Close, wmctrl -c)
  wmctrl -i -c "$(window_id "$1")"
}

close_box() {  # title: a click on the × at the right end of the window's title bar
  local id L R T B X Y WIDTH HEIGHT SCREEN WINDOW
  id=$(window_id "$1")
  read -r L R T B <<<"$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  # The reported position counts the frame; the × sits 8 px in from the
  # frame's right edge, halfway down the title bar.
  xdotool mousemove --sync $((X - L + WIDTH - 8)) $((Y - T - T / 2)) click 1
}

start() {  # -> 0 when the main window is up
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$log" &
  pid=$!
  wait_visible Rorimet 20
}

open_dialog() {  # menu item under 帮助, the dialog's title
  atspi menu 帮助 "$1" >/dev/null && wait_visible "$2" 10
}

finish() {  # name: waits for the process to end; exit 0, nothing left, no fault
  local code
  wait_exit 20; code=$?
  local fault=0
  grep -Eq "malloc|double free|corrupt|Sanitizer|Aborted" "$log" && fault=1
  check "$1: exit code 0 (got $code)" $(( code == 0 ? 0 : 1 ))
  check "$1: no process left" $(kill -0 "$pid" 2>/dev/null && echo 1 || echo 0)
  check "$1: no heap fault reported" $fault
  (( fault )) && sed 's/^/  | /' "$log" | head -n 20
  pid=""
}

log=$(mktemp)
trap 'rm -f "$log"; [[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null' EXIT

# The owner cannot be closed while its dialog is up: the request is refused,
# the dialog stays, and both close in their own order afterwards.
for row in "关于:关于Rorimet:close_box" "公司简介:公司简介:close_window"; do
  IFS=: read -r item title how <<<"$row"
  name="main then $title ($how)"
  if start && open_dialog "$item" "$title"; then
    $how Rorimet
    sleep 1
    check "$name: the main window stays while $title is up" $([[ -n "$(visible Rorimet)" ]] && echo 0 || echo 1)
    check "$name: $title stays up" $([[ -n "$(visible "$title")" ]] && echo 0 || echo 1)
    for _ in $(seq 1 50); do [[ "$(xdotool getactivewindow)" == "$(visible "$title")" ]] && break; sleep 0.1; done
    check "$name: $title comes forward" $([[ "$(xdotool getactivewindow)" == "$(visible "$title")" ]] && echo 0 || echo 1)
    $how "$title"; wait_gone "$title" 10
    check "$name: the dialog closes" $?
    $how Rorimet
  else
    check "$name: the program starts and opens $title" 1
  fi
  finish "$name"
done

# The dialog first, by each of its own ways out, then the main window.
for way in "close box" "window manager" "Esc" "确定"; do
  name="dialog by $way then main"
  if start && open_dialog 关于 关于Rorimet; then
    case $way in
      "close box") close_box 关于Rorimet ;;
      "window manager") close_window 关于Rorimet ;;
      Esc) xdotool key Escape ;;
      确定) xy=$(atspi center button 确定) && xdotool mousemove --sync ${xy} click 1 ;;
    esac
    wait_gone 关于Rorimet 10
    check "$name: the dialog closes" $?
    close_window Rorimet
  else
    check "$name: the program starts and opens 关于" 1
  fi
  finish "$name"
done

# The process ending: SIGTERM with only the main window, and under a dialog.
name="SIGTERM with the main window"
if start; then kill -TERM "$pid"; else check "$name: the program starts" 1; fi
finish "$name"
name="SIGTERM under 公司简介"
if start && open_dialog 公司简介 公司简介; then kill -TERM "$pid"; else check "$name: the program starts" 1; fi
finish "$name"

echo "close order: $passed passed, $failed failed"
(( failed == 0 ))
