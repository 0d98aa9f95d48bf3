# What the scripts that run the window under Xvfb share; sourced, not run.

# Starts an Xvfb of our own on a display it picks itself (others may run theirs at the same
# time) and waits until it is ready: sets xvfb (its process) and xvfb_display (":N"). dir is
# a scratch folder of the caller's; the caller stops $xvfb.
start_xvfb() {
  local dir=$1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
  [ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; return 1; }
  xvfb_display=":$(head -n 1 "$dir/display")"
}

# Types the worked example as a person would and presses Calculate. The focus starts in the
# D1 field and Tab walks the fields in reading order, then to Command1.
press_worked_example() {
  for text in 5 45 1455 1440 1488 1470; do
    xdotool type --delay 20 "$text"
    xdotool key Tab
  done
  xdotool key space
}

# Waits for a second visible window of process pid besides window (the verdict box, a
# dialog) and prints its id; fails after about ten seconds.
other_window() {
  local pid=$1 window=$2
  for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -v -x "$window" | head -n 1 && return
    sleep 0.1
  done
  return 1
}
