#!/usr/bin/env bash
# The check record through real X input: under Xvfb, types the worked example, presses
# Calculate, closes the verdict box, presses Ctrl+Shift+C and reads the clipboard back with
# xclip, as another program would; then Ctrl+P must open the print dialog. Needs build/
# (tools/setup/build.sh); QUORVEL_PROGRAM picks another program.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/checks/x-session.sh
bash tools/setup/setup-deps.sh --only xvfb xdotool xclip
program=${QUORVEL_PROGRAM:-build/app/quorvel}
start_session
export DISPLAY=$xvfb_display

# Nothing here needs a session bus; without this, Qt's D-Bus parts would autolaunch one
# (dbus-launch maps an X window of its own on the display).
start_window DBUS_SESSION_BUS_ADDRESS=disabled:

press_worked_example
other_window "$app" "$window" >/dev/null || { echo "no verdict box appeared" >&2; exit 1; }
sleep 0.3
xdotool key Return  # closes the box
sleep 0.5
# Xvfb has no window manager to give the focus back to the window when the box goes.
xdotool windowfocus --sync "$window"
copy_and_check_record "$work"
echo "clipboard check passed"

# The copy's notice may still be up: the dialog is the window that Ctrl+P brings.
shown=$(xdotool search --onlyvisible --pid "$app")
xdotool key ctrl+p
dialog=$(other_window "$app" $shown) || { echo "Ctrl+P opened no window" >&2; exit 1; }
title=$(xdotool getwindowname "$dialog")
[ "$title" = "打印检校记录" ] || { echo "Ctrl+P opened '$title', not the print dialog" >&2; exit 1; }
echo "Ctrl+P opened the print dialog"
