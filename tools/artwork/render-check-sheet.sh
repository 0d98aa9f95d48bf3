#!/usr/bin/env bash
# Prints the worked example's check record to PDF (through the page test) and renders the
# page as docs/check-sheet.png for the README. Needs build/ (tools/setup/build.sh) and poppler-utils.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen QUORVEL_PAGE_PDF="$work/record.pdf" build/tests/check_sheet_page_test >/dev/null
pdftoppm -png -r 72 -singlefile "$work/record.pdf" "$work/page"
cp "$work/page.png" docs/check-sheet.png
echo "saved docs/check-sheet.png"
