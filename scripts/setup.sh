#!/usr/bin/env bash
# Installs the Debian packages that building (and, with --test, testing)
# Rorimet needs. Asks apt only when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libxcb1-dev libjpeg62-turbo-dev nlohmann-json3-dev libfmt-dev libfast-float-dev
  fonts-arphic-uming fonts-noto-cjk qt6-qpa-plugins qt6-translations-l10n
  python3-dev pybind11-dev python3-pybind11 python3-numpy
  help2man
)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth x11-utils xdotool openbox wmctrl
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    dpkg-dev desktop-file-utils imagemagick lintian
    emscripten chromium chromium-driver python3-selenium
    python3-pytest python3-pandas python3-dask python3-distributed
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=""
if [[ "$(id -u)" -ne 0 ]]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
