#!/bin/sh
# Writes the window's 32x32 icon as raw pixels (form/sepic-icon.rgba, 4096 bytes,
# R G B A per pixel), rasterised from sepic.svg, the one drawing of the icon: decoding a
# PNG would first make Qt scan its image plugins at start-up. Run once after a change to
# the drawing; the output is kept in the repository.
set -eu
cd "$(dirname "$0")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rsvg-convert --width=32 --height=32 --output="$work/sepic.png" sepic.svg
convert "$work/sepic.png" -depth 8 RGBA:../form/sepic-icon.rgba
