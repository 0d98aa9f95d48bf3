#!/usr/bin/env bash
# The Windows installer under Wine: /S installs the folder under Program Files with the
# Start-menu link and the Uninstall entry, the uninstaller's /S removes every file, folder,
# link and registry key of ours, and the installer has its own version record. With a folder
# named, its first page is saved there as windows-installer.png first.
#   tools/windows/check-installer.sh [build-windows [screenshot-folder]]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/checks/x-session.sh
bash tools/setup/setup-deps.sh icoutils imagemagick
build=$(realpath "${1:-build-windows}")
shots=${2:-}
setup=$(ls "$build"/quorvel-*-setup.exe)
folder=$(ls -d "$build"/quorvel-*-win64)
text=$(basename "$setup" | sed 's/^quorvel-\(.*\)-setup\.exe$/\1/')
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && { wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null; }
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$*" >&2; exit 1; }

# A prefix of its own, so that what the installer leaves is seen against a clean one.
source tools/windows/wine-env.sh "$work/wine"
cp -a "$build/wine" "$WINEPREFIX"
start_xvfb "$work"
export DISPLAY=$xvfb_display
drive=$WINEPREFIX/drive_c
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel'
# Every file and folder of the prefix but Wine's own scratch, and the registry as text.
snapshot() {
  wineserver -w
  (cd "$drive" && find . -path ./windows/temp -prune -o -path './users/*/Temp' -prune -o -print | LC_ALL=C sort)
}

if [ -n "$shots" ]; then
  wine "$setup" &
  shown=$!
  # The welcome page's title: "<name> 安装".
  x86_64-w64-mingw32-gcc -O2 -municode -o "$work/wait-window.exe" tools/windows/wait-window.c
  wine "$work/wait-window.exe" "Quorvel程序 安装" || fail "the installer showed no window"
  sleep 1
  import -window root "$shots/windows-installer.png"
  wineserver -k || true
  wait "$shown" || true
fi

snapshot >"$work/before"
grep -qi quorvel "$WINEPREFIX"/*.reg && fail "the prefix has Quorvel registry entries before the install"

wine "$setup" /S
wineserver -w
installed="$drive/Program Files/Quorvel"
[ -d "$installed" ] || fail "nothing was installed under Program Files"
diff <(cd "$folder" && find . -type f | LC_ALL=C sort) \
     <(cd "$installed" && find . -type f ! -name uninstall.exe | LC_ALL=C sort) || fail "the installed files are not the folder's"
(cd "$folder" && find . -type f -exec cmp {} "$installed/{}" \;) || fail "an installed file differs from the folder's"
[ -e "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvel程序.lnk" ] || fail "no Start-menu link"
value() { wine reg query "$key" /v "$1" 2>/dev/null | iconv -f GBK -t UTF-8 | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
[ "$(value DisplayName)" = "Quorvel程序" ] || fail "DisplayName is '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$text" ] || fail "DisplayVersion is '$(value DisplayVersion)'"
[ "$(value Publisher)" = "Quorvel" ] || fail "Publisher is '$(value Publisher)'"
[ "$(value DisplayIcon)" = 'C:\Program Files\Quorvel\quorvel.exe,0' ] || fail "DisplayIcon is '$(value DisplayIcon)'"
echo "installed: the folder, the Start-menu link and the Uninstall entry"

wine "$installed/uninstall.exe" /S
snapshot >"$work/after"
diff "$work/before" "$work/after" || fail "uninstalling left the files above"
! grep -i quorvel "$WINEPREFIX"/*.reg || fail "uninstalling left the registry entries above"
echo "uninstalled: nothing of ours is left"

# The installer's own version record, as its resource holds it.
wrestool -x --raw -t 16 "$setup" >"$work/version"
for value in "Quorvel程序" "$text"; do
  iconv -f UTF-16LE -t UTF-8 <"$work/version" 2>/dev/null | tr -d '\0' | grep -q "$value" \
    || fail "the installer's version record lacks $value"
done
echo "installer check passed"
