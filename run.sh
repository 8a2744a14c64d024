#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts Rorimet.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release
cmake --build --preset release
program=build/release/src/app/rorimet
if [[ ! -x "$program" ]]; then
  echo "Build finished; the program's windows are not built yet, so there is nothing to start."
  exit 0
fi
exec "$program"
