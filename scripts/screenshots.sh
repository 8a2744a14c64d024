#!/usr/bin/env bash
# Takes screenshots of the three pages of the main window under Xvfb with a
# window manager: page0.png, page1.png, page2.png in OUT (default: screenshots/).
#   scripts/screenshots.sh [build-dir] [out-dir]
set -euo pipefail
build=$(realpath "${1:-build/debug}")
out=$(mkdir -p "${2:-screenshots}" && realpath "${2:-screenshots}")
here=$(cd "$(dirname "$0")" && pwd)
xvfb-run -a -s "-screen 0 1024x768x24" "$here/screenshots_session.sh" "$build/src/app/rorimet" "$out"
echo "screenshots in $out"
