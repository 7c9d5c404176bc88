#!/usr/bin/env bash
# Compares what this tree's command line writes with what another commit's writes, for fixed
# seeds: text and JSON Lines of every set and level over cards 1..1500, RTF pairs, and the
# text of the PDF sheets. Builds the other commit in a worktree of its own.
#   scripts/compare_outputs.sh REF [BUILD_DIR]
# BUILD_DIR is this tree's build (default build/release). Prints the differences, if any, and
# exits 1 when there are some.
set -euo pipefail
cd "$(dirname "$0")/.."
ref=${1:?a commit to compare with}
build=${2:-build/release}
here=$PWD
work=$(mktemp -d)
trap 'git -C "$here" worktree remove --force "$work/tree" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

git worktree add --detach "$work/tree" "$ref" >/dev/null
cmake -S "$work/tree" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDC_BUILD_GUI=ON \
  -DDC_BUILD_TESTS=OFF -DDC_BUILD_BENCH=OFF >/dev/null
cmake --build "$work/build" --target decimal-cards-cli decimal-cards-pdf >/dev/null
old=$work/build/app/decimal-cards-cli
new=$here/$build/app/decimal-cards-cli

status=0
same() {  # what: the two files
  if ! cmp -s "$2" "$3"; then
    echo "DIFFERENT: $1"
    status=1
  fi
}
for seed in 1 33554431 987654321987; do
  for action in 1 2 3 4 5 6 7; do
    for level in 1 2 3; do
      for format in text jsonl; do
        args=(--set "$action" --level "$level" --from 1 --to 1500 --seed "$seed" --format "$format")
        "$old" "${args[@]}" >"$work/old.out" 2>/dev/null
        "$new" "${args[@]}" >"$work/new.out" 2>/dev/null
        same "$format set $action level $level seed $seed" "$work/old.out" "$work/new.out"
      done
    done
  done
done
for pair in "1 1" "3 2" "7 3" "5 2" "4 1" "6 3"; do
  read -r action level <<<"$pair"
  for format in rtf pdf; do
    rm -rf "$work/old" "$work/new"
    args=(--set "$action" --level "$level" --from 1 --to 60 --seed 42 --format "$format")
    "$old" "${args[@]}" --out "$work/old" >/dev/null 2>&1
    "$new" "${args[@]}" --out "$work/new" >/dev/null 2>&1
    for file in "$work/old"/*; do
      name=$(basename "$file")
      if [ "$format" = pdf ]; then
        pdftotext "$file" "$work/old.txt"
        pdftotext "$work/new/$name" "$work/new.txt" 2>/dev/null || : >"$work/new.txt"
        same "pdf text $name" "$work/old.txt" "$work/new.txt"
      else
        same "rtf $name" "$file" "$work/new/$name"
      fi
    done
  done
done
[ "$status" -eq 0 ] && echo "The same bytes: text and jsonl (cards 1..1500, 21 set/level pairs, 3 seeds), RTF pairs and the PDF sheets' text (6 pairs)."
exit "$status"
