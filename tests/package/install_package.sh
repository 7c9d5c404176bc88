#!/usr/bin/env bash
# Installs the Debian package as a user would, runs what it installed, removes it and checks
# that nothing of it is left. Needs root; skipped (status 77) otherwise.
#   install_package.sh PACKAGE_DIR CLI_PROGRAM
set -euo pipefail
package_dir=$1
cli=$(realpath "$2")

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: installing the package needs root (CI runs as root)."
  exit 77
fi
version=$("$cli" --version | sed -n 's/^decimal-cards-cli \([0-9][0-9.]*\)$/\1/p')
deb=$(realpath "$package_dir/decimal-cards_${version}_$(dpkg --print-architecture).deb")

status=0
fail() {
  echo "FAIL: $*"
  status=1
}
work=$(mktemp -d)
window_pid=
cleanup() {
  if [ -n "$window_pid" ]; then kill -KILL "$window_pid" 2> /dev/null || true; fi
  if dpkg-query -W -f='${Status}' decimal-cards 2> /dev/null | grep -q 'install ok installed'; then
    dpkg --purge decimal-cards > /dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

echo "--- apt-get install $deb"
apt_get() {
  if ! DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=900 "$@" \
    > "$work/apt.log" 2>&1; then
    cat "$work/apt.log"
    return 1
  fi
}
apt_get install "$deb"
dpkg-query -W -f='${Status} ${Version}\n' decimal-cards | grep -qx "install ok installed $version" ||
  { echo "FAIL: decimal-cards $version is not installed"; exit 1; }
dpkg -L decimal-cards > "$work/files"

echo "--- the installed decimal-cards-cli against the build's"
[ "$(/usr/bin/decimal-cards-cli --version)" = "decimal-cards-cli $version" ] ||
  fail "/usr/bin/decimal-cards-cli --version says '$(/usr/bin/decimal-cards-cli --version)'"
run=(--set 7 --level 2 --from 1 --to 40 --seed 20261216)
for format in text jsonl; do
  "$cli" "${run[@]}" --format "$format" > "$work/build.$format"
  /usr/bin/decimal-cards-cli "${run[@]}" --format "$format" > "$work/installed.$format" ||
    fail "/usr/bin/decimal-cards-cli --format $format fails"
  cmp "$work/build.$format" "$work/installed.$format" ||
    fail "the installed program writes other $format than the build's"
done
mkdir "$work/build-rtf" "$work/installed-rtf"
(cd "$work/build-rtf" && "$cli" "${run[@]}" --format rtf > /dev/null)
(cd "$work/installed-rtf" && /usr/bin/decimal-cards-cli "${run[@]}" --format rtf > /dev/null) ||
  fail "/usr/bin/decimal-cards-cli --format rtf fails"
diff -r "$work/build-rtf" "$work/installed-rtf" ||
  fail "the installed program writes other RTF files than the build's"
# The sheets for cutting come from the PDF module the package installs beside the program: a
# package without it would still pass every run above. Both files, read back as their reader
# sees them, hold what the build's hold.
mkdir "$work/build-pdf" "$work/installed-pdf"
(cd "$work/build-pdf" && "$cli" "${run[@]}" --format pdf > /dev/null)
if (cd "$work/installed-pdf" && /usr/bin/decimal-cards-cli "${run[@]}" --format pdf \
  > "$work/installed-pdf.out" 2> "$work/installed-pdf.err"); then
  for sheet in примеры ответы; do
    name="АДсДД_1-40_средний_$sheet.pdf"
    if [ ! -s "$work/installed-pdf/$name" ]; then
      fail "the installed program wrote no $name"
    elif ! pdftotext "$work/installed-pdf/$name" "$work/installed-pdf/$sheet.txt"; then
      fail "the installed program's $name is no PDF that pdftotext reads"
    else
      pdftotext "$work/build-pdf/$name" "$work/build-pdf/$sheet.txt"
      cmp -s "$work/build-pdf/$sheet.txt" "$work/installed-pdf/$sheet.txt" ||
        fail "the installed program's $name holds other text than the build's"
    fi
  done
else
  fail "/usr/bin/decimal-cards-cli --format pdf fails: $(cat "$work/installed-pdf.err")"
fi

echo "--- the manual pages, as man finds them"
if grep -qs '^path-exclude=/usr/share/man' /etc/dpkg/dpkg.cfg.d/*; then
  echo "Not looked for: this system's dpkg is set to leave manual pages out."
else
  [ "$(man -w decimal-cards-cli)" = /usr/share/man/man1/decimal-cards-cli.1.gz ] ||
    fail "man finds no English page of decimal-cards-cli"
  [ "$(man -L ru -w decimal-cards)" = /usr/share/man/ru/man1/decimal-cards.1.gz ] ||
    fail "man finds no Russian page of decimal-cards"
fi

echo "--- the menu entry's command: the installed window, started offscreen, closed by SIGTERM"
# The command as a desktop runs it (freedesktop.org desktop entries): the Exec line of the
# installed entry split into words, its double quotes honoured, field codes such as %f dropped,
# the program looked up on the PATH a desktop session has.
desktop=/usr/share/applications/decimal-cards.desktop
exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/{s/^Exec=//p}' "$desktop" | head -n 1)
command_words=()
if [ -z "$exec_line" ]; then
  fail "$desktop has no Exec line"
elif ! mapfile -t command_words < <(xargs -n 1 printf '%s\n' <<< "$exec_line"); then
  fail "the Exec line of $desktop cannot be split into words: $exec_line"
fi
words=()
for word in "${command_words[@]}"; do
  case "$word" in
    %[fFuUick]) ;;
    *) words+=("${word//%%/%}") ;;
  esac
done
program=
if [ "${#words[@]}" -gt 0 ]; then
  program=$(PATH=/usr/local/bin:/usr/bin:/bin command -v "${words[0]}" || true)
fi
if [ -z "$program" ]; then
  fail "the menu entry's command '$exec_line' names no program on the PATH"
  words=(/usr/bin/decimal-cards)
elif [ "$(realpath "$program")" != /usr/bin/decimal-cards ]; then
  fail "the menu entry starts $program, not the installed window /usr/bin/decimal-cards"
elif ! grep -qx /usr/bin/decimal-cards "$work/files"; then
  fail "/usr/bin/decimal-cards, which the menu entry starts, is no file of the package"
fi
mkdir -p "$work/home/.config"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
  "${words[@]}" > "$work/window.log" 2>&1 &
window_pid=$!
# SIGTERM goes once the window listens for it (bit 15 of the caught-signals mask), however long
# a busy machine takes to start it; a window that ends first is a failure of its own. The
# test's time limit ends a wait that never ends.
listening=no
while kill -0 "$window_pid" 2> /dev/null; do
  mask=$(sed -n 's/^SigCgt:\s*//p' "/proc/$window_pid/status" 2> /dev/null || true)
  if [ -n "$mask" ] && (( (0x$mask >> 14) & 1 )); then
    listening=yes
    break
  fi
  sleep 0.05
done
[ "$listening" = yes ] || fail "the window ended before it listened for SIGTERM"
kill -TERM "$window_pid" 2> /dev/null || true
window_status=0
wait "$window_pid" || window_status=$?
window_pid=
[ "$window_status" -eq 0 ] ||
  fail "the window ended with status $window_status: $(cat "$work/window.log")"
[ -f "$work/home/.config/decimal-cards.INI" ] ||
  fail "the window wrote no settings file when it closed"

echo "--- apt-get remove --purge decimal-cards"
apt_get remove --purge decimal-cards
if dpkg-query -W -f='${Status}' decimal-cards 2> /dev/null | grep -q installed; then
  fail "decimal-cards is still installed"
fi
# Every file is gone, and every folder that is left belongs to another package.
while read -r path; do
  [ "$path" = /. ] && continue
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    dpkg-query -S "$path" > /dev/null 2>&1 || fail "the folder $path is left"
  elif [ -e "$path" ] || [ -L "$path" ]; then
    fail "$path is left"
  fi
done < "$work/files"

[ "$status" -eq 0 ] && echo "decimal-cards $version installs, runs and uninstalls cleanly."
exit "$status"
