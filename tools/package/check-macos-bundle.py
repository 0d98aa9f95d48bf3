#!/usr/bin/env python3
"""Checks the macOS bundle's records: the generated Info.plist and the .icns icon.

    check-macos-bundle.py Info.plist quorvel.icns

CFBundleVersion must be at most three period-separated integers (Apple's rule), the short
version "1.00"; the icon must hold 16, 32, 128, 256 and 512 px each with its @2x form, with
every image the size its type promises.
"""
import plistlib
import re
import struct
import sys

# Type code: pixel size, for the PNG types.
PNG_TYPES = {b"icp4": 16, b"icp5": 32, b"ic11": 32, b"ic12": 64, b"ic07": 128, b"ic13": 256,
             b"ic08": 256, b"ic14": 512, b"ic09": 512, b"ic10": 1024}
# Classic run-length RGB with its mask: size.
CLASSIC_TYPES = {b"is32": (b"s8mk", 16), b"il32": (b"l8mk", 32)}
# Every point size with its 1x and @2x types (any one of each set is enough).
WANTED = {16: ({b"is32", b"icp4"}, {b"ic11"}), 32: ({b"il32", b"icp5"}, {b"ic12"}),
          128: ({b"ic07"}, {b"ic13"}), 256: ({b"ic08"}, {b"ic14"}), 512: ({b"ic09"}, {b"ic10"})}


def unpack_runs(data, expected):
    out, i = bytearray(), 0
    while i < len(data) and len(out) < expected:
        control = data[i]
        if control < 0x80:
            out += data[i + 1:i + 2 + control]
            i += 2 + control
        else:
            out += bytes([data[i + 1]]) * (control - 125)
            i += 2
    return len(out)


def check_plist(path):
    with open(path, "rb") as f:
        plist = plistlib.load(f)
    version = plist.get("CFBundleVersion", "")
    if not re.fullmatch(r"\d+(\.\d+){0,2}", version) or version != "1.0.0":
        sys.exit(f"{path}: CFBundleVersion {version!r}, want 1.0.0")
    expected = {"CFBundleShortVersionString": "1.00", "CFBundleIconFile": "quorvel.icns",
                "CFBundleExecutable": "quorvel", "CFBundlePackageType": "APPL"}
    wrong = {k: plist.get(k) for k, v in expected.items() if plist.get(k) != v}
    if wrong:
        sys.exit(f"{path}: unexpected {wrong}")


def check_icns(path):
    data = open(path, "rb").read()
    if data[:4] != b"icns" or struct.unpack(">I", data[4:8])[0] != len(data):
        sys.exit(f"{path}: not an icns file")
    entries, offset = {}, 8
    while offset < len(data):
        kind, length = struct.unpack_from(">4sI", data, offset)
        entries[kind] = data[offset + 8:offset + length]
        offset += length
    for kind, body in entries.items():
        if kind in PNG_TYPES:
            width, height = struct.unpack(">II", body[16:24])
            if body[:8] != b"\x89PNG\r\n\x1a\n" or (width, height) != (PNG_TYPES[kind],) * 2:
                sys.exit(f"{path}: {kind.decode()} is not a {PNG_TYPES[kind]} px PNG")
        elif kind in CLASSIC_TYPES:
            mask, size = CLASSIC_TYPES[kind]
            if unpack_runs(body, 3 * size * size) != 3 * size * size or len(entries.get(mask, b"")) != size * size:
                sys.exit(f"{path}: {kind.decode()} is not a {size} px image with its mask")
    for size, (one, two) in WANTED.items():
        if not (one & entries.keys()) or not (two & entries.keys()):
            sys.exit(f"{path}: {size} px or its @2x form missing")
    return sorted(k.decode() for k in entries)


def main():
    check_plist(sys.argv[1])
    kinds = check_icns(sys.argv[2])
    print(f"Info.plist ok (CFBundleVersion 1.0.0, short 1.00); icns holds {' '.join(kinds)}")


if __name__ == "__main__":
    main()
