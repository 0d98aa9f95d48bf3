#!/usr/bin/env bash
# The Windows program folder as a user runs it, then its zip and its installer, from a build
# of tools/build-windows.sh:
#   tools/windows/package.sh <build folder> <Qt for Windows prefix> <Qt's configure options> \
#     <folder for the downloaded source packages>
# Beside them: the corresponding source (tools/windows/source-offer.sh) and SHA-256 sums of
# the three.
# File times are the commit's (SOURCE_DATE_EPOCH) and files go in name order, so two runs
# give the same bytes.
set -euo pipefail
build=$(cd "$1" && pwd)
qt=$2
qt_options=$3
downloads=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
text=$(sed -n 's/^set(QUORVEL_VERSION_TEXT "\(.*\)")$/\1/p' "$root/CMakeLists.txt")
name=quorvel-$text-win64
folder=$build/$name
runtime() { x86_64-w64-mingw32-g++-posix -print-file-name="$1"; }
source_of() { dpkg-query -W -f='${source:Package} ${source:Version}' "$1"; }

rm -rf "$folder"
mkdir -p "$folder"/{platforms,styles,sqldrivers,translations,licences}
cp "$build/quorvel.exe" "$folder/"
for module in Core Gui Widgets PrintSupport Sql; do cp "$qt/bin/Qt6$module.dll" "$folder/"; done
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
# SQLite is built into Qt's driver (tools/windows/libraries.sh).
cp "$qt/plugins/sqldrivers/qsqlite.dll" "$folder/sqldrivers/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libssp-0.dll libwinpthread-1.dll; do cp "$(runtime "$dll")" "$folder/"; done
# Qt, relocatable, takes the folder of its Qt6Core.dll as its prefix: plugins and
# translations are found beside the program (check-folder.sh proves it).
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$folder/translations/"

# Our licence, and the licences and the source of everything else shipped.
sed 's/$/\r/' "$root/LICENSE" > "$folder/LICENSE.txt"
cp /usr/share/common-licenses/LGPL-3 "$folder/licences/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$folder/licences/GPL-3.txt"
cp /usr/share/doc/libqt6core6/copyright "$folder/licences/Qt-copyright.txt"
cp /usr/share/doc/qt6-translations-l10n/copyright "$folder/licences/Qt-translations-copyright.txt"
cp /usr/share/doc/libsqlite3-0/copyright "$folder/licences/SQLite-copyright.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licences/GCC-runtime-copyright.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$folder/licences/MinGW-w64-copyright.txt"
# The maintainer's address is debian/control's, which the configure read (and refuses empty).
maintainer=$(sed -n 's/^QUORVEL_MAINTAINER_EMAIL:INTERNAL=//p' "$build/CMakeCache.txt")
[ -n "$maintainer" ] || { echo "no maintainer's address in $build/CMakeCache.txt" >&2; exit 1; }
qt_source=$(source_of qt6-base-dev)
gcc_source=$(dpkg-query -W -f='${Built-Using}' gcc-mingw-w64-x86-64-posix-runtime | sed 's/)$//')
sed 's/$/\r/' > "$folder/licences/SOURCES.txt" <<TEXT
Quorvel $text for Windows ships these libraries of others, unmodified, each under its licence:

Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, Qt6PrintSupport.dll, Qt6Sql.dll, platforms/qwindows.dll,
styles/qwindowsvistastyle.dll, sqldrivers/qsqlite.dll: Qt, under the GNU Lesser General Public
License version 3 (LGPL-3.txt, which adds to GPL-3.txt; notices in Qt-copyright.txt).
Built from Debian's source package ${qt_source}, configured with
  $(fold -s -w 88 <<<"$qt_options" | sed 's/ *$//; 2,$s/^/  /')
The source: https://snapshot.debian.org/package/${qt_source% *}/${qt_source#* }/
You may replace these DLLs with your own build of Qt $(echo "${qt_source#* }" | cut -d+ -f1) of the same configuration.

SQLite, built into sqldrivers/qsqlite.dll: in the public domain (SQLite-copyright.txt), from
Debian's $(source_of libsqlite3-0) with the options of its debian/rules; source:
https://snapshot.debian.org/package/$(dpkg-query -W -f='${source:Package}/${source:Version}' libsqlite3-0)/

translations/qtbase_zh_CN.qm: Qt's translations, Debian's $(source_of qt6-translations-l10n)
(Qt-translations-copyright.txt); source: https://snapshot.debian.org/package/$(dpkg-query -W -f='${source:Package}/${source:Version}' qt6-translations-l10n)/

libstdc++-6.dll, libgcc_s_seh-1.dll, libssp-0.dll: the GCC runtime, GPL-3 with the GCC Runtime
Library Exception (GCC-runtime-copyright.txt), from Debian's $(source_of gcc-mingw-w64-x86-64-posix-runtime),
built on Debian's ${gcc_source/ (= / }; source:
https://snapshot.debian.org/package/$(dpkg-query -W -f='${source:Package}/${source:Version}' gcc-mingw-w64-x86-64-posix-runtime)/ and
https://snapshot.debian.org/package/$(sed 's| (= |/|' <<<"$gcc_source")/

