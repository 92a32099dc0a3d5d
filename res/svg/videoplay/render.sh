#!/bin/sh
# Turns the video pages' SVG sources into the PNG pictures of res/Image (each at the size
# its SVG declares). Needs rsvg-convert (package librsvg2-bin). Run after changing an SVG.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../Image"
for svg in "$here"/*.svg; do
  name=$(basename "$svg" .svg)
  rsvg-convert --format=png --output="$out/$name.png" "$svg"
done
