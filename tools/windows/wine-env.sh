# The Wine the Windows build is tested under; sourced, with the prefix's folder as argument.
# A Chinese user; no Mono or Gecko prompts; and no winemenubuilder, which would copy Start-menu
# links into this machine's own menus and keep a note of them in the prefix.
export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" LANG=zh_CN.UTF-8
unset WINEPATH
