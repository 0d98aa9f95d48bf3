#!/usr/bin/env python3
"""Checks a compiled Windows resource file (.res) the way Windows' version API reads it.

    tools/windows/check-resource.py quorvel.res quorvel.ico window-icon.png

The version record must be resource type 16 (RT_VERSION) with ID 1 in Chinese (PRC), hold
file and product version 1.0.0.0, the strings "1.00" in the 080404b0 table, a LegalCopyright,
and 0x0804 with code page 1200 in its translation table; the icon group must hold exactly the
images of the .ico, in 16, 24, 32, 48, 64 and 256 px, whose large image is the window's icon;
the application manifest must be type 24 (RT_MANIFEST) with ID 1, language neutral, and XML.
"""
import struct
import sys
import xml.etree.ElementTree

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
CHINESE_PRC, NEUTRAL = 0x0804, 0
ICON_SIZES = {16, 24, 32, 48, 64, 256}


def align4(offset):
    return (offset + 3) & ~3


def read_name(data, offset):
    """A resource type or name: 0xFFFF and a number, or a zero-terminated UTF-16 string."""
    (first,) = struct.unpack_from("<H", data, offset)
    if first == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    end = offset
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def resources(data):
    offset = 0
    while offset < len(data):
        size, header_size = struct.unpack_from("<II", data, offset)
        kind, after = read_name(data, offset + 8)
        name, after = read_name(data, after)
        after = align4(after)
        _, _, language, _, _ = struct.unpack_from("<IHHII", data, after)
        body = data[offset + header_size:offset + header_size + size]
        if size or kind or name:  # the leading empty entry marks a 32-bit .res file
            yield kind, name, language, body
        offset = align4(offset + header_size + size)


def version_node(data, offset=0):
    """One node of the version tree: its key, its value bytes and its children."""
    length, value_length, text = struct.unpack_from("<HHH", data, offset)
    key, after = read_name(data, offset + 6)
    after = align4(after)
    value_bytes = value_length * 2 if text else value_length
    value = data[after:after + value_bytes]
    children, child = [], align4(after + value_bytes)
    while child < offset + length:
        node = version_node(data, child)
        children.append(node)
        child = align4(child + node[3])
    return key, value, children, length


def fail(message):
    sys.exit(f"{sys.argv[1]}: {message}")


def check_version(body):
    key, fixed, children, _ = version_node(body)
    if key != "VS_VERSION_INFO":
        fail(f"version record named {key!r}")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    if signature != 0xFEEF04BD:
        fail("no VS_FIXEDFILEINFO")
    versions = [(file_ms >> 16, file_ms & 0xFFFF, file_ls >> 16, file_ls & 0xFFFF),
                (product_ms >> 16, product_ms & 0xFFFF, product_ls >> 16, product_ls & 0xFFFF)]
    if versions != [(1, 0, 0, 0)] * 2:
        fail(f"file and product versions {versions}")
    blocks = {child[0]: child for child in children}
    tables = {table[0]: table for table in blocks["StringFileInfo"][2]}
    if list(tables) != ["080404b0"]:
        fail(f"string tables {list(tables)}")
    strings = {s[0]: s[1].decode("utf-16-le").rstrip("\0") for s in tables["080404b0"][2]}
    for name in ("FileVersion", "ProductVersion"):
        if strings.get(name) != "1.00":
            fail(f"{name} {strings.get(name)!r}")
    if not strings.get("LegalCopyright", "").startswith("Copyright "):
        fail(f"LegalCopyright {strings.get('LegalCopyright')!r}")
    translation = {v[0]: v[1] for v in blocks["VarFileInfo"][2]}["Translation"]
    if struct.unpack("<HH", translation) != (CHINESE_PRC, 1200):
        fail(f"translation {struct.unpack('<HH', translation)}")
    return strings


def check_icons(found, ico_path, window_png):
    ico = open(ico_path, "rb").read()
    _, _, count = struct.unpack_from("<HHH", ico)
    images = []
    for i in range(count):
        size, offset = struct.unpack_from("<II", ico, 6 + 16 * i + 8)
        images.append(ico[offset:offset + size])
    if open(window_png, "rb").read() not in images:
        fail(f"{ico_path} does not hold the window's icon {window_png}")
    groups = [body for (kind, _, _), body in found.items() if kind == RT_GROUP_ICON]
    if len(groups) != 1:
        fail(f"{len(groups)} icon groups")
    _, _, entries = struct.unpack_from("<HHH", groups[0])
    ids = [struct.unpack_from("<H", groups[0], 6 + 14 * i + 12)[0] for i in range(entries)]
    icons = [found.get((RT_ICON, i, CHINESE_PRC)) for i in ids]
    if icons != images:
        fail(f"the icon group does not hold the images of {ico_path}")
    sizes = {struct.unpack_from("<B", groups[0], 6 + 14 * i)[0] or 256 for i in range(entries)}
    if sizes != ICON_SIZES:
        fail(f"icon sizes {sorted(sizes)}, want {sorted(ICON_SIZES)}")
    return len(icons)


def main():
    res, ico, png = sys.argv[1:4]
    found = {}
    for kind, name, language, body in resources(open(res, "rb").read()):
        if language != (NEUTRAL if kind == RT_MANIFEST else CHINESE_PRC):
            fail(f"resource {kind}/{name} in language {language:#06x}")
        found[(kind, name, language)] = body
    if [key for key in found if key[0] == RT_MANIFEST] != [(RT_MANIFEST, 1, NEUTRAL)]:
        fail("no application manifest as type 24 ID 1, language neutral")
    xml.etree.ElementTree.fromstring(found[(RT_MANIFEST, 1, NEUTRAL)])
    versions = [key for key in found if key[0] == RT_VERSION]
    if versions != [(RT_VERSION, 1, CHINESE_PRC)]:
        fail(f"version resources {versions}, want type 16 ID 1 language 0x0804")
    strings = check_version(found[versions[0]])
    icons = check_icons(found, ico, png)
    print(f"{res}: version 1.0.0.0, {strings['FileVersion']!r} in 080404b0 with translation "
          f"0x0804/1200, {icons} icon images of the window's icon, a manifest")


if __name__ == "__main__":
    main()
