#!/usr/bin/env bash
# Runs inside an X session (see e2e.sh).
set -uo pipefail
program=$1
passed=0
failed=0

check() {  # name, condition result
  if [[ "$2" == 0 ]]; then
    echo "ok: $1"; passed=$((passed + 1))
  else
    echo "FAILED: $1"; failed=$((failed + 1))
  fi
}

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

# A window manager gives the window its frame and close box.
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 1 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done

# Start, find the main window, close it from its close box as a user would.
"$program" &
pid=$!
window=$(find_window "Rorimet"); found=$?
check "main window titled Rorimet appears" $found
if [[ $found == 0 ]]; then
  eval "$(xdotool getwindowgeometry --shell "$window")"
  check "main window content is at least 776 x 646 (got ${WIDTH} x ${HEIGHT})" \
    $(( WIDTH >= 776 && HEIGHT >= 646 ? 0 : 1 ))
  wmctrl -c "Rorimet"
fi
wait_exit $pid 15; code=$?
check "closing the main window ends the program with exit code 0 (got $code)" $(( code == 0 ? 0 : 1 ))
kill $wm 2>/dev/null

echo "e2e: $passed passed, $failed failed"
(( failed == 0 ))
