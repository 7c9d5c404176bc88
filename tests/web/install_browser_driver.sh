#!/bin/sh
# Installs the locked npm packages that drive chromium into FOLDER/node_modules.
#   install_browser_driver.sh TESTS_DIR FOLDER
set -eu
mkdir -p "$2"
cp "$1/package.json" "$1/package-lock.json" "$2/"
cd "$2"
npm ci --no-audit --no-fund --loglevel=error
