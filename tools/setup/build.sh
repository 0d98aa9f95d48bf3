#!/usr/bin/env bash
# Sets up what is missing, then configures and builds the optimised, hardened program and its
# tests in build/ (the "default" preset of CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/setup/setup-deps.sh
cmake --preset default
cmake --build --preset default --parallel "$(nproc)"
