#!/usr/bin/env bash
# Builds the Debian package of this build tree with the project's CPack configuration.
#   build_package.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build_dir=$1
out_dir=$2

rm -rf "$out_dir"
mkdir -p "$out_dir"
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out_dir" > "$out_dir/cpack.log" 2>&1
then
  cat "$out_dir/cpack.log"
  exit 1
fi
rm -rf "$out_dir/_CPack_Packages"
ls "$out_dir"/*.deb
