#!/usr/bin/env bash
# Presses Calculate again and again under Xvfb, with no window manager, and answers every
# verdict box with Return from the X keyboard; fails at the first box that Return leaves open
# and says where the keyboard focus was.
#   tools/checks/check-verdict-box.sh [presses [seconds between presses [click|space]]]
# (default 60 presses, 0.2 s apart, by mouse click; the test suite makes 30). Needs build/
# (tools/setup/build.sh); QUORVEL_PROGRAM picks another program.
#
# The pointer rests on Calculate, outside the box: with no window manager the X focus falls
# back to the root window whenever a box closes, and keys then go to the window under the
# pointer, so Return reaches the box only if the box took the X focus when it appeared.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/checks/x-session.sh
bash tools/setup/setup-deps.sh xdotool
presses=${1:-60}
gap=${2:-0.2}
how=${3:-click}
program=${QUORVEL_PROGRAM:-build/app/quorvel}
start_session
export DISPLAY=$xvfb_display
start_window DBUS_SESSION_BUS_ADDRESS=disabled:
root=$(xdotool search --maxdepth 0 '' 2>/dev/null | head -n 1 || true)

for text in 5 45 1455 1440 1488 1470; do
  xdotool type --delay 20 "$text"
  xdotool key Tab
done
xdotool mousemove --window "$window" 520 432  # the middle of Calculate

shown() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -qx "$1"; }
name_of() {
  case $1 in
    "$box") echo "the box" ;;
    "$window") echo "the window" ;;
    "$root") echo "the root window" ;;
    *) echo "window $1" ;;
  esac
}

start=$SECONDS
for press in $(seq "$presses"); do
  if [ "$how" = space ]; then xdotool key space; else xdotool click 1; fi
  box=$(other_window "$app" "$window") || { echo "press $press: no verdict box appeared" >&2; exit 1; }
  sleep 0.05
  focus=$(xdotool getwindowfocus)
  xdotool key Return
  for _ in $(seq 40); do shown "$box" || break; sleep 0.05; done
  if shown "$box"; then
    echo "press $press, after $((SECONDS - start)) s: Return left the box open; the X focus was on $(name_of "$focus")" >&2
    # With the focus on the box, only a keyboard grab held by another client keeps the key away.
    [ "$focus" = "$box" ] && echo "(another client on $DISPLAY may hold the keyboard)" >&2
    eval "$(xdotool getwindowgeometry --shell "$box")"
    xdotool mousemove --window "$box" $((WIDTH - 45)) $((HEIGHT - 20)) click 1  # OK
    sleep 0.3
    shown "$box" && echo "a click on OK did not close it either" >&2
    exit 1
  fi
  sleep "$gap"
done
echo "$presses presses in $((SECONDS - start)) s: Return closed every box"
