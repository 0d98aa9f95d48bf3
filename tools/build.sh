#!/usr/bin/env bash
# Sets up what is missing, then configures and builds the optimised program and its tests
# in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
