#!/usr/bin/env bash
# Builds Qt and GoogleTest for Windows from Debian's own sources of the versions this machine
# has, into a cache outside the source tree that every checkout on the machine shares. Each
# lands in a folder keyed by its Debian version, the compiler and the options (and this
# toolchain file): a second run finds it and does nothing. Prints "QT=<prefix>" and
# "GTEST=<prefix>", then "QT_OPTIONS=<Qt's configure options>".
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
cache=${QUORVEL_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvel-windows}
jobs=$(nproc)

qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)

# The features the program does not use are left out: a smaller download and a shorter
# build. The tarball has no wintab (tablet events) and no sqlite.
qt_options=(-release -shared -opensource -confirm-license -xplatform win32-g++
  -device-option CROSS_COMPILE=x86_64-w64-mingw32- -qt-host-path /usr
  -nomake examples -nomake tests -no-opengl -no-dbus -no-icu
  -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
  -no-feature-tabletevent)
gtest_options=(-DBUILD_GMOCK=OFF -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release)

key() { printf '%s\n' "$@" | cat - "$toolchain" | sha256sum | cut -c1-16; }
qt_prefix=$cache/qt6-base-$qt_version-$(key "$compiler" "${qt_options[@]}")
gtest_prefix=$cache/googletest-$gtest_version-$(key "$compiler" "${gtest_options[@]}")

# Debian's source packages, of exactly the installed versions.
fetch_source() {  # package version directory
  if ! apt-get source --print-uris "$1=$2" >/dev/null 2>&1; then
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" tee /etc/apt/sources.list.d/quorvel-deb-src.sources >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  fi
  (cd "$3" && apt-get source -qq "$1=$2" >/dev/null 2>&1)
}

mkdir -p "$cache"
# Several checkouts may build at once: one builds, the others wait for it.
exec 9>"$cache/.lock"
flock 9

if [ ! -e "$qt_prefix/.complete" ]; then
  echo "Building Qt $qt_version for Windows into $qt_prefix ($jobs jobs)" >&2
  work=$(mktemp -d "$cache/work.XXXXXX")
  fetch_source qt6-base "$qt_version" "$work"
  rm -rf "$qt_prefix"
  mkdir "$work/build"
  (cd "$work/build" && "$work"/qt6-base-*/configure -prefix "$qt_prefix" "${qt_options[@]}" \
     -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
     -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1) \
    || { tail -n 40 "$work/configure.log" >&2; exit 1; }
  cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 \
    || { grep -m 20 -B 2 -A 10 'FAILED\|error:' "$work/build.log" >&2; exit 1; }
  cmake --install "$work/build" >/dev/null
  touch "$qt_prefix/.complete"
  rm -rf "$work"
fi

if [ ! -e "$gtest_prefix/.complete" ]; then
  echo "Building GoogleTest $gtest_version for Windows into $gtest_prefix" >&2
  work=$(mktemp -d "$cache/work.XXXXXX")
  fetch_source googletest "$gtest_version" "$work"
  rm -rf "$gtest_prefix"
  cmake -S "$work"/googletest-*/ -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$gtest_prefix" "${gtest_options[@]}" >"$work/configure.log" 2>&1 \
    || { tail -n 40 "$work/configure.log" >&2; exit 1; }
  cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 \
    || { tail -n 40 "$work/build.log" >&2; exit 1; }
  cmake --install "$work/build" >/dev/null
  touch "$gtest_prefix/.complete"
  rm -rf "$work"
fi

echo "QT=$qt_prefix"
echo "GTEST=$gtest_prefix"
echo "QT_OPTIONS=${qt_options[*]}"
