#!/bin/sh
# Builds the web page into SITE_DIR with Emscripten, in its own build folder.
#   build_site.sh SOURCE_DIR BUILD_DIR SITE_DIR
set -eu
# Debian's emcc finds its Node modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$1/web" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDC_WEB_OUT="$3" >/dev/null
cmake --build "$2"
