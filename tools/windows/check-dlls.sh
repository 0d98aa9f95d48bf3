#!/usr/bin/env bash
# Every DLL that a program or library of the Windows folder imports is in the folder or is
# one that every 64-bit Windows 10 has: tools/windows/check-dlls.sh <folder>.
set -euo pipefail
folder=$1
# Windows' own, as its programs name them (compared without case).
system="advapi32 authz comdlg32 d3d9 d3d11 d3d12 dwmapi dwrite dxgi gdi32 imm32 kernel32 msvcrt
  netapi32 ole32 oleaut32 setupapi shell32 shlwapi user32 userenv uxtheme version winmm
  winspool.drv ws2_32 wtsapi32 mpr d2d1 shcore"
shipped=$(find "$folder" -type f -iname '*.dll' -printf '%f\n' | tr 'A-Z' 'a-z')
missing=0
while IFS= read -r file; do
  while IFS= read -r dll; do
    lower=$(tr 'A-Z' 'a-z' <<<"$dll")
    grep -qxF "$lower" <<<"$shipped" && continue
    [[ " $(echo $system) " == *" ${lower%.dll} "* || " $(echo $system) " == *" $lower "* ]] && continue
    [[ $lower == api-ms-win-* ]] && continue  # Windows' own API sets
    echo "${file#"$folder"/} imports $dll, which is neither in the folder nor Windows' own" >&2
    missing=1
  done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) | LC_ALL=C sort)
[ "$missing" -eq 0 ] || exit 1
echo "Every DLL imported in $folder is shipped or Windows' own"
