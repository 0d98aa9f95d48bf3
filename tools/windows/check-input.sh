#!/usr/bin/env bash
# The Windows program from its folder, through real X input under Wine's virtual desktop in
# Xvfb: types the worked example, presses Calculate, answers the box titled 合格, presses
# Ctrl+Shift+C and reads the record from the X clipboard (Wine shares it) with xclip; it must
# be the record the Linux build copies. Saves the window and the box in docs/ when asked:
#   tools/windows/check-input.sh [build-windows [screenshot-folder]]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/checks/x-session.sh
bash tools/setup/setup-deps.sh xdotool xclip imagemagick
build=$(realpath "${1:-build-windows}")
shots=${2:-}
folder=$(ls -d "$build"/quorvel-*-win64)
start_session
export DISPLAY=$xvfb_display

# Only the folder: no WINEPATH, so a DLL missing from it fails here as on Windows.
source tools/windows/wine-env.sh "$build/wine"
run_at_exit 'wineserver -k'
x86_64-w64-mingw32-gcc -O2 -municode -o "$work/wait-window.exe" tools/windows/wait-window.c
wait_window() { wine "$work/wait-window.exe" "$1"; }

wine "$folder/quorvel.exe" &
end_at_exit $!
desktop=$(timeout 60 xdotool search --sync --name 'Wine desktop' | head -n 1)
wait_window "Quorvel程序" || { echo "the window did not open" >&2; exit 1; }
xdotool windowfocus --sync "$desktop"
sleep 0.5

press_worked_example
wait_window "合格" || { echo "no box titled 合格 appeared" >&2; exit 1; }
sleep 0.5
[ -z "$shots" ] || import -window root "$shots/windows-box.png"
xdotool key Return  # 确定
sleep 0.5
[ -z "$shots" ] || import -window root "$shots/windows-window.png"
copy_and_check_record "$work"
echo "Windows input check passed"
