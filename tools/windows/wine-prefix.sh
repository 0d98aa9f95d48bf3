#!/usr/bin/env bash
# Makes the Wine prefix the Windows build is tested in (once; the folder is the argument):
# a Chinese (zh_CN) user, 宋体 drawn by AR PL UMing CN, and one virtual desktop for every
# window so that frames and focus work as on Windows.
set -euo pipefail
prefix=$1
[ -e "$prefix/.made" ] && exit 0

# Wine takes its locale from the C library's.
bash "$(dirname "$0")/../setup/setup-deps.sh" locales fonts-arphic-uming
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  locale-gen >/dev/null
fi

source "$(dirname "$0")/wine-env.sh" "$prefix"
rm -rf "$prefix"
wineboot --init >/dev/null 2>&1
settings=$(mktemp --suffix=.reg)
# regedit reads UTF-16 files; the face names are Chinese.
iconv -f UTF-8 -t UTF-16 > "$settings" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"SimSun"="AR PL UMing CN"
"宋体"="AR PL UMing CN"
"NSimSun"="AR PL UMing CN"
"新宋体"="AR PL UMing CN"

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1024x768"
REG
wine regedit /S "$(winepath -w "$settings")" >/dev/null 2>&1
rm -f "$settings"
wineserver -w
touch "$prefix/.made"
