#!/usr/bin/env bash
# Listens to the window with a real screen reader. The built program and Orca run under Xvfb
# in a private D-Bus session with the AT-SPI bus; xdotool walks the fields and buttons with
# Tab, types the worked example, presses Calculate, closes the verdict box, empties D1,
# presses Calculate again, closes the refusal and copies the record. What Orca spoke is read
# from its debug log, printed, and must hold every field's name and unit, both buttons'
# names, the verdict with the i-angle and the corrected readings, each reading whole when Tab
# selects it, the bare refusal, the field it is about, and the copy's confirmation.
#   tools/checks/check-orca.sh            (needs build/, tools/setup/build.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/checks/x-session.sh
program=${QUORVEL_PROGRAM:-build/app/quorvel}

if [ "${1:-}" != --inside ]; then
  bash tools/setup/setup-deps.sh orca speech-dispatcher at-spi2-core dbus dbus-bin xdotool xvfb x11-utils
  # Orca waits on the bus forever when something goes wrong: the whole check is bounded.
  exec timeout --kill-after=10 180 dbus-run-session -- bash "$0" --inside
fi

start_session
export DISPLAY=$xvfb_display
# Orca's own words in Chinese; no generated locale is needed for its messages.
export LANGUAGE=zh_CN LC_ALL=C.UTF-8 HOME=$work XDG_RUNTIME_DIR=$work

for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done

# Orca speaks through a speech-dispatcher of its own, whose output module plays into ALSA's
# null device: there is no sound card, and speech-dispatcher ends when no module opens one.
export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock
cp -r /etc/speech-dispatcher "$work/speechd-conf"
echo 'AudioOutputMethod "alsa"' >>"$work/speechd-conf/speechd.conf"
printf 'pcm.!default { type null }\n' >"$work/.asoundrc"
speech-dispatcher -s -t 0 -c unix_socket -S "$work/speechd.sock" -L "$work" -C "$work/speechd-conf" >/dev/null 2>&1 &
end_at_exit $!
for _ in $(seq 50); do [ -S "$work/speechd.sock" ] && break; sleep 0.1; done

log=$work/orca.log
mkdir -p "$work/orca"
# Orca writes its debug log through a buffer that fills only every few kilobytes: it is run
# with the log opened line by line, so that each step can wait until Orca has spoken.
/usr/bin/python3 - "$work/orca" "$log" >/dev/null 2>&1 <<'PY' &
import builtins, runpy, sys
prefs, log = sys.argv[1:]
plain_open = builtins.open
def open_log_by_line(file, mode="r", *args, **kwargs):
    if file == log:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open_log_by_line
sys.argv = ["orca", "--replace", "-u", prefs, "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
PY
end_at_exit $!
for _ in $(seq 200); do grep -q "ORCA: Starting ATSPI registry" "$log" 2>/dev/null && break; sleep 0.1; done

# What Orca said from line $1 of its log on, one utterance a line.
spoken_since() { tail -n +"$1" "$log" | sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *{.*$/\1/p"; }

# One step of the walk: what Orca said during the last one goes to the transcript, under its
# heading, and the keys of this one are pressed.
transcript=$work/transcript from=1
echo "Orca starts:" >"$transcript"
flush() { spoken_since "$from" | sed 's/^/    /' >>"$transcript"; }
step() {
  flush
  echo "$1" >>"$transcript"
  from=$(($(wc -l <"$log") + 1))
  shift
  if [ $# -gt 0 ]; then xdotool "$@"; fi
}
# With no window manager nothing gives the window back the input focus when a box closes.
refocus() {
  for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -eq 1 ] && break
    sleep 0.1
  done
  xdotool windowfocus "$window"
}
# Waits until Orca has said, in this step, something that matches the pattern.
hear() {
  for _ in $(seq 150); do
    spoken_since "$from" | grep -q -- "$1" && return
    sleep 0.1
  done
  fail "Orca did not say $1"
}
fail() {
  flush
  cat "$transcript"
  grep -v keyEventError "$work/program.log" | tail -n 20 >&2
  echo "screen-reader check with Orca failed: $1" >&2
  exit 1
}

step "The window opens, the focus in D1:"
# Qt warns at every key that Orca answered late: its output is shown only when the check fails.
env -u LC_ALL LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$work/program.log" &
app=$!
end_at_exit "$app"
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quorvel' | head -n 1)
hear "^仪器距近标尺距离D1 "
hear "^单位：米，例如：5"
fields=(仪器距近标尺距离D1 仪器距远标尺距离D2 标尺读数a1 标尺读数b1 标尺读数a2 标尺读数b2)
units=(单位：米，例如：5 单位：米，例如：45 单位：毫米，例如：1455 单位：毫米，例如：1440
       单位：毫米，例如：1488 单位：毫米，例如：1470)
worked=(5 45 1455 1440 1488 1470)
for i in 1 2 3 4 5; do
  step "Tab:" key Tab
  hear "^${fields[i]} "
  hear "^${units[i]}"
done
step "Tab:" key Tab
hear "^计算 按钮"
step "Tab:" key Tab
hear "^关闭 按钮"
step "Tab:" key Tab
hear "^${fields[0]} "

# Qt holds each key for up to 100 ms until Orca has seen it, and Orca answers later than that:
# the digits go in no faster.
for i in 0 1 2 3 4 5; do
  step "Typing ${worked[i]}, Tab:" type --delay 150 "${worked[i]}"
  xdotool key Tab
  if [ "$i" -lt 5 ]; then hear "^${fields[i + 1]} "; else hear "^计算 按钮"; fi
done

step "Space on Calculate:" key space
other_window "$app" "$window" >/dev/null || fail "no verdict box appeared"
hear " 合格\."
hear "确定 按钮"
hear "^i角 6\.9秒, 检校值a2' 1486, 检校值b2' 1470"
step "Return closes the box:" key Return
refocus
hear "^计算 按钮"

# Back to D1 through the filled fields: each is read with its number, the whole of it selected.
step "Tab:" key Tab
hear "^关闭 按钮"
for i in 0 1 2 3 4 5; do
  step "Tab:" key Tab
  hear "^${fields[i]} "
  hear "^${worked[i]} 已选中"
done

step "Shift+Tab back to D1:"
for _ in 1 2 3 4 5; do xdotool key shift+Tab; sleep 0.3; done
hear "^${fields[0]} "
step "BackSpace empties it:" key BackSpace
hear "选定已删除"
step "Shift+Tab twice to Calculate:" key shift+Tab
sleep 0.3
xdotool key shift+Tab
hear "^计算 按钮"
step "Space on Calculate:" key space
hear "^请输入距离!\.\?$"
hear "确定 按钮"
if spoken_since "$from" | grep -q "i角"; then fail "the refusal spoke results"; fi
step "Return closes the box, the focus back in the empty D1:" key Return
hear "^${fields[0]} "
step "Ctrl+Shift+C copies the record of the completed check:" key ctrl+shift+c
hear "已复制检校记录"
flush

cat "$transcript"
echo "screen-reader check with Orca passed"
