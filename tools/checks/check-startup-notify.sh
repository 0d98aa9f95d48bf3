#!/usr/bin/env bash
# The desktop entry promises StartupNotify=true: proves that the program ends the launch
# feedback itself on X11 (the "remove" message for DESKTOP_STARTUP_ID, seen by the probe
# startup_notice, built beside this script into build/tools/checks/ or where
# QUORVEL_STARTUP_NOTICE says) and on Wayland (xdg_activation_v1.activate with
# XDG_ACTIVATION_TOKEN, seen in the protocol trace under a headless sway, which offers that
# protocol where weston 10 does not).
#   tools/checks/check-startup-notify.sh [program]        (default build/app/quorvel)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/checks/x-session.sh
program=$(realpath "${1:-build/app/quorvel}")
bash tools/setup/setup-deps.sh xvfb dbus sway
probe=$(realpath "${QUORVEL_STARTUP_NOTICE:-build/tools/checks/startup_notice}")
start_session
chmod 755 "$work"

echo "== X11"
notice=$(DISPLAY=$xvfb_display LANG=C.UTF-8 timeout 60 \
  dbus-run-session -- "$probe" "quorvel-check-$$_TIME0" "$program" 2>/dev/null)
echo "the program sent '$notice'"

echo "== Wayland"
# sway will not run as root; as root, both it and the program run as nobody.
as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
runtime="$work/runtime"
mkdir -m 700 "$runtime"
[ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$runtime"
printf 'output HEADLESS-1 resolution 1024x768\n' > "$work/sway.conf"
chmod 644 "$work/sway.conf"
session=(env HOME="$runtime" XDG_RUNTIME_DIR="$runtime")
"${as_user[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
end_at_exit $!
socket=
for _ in $(seq 100); do
  socket=$(find "$runtime" -maxdepth 1 -name 'wayland-[0-9]*' ! -name '*.lock' -printf '%f\n' | head -n 1)
  [ -n "$socket" ] && break
  sleep 0.1
done
[ -n "$socket" ] || { cat "$work/sway.log" >&2; echo "sway did not start" >&2; exit 1; }
token="quorvel-check-$$"
"${as_user[@]}" "${session[@]}" WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland \
  XDG_ACTIVATION_TOKEN="$token" LANG=C.UTF-8 timeout 5 "$program" >"$work/trace" 2>&1 || true
activation=$(grep -m 1 -o "xdg_activation_v1@[0-9]*\.activate(\"$token\", wl_surface@[0-9]*)" "$work/trace" || true)
[ -n "$activation" ] || { echo "the program did not activate its window with the token" >&2; exit 1; }
echo "the program sent $activation"
