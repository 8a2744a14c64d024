#!/usr/bin/env bash
# Builds the web page (the `web` preset, into build/web/dist), checks its
# size, and runs it in headless Chromium from disk and from a local static
# server against rorimet-convert of the given native build.
#   scripts/web_check.sh [native build folder, default build/debug]
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build/debug}
convert="$native/src/cli/rorimet-convert"
[[ -x "$convert" ]] || { echo "web_check: no $convert (build the native tree first)" >&2; exit 1; }

cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"

# Everything the page loads: at most 300 KB before compression.
limit=300000
size=$(cat build/web/dist/* | wc -c)
echo "web page: $size bytes in build/web/dist (limit $limit)"
((size <= limit)) || { echo "web_check: the page is larger than $limit bytes" >&2; exit 1; }

# Debian's python3-selenium is visible to the system interpreter only.
/usr/bin/python3 scripts/web_check.py --dist build/web/dist --convert "$convert"
