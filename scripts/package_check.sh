#!/usr/bin/env bash
# Builds the Debian package from a release build and checks it: its
# contents, its declared dependencies, its desktop entry, and that the
# program unpacked into a scratch root starts under Xvfb and ends with 0.
set -euo pipefail
build=${1:-build/release}
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
rm -f "$build"/rorimet_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/rorimet_*_*.deb)
echo "package: $deb"

failed=0
fail() { echo "FAILED: $1"; failed=1; }

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/rorimet ./usr/share/applications/rorimet.desktop \
            ./usr/share/icons/hicolor/32x32/apps/rorimet.png \
            ./usr/share/icons/hicolor/128x128/apps/rorimet.png \
            ./usr/share/icons/hicolor/256x256/apps/rorimet.png \
            ./usr/share/icons/hicolor/scalable/apps/rorimet.svg; do
  grep -q " $path\$" <<<"$contents" || fail "the package holds $path"
done

# The Python module, where Debian's python3 finds it.
python_dir=./usr/lib/python3/dist-packages/rorimet
grep -q " $python_dir/__init__.py\$" <<<"$contents" || fail "the package holds the Python module"
grep -qE " $python_dir/_core\.cpython-[^ ]*\.so\$" <<<"$contents" || fail "the package holds the Python extension"

depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 qt6-qpa-plugins libjpeg62-turbo fonts-arphic-uming fonts-noto-cjk qt6-translations-l10n; do
  grep -qE "(^|, )$dep( |,|$)" <<<"$depends" || fail "the package depends on $dep"
done
# Every dependency can be met from the archive this machine uses.
apt-get install --simulate "./$deb" >/dev/null 2>&1 || fail "apt-get can install the package"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/rorimet.desktop" || fail "the desktop entry is valid"
grep -q '^StartupWMClass=rorimet$' "$root/usr/share/applications/rorimet.desktop" || fail "StartupWMClass"

# The module imports from the unpacked tree and presses as the window does.
PYTHONPATH="$root/usr/lib/python3/dist-packages" /usr/bin/python3 -c \
  "import rorimet; assert rorimet.press('rh', 50, 20, texts=True)['standard_dew_point'] == '9.31'" \
  || fail "python3 -c 'import rorimet' works on the installed tree"

# Without a display the installed program says so in one line and ends with 1.
set +e
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/rorimet" 2>&1); code=$?
set -e
[[ $code == 1 && $(wc -l <<<"$out") == 1 && $out == *DISPLAY* ]] || fail "no display: one line and exit code 1 (got $code: $out)"
"$root/usr/bin/rorimet" --version | grep -q '^rorimet ' || fail "--version answers without a display"

# The installed program starts under Xvfb, shows its window and closes with 0.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  openbox >/dev/null 2>&1 & wm=$!
  for _ in $(seq 1 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
  "$1" & pid=$!
  window=""
  for _ in $(seq 1 200); do
    window=$(xdotool search --onlyvisible --name "^Rorimet\$" 2>/dev/null | head -n 1)
    [[ -n $window ]] && break
    sleep 0.1
  done
  [[ -n $window ]] || { kill $pid $wm; exit 3; }
  class=$(xprop -id "$window" WM_CLASS)
  [[ $class == *\"rorimet\"* ]] || { echo "WM_CLASS: $class"; kill $pid $wm; exit 4; }
  wmctrl -c Rorimet
  for _ in $(seq 1 150); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill $pid 2>/dev/null && { kill $wm; exit 5; }
  wait $pid; code=$?
  kill $wm
  exit $code' _ "$root/usr/bin/rorimet" || fail "the installed program starts, shows its window and closes with 0 (code $?)"

if ((failed)); then exit 1; fi
echo "package checks passed"
