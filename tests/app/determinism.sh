#!/usr/bin/env bash
# Determinism: the same build, seed, options and input script give the same --state-out hash,
# and another seed gives another. Checked on a scripted session of the first mode (stick, use
# button, companions and monsters on their own) and on a short session of the automatic player.
set -euo pipefail
game="$1"
scripts="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

hash_of() { sed -n 's/^  "hash": "\([0-9a-f]*\)",\{0,1\}$/\1/p' "$1"; }

run() {  # run NAME SEED ARGS...: a fresh device that has seen the tutorial
  local name="$1" seed="$2"
  shift 2
  mkdir -p "$dir/$name"
  printf '{"IsTuto": 1}' > "$dir/$name/settings.json"
  "$game" --headless --seed "$seed" --data-dir "$dir/$name" --state-out "$dir/$name.json" "$@" > "$dir/$name.log" 2>&1 ||
    { cat "$dir/$name.log"; echo "run $name failed"; exit 1; }
  if grep -q "\[error\]" "$dir/$name.log"; then cat "$dir/$name.log"; echo "errors in run $name"; exit 1; fi
  [ -n "$(hash_of "$dir/$name.json")" ] || { cat "$dir/$name.json"; echo "run $name wrote no hash"; exit 1; }
}

same() {  # same A B WHAT
  [ "$(hash_of "$dir/$1.json")" = "$(hash_of "$dir/$2.json")" ] || {
    diff "$dir/$1.json" "$dir/$2.json" | head -40 || true; echo "$3: the same seed gave another world"; exit 1; }
}
differ() {  # differ A B WHAT
  [ "$(hash_of "$dir/$1.json")" != "$(hash_of "$dir/$2.json")" ] || { echo "$3: another seed gave the same world"; exit 1; }
}

script=(--play 0 --frames 900 --input-script "$scripts/walk_and_use.txt")
run scripted_a 11 "${script[@]}"
run scripted_b 11 "${script[@]}"
run scripted_c 12 "${script[@]}"
same scripted_a scripted_b "scripted session"
differ scripted_a scripted_c "scripted session"

bot=(--autoplay 1 --ads never --frames 1500)
run bot_a 5 "${bot[@]}"
run bot_b 5 "${bot[@]}"
run bot_c 6 "${bot[@]}"
same bot_a bot_b "automatic player"
differ bot_a bot_c "automatic player"
echo "1 passed, 0 failed"
