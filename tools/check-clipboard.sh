#!/usr/bin/env bash
# The check record through real X input: under Xvfb, types the worked example, presses
# Calculate, closes the verdict box, presses Ctrl+Shift+C and reads the clipboard back with
# xclip, as another program would; then Ctrl+P must open the print dialog. Needs build/
# (tools/build.sh); QUORVEL_PROGRAM picks another program.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/x-session.sh
bash tools/setup-deps.sh --only xvfb xdotool xclip
program=${QUORVEL_PROGRAM:-build/app/quorvel}
work=$(mktemp -d)
xvfb= app=
cleanup() { [ -n "$app" ] && kill "$app" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

start_xvfb "$work"
export DISPLAY=$xvfb_display

# Nothing here needs a session bus; without this, Qt's D-Bus parts would autolaunch one
# (dbus-launch maps an X window of its own on the display).
LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$program" &
app=$!
# xdotool's name patterns do not match CJK text, so windows are found by the ASCII part of
# the title and by the process.
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quorvel' | head -n 1)

press_worked_example
other_window "$app" "$window" >/dev/null || { echo "no verdict box appeared" >&2; exit 1; }
sleep 0.3
xdotool key Return  # closes the box
sleep 0.5
# Xvfb has no window manager to give the focus back to the window when the box goes.
xdotool windowfocus --sync "$window"
xdotool key ctrl+shift+c
sleep 0.5

xclip -o -selection clipboard >"$work/plain"
xclip -o -selection clipboard -t text/html >"$work/html"
cat "$work/plain"

expected=$'水准仪i角检校记录\nD1\t5\tm\nD2\t45\tm\na1\t1455\tmm\nb1\t1440\tmm\na2\t1488\tmm\nb2\t1470\tmm
高差(a1-b1)\t15\tmm\n高差(a2-b2)\t18\tmm\n△\t1.5\tmm\ni角\t6.9\t秒\n检校值a2\'\t1486\tmm\n检校值b2\'\t1470\tmm
结论\t符合要求,可以使用\n公式\ti=△×ρ/(D2-D1)-(1.61E-5)×(D1+D2), ρ=206265'
# The date line holds the press's time, so it is matched by its form; the rest exactly.
sed -n 2p "$work/plain" | grep -Eq $'^日期\t[0-9]{4}/[0-9]{1,2}/[0-9]{1,2} [0-9]{1,2}:[0-9]{2}:[0-9]{2}$' \
  || { echo "the date line is not a date and a time" >&2; exit 1; }
[ "$(sed 2d "$work/plain")" = "$expected" ] || { echo "the clipboard does not hold the record" >&2; exit 1; }
[ "$(tail -c 1 "$work/plain" | od -An -c | tr -d ' ')" = '\n' ] || { echo "no final line end" >&2; exit 1; }
grep -q '<td>高差(a2-b2)</td><td>18</td><td>mm</td>' "$work/html" || { echo "no HTML table" >&2; exit 1; }
echo "clipboard check passed"

xdotool key ctrl+p
dialog=$(other_window "$app" "$window") || { echo "Ctrl+P opened no window" >&2; exit 1; }
title=$(xdotool getwindowname "$dialog")
[ "$title" = "打印检校记录" ] || { echo "Ctrl+P opened '$title', not the print dialog" >&2; exit 1; }
echo "Ctrl+P opened the print dialog"
