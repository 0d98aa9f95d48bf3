#!/usr/bin/env bash
# The version record and icon the Windows program file carries: a build's
# packaging/quorvel.rc compiled by MinGW's windres and read back as Windows' version API
# reads it (tools/windows/check-resource.py).
#   tools/package/check-windows-record.sh [build]        (default build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
bash tools/setup/setup-deps.sh --only binutils-mingw-w64-x86-64 cpp python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
x86_64-w64-mingw32-windres --preprocessor=cpp "$build/packaging/quorvel.rc" -O res -o "$work/quorvel.res"
python3 tools/windows/check-resource.py "$work/quorvel.res" packaging/windows/quorvel.ico ui/icons/png/quorvel-256.png
