#!/usr/bin/env bash
# Proves what ships: the installed layout, the desktop entry and metainfo (validated), the
# manual page, the addresses (none unless configured), the Windows version record (compiled by
# MinGW's windres and parsed), the macOS Info.plist and icon, and the Debian package: built,
# checked by lintian, installed with apt, its program hardened, started under Xvfb, closed
# through the window system, its startup notification seen on X11 and Wayland, removed again. Needs build/ (tools/setup/build.sh) and build-bench/
# (first_paint, startup_notice).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/checks/x-session.sh
bash tools/setup/setup-deps.sh desktop-file-utils appstream dpkg-dev binutils-mingw-w64-x86-64 x11-utils \
  lintian man-db groff-base dbus autopkgtest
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
test ! -e "$work/stage/usr/lib"  # the program alone, no private libraries
for size in 16 24 32 48 64 128 256; do test -s "$share/icons/hicolor/${size}x${size}/apps/$app_id.png"; done
test -s "$share/icons/hicolor/scalable/apps/$app_id.svg"
gzip -t "$share/man/man1/quorvel.1.gz"
desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --pedantic --no-net "$share/metainfo/$app_id.metainfo.xml"

echo "== manual page"
zcat "$share/man/man1/quorvel.1.gz" > "$work/quorvel.1"
groff -k -Tutf8 -man -ww -z "$work/quorvel.1" 2> "$work/groff.log"
if [ -s "$work/groff.log" ]; then cat "$work/groff.log" >&2; exit 1; fi
MANWIDTH=80 man -l "$share/man/man1/quorvel.1.gz" 2> "$work/man.log" > "$work/man.txt"
if [ -s "$work/man.log" ]; then cat "$work/man.log" >&2; exit 1; fi
for text in "请输入距离!" "D1与D2不能相等!" "数值超出范围!" "符合要求,可以使用" "i角>20,超限!" \
            QT_QPA_PLATFORM QT_SCALE_FACTOR LC_ALL "EXIT STATUS" "206265" "复制检校记录" "打印检校记录"; do
  grep -qF -- "$text" "$work/man.txt" || { echo "the manual page lacks $text" >&2; exit 1; }
done
echo "quorvel.1 renders without warnings ($(wc -l < "$work/man.txt") lines)"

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
git ls-files -z | tar --null -cf - -T - | tar -xf - -C "$work/no-address"
sed -i 's/^\(Maintainer: .*\)<.*>/\1<>/' "$work/no-address/debian/control"
if cmake -S "$work/no-address" -B "$work/no-address/build" -DQUORVEL_BUILD_GUI=OFF -DQUORVEL_BUILD_TESTS=OFF >/dev/null 2>&1; then
  echo "a build without the maintainer's address went on" >&2
  exit 1
fi
grep -qx 'QUORVEL_MAINTAINER_EMAIL:INTERNAL=maintainers@quorvel.invalid' build/CMakeCache.txt
echo "without the maintainer's address in debian/control the build stops"

echo "== Windows version record"
x86_64-w64-mingw32-windres --preprocessor=cpp build/packaging/quorvel.rc -O res -o "$work/quorvel.res"
python3 tools/windows/check-resource.py "$work/quorvel.res" packaging/windows/quorvel.ico ui/icons/png/quorvel-256.png

echo "== macOS bundle"
python3 tools/package/check-macos-bundle.py build/packaging/Info.plist packaging/macos/quorvel.icns

echo "== Debian packages"
built=$(bash tools/package/make-deb.sh build | tail -n 2)
changes=$(head -n 1 <<<"$built") deb=$(tail -n 1 <<<"$built")
grep -E '^[0-9]+% tests passed' build/dpkg-buildpackage.log
test "$(dpkg-deb -f "$deb" Version)" = 1.0.0.0
dpkg-deb -f "$deb" Recommends | grep -qw qt6-wayland
dpkg-deb -f "$deb" Recommends | grep -qw qt6-translations-l10n
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends); Suggests: $(dpkg-deb -f "$deb" Suggests)"
echo "Size: $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
# Source and binary packages alike; pedantic and informational tags are shown, not failed on.
lintian --fail-on error,warning --display-info --pedantic "$changes" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error,warning "$changes" >/dev/null 2>&1 || { echo "lintian: errors or warnings" >&2; exit 1; }
echo "lintian: no error, no warning"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --reinstall "$deb" >/dev/null
test -x /usr/bin/quorvel
bash tools/package/check-hardening.sh /usr/bin/quorvel build

start_xvfb "$work"
display=$xvfb_display
# A session bus of its own too: on a fresh display without one, the program can wait for it.
read -r ms kib status icon title < <(DISPLAY="$display" LANG=zh_CN.UTF-8 timeout 60 \
  dbus-run-session -- build-bench/bench/first_paint Quorvel /usr/bin/quorvel 2>/dev/null)
echo "installed program: painted after $ms ms, title '$title', icon $icon, exit status $status after the close request"
test "$title" = "Quorvel程序"
test "$icon" = 1
test "$status" = 0
grep -q '^StartupNotify=true$' "/usr/share/applications/$app_id.desktop"
bash tools/checks/check-startup-notify.sh /usr/bin/quorvel
# The package's own test, on this machine (the null runner): the installed program takes the
# worked example and copies its record.
"${as_root[@]}" autopkgtest "$changes" -- null > "$work/autopkgtest.log" 2>&1 ||
  { cat "$work/autopkgtest.log" >&2; echo "the autopkgtest failed" >&2; exit 1; }
sed -n '/@@@@ summary/,$p' "$work/autopkgtest.log" | sed -n 2p
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove -y -qq quorvel >/dev/null
echo "packaging checks passed"
