#!/usr/bin/env bash
# Start-up time (start to first paint of the mapped window) and peak memory of the program,
# side by side with a minimal one-label Qt window of the same client size in the same font,
# under Xvfb and inside one D-Bus session, as on a desktop (the accessibility bridge and the
# platform theme talk to the session bus during start-up).
#   bench/startup.sh [pairs]     (default 20; needs a build-bench/ made as the README says)
# QUORVEL_BENCH_BUILD names another build directory; QUORVEL_BENCH_PROGRAM another program
# to time in quorvel's place (say, a build of another branch); QUORVEL_BENCH_BASELINE a
# program to time beside it in every iteration, for the difference between the two.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/checks/x-session.sh
if [ -z "${QUORVEL_BENCH_SESSION:-}" ]; then
  QUORVEL_BENCH_SESSION=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
pairs=${1:-20}
build=${QUORVEL_BENCH_BUILD:-build-bench}
program=${QUORVEL_BENCH_PROGRAM:-$build/app/quorvel}
start_session
mkdir -m 700 "$work/runtime"
export DISPLAY=$xvfb_display LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"

measure() {  # title program [file] -> appends "ms kib" to the file (default: the title)
  local line
  line=$("$build/tools/checks/first_paint" "$1" "$2") || { echo "no paint from $2" >&2; exit 1; }
  echo "$line" | awk '{ print $1, $2 }' >> "$work/${3:-$1}"
}
baseline=${QUORVEL_BENCH_BASELINE:-}
measure Quorvel "$program"; measure Minimal "$build/bench/minimal_window"  # warm the caches
: > "$work/Quorvel"; : > "$work/Minimal"; : > "$work/Baseline"
for i in $(seq "$pairs"); do  # interleaved, so drift on a shared machine falls on both alike
  # The baseline goes first in odd iterations and second in even ones, so that neither build
  # always follows the other.
  if [ -n "$baseline" ] && [ $((i % 2)) -eq 1 ]; then measure Quorvel "$baseline" Baseline; fi
  measure Quorvel "$program"
  if [ -n "$baseline" ] && [ $((i % 2)) -eq 0 ]; then measure Quorvel "$baseline" Baseline; fi
  measure Minimal "$build/bench/minimal_window"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
q_ms=$(cut -d' ' -f1 "$work/Quorvel" | median); m_ms=$(cut -d' ' -f1 "$work/Minimal" | median)
q_kib=$(cut -d' ' -f2 "$work/Quorvel" | median); m_kib=$(cut -d' ' -f2 "$work/Minimal" | median)
printf '%-16s %10s %12s   (%s interleaved pairs, medians)\n' program "paint ms" "peak MiB" "$pairs"
printf '%-16s %10.1f %12.1f\n' quorvel "$q_ms" "$(echo "$q_kib / 1024" | bc -l)"
printf '%-16s %10.1f %12.1f\n' minimal_window "$m_ms" "$(echo "$m_kib / 1024" | bc -l)"
printf '%-16s %10.2f %12.2f\n' ratio "$(echo "$q_ms / $m_ms" | bc -l)" "$(echo "$q_kib / $m_kib" | bc -l)"
# Each pair ran back to back, so its own ratio is free of the machine's drift over the run.
pair_ratio=$(paste -d' ' "$work/Quorvel" "$work/Minimal" | awk '{ print $1 / $3 }' | median)
printf '%-16s %10.2f   (the median of the %s pairs'"'"' own ratios)\n' "pair ratio" "$pair_ratio" "$pairs"
[ -n "$baseline" ] || exit 0
# The same iteration's difference, with a 90% bootstrap interval of its median: drift that
# moves both runs of an iteration cancels. The interval takes the iterations as independent,
# which a machine whose speed changes for seconds at a time is not: trust a difference that
# repeated runs, with the two builds swapped, agree on.
b_ms=$(cut -d' ' -f1 "$work/Baseline" | median)
printf '%-16s %10.1f              (%s)\n' baseline "$b_ms" "$baseline"
paste -d' ' "$work/Quorvel" "$work/Baseline" | awk '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { d[NR] = $1 - $3 }
  END {
    n = NR; for (i = 1; i <= n; i++) c[i] = d[i]; m = median(c, n)
    srand(1); for (r = 1; r <= 1000; r++) { for (i = 1; i <= n; i++) c[i] = d[int(rand() * n) + 1]; b[r] = median(c, n) }
    median(b, 1000)
    printf "%-16s %+10.2f   ms, 90%% interval %+.2f to %+.2f (quorvel minus baseline, per iteration)\n", "difference", m, b[50], b[951]
  }'
