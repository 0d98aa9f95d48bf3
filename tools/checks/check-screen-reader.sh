#!/usr/bin/env bash
# Reads the window as a screen reader does. The built program runs under Xvfb in a private
# D-Bus session with the AT-SPI bus and accessibility switched on; xdotool types the worked
# example, presses Calculate and closes the verdict box; then python3-pyatspi must find the
# six results, the date and the clock, each with what it is, and must have heard the new
# values announced as text changes, or the check fails.
#   tools/checks/check-screen-reader.sh            (needs build/, tools/setup/build.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/checks/x-session.sh
program=${QUORVEL_PROGRAM:-build/app/quorvel}

if [ "${1:-}" != --inside ]; then
  bash tools/setup/setup-deps.sh at-spi2-core python3-pyatspi dbus dbus-bin xdotool xvfb x11-utils
  exec dbus-run-session -- bash "$0" --inside
fi

start_session
export DISPLAY=$xvfb_display

# Asking for the AT-SPI bus's address starts it (D-Bus activation); it ends with the session.
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done

LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
app=$!
end_at_exit "$app"
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quorvel' | head -n 1)

# A listener hears what a reader watching the window would: the text-change events.
/usr/bin/python3 - "$work/events.json" "$work/stop" <<'PY' &
import json, os, sys, time
import pyatspi
from gi.repository import GLib

heard = []
def on_change(event):
    try:
        heard.append([event.source.name, event.type, str(event.any_data)])
    except Exception:
        pass
pyatspi.Registry.registerEventListener(on_change, "object:text-changed")
started = time.monotonic()
def stop_when_told():
    if os.path.exists(sys.argv[2]) or time.monotonic() - started > 120:
        pyatspi.Registry.stop()
        return False
    return True
GLib.timeout_add(100, stop_when_told)
pyatspi.Registry.start()
with open(sys.argv[1], "w") as f:
    json.dump(heard, f, ensure_ascii=False)
PY
listener=$!
sleep 2

press_worked_example
other_window "$app" "$window" >/dev/null || { echo "no verdict box appeared" >&2; exit 1; }
xdotool key Return                    # closes the box
sleep 1.5                             # the clock has ticked
touch "$work/stop"
wait "$listener"

# Debian's own Python, which python3-pyatspi is installed for.
/usr/bin/python3 - "$app" "$work/events.json" <<'PY'
import datetime, json, re, sys, time
import pyatspi

pid = int(sys.argv[1])
with open(sys.argv[2]) as f:
    heard = json.load(f)
expected = {  # accessible name: the text it must carry
    "高差(a1-b1)": "15", "高差(a2-b2)": "18", "△": "1.5mm",
    "i角": "6.9秒", "检校值a2'": "1486", "检校值b2'": "1470",
}
today = datetime.date.today()

def walk(node, depth=0):
    if node is None or depth > 20:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)

def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None

found, frame = {}, None
for _ in range(50):
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [a for a in desktop if a is not None and a.get_process_id() == pid]
    if apps:
        for node in walk(apps[0]):
            if node.getRoleName() == "frame" and node.name == "Quorvel程序":
                frame = node
            if node.name in expected or node.name in ("日期", "时间"):
                found[node.name] = text_of(node)
    if frame is not None and len(found) == 8:
        break
    time.sleep(0.2)

failures = []
if frame is None:
    failures.append("no frame named Quorvel程序")
for name, text in expected.items():
    shown = found.get(name)
    print(f"{name}: {shown!r}")
    if shown != text:
        failures.append(f"{name}: {shown!r}, expected {text!r}")
date = found.get("日期") or ""
print(f"日期: {date!r}")
m = re.fullmatch(r"(\d{4})/(\d{1,2})/(\d{1,2})", date)
if not m or datetime.date(*map(int, m.groups())) != today:
    failures.append(f"日期: {date!r} is not today's date")
clock = found.get("时间") or ""
print(f"时间: {clock!r}")
m = re.fullmatch(r"(\d{2}):(\d{2}):(\d{2})", clock)
if not m:
    failures.append(f"时间: {clock!r} is no time of day")
else:
    now = datetime.datetime.now()
    shown = now.replace(hour=int(m[1]), minute=int(m[2]), second=int(m[3]), microsecond=0)
    if abs((now - shown).total_seconds()) > 10:
        failures.append(f"时间: {clock!r} is not the time now")
# Each new value was announced as inserted text of its label.
for name, text in list(expected.items()) + [("时间", clock)]:
    if not any(n == name and t == "object:text-changed:insert" and d == text for n, t, d in heard):
        failures.append(f"{name}: no text-changed event announced {text!r}")
print(f"{len(heard)} text-change events heard")
if failures:
    print("screen-reader check failed:\n  " + "\n  ".join(failures), file=sys.stderr)
    sys.exit(1)
print("screen-reader check passed: the six results, the date and the clock are read")
PY
