#!/usr/bin/env bash
# Renders the committed SVG artwork into the PNG sizes the program and its package use.
# Needs rsvg-convert (Debian: librsvg2-bin). The results are committed, so a build needs none
# of these tools.
set -euo pipefail
cd "$(dirname "$0")/../../ui/icons"
mkdir -p png
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" quorvel.svg -o "png/quorvel-$size.png"
done
for size in 16 24 32 48 64; do
  rsvg-convert -w "$size" -h "$size" calculate.svg -o "png/calculate-$size.png"
done
for size in 16 32 64; do
  rsvg-convert -w "$size" -h "$size" clock.svg -o "png/clock-$size.png"
done

# The platforms' own icon files, from the same PNGs (both need ImageMagick); macOS wants
# 512 and 1024 px as well, which nothing else uses and so are not committed.
python3 ../../tools/artwork/make-windows-icon.py
# The installer's side picture, at the size its pages show it (164 x 314).
rsvg-convert -w 164 -h 314 ../../packaging/windows/installer-side.svg -o ../../packaging/windows/installer-side.png
large=$(mktemp -d)
trap 'rm -rf "$large"' EXIT
cp png/quorvel-{16,32,64,128,256}.png "$large"/
for size in 512 1024; do
  rsvg-convert -w "$size" -h "$size" quorvel.svg -o "$large/quorvel-$size.png"
done
python3 ../../tools/artwork/make-macos-icon.py "$large"
