#!/usr/bin/env bash
# Renders the PNG icons from the SVGs: the 16 px from the pixel-aligned small drawing, the 32 px
# from its own drawing (panels and menus show it), the larger sizes from the full one. Needs rsvg-convert (Debian: librsvg2-bin). The PNGs are
# committed, so a build does not need it.
set -euo pipefail
cd "$(dirname "$0")"
rsvg-convert -w 16 -h 16 gallowsby-small.svg -o gallowsby-16.png
rsvg-convert -w 32 -h 32 gallowsby-32.svg -o gallowsby-32.png
for size in 48 64 128; do
  rsvg-convert -w "$size" -h "$size" gallowsby.svg -o "gallowsby-$size.png"
done
