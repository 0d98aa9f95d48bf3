#!/usr/bin/env bash
# Starts the built program under Xvfb in a Chinese locale, types the worked example, presses
# Calculate, closes the verdict box and saves the window as a PNG.
#   tools/artwork/screenshot.sh [output.png [scheme.conf]]     (default docs/screenshot.png)
# With a qt6ct colour scheme (/usr/share/qt6ct/colors/darker.conf) the program runs in that
# scheme through qt6ct. Needs xvfb, xdotool and imagemagick (import), qt6ct for a scheme.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/checks/x-session.sh
out=${1:-docs/screenshot.png}
scheme=${2:-}
program=${QUORVEL_PROGRAM:-build/app/quorvel}
start_session
export DISPLAY=$xvfb_display

theme=()
if [ -n "$scheme" ]; then
  config=$work/config
  mkdir -p "$config/qt6ct"
  printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$(realpath "$scheme")" >"$config/qt6ct/qt6ct.conf"
  theme=(env XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=qt6ct)
fi

LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=xcb "${theme[@]}" "$program" &
app=$!
end_at_exit "$app"
# xdotool's name patterns do not match CJK text, so windows are found by the ASCII part of
# the title and by the process.
window=$(xdotool search --sync --onlyvisible --name '^Quorvel' | head -n 1)

press_worked_example
box=$(other_window "$app" "$window") || { echo "no verdict box appeared" >&2; exit 1; }
sleep 0.3
import -window "$box" "${out%.png}-box.png"
xdotool key Return                    # closes the box
sleep 1.2                             # let the clock tick once
import -window "$window" "$out"
echo "saved $out"
