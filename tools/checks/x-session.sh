# What the scripts that run the window under Xvfb share; sourced, not run.

# A check's own session: a scratch folder (work) and an Xvfb of its own (xvfb, xvfb_display),
# and at exit, however the check ends, every process it named with end_at_exit (the window,
# Xvfb among them) is stopped and every command it gave run_at_exit is run, the last given
# first, and the folder removed.
start_session() {
  work=$(mktemp -d)
  session_ends=()
  trap end_session EXIT
  local started=0
  start_xvfb "$work" || started=$?
  end_at_exit "$xvfb"
  return "$started"
}
end_at_exit() { local pid; for pid in "$@"; do run_at_exit "kill $pid"; done; }
run_at_exit() { session_ends=("$1" "${session_ends[@]}"); }
end_session() {
  local end
  for end in "${session_ends[@]}"; do eval "$end" 2>/dev/null || true; done
  rm -rf "$work"
}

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

# Starts $program in zh_CN on $DISPLAY with the environment assignments given (NAME=value
# ...) and waits for its window: sets app (its process) and window (its X id). xdotool's name
# patterns do not match CJK text, so the window is found by the ASCII part of its title.
start_window() {
  env LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=xcb "$@" "$program" &
  app=$!
  if declare -p session_ends >/dev/null 2>&1; then end_at_exit "$app"; fi
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quorvel' | head -n 1)
  [ -n "$window" ] || { echo "the window did not appear" >&2; return 1; }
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

# Waits for a visible window of process pid besides those given (the window, a notice
# already up) and prints its id: the verdict box, a dialog. Fails after about ten seconds.
other_window() {
  local pid=$1 known
  shift
  known=$(printf '%s\n' "$@")
  for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -v -x -F "$known" | head -n 1 && return
    sleep 0.1
  done
  return 1
}

# Copies the check record with Ctrl+Shift+C, prints what the clipboard then holds and checks
# it is the worked example's record. dir is a scratch folder of the caller's.
copy_and_check_record() {
  local dir=$1
  xdotool key ctrl+shift+c
  sleep 0.5
  xclip -o -selection clipboard >"$dir/plain"
  xclip -o -selection clipboard -t text/html >"$dir/html"
  cat "$dir/plain"
  check_copied_record "$dir/plain" "$dir/html"
}

# The record of the worked example as the clipboard must hold it: plain text (plain) and
# HTML (html), each a file.
check_copied_record() {
  local plain=$1 html=$2 expected
  expected=$'水准仪i角检校记录\nD1\t5\tm\nD2\t45\tm\na1\t1455\tmm\nb1\t1440\tmm\na2\t1488\tmm\nb2\t1470\tmm
高差(a1-b1)\t15\tmm\n高差(a2-b2)\t18\tmm\n△\t1.5\tmm\ni角\t6.9\t秒\n检校值a2\'\t1486\tmm\n检校值b2\'\t1470\tmm
结论\t符合要求,可以使用\n公式\ti=△×ρ/(D2-D1)-(1.61E-5)×(D1+D2), ρ=206265'
  # The date line holds the press's time, so it is matched by its form; the rest exactly.
  sed -n 2p "$plain" | grep -Eq $'^日期\t[0-9]{4}/[0-9]{1,2}/[0-9]{1,2} [0-9]{1,2}:[0-9]{2}:[0-9]{2}$' \
    || { echo "the date line is not a date and a time" >&2; exit 1; }
  [ "$(sed 2d "$plain")" = "$expected" ] || { echo "the clipboard does not hold the record" >&2; exit 1; }
  [ "$(tail -c 1 "$plain" | od -An -c | tr -d ' ')" = '\n' ] || { echo "no final line end" >&2; exit 1; }
  grep -q '<td>高差(a2-b2)</td><td>18</td><td>mm</td>' "$html" || { echo "no HTML table" >&2; exit 1; }
}
