#!/usr/bin/env bash
# Installs what is missing, builds with tests and runs every test:
# the unit and in-process GUI tests, the same tests in a sanitizer build,
# each fuzz target for a short bounded time, and the end-to-end
# checks of the real program under Xvfb, and the web page in headless
# Chromium.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --test

jobs=$(nproc)

echo "== debug build and tests"
cmake --preset debug
cmake --build --preset debug -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --preset debug -j "$jobs" --timeout 300

echo "== sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer) and every test"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" --timeout 300

echo "== fuzz targets"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
scripts/run_fuzzers.sh build/fuzz "${FUZZ_SECONDS:-30}"

if [[ -x scripts/e2e.sh ]]; then
  echo "== end-to-end checks under Xvfb"
  scripts/e2e.sh build/debug
fi
echo "== the web page in headless Chromium, against rorimet-convert"
scripts/web_check.sh build/debug

echo "== Debian package: contents, dependencies, desktop entry, installed program"
scripts/package_check.sh build/release

echo "All tests passed."
