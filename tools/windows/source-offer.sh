#!/usr/bin/env bash
# The corresponding source of the Windows folder, published beside the installer so that the
# offer in licences\SOURCES.txt is met at once: Debian's source packages (.dsc, .orig and
# .debian tarballs as apt-get source fetches them) of Qt, its translations and the MinGW
# runtime, and Quorvel's own commit (git archive). One the mirror has not got is named missing
# in the tar's README.txt with its snapshot address, as SOURCES.txt says. Downloads are kept in
# a folder of the Windows cache, so only the first build fetches them (about 145 MB).
#   tools/windows/source-offer.sh <build folder> <download folder> <version text>
# Prints the tar file's path.
set -euo pipefail
build=$(cd "$1" && pwd)
downloads=$2
text=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}

# The source packages of what the folder ships, and of the GCC the runtime was built from.
sources=()
for binary in qt6-base-dev qt6-translations-l10n libsqlite3-0 gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev; do
  sources+=("$(dpkg-query -W -f='${source:Package}=${source:Version}' "$binary")")
done
sources+=("$(dpkg-query -W -f='${Built-Using}' gcc-mingw-w64-x86-64-posix-runtime |
             sed -n 's/^\(gcc-[0-9]*\) (= \(.*\))$/\1=\2/p')")

name=quorvel-$text-source
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/$name/debian" "$downloads"
missing=()
for source in "${sources[@]}"; do
  folder=$downloads/${source/=/_}
  if [ ! -e "$folder/.complete" ]; then
    echo "Fetching Debian's source of ${source/=/ } into $folder" >&2
    rm -rf "$folder"
    mkdir -p "$folder"
    if (cd "$folder" && apt-get source -qq --download-only -o APT::Sandbox::User=root "$source" >/dev/null 2>&1); then
      touch "$folder/.complete"
    else
      # A mirror without it: said loudly and in the tar, not hidden; the next build tries again.
      echo "WARNING: Debian's source of ${source/=/ } could not be fetched (is there a deb-src line for Debian 12?); the source tar lacks it" >&2
      missing+=("$source")
      rm -rf "$folder"
      continue
    fi
  fi
  cp "$folder"/* "$stage/$name/debian/"
done

commit=$(git -C "$root" rev-parse HEAD)
list=$(printf '%s, ' "${sources[@]/=/ }")
list=${list%, }
git -C "$root" archive --format=tar.gz --prefix="quorvel-$text/" -o "$stage/$name/quorvel-$text.tar.gz" HEAD
sed 's/$/\r/' > "$stage/$name/README.txt" <<TEXT
The source of Quorvel $text for Windows and of every library its folder ships.

quorvel-$text.tar.gz: Quorvel itself, commit $commit
  (tools/build-windows.sh builds the zip and the installer from it on Debian 12).
debian/: Debian's source packages the libraries were built from, as apt-get source fetches
  them: $list.
  Unpack one with "dpkg-source -x <name>.dsc".
TEXT
for source in "${missing[@]}"; do
  printf 'Missing, as the mirror of this build had not got it: %s, at\r\n  https://snapshot.debian.org/package/%s/%s/\r\n' \
    "${source/=/ }" "${source%%=*}" "${source#*=}" >> "$stage/$name/README.txt"
done

tar=$build/$name.tar
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
chmod -R u=rwX,go=rX "$stage"
tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$SOURCE_DATE_EPOCH" --format=gnu \
  -C "$stage" -cf "$tar" "$name"
echo "$tar"
