#!/usr/bin/env bash
# Proves what ships: the installed layout, the desktop entry and metainfo (validated), the
# Windows resource script (compiled by MinGW's windres), the macOS Info.plist (parsed), and
# the Debian package: built, installed with apt, started under Xvfb, closed through the
# window system, removed again. Needs build/ (tools/build.sh) and build-bench/ (first_paint).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-deps.sh desktop-file-utils appstream dpkg-dev binutils-mingw-w64-x86-64 x11-utils
app_id=org.quorvel.Quorvel
work=$(mktemp -d)
xvfb=
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
as_root=(); [ "$(id -u)" -eq 0 ] || as_root=(sudo)

echo "== install layout"
cmake --install build --prefix "$work/stage/usr" >/dev/null
share="$work/stage/usr/share"
test -x "$work/stage/usr/bin/quorvel"
test -n "$(find "$work/stage/usr/lib" -path '*/quorvel/libquorvel_print.so')"  # the print module
for size in 16 24 32 48 64 128 256; do test -s "$share/icons/hicolor/${size}x${size}/apps/$app_id.png"; done
test -s "$share/icons/hicolor/scalable/apps/$app_id.svg"
desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"

echo "== Windows resource script"
x86_64-w64-mingw32-windres --preprocessor=cpp build/packaging/quorvel.rc -O res -o "$work/quorvel.res"
x86_64-w64-mingw32-windres -i "$work/quorvel.res" -O rc -o "$work/back.rc"
grep -q "FILEVERSION 1, 0, 0, 0" "$work/back.rc"
grep -q "PRODUCTVERSION 1, 0, 0, 0" "$work/back.rc"
grep -q 'VALUE "FileVersion", "1.00"' "$work/back.rc"
grep -q 'VALUE "ProductVersion", "1.00"' "$work/back.rc"
grep -q "RT_GROUP_ICON" "$work/back.rc"

echo "== macOS Info.plist"
python3 - build/packaging/Info.plist <<'PY'
import plistlib, sys
with open(sys.argv[1], "rb") as f:
    plist = plistlib.load(f)
expected = {"CFBundleShortVersionString": "1.00", "CFBundleVersion": "1.0.0.0",
            "CFBundleIconFile": "quorvel.icns", "CFBundleExecutable": "quorvel", "CFBundlePackageType": "APPL"}
wrong = {k: plist.get(k) for k, v in expected.items() if plist.get(k) != v}
if wrong:
    sys.exit(f"Info.plist: unexpected {wrong}")
print("Info.plist ok")
PY

echo "== Debian package"
(cd build && cpack -G DEB >/dev/null)
deb=$(realpath build/quorvel_1.0.0.0_amd64.deb)
test "$(dpkg-deb -f "$deb" Version)" = 1.0.0.0
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
echo "Size: $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
test -x /usr/bin/quorvel

display=":$(( 300 + $$ % 400 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
read -r ms kib status icon title < <(DISPLAY="$display" LANG=zh_CN.UTF-8 timeout 60 \
  build-bench/bench/first_paint Quorvel /usr/bin/quorvel 2>/dev/null)
echo "installed program: painted after $ms ms, title '$title', icon $icon, exit status $status after the close request"
test "$title" = "Quorvel程序"
test "$icon" = 1
test "$status" = 0
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq quorvel >/dev/null
echo "packaging checks passed"
