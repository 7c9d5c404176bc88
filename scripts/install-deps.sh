#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test decimal-cards (only those missing).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
  qt6-base-dev qt6-qpa-plugins libgl-dev adwaita-icon-theme
  fonts-liberation fonts-liberation2 fonts-dejavu-core
  libreoffice-writer-nogui poppler-utils locales qt6-translations-l10n time
  librsvg2-bin dpkg-dev file lintian desktop-file-utils appstream man-db
  exfatprogs exfat-fuse  # a USB stick's file system, for the save tests
  emscripten nodejs chromium
  libqrencode-dev zbar-tools libxml2-utils
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

# The web page's browser tests need npm; a Node.js from elsewhere may bring its own.
if ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    "${missing[@]}" > /dev/null
fi

# A Russian locale, so the tests can show that number texts ignore the locale's decimal comma.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  "${as_root[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 || echo "note: ru_RU.UTF-8 not generated"
fi
