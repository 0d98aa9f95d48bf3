#!/usr/bin/env bash
# The Windows installer under Wine, as a user, an upgrade and winget meet it:
# - /S installs under Program Files with the Start-menu link and the Apps entry and its values;
# - the entry's QuietUninstallString, run and waited on as winget does, has removed the entry,
#   the link and every file but the uninstaller when it ends; the uninstaller and the folder
#   follow within seconds, and nothing of ours is left;
# - a second install finds the folder chosen by the first (/D=) and upgrades it there, removing
#   the files the installed version's list names and no other; /D= another folder moves it;
#   a stray copy's uninstaller leaves the entry and the link of the installed one;
# - while Quorvel runs, installing and uninstalling, silent or not, change nothing and end with
#   code 3; interactively they ask, in Chinese, to close it, and go on after 重试;
# - on Windows older than 10 the installer says so and ends with code 4;
# - clicked through: the licence page's text names the button it shows, and the finish page
#   starts the program through the shell, not as the installer's child;
# - the installer's own version record.
# With a folder named, the welcome, licence and finish pages are saved there as
# windows-installer.png, windows-installer-licence.png and windows-installer-finish.png.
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
start_session
export DISPLAY=$xvfb_display
fail() { echo "$*" >&2; exit 1; }

# A prefix of its own, so that what the installer leaves is seen against a clean one.
source tools/windows/wine-env.sh "$work/wine"
cp -a "$build/wine" "$WINEPREFIX"
run_at_exit 'wineserver -k'
drive=$WINEPREFIX/drive_c
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel'
installer_title="Quorvel程序 安装"
uninstaller_title="Quorvel程序 卸载"
default_dir="$drive/Program Files/Quorvel"
link="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvel程序.lnk"
setup_path=$(winepath -w "$setup")
x86_64-w64-mingw32-gcc -O2 -municode -o "$work/probe.exe" tools/windows/installer-probe.c
# Wine's prefix says Windows 7 unless told; the installer needs what it needs, Windows 10.
wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
probe() { wine "$work/probe.exe" "$@" | tr -d '\r'; }
# Runs a command line as winget does and prints its exit code.
run() { local code=0; wine "$work/probe.exe" run "$1" || code=$?; echo "$code"; }
value() { wine reg query "$key" /v "$1" 2>/dev/null | iconv -f GBK -t UTF-8 | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
has_key() { wine reg query "$key" >/dev/null 2>&1; }
# Every file and folder of the prefix but Wine's own scratch, the sizes and times of the
# files in the folder given, and our registry key.
state() {
  (cd "$drive" && find . -path ./windows/temp -prune -o -path './users/*/Temp' -prune -o -print | LC_ALL=C sort)
  [ ! -d "$1" ] || find "$1" -type f -printf '%P %s %T@\n' | LC_ALL=C sort
  wine reg query "$key" /s 2>/dev/null | tr -d '\r' || true
}
# Waits for a window of the title that shows the text (a page, a box).
wait_text() {
  for _ in $(seq 40); do
    probe texts "$1" 2>/dev/null | grep -qF "$2" && return 0
    sleep 0.25
  done
  probe texts "$1" >&2 || true
  fail "no window '$1' showing '$2'"
}
installed_files() { (cd "$1" && find . -type f ! -name uninstall.exe ! -name installed-files.txt | LC_ALL=C sort); }
same_files() {
  diff <(cd "$folder" && find . -type f | LC_ALL=C sort) <(installed_files "$1") || fail "the files in $1 are not the folder's"
  (cd "$folder" && find . -type f -exec cmp {} "$1/{}" \;) || fail "a file in $1 differs from the folder's"
  cmp "$build/installed-files.txt" "$1/installed-files.txt" || fail "$1 has not the list of installed files"
}
# Starts the installed program and waits for its window: sets app.
start_program() {
  wine "$1/quorvel.exe" >/dev/null 2>&1 &
  app=$!
  wait_text "Quorvel程序" "Quorvel程序"
}
stop_program() { kill "$app"; wait "$app" 2>/dev/null || true; }

snapshot_before=$(wineserver -w; state /nonexistent)
grep -qi quorvel "$WINEPREFIX"/*.reg && fail "the prefix has Quorvel registry entries before the install"

echo "== silent install and the Apps entry"
[ "$(run "\"$setup_path\" /S")" = 0 ] || fail "setup /S failed"
[ -d "$default_dir" ] || fail "nothing was installed under Program Files"
same_files "$default_dir"
[ -e "$link" ] || fail "no Start-menu link"
size=$(du -sk --apparent-size "$folder" | cut -f1)
estimated=$(( $(value EstimatedSize) ))
[ "$estimated" -ge $((size * 9 / 10)) ] && [ "$estimated" -le $((size * 11 / 10)) ] \
  || fail "EstimatedSize $estimated KiB, the folder $size KiB"
while IFS='|' read -r name want; do
  [ "$(value "$name")" = "$want" ] || fail "$name is '$(value "$name")', not '$want'"
done <<VALUES
DisplayName|Quorvel程序
DisplayVersion|$text
Publisher|Quorvel
DisplayIcon|C:\\Program Files\\Quorvel\\quorvel.exe,0
Comments|$(sed -n 's/^Comment\[zh_CN\]=//p' packaging/linux/app.desktop.in)
InstallLocation|C:\\Program Files\\Quorvel
QuietUninstallString|"C:\\Program Files\\Quorvel\\uninstall.exe" /S _?=C:\\Program Files\\Quorvel
NoModify|0x1
NoRepair|0x1
URLInfoAbout|
VALUES
echo "installed: the folder, the Start-menu link and the entry (EstimatedSize $estimated KiB, no URLInfoAbout)"

echo "== silent uninstall, waited on as winget does"
quiet=$(value QuietUninstallString)
code=$(run "$quiet")
ended=$(date +%s.%N)
[ "$code" = 0 ] || fail "the silent uninstall ended with code $code"
! has_key || fail "the entry is still there when the uninstaller has ended"
[ ! -e "$link" ] || fail "the link is still there when the uninstaller has ended"
left=$(cd "$default_dir" 2>/dev/null && find . -mindepth 1 ! -name uninstall.exe || true)
[ -z "$left" ] || fail "left when the uninstaller had ended: $left"
for _ in $(seq 50); do [ -e "$default_dir" ] || break; sleep 0.2; done
[ ! -e "$default_dir" ] || fail "the uninstaller or its folder is still there 10 s after the uninstall"
after=$(awk -v from="$ended" -v to="$(date +%s.%N)" 'BEGIN { printf "%.1f", to - from }')
diff <(echo "$snapshot_before") <(wineserver -w; state /nonexistent) || fail "uninstalling left the files above"
echo "uninstalled: entry, link and files gone when it ended, the uninstaller and the folder $after s after"

echo "== a chosen folder is kept, and an upgrade removes exactly the old version's files"
chosen='C:\测试 目录\Quorvel'
chosen_dir="$drive/测试 目录/Quorvel"
[ "$(run "\"$setup_path\" /S /D=$chosen")" = 0 ] || fail "setup /S /D= failed"
same_files "$chosen_dir"
# As an older version would have left it: a file and a folder its list names that this one
# no longer ships, and a file of the user's, which no list names.
mkdir "$chosen_dir/plugins"
touch "$chosen_dir/old.dll" "$chosen_dir/plugins/old-plugin.dll" "$chosen_dir/notes.txt"
printf 'old.dll\r\nplugins\\old-plugin.dll\r\nplugins\\\r\n' >> "$chosen_dir/installed-files.txt"
[ "$(run "\"$setup_path\" /S")" = 0 ] || fail "the second setup /S failed"
[ ! -e "$default_dir" ] || fail "the second install went to Program Files, not to the first's folder"
[ "$(value InstallLocation)" = "$chosen" ] || fail "the entry points to '$(value InstallLocation)'"
[ ! -e "$chosen_dir/old.dll" ] && [ ! -e "$chosen_dir/plugins" ] || fail "the upgrade left the old version's files"
[ -e "$chosen_dir/notes.txt" ] || fail "the upgrade removed a file no list names"
rm "$chosen_dir/notes.txt"
same_files "$chosen_dir"
echo "upgraded in $chosen: the old version's files removed, the user's kept"
# A copy elsewhere, as older installers could leave: its uninstaller takes its own files only.
cp -r "$chosen_dir" "$drive/copy"
[ "$(run '"C:\copy\uninstall.exe" /S _?=C:\copy')" = 0 ] || fail "the copy's uninstaller failed"
for _ in $(seq 50); do [ -e "$drive/copy" ] || break; sleep 0.2; done
[ ! -e "$drive/copy" ] || fail "the copy's uninstaller left its folder"
has_key && [ -e "$link" ] && same_files "$chosen_dir" || fail "the copy's uninstaller took the installed copy's entry, link or files"
echo "a copy's uninstaller leaves the installed copy's entry and link"
# Another folder named moves the installed copy there, and back.
for to in 'C:\Program Files\Quorvel' "$chosen"; do
  [ "$(run "\"$setup_path\" /S /D=$to")" = 0 ] || fail "setup /S /D=$to failed"
  [ "$(value InstallLocation)" = "$to" ] || fail "the entry points to '$(value InstallLocation)', not $to"
done
same_files "$chosen_dir"
[ ! -e "$default_dir" ] || fail "moving the installed copy left $(cd "$default_dir" && find . -type f)"
echo "/D= another folder moves the installed copy"

echo "== while Quorvel runs"
start_program "$chosen_dir"
running=$(state "$chosen_dir")
[ "$(run "\"$setup_path\" /S")" = 3 ] || fail "setup /S over the running program did not end with code 3"
[ "$(run "$(value QuietUninstallString)")" = 3 ] || fail "the silent uninstall of the running program did not end with code 3"
[ "$running" = "$(state "$chosen_dir")" ] || fail "the refused install or uninstall changed files or the entry"
wine "$setup" >/dev/null 2>&1 &
shown=$!
wait_text "$installer_title" "Quorvel程序正在运行（$chosen）。请先关闭它，再点击“重试”。"
stop_program
probe click "$installer_title" 4  # IDRETRY
wait_text "$installer_title" "欢迎使用 Quorvel程序 安装程序"
kill "$shown"; wait "$shown" 2>/dev/null || true
start_program "$chosen_dir"
wine "$chosen_dir/uninstall.exe" >/dev/null 2>&1 &
shown=$!
wait_text "$uninstaller_title" "Quorvel程序正在运行（$chosen）。请先关闭它，再点击“重试”。"
probe click "$uninstaller_title" 2  # IDCANCEL
wait "$shown" 2>/dev/null || true
[ "$running" = "$(state "$chosen_dir")" ] || fail "the refused interactive install or uninstall changed files or the entry"
stop_program
echo "refused with code 3 and nothing changed, silent and interactive; 重试 goes on once it is closed"

echo "== Windows older than 10"
older='HKCU\Software\Wine\AppDefaults\'"$(basename "$setup")"
wine reg add "$older" /v Version /d win81 /f >/dev/null 2>&1
[ "$(run "\"$setup_path\" /S")" = 4 ] || fail "setup /S on Windows 8.1 did not end with code 4"
wine "$setup" >/dev/null 2>&1 &
shown=$!
wait_text "$installer_title" "Quorvel程序需要 64 位 Windows 10 或更新的版本，无法在这台电脑上安装。"
probe click "$installer_title" 1  # IDOK
wait "$shown" 2>/dev/null || true
wine reg delete "$older" /f >/dev/null 2>&1
[ "$running" = "$(state "$chosen_dir")" ] || fail "the refused install changed files or the entry"
echo "refused on Windows 8.1 with code 4, in Chinese"

echo "== clicked through: the licence page and the finish page"
wine "$setup" >/dev/null 2>&1 &
shown=$!
wait_text "$installer_title" "欢迎使用 Quorvel程序 安装程序"
[ -z "$shots" ] || import -window root "$shots/windows-installer.png"
setup_pid=$(probe pid "$(basename "$setup")")
probe click "$installer_title" 1
wait_text "$installer_title" "Quorvel程序按 MIT 许可证发布，下面是许可证的英文原文。"
texts=$(probe texts "$installer_title")
grep -q "Permission is hereby granted" <<<"$texts" || fail "the licence page does not show MIT's text"
button=$(grep -m 1 '^我' <<<"$texts")
grep -qF "[${button//&/}]" <<<"$texts" || fail "the licence page's text does not name its button '$button'"
[ -z "$shots" ] || import -window root "$shots/windows-installer-licence.png"
probe click "$installer_title" 1
wait_text "$installer_title" "$chosen"
probe click "$installer_title" 1
wait_text "$installer_title" "运行 Quorvel程序(&R)"
[ -z "$shots" ] || import -window root "$shots/windows-installer-finish.png"
probe click "$installer_title" 1
wait "$shown" 2>/dev/null || true
wait_text "Quorvel程序" "Quorvel程序"
parent=$(probe parent quorvel.exe)
[ -n "$parent" ] && [ "$parent" != "$setup_pid" ] || fail "the finish page started the program as the installer's child"
wineserver -k || true
echo "the licence page names its button '$button'; the finish page starts the program through the shell"

# The installer's own version record, as its resource holds it.
wrestool -x --raw -t 16 "$setup" >"$work/version"
for value in "Quorvel程序" "$text" "$(grep -m 1 '^Copyright' LICENSE)"; do
  iconv -f UTF-16LE -t UTF-8 <"$work/version" 2>/dev/null | tr -d '\0' | grep -qF "$value" \
    || fail "the installer's version record lacks $value"
done
echo "installer check passed"
