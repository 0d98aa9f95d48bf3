#!/usr/bin/env bash
# Proves the Debian package: built from the tree with its tests, checked by lintian,
# installed with apt, its program hardened, started under Xvfb, closed through the window
# system, its startup notification seen on X11 and Wayland, its autopkgtest passed, removed
# again. Needs build/ (tools/setup/build.sh), whose probes (first_paint, startup_notice) it
# runs; the files that ship beside the program are checked by the test suite
# (tools/package/check-files.sh, check-windows-record.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/checks/x-session.sh
bash tools/setup/setup-deps.sh --only dpkg-dev x11-utils lintian dbus autopkgtest xvfb
desktop=(build/packaging/*.desktop)
app_id=$(basename "${desktop[0]}" .desktop)
start_session
as_root=(); [ "$(id -u)" -eq 0 ] || as_root=(sudo)

echo "== Debian packages"
built=$(bash tools/package/make-deb.sh build | tail -n 2)
changes=$(head -n 1 <<<"$built") deb=$(tail -n 1 <<<"$built")
grep -E '^[0-9]+% tests passed' build/dpkg-buildpackage.log
test "$(dpkg-deb -f "$deb" Version)" = 1.0.0.0
dpkg-deb -f "$deb" Depends | grep -qw libqt6sql6-sqlite  # Qt loads the driver as a plugin: no shlibs dependency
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

display=$xvfb_display
# A session bus of its own too: on a fresh display without one, the program can wait for it.
read -r ms kib status icon title < <(DISPLAY="$display" LANG=zh_CN.UTF-8 timeout 60 \
  dbus-run-session -- build/tools/checks/first_paint Quorvel /usr/bin/quorvel 2>/dev/null)
echo "installed program: painted after $ms ms, title '$title', icon $icon, exit status $status after the close request"
test "$title" = "Quorvel程序"
test "$icon" = 1
test "$status" = 0
grep -q '^StartupNotify=true$' "/usr/share/applications/$app_id.desktop"
QUORVEL_STARTUP_NOTICE=build/tools/checks/startup_notice bash tools/checks/check-startup-notify.sh /usr/bin/quorvel
# The package's own test, on this machine (the null runner): the installed program takes the
# worked example and copies its record.
"${as_root[@]}" autopkgtest "$changes" -- null > "$work/autopkgtest.log" 2>&1 ||
  { cat "$work/autopkgtest.log" >&2; echo "the autopkgtest failed" >&2; exit 1; }
sed -n '/@@@@ summary/,$p' "$work/autopkgtest.log" | sed -n 2p
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove -y -qq quorvel >/dev/null
echo "packaging checks passed"
