#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the program's icon images from their one source, resources/icons/verbolandia.svg:
# resources/icons/verbolandia-<size>.png for every size the window, the About box and
# the desktop use. Needs ImageMagick; the build does not run it.
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
# Rendered once at four times the largest size and scaled down, so that the
# small sizes are smoothed from a sharp picture rather than rasterised small.
large=$(mktemp --suffix=.png)
trap 'rm -f "$large"' EXIT
convert -background none -density 384 verbolandia.svg -resize 1024x1024 "$large"
for size in 16 32 48 64 128 256; do
  convert "$large" -filter Lanczos -resize "${size}x${size}" -strip \
    -define png:exclude-chunks=date,time "PNG32:verbolandia-${size}.png"
done
# The Windows program's icon (app/verbolandia.rc): the same images in one
# .ico, each entry stored as the PNG file itself, which Windows reads from
# Vista on (ImageMagick would store them uncompressed, seven times larger).
python3 - <<'PACK'
import struct
sizes = [16, 32, 48, 64, 128, 256]
images = [open(f"verbolandia-{size}.png", "rb").read() for size in sizes]
out = struct.pack("<HHH", 0, 1, len(images))
offset = 6 + 16 * len(images)
for size, image in zip(sizes, images):
    side = size % 256  # 0 stands for 256
    out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), offset)
    offset += len(image)
open("verbolandia.ico", "wb").write(out + b"".join(images))
PACK
