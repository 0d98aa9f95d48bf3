#!/usr/bin/env bash
# Builds the Debian package twice from the committed tree (tools/package/make-deb.sh, without its
# tests), in two checkouts at different paths, one after the other, under different time
# zones, locales and umasks, and proves the two packages byte-identical and free of the build
# paths, the build date and the user's and host's names.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/setup/setup-deps.sh git dpkg-dev
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build_once() {  # checkout-dir tz lang umask -> path of the .deb
  git clone -q --no-hardlinks "$PWD" "$1"
  (
    cd "$1"
    umask "$4"
    export TZ="$2" LANG="$3" LC_ALL="$3"
    DEB_BUILD_OPTIONS=nocheck bash tools/package/make-deb.sh build
  )
}
first=$(build_once "$work/one/quorvel" UTC C 022 | tail -n 1)
second=$(build_once "$work/second-checkout/elsewhere" Asia/Shanghai C.UTF-8 002 | tail -n 1)

if ! cmp "$first" "$second"; then
  mkdir "$work/a" "$work/b"
  dpkg-deb -R "$first" "$work/a"; dpkg-deb -R "$second" "$work/b"
  diff -r "$work/a" "$work/b" || true
  echo "the two packages differ" >&2
  exit 1
fi
echo "two builds, byte-identical: $(sha256sum "$first" | cut -d' ' -f1)"

mkdir "$work/tree"
dpkg-deb -R "$first" "$work/tree"
leaks=("$work" "$PWD" "$HOME" "$(date -u '+%b %e %Y')")  # the last as __DATE__ writes it
# Names shorter than six letters turn up by chance in compressed data.
for name in "$(id -un)" "$(hostname)"; do
  if [ ${#name} -ge 6 ]; then leaks+=("$name"); fi
done
for leak in "${leaks[@]}"; do
  if grep -rlaF -- "$leak" "$work/tree"; then
    echo "the package names the build: $leak" >&2
    exit 1
  fi
done
echo "no build path, date, user or host name in any file"
