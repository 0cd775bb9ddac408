#!/usr/bin/env bash
# Renders the PNG icons from the two SVGs: the 16 and 32 px from the pixel-aligned small drawing,
# the larger sizes from the full one. Needs rsvg-convert (Debian: librsvg2-bin). The PNGs are
# committed, so a build does not need it.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32; do
  rsvg-convert -w "$size" -h "$size" gallowsby-small.svg -o "gallowsby-$size.png"
done
for size in 48 64 128; do
  rsvg-convert -w "$size" -h "$size" gallowsby.svg -o "gallowsby-$size.png"
done
