#!/usr/bin/env bash
# Starts the built program under Xvfb in a Chinese locale, types the worked example, presses
# Calculate, closes the verdict box and saves the window as a PNG.
#   tools/screenshot.sh [output.png]        (default docs/screenshot.png)
# Needs xvfb, xdotool and imagemagick (import).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
program=${QUORVEL_PROGRAM:-build/app/quorvel}
displayfile=$(mktemp)

# Xvfb picks a free display itself: other programs on this machine may run their own.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
app=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$displayfile")"

LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=xcb "$program" &
app=$!
# xdotool's name patterns do not match CJK text, so windows are found by the ASCII part of
# the title and by the process.
window=$(xdotool search --sync --onlyvisible --name '^Quorvel' | head -n 1)

# The focus starts in the D1 field; Tab walks the fields in reading order.
for text in 5 45 1455 1440 1488 1470; do
  xdotool type --delay 20 "$text"
  xdotool key Tab
done
xdotool key space                     # Command1 has the focus now
box=
for _ in $(seq 100); do
  box=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -v -x "$window" | head -n 1 || true)
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || { echo "no verdict box appeared" >&2; exit 1; }
sleep 0.3
import -window "$box" "${out%.png}-box.png"
xdotool key Return                    # closes the box
sleep 1.2                             # let the clock tick once
import -window "$window" "$out"
echo "saved $out"
