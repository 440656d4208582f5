#!/bin/sh
# Draws the window's own 32x32 icon with ImageMagick and writes its pixels raw
# (form/sepic-icon.rgba, 4096 bytes, R G B A per pixel): decoding a PNG would first make
# Qt scan its image plugins at start-up. The icons that install with the program are
# rasterised at build time from sepic.svg, the same picture as a drawing; its 32x32
# rendering differs from these pixels only at antialiased edges, so the window keeps the
# pixels it has always had. Run once after a change to the drawing; the output is kept
# in the repository.
set -eu
cd "$(dirname "$0")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
convert -size 32x32 xc:none \
  -fill '#1d4f91' -stroke '#0f2f5c' -strokewidth 1 -draw 'roundrectangle 1.5,1.5 30.5,30.5 6,6' \
  -fill none -stroke '#ffd23f' -strokewidth 2.5 -draw 'line 6,18 21,7' \
  -fill '#ffd23f' -stroke none -draw 'polygon 26,4 16,5 23,12' \
  -fill none -stroke white -strokewidth 2 \
  -draw 'path "M4,26 L7,26 A3.5,3.5 0 0 1 14,26 A3.5,3.5 0 0 1 21,26 A3.5,3.5 0 0 1 28,26"' \
  -define png:color-type=6 PNG32:"$work/sepic.png"
convert "$work/sepic.png" -depth 8 RGBA:../form/sepic-icon.rgba
