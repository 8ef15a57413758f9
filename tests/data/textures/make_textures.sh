#!/usr/bin/env bash
# Makes the texture fixtures of this folder (ImageMagick and opj_compress of
# libopenjp2-tools). The 2 × 2 picture, top row first: red (255,0,0,255),
# green (0,255,0,127); blue (0,0,255,255), (10,20,30,51).
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/convert -size 2x2 xc:none \
  -fill 'rgba(255,0,0,1)' -draw 'point 0,0' -fill 'rgba(0,255,0,0.5)' -draw 'point 1,0' \
  -fill 'rgba(0,0,255,1)' -draw 'point 0,1' -fill 'rgba(10,20,30,0.2)' -draw 'point 1,1' \
  -strip PNG32:"$work/picture.png"
opj_compress -n 1 -i "$work/picture.png" -o rgba-2x2.jp2 > /dev/null
/usr/bin/convert "$work/picture.png" rgba-2x2.tga
/usr/bin/convert "$work/picture.png" -alpha off rgb-2x2.tga

# Raw input: each component's samples in turn (planar), samples 1, 2, 3, ...
raw() { local count=$1; for ((i = 1; i <= count; i++)); do printf "\\x$(printf %02x "$i")"; done; }
raw 20 > "$work/five.raw"
opj_compress -n 1 -F 2,2,5,8,u -i "$work/five.raw" -o depth-2x2.jp2 > /dev/null
raw 12 > "$work/three.raw"
opj_compress -n 1 -F 2,2,3,8,u -i "$work/three.raw" -o rgb-2x2.jp2 > /dev/null
raw 16 > "$work/signed.raw"
opj_compress -n 1 -F 2,2,4,8,s -i "$work/signed.raw" -o signed-2x2.jp2 > /dev/null
raw 32 > "$work/wide.raw"
opj_compress -n 1 -F 2,2,4,16,u -i "$work/wide.raw" -o rgba16-2x2.jp2 > /dev/null
raw 13 > "$work/subsampled.raw"
opj_compress -n 1 -F 2,2,4,8,u@1x1:1x1:1x1:2x2 -i "$work/subsampled.raw" -o subsampled-2x2.jp2 > /dev/null
