#!/bin/sh
# Regenerates the program's artwork under src/app/assets with ImageMagick:
# the logo (a blue water drop with an "R"), the registered mark and the
# window icon. The build uses the committed files; run this only to change them.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/src/app/assets"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

font=DejaVu-Sans-Bold
strip="-strip -define jpeg:dct-method=float -sampling-factor 1x1"

# The drop, drawn large on a 256 x 256 canvas and scaled down with smoothing.
convert -size 256x256 xc:none \
  -fill '#1E63B4' -stroke '#0F3F7A' -strokewidth 6 \
  -draw "path 'M 128,16 C 128,16 44,120 44,166 C 44,214 82,246 128,246 C 174,246 212,214 212,166 C 212,120 128,16 128,16 Z'" \
  -stroke none -fill '#7FB3E8' \
  -draw "path 'M 64,160 C 62,190 74,212 96,224 C 82,204 76,184 78,160 Z'" \
  -fill white -font "$font" -pointsize 120 -gravity center -annotate +0+36 'R' \
  "$work/drop.png"

# The logo: the drop on the left, the name in small letters beneath it.
logo() {  # width height file
  w=$1 h=$2 f=$3
  d=$(( h < w ? h - 14 : w - 14 ))
  convert -size "${w}x${h}" xc:white \
    \( "$work/drop.png" -resize "${d}x${d}" \) -gravity north -geometry +0+2 -composite \
    -fill '#0F3F7A' -font "$font" -pointsize 10 -gravity south -annotate +0+1 'Rorimet' \
    $strip -quality 88 "$out/$f"
}
logo 88 80 logo_88x80.jpg
logo 88 64 logo_88x64.jpg
logo 88 88 logo_88x88.jpg

# The registered mark: a small circled R.
convert -size 96x96 xc:white -fill none -stroke '#1E63B4' -strokewidth 8 \
  -draw 'circle 48,48 48,8' -stroke none -fill '#1E63B4' \
  -font "$font" -pointsize 56 -gravity center -annotate +0+2 'R' \
  -resize 24x24 $strip -quality 90 "$out/registered_24x24.jpg"

# The window icon: the drop at 32 x 32 on a transparent ground, 32-bit colour.
convert "$work/drop.png" -resize 32x32 \
  -define icon:auto-resize=32 "$out/rorimet.ico"

ls -l "$out"

# The desktop icons: the same drop, kept as packaging/icons/rorimet.svg, at
# the sizes the hicolor theme asks for.
icons="$here/packaging/icons"
for s in 32 128 256; do
  convert -background none -density 96 "$icons/rorimet.svg" -resize "${s}x${s}" "$icons/rorimet-$s.png"
done
ls -l "$icons"
