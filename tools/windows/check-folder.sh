#!/usr/bin/env bash
# The program folder's Qt finds what it ships beside its Qt6Core.dll, with nothing of the
# build on the path: the Chinese translation (the locale test's case for Qt's own texts) and
# the SQLite driver (the SQLite test), each run from a copy of the folder under Wine.
#   tools/windows/check-folder.sh [build-windows]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-windows}")
folder=$(ls -d "$build"/quorvel-*-win64)
qt=$(sed -n 's/^Qt6_DIR:PATH=\(.*\)\/lib\/cmake\/Qt6$/\1/p' "$build/CMakeCache.txt")
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
cp -a "$folder" "$work/folder"
cp "$build/form1_locale_test.exe" "$build/windows_sqlite_test.exe" "$qt/bin/Qt6Test.dll" "$work/folder/"
cp -a "$build/wine" "$work/wine"
source tools/windows/wine-env.sh "$work/wine"
run() {  # what it proves, then the test program and its arguments
  local what=$1
  shift
  QT_QPA_PLATFORM=offscreen xvfb-run -a wine "$work/folder/$1" "${@:2}" -o "$work/report.txt,txt" >/dev/null 2>&1 \
    || { cat "$work/report.txt" >&2; exit 1; }
  echo "the program folder's Qt $what"
}
run "loads its Chinese translation" form1_locale_test.exe qtsOwnTextsAreChinese
run "loads its SQLite driver, which writes and reads a database" windows_sqlite_test.exe
