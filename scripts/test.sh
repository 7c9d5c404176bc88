#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh             Release build in build/release
#   scripts/test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build/sanitize
set -euo pipefail
cd "$(dirname "$0")/.."

"$(dirname "$0")/install-deps.sh"

# Every option the tests rely on is set here, so a folder configured by another script (run.sh
# builds in build/release without tests) cannot leave the tests out.
build_dir=build/release
cmake_args=(-DCMAKE_BUILD_TYPE=Release -DDC_SANITIZE=OFF -DDC_BUILD_GUI=ON -DDC_BUILD_TESTS=ON
  -DDC_BUILD_BENCH=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build/sanitize
  cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDC_SANITIZE=ON -DDC_BUILD_GUI=ON
    -DDC_BUILD_TESTS=ON -DDC_BUILD_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

cmake -S . -B "$build_dir" -G Ninja "${cmake_args[@]}"
cmake --build "$build_dir" --parallel
# A build without tests must fail here, not pass with "No tests were found".
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure --parallel 2 \
  --no-tests=error
