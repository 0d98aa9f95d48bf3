#!/usr/bin/env bash
# Builds the Windows zip and installer twice from the committed tree, in two checkouts at
# different paths, under different time zones, locales and umasks, each against SQLite, Qt
# and GoogleTest from a cache of its own, built apart at another path, and proves them
# byte-identical (the shipped Qt DLLs with them).
# The second cache is kept like the first (${XDG_CACHE_HOME:-~/.cache}/quorvel-windows-second,
# or $QUORVEL_WINDOWS_SECOND_CACHE): only the first run on a machine, or the first after
# tools/windows/libraries.sh changes what it builds, builds Qt into it.
set -euo pipefail
cd "$(dirname "$0")/../.."
first_cache=${QUORVEL_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvel-windows}
second_cache=${QUORVEL_WINDOWS_SECOND_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvel-windows-second}
[ "$(realpath -m "$first_cache")" != "$(realpath -m "$second_cache")" ] \
  || { echo "the two caches must be two folders" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build_once() {  # checkout-dir tz lang umask cache
  git clone -q --no-hardlinks "$PWD" "$1"
  (cd "$1" && umask "$4" && TZ="$2" LANG="$3" LC_ALL="$3" QUORVEL_WINDOWS_CACHE="$5" \
     bash tools/build-windows.sh --no-tests >/dev/null)
}
build_once "$work/one/quorvel" UTC C 022 "$first_cache"
build_once "$work/second-checkout/elsewhere" Asia/Shanghai C.UTF-8 002 "$second_cache"
one=$work/one/quorvel/build-windows
two=$work/second-checkout/elsewhere/build-windows
for name in $(cd "$one" && ls quorvel-*-win64.zip quorvel-*-setup.exe); do
  if ! cmp -s "$one/$name" "$two/$name"; then
    echo "the two builds' $name differ" >&2
    # Which files of the program folder differ, for whoever has to find out why.
    folder=$(cd "$one" && ls -d quorvel-*-win64)
    (cd "$one/$folder" && find . -type f | LC_ALL=C sort) | while read -r file; do
      cmp -s "$one/$folder/$file" "$two/$folder/$file" || echo "  $folder/${file#./} differs" >&2
    done
    exit 1
  fi
  echo "$name: the two builds are byte-identical"
done
