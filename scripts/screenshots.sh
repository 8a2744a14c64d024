#!/usr/bin/env bash
# Takes screenshots under Xvfb with a window manager (ImageMagick's import):
# page0.png after a press of 计算, page1.png after converting 1 atm,
# page2.png and about.png, in OUT (default: screenshots/).
#   scripts/screenshots.sh [build-dir] [out-dir]
set -euo pipefail
build=$(realpath "${1:-build/debug}")
out=$(mkdir -p "${2:-screenshots}" && realpath "${2:-screenshots}")
here=$(cd "$(dirname "$0")" && pwd)
xvfb-run -a -s "-screen 0 1024x768x24" "$here/screenshots_session.sh" "$build/src/app/rorimet" "$out"
echo "screenshots in $out"
