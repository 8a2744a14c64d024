#!/usr/bin/env bash
# End-to-end checks of the real program under Xvfb: it starts, shows its
# main window titled "Rorimet", and ends with exit code 0 when the user
# closes it.
set -euo pipefail
build=${1:-build/debug}
program=$(realpath "$build/src/app/rorimet")
here=$(cd "$(dirname "$0")" && pwd)
xvfb-run -a -s "-screen 0 1280x1024x24" "$here/e2e_session.sh" "$program"
