#!/usr/bin/env bash
# Sets up what running needs, builds the program alone in build/ and starts it; tools/test.sh
# adds the tests to the same build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup/setup-deps.sh --run
cmake --preset program
cmake --build --preset program --parallel "$(nproc)"
exec build/app/quorvel
