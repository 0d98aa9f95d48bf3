#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
if [ -x build/app/quorvel ]; then
  exec build/app/quorvel
fi
echo "Built the check core in build/; there is no window to start in this build."
