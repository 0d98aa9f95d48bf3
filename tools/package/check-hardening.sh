#!/usr/bin/env bash
# Proves a program is built as Debian builds it: the release build's compile and link lines
# carry every hardening flag of dpkg-buildflags (hardening=+all) plus stack clash and
# control-flow protection, hardening-check passes (PIE among its tests: the compiler's default
# on Debian), main starts with endbr64, and there is no RUNPATH or RPATH.
#   tools/package/check-hardening.sh PROGRAM [build-dir]      (default build)
set -euo pipefail
cd "$(dirname "$0")/../.."
program=$1
build=${2:-build}
bash tools/setup/setup-deps.sh devscripts dpkg-dev binutils

echo "== hardening flags of the release build"
flags="$build/app/CMakeFiles/quorvel.dir/flags.make"
link="$build/app/CMakeFiles/quorvel.dir/link.txt"
grep -q 'CMAKE_BUILD_TYPE:STRING=\(Release\|RelWithDebInfo\)' "$build/CMakeCache.txt"
wanted=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS
         DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
for flag in $wanted -fstack-clash-protection -fcf-protection; do
  case "$flag" in -g | -O2 | -ffile-prefix-map=*) continue ;; esac  # not hardening
  grep -q -e " $flag\( \|$\)" "$flags" || { echo "compile flag $flag missing" >&2; exit 1; }
done
for flag in $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS); do
  grep -q -e " $flag\( \|$\)" "$link" || { echo "link flag $flag missing" >&2; exit 1; }
done
echo "compile and link lines carry the hardening flags"

echo "== $program"
# On Debian 12 fortify shows only where a _chk call exists and the C start-up files carry
# no control-flow marking, so those two are shown otherwise: endbr64 at main below.
hardening-check --nofortify --nocfprotection "$program"
if readelf -d "$program" | grep -E '\((RUNPATH|RPATH)\)'; then
  echo "$program has a library search path" >&2
  exit 1
fi
echo "no RUNPATH or RPATH"
# The program is stripped: main is the address _start hands to __libc_start_main in %rdi.
entry=$(readelf -h "$program" | awk '/Entry point/ { print $4 }')
main=$(objdump -d --no-show-raw-insn --start-address="$entry" --stop-address=$((entry + 64)) "$program" |
       awk '/lea .*,%rdi/ { for (i = 1; i <= NF; i++) if ($i == "#") { print "0x" $(i + 1); exit } }')
[ -n "$main" ] || { echo "main not found from the entry point" >&2; exit 1; }
first=$(objdump -d --no-show-raw-insn --start-address="$main" --stop-address=$((main + 4)) "$program" |
        awk -v addr="${main#0x}:" '$1 == addr { print $2; exit }')
echo "main at $main starts with: $first"
test "$first" = endbr64
