#!/usr/bin/env bash
# The real program started where no display answers: a stale DISPLAY (no X
# server there) or a stale WAYLAND_DISPLAY (no compositor). Each run must
# end at once with exit code 1 and the program's own one line on stderr,
# which names `xvfb-run ./run.sh` for the program in the source tree and
# `xvfb-run rorimet` for a copy elsewhere (as when installed).
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/e2e_check.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A display number with no server behind it on this machine.
number=4711
while [[ -e /tmp/.X11-unix/X$number ]]; do number=$((number + 1)); done
# A compositor's socket that nobody listens on any more.
/usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$scratch/wayland-stale"
installed="$scratch/bin/rorimet"
mkdir -p "$scratch/bin" && cp "$program" "$installed"

run() {  # name, program, advice, env assignments...
  local name=$1 exe=$2 advice=$3
  shift 3
  local code lines
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch" "$@" \
    timeout 20 "$exe" >"$scratch/out" 2>"$scratch/err"
  code=$?
  lines=$(wc -l <"$scratch/err")
  check "$name: exit code 1 (got $code)" $(( code == 1 ? 0 : 1 ))
  check "$name: one line on stderr (got $lines)" $(( lines == 1 ? 0 : 1 ))
  grep -q "^rorimet: no display to show the window on (.*e\.g\. $advice\$" "$scratch/err"
  check "$name: the program's own line naming $advice" $?
  (( lines == 1 )) || sed 's/^/  | /' "$scratch/err" | head -n 5
}

run "stale DISPLAY" "$program" "xvfb-run ./run.sh" DISPLAY=:$number
run "stale WAYLAND_DISPLAY" "$program" "xvfb-run ./run.sh" WAYLAND_DISPLAY=wayland-stale
run "both stale" "$program" "xvfb-run ./run.sh" DISPLAY=:$number WAYLAND_DISPLAY=wayland-stale
run "X asked for, stale DISPLAY" "$program" "xvfb-run ./run.sh" QT_QPA_PLATFORM=xcb DISPLAY=:$number
run "installed copy, stale DISPLAY" "$installed" "xvfb-run rorimet" DISPLAY=:$number
run "installed copy, stale WAYLAND_DISPLAY" "$installed" "xvfb-run rorimet" WAYLAND_DISPLAY=wayland-stale

echo "display: $passed passed, $failed failed"
(( failed == 0 ))
