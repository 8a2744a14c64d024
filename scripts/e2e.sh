#!/usr/bin/env bash
# End-to-end checks of the real program under Xvfb: it starts, shows its
# main window titled "Rorimet", computes what a user clicks and types (read
# back through the accessibility tree, on a session bus of its own), and ends
# with exit code 0 when the user closes it.
set -euo pipefail
build=${1:-build/debug}
program=$(realpath "$build/src/app/rorimet")
here=$(cd "$(dirname "$0")" && pwd)
# The accessibility bus keeps its socket here rather than in the home folder.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- "$here/e2e_session.sh" "$program"
