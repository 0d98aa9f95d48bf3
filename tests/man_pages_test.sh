#!/usr/bin/env bash
# The manual pages as installed, English and Simplified Chinese: man finds each by its
# language, each renders without a warning, each tells every message of the program, and
# the two have the same sections and entries.
#   man_pages_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/usr" >/dev/null
man=$work/usr/share/man

[ "$(MANPATH=$man man -L C -w quorvel)" = "$man/man1/quorvel.1.gz" ] || { echo "no English page" >&2; exit 1; }
[ "$(MANPATH=$man man -L zh_CN -w quorvel)" = "$man/zh_CN/man1/quorvel.1.gz" ] || { echo "no Chinese page" >&2; exit 1; }

# Each page's own heading for the exit status.
declare -A exit_status=([man1]="EXIT STATUS" [zh_CN/man1]="退出状态")
for page in man1 zh_CN/man1; do
  file=$man/$page/quorvel.1.gz
  zcat "$file" > "$work/source"
  groff -k -Tutf8 -man -ww -z "$work/source" 2> "$work/groff.log"
  if [ -s "$work/groff.log" ]; then echo "$page:" >&2; cat "$work/groff.log" >&2; exit 1; fi
  MANWIDTH=80 man -l "$file" 2> "$work/man.log" > "$work/text"
  if [ -s "$work/man.log" ]; then echo "$page:" >&2; cat "$work/man.log" >&2; exit 1; fi
  for text in "请输入距离!" "请输入标尺读数!" "数值超出范围!" "D1与D2不能相等!" "D1应小于D2!" \
              "符合要求,可以使用" "i角>20,超限!" "复制检校记录" "打印检校记录" "已复制检校记录" \
              "i角>15,超限!" "检校信息" "保存检校记录" "检校历史" "无法保存" \
              "。" "｡" "206265" QT_QPA_PLATFORM QT_SCALE_FACTOR LC_ALL "${exit_status[$page]}"; do
    grep -qF -- "$text" "$work/text" || { echo "$page lacks $text" >&2; exit 1; }
  done
  grep -cE '^\.(SH|TP|PP|RS)' "$work/source" > "$work/$(echo "$page" | tr / -).shape"
done
cmp -s "$work/man1.shape" "$work/zh_CN-man1.shape" ||
  { echo "the pages differ in sections or entries ($(cat "$work/man1.shape") and $(cat "$work/zh_CN-man1.shape"))" >&2; exit 1; }
echo "both pages render without warnings"
