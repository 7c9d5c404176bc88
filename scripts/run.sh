#!/usr/bin/env bash
# Installs what is missing, builds the program and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."

"$(dirname "$0")/install-deps.sh"
# Every option this build relies on is set here, so a folder configured by another script
# cannot change what is built.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDC_SANITIZE=OFF \
  -DDC_BUILD_GUI=ON -DDC_BUILD_TESTS=OFF -DDC_BUILD_BENCH=OFF
cmake --build build/release --parallel --target decimal-cards decimal-cards-cli
exec build/release/app/window/decimal-cards "$@"
