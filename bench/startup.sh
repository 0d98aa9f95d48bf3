#!/usr/bin/env bash
# Start-up time (start to first paint of the mapped window) and peak memory of the program,
# side by side with a minimal one-label Qt window in the same font, under Xvfb.
#   bench/startup.sh [runs]      (default 20; needs a build-bench/ made as the README says)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
build=${QUORVEL_BENCH_BUILD:-build-bench}
display=":$(( 500 + $$ % 400 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null' EXIT
export DISPLAY="$display" LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

measure() {  # title program -> appends "ms kib" lines to a file named after the title
  "$build/bench/first_paint" "$1" "$2" 2>/dev/null | awk '{ print $1, $2 }' >> "$work/$1"
}
work=$(mktemp -d)
measure Quorvel "$build/app/quorvel"; measure Minimal "$build/bench/minimal_window"  # warm the caches
: > "$work/Quorvel"; : > "$work/Minimal"
for _ in $(seq "$runs"); do  # alternated, so drift on a shared machine falls on both alike
  measure Quorvel "$build/app/quorvel"
  measure Minimal "$build/bench/minimal_window"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
q_ms=$(cut -d' ' -f1 "$work/Quorvel" | median); m_ms=$(cut -d' ' -f1 "$work/Minimal" | median)
q_kib=$(cut -d' ' -f2 "$work/Quorvel" | median); m_kib=$(cut -d' ' -f2 "$work/Minimal" | median)
printf '%-16s %10s %12s\n' program "paint ms" "peak MiB"
printf '%-16s %10.1f %12.1f\n' quorvel "$q_ms" "$(echo "$q_kib / 1024" | bc -l)"
printf '%-16s %10.1f %12.1f\n' minimal_window "$m_ms" "$(echo "$m_kib / 1024" | bc -l)"
printf '%-16s %10.2f %12.2f\n' ratio "$(echo "$q_ms / $m_ms" | bc -l)" "$(echo "$q_kib / $m_kib" | bc -l)"
rm -rf "$work"
