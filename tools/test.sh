#!/usr/bin/env bash
# Sets up what the tests need beside what running needs (their tools, fonts and locale),
# builds the program and every test in build/ and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup/build.sh
ctest --preset default --parallel "$(nproc)"