libwinpthread-1.dll: MinGW-w64's winpthreads (MinGW-w64-copyright.txt), from Debian's
$(source_of mingw-w64-x86-64-dev); source: https://snapshot.debian.org/package/$(dpkg-query -W -f='${source:Package}/${source:Version}' mingw-w64-x86-64-dev)/

quorvel-$text-source.tar, published beside this program's installer and zip, holds Quorvel's
own source and Debian's source packages of all of them, except any its README.txt names as
missing with the address it is at. On request to
$maintainer we also give the source of any of them for three years from
this release, for no more than the cost of giving it.
TEXT

# Symbols are for debuggers, not users: libstdc++ alone carries 20 MB of them.
find "$folder" -type f \( -name '*.dll' -o -name '*.exe' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
bash "$root/tools/windows/check-dlls.sh" "$folder"

find "$folder" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
find "$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
zip=$build/quorvel-$text-win64.zip
rm -f "$zip"
(cd "$build" && find "$name" -print | LC_ALL=C sort | TZ=UTC zip -q -X -D -9 "$zip" -@)

# The installer installs these files and writes their list into the folder, for an upgrade
# or the uninstaller to remove exactly them: files first, then folders (ending in "\"),
# deepest first. NSIS reads the list in the ANSI code page: ASCII names only.
list=$build/installer-files.nsh
{
  (cd "$folder" && find . -type d -printf '%P\n' | LC_ALL=C sort) | while read -r dir; do
    echo "SetOutPath \"\$INSTDIR${dir:+\\${dir//\//\\}}\""
    (cd "$folder/$dir" && find . -maxdepth 1 -type f -printf '%P\n' | LC_ALL=C sort) | while read -r file; do
      path=${dir:+$dir/}$file
      echo "File \"$folder/$path\""
    done
  done
} > "$list"
installed=$build/installed-files.txt
paths=$(cd "$folder" && find . -type f -printf '%P\n' | LC_ALL=C sort
        find . -mindepth 1 -type d -printf '%P/\n' | LC_ALL=C sort -r)
if LC_ALL=C grep -q '[^ -~]' <<<"$paths"; then echo "a file name outside ASCII in $folder" >&2; exit 1; fi
tr / '\\' <<<"$paths" | sed 's/$/\r/' > "$installed"
touch -d "@$SOURCE_DATE_EPOCH" "$installed"
setup=$build/quorvel-$text-setup.exe
# The welcome and finish pages' picture, drawn for them (packaging/windows/installer-side.svg).
convert "$root/packaging/windows/installer-side.png" -background white -flatten -type TrueColor \
  BMP3:"$build/installer-side.bmp"
touch -d "@$SOURCE_DATE_EPOCH" "$build/installer-side.bmp"
# The licence page wraps the text itself: one line a paragraph.
licence=$build/installer-licence.txt
awk 'BEGIN { RS = ""; ORS = "\r\n\r\n" } { gsub(/\n/, " "); print }' "$root/LICENSE" > "$licence"
# What Apps shows: the size in KiB, the desktop entry's Chinese comment, the licence's holder.
size=$(find "$folder" -type f -printf '%s\n' | awk '{ sum += $1 } END { printf "%d", (sum + 1023) / 1024 }')
comment=$(sed -n 's/^Comment\[zh_CN\]=//p' "$root/packaging/linux/app.desktop.in")
copyright=$(sed -n 's/^QUORVEL_COPYRIGHT:INTERNAL=//p' "$build/CMakeCache.txt")
title=$(sed -n 's/^QUORVEL_TITLE:INTERNAL=//p' "$build/CMakeCache.txt")
# The home page only where one was given at configure time.
homepage=$(sed -n 's/^QUORVEL_HOMEPAGE:STRING=//p' "$build/CMakeCache.txt")
# Installed files take their times from the files, which makensis reads in local time; it
# reads its arguments (Chinese ones among them) in the locale's encoding.
TZ=UTC LC_ALL=C.UTF-8 makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DVERSION_TEXT="$text" \
  -DINSTALL_LIST="$list" -DINSTALLED_FILES="$installed" -DESTIMATED_SIZE="$size" \
  -DCOMMENTS="$comment" -DTITLE="$title" -DCOPYRIGHT="$copyright" ${homepage:+-DHOMEPAGE="$homepage"} \
  -DICON="$root/packaging/windows/quorvel.ico" -DSIDE_PICTURE="$build/installer-side.bmp" -DLICENSE="$licence" -DOUTFILE="$setup" \
  "$root/packaging/windows/installer.nsi"
source=$(bash "$root/tools/windows/source-offer.sh" "$build" "$downloads" "$text")
touch -d "@$SOURCE_DATE_EPOCH" "$zip" "$setup" "$source"
sums=$build/quorvel-$text-SHA256SUMS.txt
(cd "$build" && sha256sum "$(basename "$zip")" "$(basename "$setup")" "$(basename "$source")") > "$sums"
ls -l "$zip" "$setup" "$source" "$sums"
