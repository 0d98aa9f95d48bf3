#!/usr/bin/env bash
# Proves how the program meets its surroundings: without a Wayland display it says so in one
# line and exits with status 1 (tests/program_start_test.cpp does X); it ignores every command-line argument, Qt's own options included;
# started with no session bus and an empty HOME it leaves no process and no file behind; and
# with a session bus a screen reader still finds its window. Needs build/ (tools/setup/build.sh);
# QUORVEL_PROGRAM picks another program.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/checks/x-session.sh
bash tools/setup/setup-deps.sh qt6-wayland xdotool imagemagick dbus-bin dbus-daemon at-spi2-core python3-pyatspi
program=$(realpath "${QUORVEL_PROGRAM:-build/app/quorvel}")
test -x "$program"
start_session
display=$xvfb_display
home=$work/home
mkdir -m 700 "$home" "$work/runtime"
fail() { echo "check-process: $*" >&2; exit 1; }

# A clean environment: nothing of the caller's session (bus, display, caches) leaks in.
clean_env=(env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$home" LANG=C.UTF-8)

echo "== no display"
dead=$(( 5000 + $$ % 1000 ))
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done
expect_no_display() {  # EXPECTED-LINE ENV-ASSIGNMENTS...
  local expected=$1 status=0
  shift
  "${clean_env[@]}" "$@" timeout 30 "$program" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "with $* the status is $status, not 1: $(head -c 300 "$work/err")"
  [ ! -s "$work/out" ] || fail "with $* something was written on stdout"
  [ "$(cat "$work/err")" = "$expected" ] || fail "with $* stderr reads '$(head -c 300 "$work/err")', not '$expected'"
  echo "${*:-DISPLAY unset} -> status 1, '$expected'"
}
expect_no_display 'quorvel: cannot open the Wayland display "quorvel-none"' QT_QPA_PLATFORM=wayland \
  XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=quorvel-none
# Qt's environment still counts: on its offscreen platform the program needs no display.
status=0
"${clean_env[@]}" QT_QPA_PLATFORM=offscreen timeout 3 "$program" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "with QT_QPA_PLATFORM=offscreen it ended with status $status instead of running"
echo "QT_QPA_PLATFORM=offscreen -> runs"

# Starts the program (any extra environment first, then "--" and its arguments), waits for
# its window and leaves the window's id in $window and the process in $pid.
start() {
  local assignments=()
  while [ "$1" != -- ]; do assignments+=("$1"); shift; done
  shift
  "${clean_env[@]}" DISPLAY="$display" "${assignments[@]}" "$program" "$@" 2>>"$work/log" &
  pid=$!
  window=$(DISPLAY="$display" timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) ||
    fail "no window appeared for: $*"
  sleep 0.5  # the first paint
}
# Presses the Close button as a user would and returns the program's exit status.
press_close() {
  local status=0
  DISPLAY="$display" xdotool mousemove --window "$window" 520 524 click 1
  timeout 30 tail --pid="$pid" -f /dev/null || kill "$pid" 2>/dev/null  # the press ended nothing
  wait "$pid" || status=$?
  return "$status"
}
screenshot() { DISPLAY="$display" import -window "$window" "png:$1"; }

echo "== no session bus, empty HOME, no arguments"
start --
screenshot "$work/plain.png"
press_close || fail "Close ended the program with status $?"
sleep 0.5  # an autolaunched bus would be up by now
left=()
for proc in /proc/[0-9]*; do
  if grep -qxzF "HOME=$home" "$proc/environ" 2>/dev/null; then
    left+=("$(tr '\0' ' ' <"$proc/cmdline")")
    kill "${proc#/proc/}" 2>/dev/null || true  # started by this check, so ended by it
  fi
done
[ ${#left[@]} -eq 0 ] || fail "left running: ${left[*]}"
written=$(find "$home" -mindepth 1 | sed "s|^$home|~|")
[ -z "$written" ] || fail "written in HOME: $written"
echo "no process left, nothing written in HOME"

echo "== Qt's own options are ignored"
printf '* { background: red; color: yellow; }\n' >"$work/red.qss"
arguments=(-qwindowtitle X -qwindowgeometry 300x200+10+10 -stylesheet "$work/red.qss" -reverse
           -style fusion -platform offscreen -display ":$dead" -session x -name y --help stray)
start -- "${arguments[@]}"
title=$(DISPLAY="$display" xdotool getwindowname "$window")
eval "$(DISPLAY="$display" xdotool getwindowgeometry --shell "$window")"
screenshot "$work/arguments.png"
press_close || fail "Close ended the program with status $?"
[ "$title" = "Quorvel程序" ] || fail "the title is '$title'"
[ "$WIDTH,$HEIGHT,$X,$Y" = "675,568,176,97" ] || fail "the window is ${WIDTH}x$HEIGHT at $X,$Y"
# Above the clock (the only text that changes); a blinking caret may differ.
differing=$(compare -metric AE -extract 675x460+0+0 "$work/plain.png" "$work/arguments.png" null: 2>&1 || true)
[ "${differing%%.*}" -le 60 ] 2>/dev/null || fail "$differing pixels differ from the window started without arguments"
echo "title '$title', 675x568 at 176,97, $differing pixels differ from a start without arguments"

echo "== with a session bus, a screen reader finds the window"
mkdir -m 700 "$work/a11y-home"
env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$work/a11y-home" LANG=C.UTF-8 DISPLAY="$display" \
  PROGRAM="$program" timeout 120 dbus-run-session -- bash -c '
set -euo pipefail
# What a screen reader does first: start the accessibility bus and switch it on.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
"$PROGRAM" &
pid=$!
python3 - <<PY
import sys, time, pyatspi
deadline = time.time() + 30
while time.time() < deadline:
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.name == "Quorvel程序":
                print(f"AT-SPI: application {app.name!r}, window {window.name!r} with {window.childCount} children")
                sys.exit(0)
    time.sleep(0.3)
sys.exit("the window did not appear in the AT-SPI tree")
PY
kill "$pid"
wait "$pid" || true
' 2>>"$work/log" || { tail -n 20 "$work/log" >&2; fail "accessibility under a session bus"; }
echo "process checks passed"
