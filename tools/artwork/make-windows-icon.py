#!/usr/bin/env python3
"""Writes packaging/windows/quorvel.ico from the rendered PNGs of the window icon.

The file holds the 16 x 16 and 32 x 32 images in the 16 standard Windows colours, with the
transparency in the AND mask (what the oldest shells show), 16, 24, 32, 48 and 64 px in
32-bit colour with alpha (24 for small icons at 150 %, 64 for large ones at 200 %), and a
256 x 256 PNG. Pixels come from ImageMagick's convert.
"""
import struct
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PNG = ROOT / "ui" / "icons" / "png"
OUT = ROOT / "packaging" / "windows" / "quorvel.ico"

# The 16 colours of the standard Windows palette, in their usual order.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def rgba(size):
    raw = subprocess.run(["convert", str(PNG / f"quorvel-{size}.png"), "-depth", "8", "rgba:-"],
                         check=True, capture_output=True).stdout
    assert len(raw) == size * size * 4
    return [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]


# The artwork is yellow, black and grey: antialiased edges map onto those entries only,
# not onto a stray red or olive.
ARTWORK_COLOURS = [0, 7, 8, 11, 15]


def nearest(r, g, b):
    return min(ARTWORK_COLOURS, key=lambda i: (PALETTE[i][0] - r) ** 2 + (PALETTE[i][1] - g) ** 2 + (PALETTE[i][2] - b) ** 2)


def and_mask(pixels, size):
    stride = ((size + 31) // 32) * 4
    rows = []
    for y in reversed(range(size)):  # bottom-up
        row = bytearray(stride)
        for x in range(size):
            if pixels[y * size + x][3] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
    return b"".join(rows)


def header(size, bits, image_bytes, colours):
    return struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, image_bytes, 0, 0, colours, 0)


def sixteen_colours(size):
    pixels = rgba(size)
    stride = ((size * 4 + 31) // 32) * 4
    rows = []
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            r, g, b, a = pixels[y * size + x]
            index = nearest(r, g, b) if a >= 128 else 0
            row[x // 2] |= index << (4 if x % 2 == 0 else 0)
        rows.append(bytes(row))
    xor, mask = b"".join(rows), and_mask(pixels, size)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header(size, 4, len(xor) + len(mask), 16) + palette + xor + mask, 16, 4


def true_colour(size):
    pixels = rgba(size)
    xor = b"".join(struct.pack("<BBBB", b, g, r, a) for y in reversed(range(size))
                   for r, g, b, a in pixels[y * size:(y + 1) * size])
    mask = and_mask(pixels, size)
    return header(size, 32, len(xor) + len(mask), 0) + xor + mask, 0, 32


def main():
    entries = [(16, *sixteen_colours(16)), (32, *sixteen_colours(32)),
               *[(size, *true_colour(size)) for size in (16, 24, 32, 48, 64)],
               (256, (PNG / "quorvel-256.png").read_bytes(), 0, 32)]
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    images = b""
    for size, data, colours, bits in entries:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
        images += data
    OUT.write_bytes(directory + images)
    print(f"wrote {OUT.relative_to(ROOT)}: {len(entries)} images")


if __name__ == "__main__":
    sys.exit(main())
