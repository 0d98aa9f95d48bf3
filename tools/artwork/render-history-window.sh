#!/usr/bin/env bash
# Shows a year of saved checks in the history window under Xvfb (through the window's test)
# and saves the window as docs/history-window.png for the README. Needs build/
# (tools/setup/build.sh) and xvfb.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(realpath -m "${1:-docs/history-window.png}")
LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: QUORVEL_HISTORY_PNG="$out" \
  xvfb-run -a -s "-screen 0 1280x800x24" build/tests/history_window_test aYearOfDriftOnTheScreen >/dev/null
echo "saved $out"
