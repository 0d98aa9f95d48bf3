#!/usr/bin/env python3
"""Writes packaging/macos/quorvel.icns from PNG renderings of the window icon.

    make-macos-icon.py DIR      (DIR holds quorvel-SIZE.png for 16, 32, 64, 128, 256, 512, 1024)

Every size from 16 to 1024 px with its Retina (@2x) form is stored as PNG; 16 and 32 px are
stored once more in the classic run-length RGB and 8-bit mask form, which every release of
macOS reads. Pixels come from ImageMagick's convert.
"""
import struct
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "packaging" / "macos" / "quorvel.icns"

# Type code and pixel size of each PNG entry: 16@2x, 32@2x, 128, 128@2x, 256, 256@2x, 512,
# 512@2x.
PNG_ENTRIES = [(b"ic11", 32), (b"ic12", 64), (b"ic07", 128), (b"ic13", 256),
               (b"ic08", 256), (b"ic14", 512), (b"ic09", 512), (b"ic10", 1024)]
CLASSIC_ENTRIES = [(b"is32", b"s8mk", 16), (b"il32", b"l8mk", 32)]


def rgba(path, size):
    raw = subprocess.run(["convert", str(path), "-depth", "8", "rgba:-"],
                         check=True, capture_output=True).stdout
    assert len(raw) == size * size * 4, path
    return raw


def packbits(channel):
    """The icns run-length code: 0..127 copies that many plus one bytes, 128..255 repeats the
    next byte that many minus 125 times."""
    out, i = bytearray(), 0
    while i < len(channel):
        run = 1
        while i + run < len(channel) and run < 130 and channel[i + run] == channel[i]:
            run += 1
        if run >= 3:
            out += bytes([run + 125, channel[i]])
            i += run
            continue
        start = i
        while i < len(channel) and i - start < 128:
            if i + 2 < len(channel) and channel[i] == channel[i + 1] == channel[i + 2]:
                break
            i += 1
        out += bytes([i - start - 1]) + channel[start:i]
    return bytes(out)


def entry(kind, data):
    return kind + struct.pack(">I", 8 + len(data)) + data


def main():
    source = Path(sys.argv[1])
    body = b""
    for colour, mask, size in CLASSIC_ENTRIES:
        pixels = rgba(source / f"quorvel-{size}.png", size)
        planes = b"".join(packbits(pixels[c::4]) for c in range(3))
        body += entry(colour, planes) + entry(mask, pixels[3::4])
    for kind, size in PNG_ENTRIES:
        body += entry(kind, (source / f"quorvel-{size}.png").read_bytes())
    OUT.write_bytes(b"icns" + struct.pack(">I", 8 + len(body)) + body)
    print(f"wrote {OUT.relative_to(ROOT)}: {len(CLASSIC_ENTRIES) * 2 + len(PNG_ENTRIES)} entries")


if __name__ == "__main__":
    sys.exit(main())
