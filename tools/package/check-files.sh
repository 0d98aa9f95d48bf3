#!/usr/bin/env bash
# Proves the files that ship beside the program, from a build: the installed layout, the
# desktop entry and metainfo (validated), the addresses (none unless configured, the
# maintainer's required) and the macOS Info.plist and icon. The manual pages' text is
# tests/man_pages_test.sh's.
#   tools/package/check-files.sh [build]        (default build, made by tools/setup/build.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
bash tools/setup/setup-deps.sh --only desktop-file-utils appstream python3
# The id CMake gave the desktop entry, which every file named after it shares.
desktop=("$build"/packaging/*.desktop)
app_id=$(basename "${desktop[0]}" .desktop)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== install layout"
cmake --install "$build" --prefix "$work/stage/usr" >/dev/null
share="$work/stage/usr/share"
test -x "$work/stage/usr/bin/quorvel"
test ! -e "$work/stage/usr/lib"  # the program alone, no private libraries
for size in 16 24 32 48 64 128 256; do test -s "$share/icons/hicolor/${size}x${size}/apps/$app_id.png"; done
test -s "$share/icons/hicolor/scalable/apps/$app_id.svg"
gzip -t "$share/man/man1/quorvel.1.gz"
desktop-file-validate "$share/applications/$app_id.desktop"
grep -q '^StartupNotify=true$' "$share/applications/$app_id.desktop"
appstreamcli validate --pedantic --no-net "$share/metainfo/$app_id.metainfo.xml"
echo "$app_id: program, icons, manual page, desktop entry and metainfo"

echo "== addresses"
# Nothing invented: no address but the maintainer's reserved one in the package's sources,
# none in the metainfo unless given at configure time, and given ones land there.
if grep -rniE 'https?://|@[a-z0-9.-]+\.[a-z]+' "$share/metainfo" "$share/applications" debian |
     grep -v 'debian.org/doc/packaging-manuals' | grep -v '@quorvel\.invalid'; then
  echo "an address nobody configured ships" >&2
  exit 1
fi
cmake -S . -B "$work/addresses" -DQUORVEL_BUILD_GUI=OFF -DQUORVEL_BUILD_TESTS=OFF \
  -DQUORVEL_HOMEPAGE=https://quorvel.test -DQUORVEL_BUGTRACKER_URL=https://quorvel.test/issues \
  -DQUORVEL_SCREENSHOT_URL=https://quorvel.test/screenshot.png >/dev/null
given="$work/addresses/packaging"
grep -q '<url type="homepage">https://quorvel.test</url>' "$given/$app_id.metainfo.xml"
grep -q '<url type="bugtracker">https://quorvel.test/issues</url>' "$given/$app_id.metainfo.xml"
grep -q '<image>https://quorvel.test/screenshot.png</image>' "$given/$app_id.metainfo.xml"
appstreamcli validate --pedantic --no-net "$given/$app_id.metainfo.xml" >/dev/null
echo "default: maintainer $(sed -n 's/^Maintainer: //p' debian/control) and no other address; configured ones appear"
# The maintainer's address, which the Windows source offer reads too, cannot be left out.
mkdir "$work/no-address"
tar --exclude='./.git' --exclude='./build*' -cf - . | tar -xf - -C "$work/no-address"
sed -i 's/^\(Maintainer: .*\)<.*>/\1<>/' "$work/no-address/debian/control"
if cmake -S "$work/no-address" -B "$work/no-address/build" -DQUORVEL_BUILD_GUI=OFF -DQUORVEL_BUILD_TESTS=OFF >/dev/null 2>&1; then
  echo "a build without the maintainer's address went on" >&2
  exit 1
fi
grep -qx 'QUORVEL_MAINTAINER_EMAIL:INTERNAL=maintainers@quorvel.invalid' "$build/CMakeCache.txt"
echo "without the maintainer's address in debian/control the build stops"

echo "== macOS bundle"
python3 tools/package/check-macos-bundle.py "$build/packaging/Info.plist" packaging/macos/quorvel.icns
