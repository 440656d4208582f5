#!/bin/sh
# Draws the program's 32x32 RGBA icon (packaging/sepic.png) with ImageMagick: a blue
# tile with a white inductor winding over a rising yellow arrow. Also writes the same
# pixels raw (form/sepic-icon.rgba, 4096 bytes, R G B A per pixel), which the window
# uses: decoding a PNG would first make Qt scan its image plugins at start-up. Run
# once after a change to the drawing; both files are kept in the repository.
set -eu
cd "$(dirname "$0")"
convert -size 32x32 xc:none \
  -fill '#1d4f91' -stroke '#0f2f5c' -strokewidth 1 -draw 'roundrectangle 1.5,1.5 30.5,30.5 6,6' \
  -fill none -stroke '#ffd23f' -strokewidth 2.5 -draw 'line 6,18 21,7' \
  -fill '#ffd23f' -stroke none -draw 'polygon 26,4 16,5 23,12' \
  -fill none -stroke white -strokewidth 2 \
  -draw 'path "M4,26 L7,26 A3.5,3.5 0 0 1 14,26 A3.5,3.5 0 0 1 21,26 A3.5,3.5 0 0 1 28,26"' \
  -strip -define png:exclude-chunk=date,time -define png:color-type=6 PNG32:sepic.png
convert sepic.png -depth 8 RGBA:../form/sepic-icon.rgba
