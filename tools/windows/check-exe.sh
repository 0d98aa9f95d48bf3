#!/usr/bin/env bash
# The Windows folder's program files as Windows loads them: quorvel.exe a GUI program (no
# console window), and every program and library of the folder placed at a random address,
# above 4 GB too, with no execution of data (ASLR, high-entropy ASLR, NX).
#   tools/windows/check-exe.sh [build-windows]
set -euo pipefail
build=${1:-build-windows}
folder=$(ls -d "$build"/quorvel-*-win64)
headers() { x86_64-w64-mingw32-objdump -p "$1"; }
grep -Eq '^Subsystem\s.*\(Windows GUI\)' <<<"$(headers "$folder/quorvel.exe")" \
  || { echo "quorvel.exe is not a GUI program" >&2; exit 1; }
failed=0
while IFS= read -r file; do
  flags=$(headers "$file" | sed -n 's/^DllCharacteristics\s*//p')
  for bit in 0x20:HIGH_ENTROPY_VA 0x40:DYNAMIC_BASE 0x100:NX_COMPAT; do
    (( 16#$flags & ${bit%%:*} )) || { echo "${file#"$folder"/} lacks ${bit#*:}" >&2; failed=1; }
  done
done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) | LC_ALL=C sort)
[ "$failed" -eq 0 ] || exit 1
echo "quorvel.exe is a GUI program; every program file has ASLR, high-entropy ASLR and NX"
