#!/usr/bin/env bash
# Start-up of the Windows build under Wine: the time from starting each program to the first
# paint of its window (tools/checks/first_paint.cpp, built for this machine), quorvel.exe against the
# bare window of bench/minimal_window.cpp built with the same Qt and run from a copy of the
# same program folder, so both load the same DLLs and plugins. Pairs run back to back, the
# bare window first in odd pairs and second in even ones, under Xvfb, with one wineserver.
#   tools/windows/startup.sh [pairs] [build-windows]     (default 12, after build-windows.sh)
# QUORVEL_BENCH_PROGRAM names another quorvel.exe to time in the program's place (it runs
# from the same folder copy).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/checks/x-session.sh
pairs=${1:-12}
build=$(realpath "${2:-build-windows}")
folder=$(ls -d "$build"/quorvel-*-win64)
bash tools/setup/setup-deps.sh g++ libx11-dev libxdamage-dev xvfb bc >/dev/null
start_session
export DISPLAY=$xvfb_display

g++ -O2 -std=c++20 tools/checks/first_paint.cpp -o "$work/first_paint" -lX11 -lXdamage
cp -a "$folder" "$work/folder"
cp "$build/minimal_window.exe" "$work/folder/"
[ -z "${QUORVEL_BENCH_PROGRAM:-}" ] || cp "$QUORVEL_BENCH_PROGRAM" "$work/folder/quorvel.exe"
# The tests' prefix, without its virtual desktop: each window is then an X window of its own,
# which first_paint can watch.
cp -a "$build/wine" "$work/wine"
source tools/windows/wine-env.sh "$work/wine"
run_at_exit 'wineserver -k'
wineserver -p
wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1
wineboot </dev/null >/dev/null 2>&1

measure() {  # title exe file
  local line
  line=$("$work/first_paint" "$1" wine "$work/folder/$2" 2>/dev/null) || { echo "no paint from $2" >&2; exit 1; }
  echo "${line%% *}" >> "$work/$3"
}
measure Quorvel quorvel.exe warm; measure Minimal minimal_window.exe warm
for i in $(seq "$pairs"); do
  if [ $((i % 2)) -eq 1 ]; then
    measure Minimal minimal_window.exe minimal; measure Quorvel quorvel.exe quorvel
  else
    measure Quorvel quorvel.exe quorvel; measure Minimal minimal_window.exe minimal
  fi
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
q=$(median < "$work/quorvel"); m=$(median < "$work/minimal")
printf '%-16s %10s   (%s pairs under Wine, medians; runs in ms)\n' program "paint ms" "$pairs"
printf '%-16s %10.1f   %s\n' quorvel.exe "$q" "$(tr '\n' ' ' < "$work/quorvel")"
printf '%-16s %10.1f   %s\n' minimal_window "$m" "$(tr '\n' ' ' < "$work/minimal")"
printf '%-16s %10.2f\n' ratio "$(echo "$q / $m" | bc -l)"
# Each pair ran back to back, so its own ratio is free of the machine's drift over the run.
printf '%-16s %10.2f   (the median of the pairs'"'"' own ratios)\n' "pair ratio" \
  "$(paste -d' ' "$work/quorvel" "$work/minimal" | awk '{ print $1 / $2 }' | median)"
