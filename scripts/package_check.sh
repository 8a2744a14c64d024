#!/usr/bin/env bash
# Builds the Debian package from a release build and checks it: its
# contents (copyright, changelog, manual pages, stripped programs), its
# declared dependencies and maintainer, lintian's verdict (no errors), its
# desktop entry, and that the program unpacked into a scratch root starts
# under Xvfb and ends with 0.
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
            ./usr/share/icons/hicolor/scalable/apps/rorimet.svg \
            ./usr/bin/rorimet-convert ./usr/share/doc/rorimet/copyright ./usr/share/doc/rorimet/changelog.gz \
            ./usr/share/man/man1/rorimet.1.gz ./usr/share/man/man1/rorimet-convert.1.gz; do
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
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $maintainer =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\.[^@\>]+\>$ && $maintainer != *localhost* ]] \
  || fail "the maintainer is a name and a mail address at a real host name (got $maintainer)"

# lintian: no errors. Its warnings are listed for the reader.
lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>&1 || true)
[[ -n $lintian_out ]] && echo "$lintian_out"
grep -q '^E: ' <<<"$lintian_out" && fail "lintian reports no errors"

# Every dependency can be met from the archive this machine uses.
apt-get install --simulate "./$deb" >/dev/null 2>&1 || fail "apt-get can install the package"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/rorimet.desktop" || fail "the desktop entry is valid"
# The documents: a machine-readable copyright file, the changelog and the
# manual pages compressed without a name or time stamp, the programs stripped.
head -n 1 "$root/usr/share/doc/rorimet/copyright" \
  | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  || fail "the copyright file is machine-readable"
for gz in usr/share/doc/rorimet/changelog.gz usr/share/man/man1/rorimet.1.gz usr/share/man/man1/rorimet-convert.1.gz; do
  gzip -t "$root/$gz" || fail "$gz is gzip data"
  [[ $(od -An -tu1 -j3 -N5 "$root/$gz" | tr -s ' ') == " 0 0 0 0 0" ]] || fail "$gz holds no name and no time"
done
zcat "$root/usr/share/doc/rorimet/changelog.gz" | head -n 1 \
  | grep -q "^rorimet ($(dpkg-deb -f "$deb" Version)) " || fail "the changelog's latest entry is the package's version"
for page in rorimet rorimet-convert; do
  zcat "$root/usr/share/man/man1/$page.1.gz" | grep -q '^\.TH "\?'"${page^^}"'"\? ' || fail "$page.1 is a manual page"
done
zcat "$root/usr/share/man/man1/rorimet-convert.1.gz" | grep -q 'skip\\\?-bad' || fail "rorimet-convert.1 holds its options"
for program in rorimet rorimet-convert; do
  readelf -S "$root/usr/bin/$program" | grep -q '\.symtab' && fail "$program is stripped"
done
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
