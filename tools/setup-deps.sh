#!/usr/bin/env bash
# Installs, on Debian 12, whatever of the build and test packages is missing, plus any extra
# packages named on the command line. apt-get runs as root, through sudo otherwise.
set -euo pipefail

packages=(
  g++ make cmake libgtest-dev
  qt6-base-dev qt6-base-private-dev libgl-dev
  fonts-arphic-uming fonts-dejavu-core fonts-noto-core fonts-baekmuk
  xvfb xauth
  poppler-utils
  qt6-translations-l10n
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root or sudo." >&2; exit 1; }
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
# Several scripts may set up at once (parallel builds, a second checkout): apt waits its turn.
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
