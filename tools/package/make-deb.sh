#!/usr/bin/env bash
# Builds the source and binary Debian packages with dpkg-buildpackage, as a distribution
# would, from a copy of the tree's files (git's, with uncommitted changes, without build
# output), then copies them into out-dir. The package's build runs the tests;
# DEB_BUILD_OPTIONS=nocheck skips them.
#   tools/package/make-deb.sh [out-dir]      (default build; the last line printed is the .deb)
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(realpath -m "${1:-build}")
bash tools/setup/setup-deps.sh --only git dpkg-dev debhelper

profiles=()
case " ${DEB_BUILD_OPTIONS:-} ${DEB_BUILD_PROFILES:-} " in *" nocheck "*) profiles=(-Pnocheck) ;; esac
if ! dpkg-checkbuilddeps "${profiles[@]}" 2>/dev/null; then
  as_root=(); [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
    build-dep -y -qq --no-install-recommends "${profiles[@]}" ./ >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src="$work/quorvel"
mkdir "$src"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  tar --null -T - -cf - | tar -C "$src" -xf -
(cd "$src" && dpkg-buildpackage -us -uc -Jauto "${profiles[@]}") > "$work/build.log" 2>&1 ||
  { tail -n 80 "$work/build.log" >&2; echo "dpkg-buildpackage failed" >&2; exit 1; }
mkdir -p "$out"
cp "$work/build.log" "$out/dpkg-buildpackage.log"
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
for file in "$work"/quorvel*_"$version"*; do cp "$file" "$out/"; done
echo "$out/quorvel_${version}_${arch}.changes"
echo "$out/quorvel_${version}_${arch}.deb"
