#!/usr/bin/env bash
# Builds the web page (the engine as WebAssembly beside the page's files) into build/web and
# serves that folder on http://127.0.0.1:8080 with Python's static file server.
#   scripts/web.sh            build and serve
#   scripts/web.sh --build    build only
set -euo pipefail
cd "$(dirname "$0")/.."

"$(dirname "$0")/install-deps.sh"

# Debian's emcc finds its Node modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
out_dir="$PWD/build/web"
emcmake cmake -S web -B build/web-engine -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DDC_WEB_OUT="$out_dir" >/dev/null
cmake --build build/web-engine --parallel
echo "Страница собрана в $out_dir (её можно скопировать на любой сервер статических файлов)."

if [ "${1:-}" = "--build" ]; then exit 0; fi
echo "Откройте в браузере: http://127.0.0.1:8080/   (остановить: Ctrl+C)"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$out_dir"
