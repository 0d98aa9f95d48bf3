#!/usr/bin/env bash
# The source offer of a Windows build can be met: licences\SOURCES.txt gives debian/control's
# maintainer address, the source tar beside the installer holds Quorvel's commit as git
# archives it and every Debian source package it has whole (each file its .dsc names, with
# that SHA-256), Qt's and MinGW-w64's at least; every package SOURCES.txt names is in the tar
# or named missing in its README.txt with its address, as SOURCES.txt warns; and the SHA-256
# sums file matches the zip, the installer and the tar.
#   tools/windows/check-source-offer.sh [build-windows]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-windows}")
fail() { echo "$*" >&2; exit 1; }
tar=$(ls "$build"/quorvel-*-source.tar)
name=$(basename "$tar" .tar)
text=${name#quorvel-}
text=${text%-source}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

address=$(sed -n 's/^Maintainer: .*<\(.*\)>$/\1/p' debian/control)
[ -n "$address" ] || fail "debian/control names no maintainer's address"
tr -d '\r' < "$build/quorvel-$text-win64/licences/SOURCES.txt" | tr '\n' ' ' | grep -qF "On request to $address " \
  || fail "SOURCES.txt does not offer the source at $address"
grep -qF "quorvel-$text-source.tar" "$build/quorvel-$text-win64/licences/SOURCES.txt" \
  || fail "SOURCES.txt does not name the source tar"

tar -xf "$tar" -C "$work"
commit=$(tr -d '\r' < "$work/$name/README.txt" | sed -n 's/.*Quorvel itself, commit \([0-9a-f]*\)$/\1/p')
[ -n "$commit" ] || fail "the source tar's README.txt names no commit"
cmp <(git archive --format=tar --prefix="quorvel-$text/" "$commit") <(gzip -dc "$work/$name/quorvel-$text.tar.gz") \
  || fail "the source tar's quorvel-$text.tar.gz is not commit $commit"

cd "$work/$name/debian"
for dsc in *.dsc; do
  sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ \([0-9a-f]\{64\}\) [0-9]* \(.*\)$/\1  \2/p' "$dsc" | sha256sum --quiet -c \
    || fail "$dsc: its files are not whole"
done
for source in qt6-base sqlite3 mingw-w64; do
  ls "$source"_*.dsc >/dev/null 2>&1 || fail "the source tar lacks Debian's $source"
done
echo "source tar: commit $commit and $(ls *.dsc | sed 's/\.dsc$//' | tr '\n' ' ')whole"
# Each package as SOURCES.txt names it, by its snapshot address.
flat() { tr -d '\r' < "$1" | tr '\n' ' ' | tr -s ' '; }
sources_txt=$(flat "$build/quorvel-$text-win64/licences/SOURCES.txt")
readme=$(flat "$work/$name/README.txt")
grep -qF "except any its README.txt names as missing" <<<"$sources_txt" \
  || fail "SOURCES.txt does not say the source tar's README.txt names what it lacks"
named=$(grep -oE 'https://snapshot\.debian\.org/package/[^/ ]+/[^/ ]+/' <<<"$sources_txt" | cut -d/ -f5,6 | sort -u)
[ -n "$named" ] || fail "SOURCES.txt names no source package"
missing=()
for package in $named; do
  source=${package%/*} version=${package#*/}
  [ -e "${source}_${version#*:}.dsc" ] && continue
  grep -qF "had not got it: $source $version, at https://snapshot.debian.org/package/$source/$version/" <<<"$readme" \
    || fail "SOURCES.txt names $source $version, which the source tar neither holds nor names missing"
  missing+=("$source")
done
echo "every package SOURCES.txt names is in the source tar${missing[*]:+ or named missing with its address (${missing[*]})}"

cd "$build"
sha256sum --quiet -c "quorvel-$text-SHA256SUMS.txt" || fail "the SHA-256 sums do not match"
echo "source offer check passed: $address, the source tar and the SHA-256 sums"
