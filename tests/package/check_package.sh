#!/usr/bin/env bash
# Checks the Debian package as Debian and the desktop see it: its name, version and
# dependencies, the files it installs, and what lintian, desktop-file-validate and appstreamcli
# say of it.
#   check_package.sh PACKAGE_DIR CLI_PROGRAM
set -euo pipefail
package_dir=$1
cli=$(realpath "$2")

status=0
fail() {
  echo "FAIL: $*"
  status=1
}

version=$("$cli" --version | sed -n 's/^decimal-cards-cli \([0-9][0-9.]*\)$/\1/p')
[ -n "$version" ] || { echo "FAIL: '$cli --version' prints no version"; exit 1; }
deb="$package_dir/decimal-cards_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: no $deb; the folder holds: $(ls "$package_dir")"; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = decimal-cards ] || fail "the package is not named decimal-cards"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
  fail "package version $(dpkg-deb -f "$deb" Version), the program says $version"

# What the programs load: the Qt libraries, the platform plugin, the Russian catalogue; and
# nothing that only building needs.
depends=$(dpkg-deb -f "$deb" Depends)
depends_names=$(tr ',|' '\n' <<< "$depends" | sed 's/^ *//; s/[ (].*//')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
  qt6-qpa-plugins qt6-translations-l10n; do
  grep -qxF "$needed" <<< "$depends_names" || fail "Depends lacks $needed: $depends"
done
if grep -qE -- '-dev$|^build-essential$|^cmake$|^ninja-build$|^g\+\+|^gcc|^clang' \
  <<< "$depends_names"; then
  fail "Depends names a build tool: $depends"
fi

root="$package_dir/root"
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
expected=(
  usr/bin/decimal-cards
  usr/bin/decimal-cards-cli
  usr/share/applications/decimal-cards.desktop
  usr/share/metainfo/org.example.decimal_cards.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/decimal-cards.svg
  usr/share/man/man1/decimal-cards.1.gz
  usr/share/man/man1/decimal-cards-cli.1.gz
  usr/share/man/ru/man1/decimal-cards.1.gz
  usr/share/man/ru/man1/decimal-cards-cli.1.gz
  usr/share/doc/decimal-cards/copyright
  usr/share/doc/decimal-cards/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
  png=usr/share/icons/hicolor/${size}x${size}/apps/decimal-cards.png
  expected+=("$png")
  if [ -f "$root/$png" ] && ! file "$root/$png" | grep -q "PNG image data, $size x $size,"; then
    fail "$png is not a $size x $size PNG: $(file -b "$root/$png")"
  fi
done
for path in "${expected[@]}"; do
  [ -f "$root/$path" ] || fail "the package lacks /$path"
done
for program in decimal-cards decimal-cards-cli; do
  file "$root/usr/bin/$program" | grep -q ', stripped' || fail "/usr/bin/$program is not stripped"
done
zcat "$root/usr/share/doc/decimal-cards/changelog.gz" | head -n 1 |
  grep -qF "decimal-cards ($version) " || fail "the changelog's last entry is not $version"
[ "$(head -n 1 "$root/usr/share/doc/decimal-cards/copyright")" = \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file is not in the machine-readable (DEP-5) format"

echo "--- lintian (its notes are shown; an error or a warning fails)"
lintian_output=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1) ||
  fail "lintian reports an error or a warning"
grep -v 'running with root privileges' <<< "$lintian_output" || true

echo "--- desktop-file-validate"
desktop_messages=$(desktop-file-validate "$root/usr/share/applications/decimal-cards.desktop" 2>&1) ||
  fail "desktop-file-validate fails"
[ -z "$desktop_messages" ] || fail "desktop-file-validate says: $desktop_messages"

echo "--- appstreamcli validate"
for command in "validate --no-net $root/usr/share/metainfo/org.example.decimal_cards.metainfo.xml" \
  "validate-tree --no-net $root"; do
  # shellcheck disable=SC2086
  if ! output=$(appstreamcli $command 2>&1); then
    fail "appstreamcli $command fails: $output"
  elif grep -qE '^\s*[EW]: ' <<< "$output"; then
    fail "appstreamcli $command reports: $output"
  fi
  echo "$output"
done
# What a software centre shows, in both languages, beyond what the validator requires.
metainfo="$root/usr/share/metainfo/org.example.decimal_cards.metainfo.xml"
for element in '<id>org\.example\.decimal_cards</id>' '<name>' '<name xml:lang="ru">' \
  '<summary>' '<summary xml:lang="ru">' '<p>' '<p xml:lang="ru">' '<project_license>' \
  '<launchable type="desktop-id">decimal-cards\.desktop</launchable>' \
  '<screenshot type="default">' '<content_rating type="oars-1\.1"' \
  "<release version=\"${version//./\\.}\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\">"; do
  grep -qE "$element" "$metainfo" || fail "the metainfo lacks $element"
done

[ "$status" -eq 0 ] && echo "$deb passes every check."
exit "$status"
