#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts Rorimet.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release
cmake --build --preset release
exec build/release/src/app/rorimet
