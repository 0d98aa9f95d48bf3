#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree, reproducibly: whatever the
# tree's install rules lay out under /usr, stripped as Debian strips, every time stamp set to
# the commit's (SOURCE_DATE_EPOCH), owners root and modes fixed, files in name order.
#   tools/make-deb.sh [build-dir]      (default build; writes build-dir/quorvel_VERSION_ARCH.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
bash tools/setup-deps.sh dpkg-dev binutils
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
umask 022

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

is_elf() { [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = '177ELF' ]; }
elves=()
while IFS= read -r -d '' file; do
  is_elf "$file" || continue
  elves+=("$file")
  case "$file" in
    *.so | *.so.*) strip --remove-section=.comment --remove-section=.note --strip-unneeded "$file" ;;
    *) strip --remove-section=.comment --remove-section=.note "$file" ;;
  esac
done < <(find "$stage" -type f -print0 | sort -z)

# dpkg-shlibdeps wants a source package around the files it looks at.
mkdir -p "$work/src/debian"
printf 'Source: quorvel\n\nPackage: quorvel\nArchitecture: any\n' > "$work/src/debian/control"
depends=$(cd "$work/src" && dpkg-shlibdeps -O "${elves[@]}" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')

find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
for file in "${elves[@]}"; do
  case "$file" in */bin/*) chmod 0755 "$file" ;; esac
done

mkdir -p "$stage/DEBIAN"
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$stage/DEBIAN/md5sums"
# As dpkg-gencontrol counts: a KiB (rounded up) per file, one per directory or link.
size=$(find "$stage/usr" \( -type f -printf '%s\n' \) -o \( ! -type f -printf '1024\n' \) |
       awk '{ kib += int(($1 + 1023) / 1024) } END { print kib }')
arch=$(dpkg --print-architecture)
sed -e "s/\${Architecture}/$arch/" -e "s/\${Installed-Size}/$size/" -e "s/\${shlibs:Depends}/$depends/" \
  "$build/packaging/debian-control" > "$stage/DEBIAN/control"
chmod 0644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

version=$(sed -n 's/^Version: //p' "$stage/DEBIAN/control")
deb="$build/quorvel_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
