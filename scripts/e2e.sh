#!/usr/bin/env bash
# End-to-end checks of the real program under Xvfb: it starts, shows its
# main window titled "Rorimet", computes what a user clicks and types (read
# back through the accessibility tree, on a session bus of its own), and ends
# with exit code 0 when the user closes it, whatever order the user closes
# its windows in; where no display answers it ends with its own line.
set -euo pipefail
build=${1:-build/debug}
program=$(realpath "$build/src/app/rorimet")
here=$(cd "$(dirname "$0")" && pwd)
# Where no display answers, the program says so itself (no X needed).
display_ok=0
"$here/e2e_display.sh" "$program" || display_ok=1
# The accessibility bus keeps its socket here rather than in the home folder.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- "$here/e2e_session.sh" "$program"
exit $display_ok
