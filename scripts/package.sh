#!/usr/bin/env bash
# Builds the Debian package build/package/decimal-cards_<version>_<arch>.deb (installs to /usr).
#   scripts/package.sh
# Install it with: sudo apt-get install ./build/package/decimal-cards_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

"$(dirname "$0")/install-deps.sh"

build_dir=build/package
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDC_SANITIZE=OFF \
  -DDC_BUILD_GUI=ON -DDC_BUILD_TESTS=OFF -DDC_BUILD_BENCH=OFF
cmake --build "$build_dir" --parallel
(cd "$build_dir" && cpack -G DEB)
rm -rf "$build_dir/_CPack_Packages"
ls "$PWD/$build_dir"/decimal-cards_*.deb
