#!/bin/sh
# Turns the frameless window's SVG sources into the PNG pictures of res/Image (each at the size
# its SVG declares; the application mark at 24 x 24) and the tray icon res/Vantrel.ico (16, 32,
# 48 and 256 pixels, PNG entries). Needs rsvg-convert (package librsvg2-bin) and python3.
# Run after changing an SVG.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../Image"
for svg in "$here"/btn_*.svg; do
  name=$(basename "$svg" .svg)
  rsvg-convert --format=png --output="$out/$name.png" "$svg"
done
rsvg-convert --format=png -w 24 -h 24 --output="$out/icon_mainwindow_app.png" "$here/icon_mainwindow_app.svg"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for s in 16 32 48 256; do
  rsvg-convert --format=png -w $s -h $s --output="$tmp/$s.png" "$here/icon_mainwindow_app.svg"
done
python3 - "$tmp" "$here/../../Vantrel.ico" <<'PY'
import struct, sys
folder, target = sys.argv[1], sys.argv[2]
sizes = [16, 32, 48, 256]
images = [open(f"{folder}/{s}.png", "rb").read() for s in sizes]
head = struct.pack("<HHH", 0, 1, len(sizes))
offset = 6 + 16 * len(sizes)
entries = b""
for s, data in zip(sizes, images):
    entries += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(target, "wb") as f:
    f.write(head + entries + b"".join(images))
PY
