#!/usr/bin/env bash
# Installs, on Debian 12, whatever is missing of a set of packages and of any packages named
# on the command line. apt-get runs as root, through sudo otherwise.
#   setup-deps.sh [PACKAGE...]          building and running the program and every test
#   setup-deps.sh --run [PACKAGE...]    building and running the program only
#   setup-deps.sh --only [PACKAGE...]   the named packages only
set -euo pipefail

run=(g++ make cmake qt6-base-dev libqt6sql6-sqlite fonts-arphic-uming fonts-dejavu-core qt6-translations-l10n)
# The glyph test wants a face for every locale's digits and signs, the window's tests an X
# server beside the offscreen platform, the boxes' test a real window manager (openbox), the
# page test poppler's tools, and the test of the C library's comma locale that locale. The checks of the real program (tools/checks) want
# X input and the clipboard, the X probes' headers, a session bus with the AT-SPI bus, a
# screen reader and its speech, Wayland (sway) and screenshots; those of the shipped files
# (tools/package) the desktop-entry, metainfo and manual-page tools and MinGW's windres.
tests=(libgtest-dev qt6-base-private-dev fonts-noto-core fonts-baekmuk xvfb xauth poppler-utils locales openbox
       xdotool xclip x11-utils libx11-dev libxdamage-dev imagemagick
       dbus dbus-bin dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher qt6-wayland sway
       desktop-file-utils appstream man-db groff-base binutils-mingw-w64-x86-64 cpp python3)
locale=de_DE.UTF-8
case "${1:-}" in
  --run) shift; packages=("${run[@]}" "$@"); tests=() ;;
  --only) shift; packages=("$@"); tests=() ;;
  *) packages=("${run[@]}" "${tests[@]}" "$@") ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
need_locale=
if [ ${#tests[@]} -gt 0 ] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  need_locale=yes
fi
[ ${#missing[@]} -eq 0 ] && [ -z "$need_locale" ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root or sudo." >&2; exit 1; }
  as_root=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  # Several scripts may set up at once (parallel builds, a second checkout): apt waits its turn.
  apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
  "${apt[@]}" update -qq
  "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ -n "$need_locale" ]; then
  echo "Making the locale $locale"
  # Through locale.gen, so that a later locale-gen keeps it.
  "${as_root[@]}" sed -i "s/^# *\($locale UTF-8\)/\1/" /etc/locale.gen
  "${as_root[@]}" locale-gen >/dev/null
fi
