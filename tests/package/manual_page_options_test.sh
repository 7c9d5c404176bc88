#!/usr/bin/env bash
# The manual pages of decimal-cards-cli, English and Russian, describe exactly the options its
# --help lists, each with the range --help gives it.
#   manual_page_options_test.sh CLI_PROGRAM MANUAL_PAGES_FOLDER
set -euo pipefail
cli=$1
pages_folder=$2

help_text=$("$cli" --help)
# "  --set 1..7   action set: ..." and "  -h,--help   Print ..."
help_options=$(grep -oE '^ +(-[a-zA-Z],)?--[a-z][a-z-]*' <<< "$help_text" |
  grep -oE -- '--[a-z][a-z-]*' | sort -u)
if [ -z "$help_options" ]; then
  echo "FAIL: no options found in the output of $cli --help"
  exit 1
fi

# Each entry of a page's options section: the option on the line after .TP, then its text.
# Prints "--option<TAB>text of the entry".
page_entries() {
  awk '
    /^\.SH/ { in_options = ($0 ~ /OPTIONS|ПАРАМЕТРЫ/); next }
    !in_options { next }
    /^\.TP/ { if (name != "") print name "\t" text; name = ""; text = ""; head = 1; next }
    head {
      head = 0
      line = $0; gsub(/\\-/, "-", line)
      if (match(line, /--[a-z][a-z-]*/)) name = substr(line, RSTART, RLENGTH)
      next
    }
    { text = text " " $0 }
    END { if (name != "") print name "\t" text }
  ' "$1"
}

status=0
for page in "$pages_folder/decimal-cards-cli.1.in" "$pages_folder/ru/decimal-cards-cli.1.in"; do
  entries=$(page_entries "$page")
  page_options=$(cut -f1 <<< "$entries" | sort -u)
  missing=$(comm -23 <(echo "$help_options") <(echo "$page_options"))
  extra=$(comm -13 <(echo "$help_options") <(echo "$page_options"))
  if [ -n "$missing" ]; then
    echo "FAIL: $page does not describe these options of --help (add them to its OPTIONS):"
    echo "$missing"
    status=1
  fi
  if [ -n "$extra" ]; then
    echo "FAIL: $page describes options that --help does not list:"
    echo "$extra"
    status=1
  fi
  # An option shown as "--from 1..9999" says "1 to 9999" ("от 1 до 9999") in its entry.
  while read -r option low high; do
    entry=$(awk -F'\t' -v o="$option" '$1 == o { print $2 }' <<< "$entries")
    if ! grep -qE "(\\<$low to $high\\>|от $low до $high\\>)" <<< "$entry"; then
      echo "FAIL: $page: the entry of $option does not give its range $low to $high"
      status=1
    fi
  done < <(sed -nE 's/^ +(--[a-z][a-z-]*) ([0-9]+)\.\.([0-9]+) .*/\1 \2 \3/p' <<< "$help_text")
done
[ "$status" -eq 0 ] && echo "The manual pages list the $(wc -l <<< "$help_options") options of --help."
exit "$status"
