#!/usr/bin/env bash
# Renders the committed SVG artwork into the PNG sizes the program and its package use.
# Needs rsvg-convert (Debian: librsvg2-bin). The results are committed, so a build needs none
# of these tools.
set -euo pipefail
cd "$(dirname "$0")/../ui/icons"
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

# The platforms' own icon files, from the same PNGs: Windows (needs ImageMagick) and macOS
# (needs png2icns, Debian: icnsutils).
python3 ../../tools/make-windows-icon.py
png2icns ../../packaging/macos/quorvel.icns png/quorvel-16.png png/quorvel-32.png png/quorvel-48.png \
  png/quorvel-128.png png/quorvel-256.png >/dev/null
