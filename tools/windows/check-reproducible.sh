#!/usr/bin/env bash
# Builds the Windows zip and installer twice from the committed tree, in two checkouts at
# different paths, under different time zones, locales and umasks (Qt and GoogleTest come
# from the shared cache), and proves them byte-identical.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build_once() {  # checkout-dir tz lang umask
  git clone -q --no-hardlinks "$PWD" "$1"
  (cd "$1" && umask "$4" && TZ="$2" LANG="$3" LC_ALL="$3" bash tools/build-windows.sh --no-tests >/dev/null)
}
build_once "$work/one/quorvel" UTC C 022
build_once "$work/second-checkout/elsewhere" Asia/Shanghai C.UTF-8 002
for name in $(cd "$work/one/quorvel/build-windows" && ls quorvel-*-win64.zip quorvel-*-setup.exe); do
  cmp "$work/one/quorvel/build-windows/$name" "$work/second-checkout/elsewhere/build-windows/$name" \
    || { echo "the two builds' $name differ" >&2; exit 1; }
  echo "$name: the two builds are byte-identical"
done
