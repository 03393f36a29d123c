#!/usr/bin/env bash
# --play and --state-out end to end: a mode started from the command line reaches its level with
# the content of its parameter entry, the same seed gives the same world hash, the first start
# ever plays the tutorial, and modes the menu would not start do not start.
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The snapshot is written two spaces deep, one field a line, so plain tools read it.
top() { sed -n "s/^  \"$2\": \(.*\),\{0,1\}$/\1/p" "$1" | sed 's/,$//; s/^"//; s/"$//'; }
count() { grep -c "\"$2\"" "$1" || true; }

run() {  # run NAME MODE FRAMES [seed]: a device that has seen the tutorial
  mkdir -p "$dir/$1"
  printf '{"IsTuto": 1}' > "$dir/$1/settings.json"
  "$game" --headless --frames "$3" --seed "${4:-7}" --play "$2" --data-dir "$dir/$1" \
    --state-out "$dir/$1.json" > "$dir/$1.log" 2>&1 || { cat "$dir/$1.log"; echo "run $1 failed"; exit 1; }
  if grep -q "\[error\]" "$dir/$1.log"; then cat "$dir/$1.log"; echo "errors in run $1"; exit 1; fi
}

run a 0 400
run b 0 400
[ "$(top "$dir/a.json" scene)" = 2 ] || { cat "$dir/a.json"; echo "mode 0 did not reach the gameplay scene"; exit 1; }
case "$(top "$dir/a.json" level)" in
  Level/birds_cottage|Level/birds_bakery) ;;
  *) cat "$dir/a.json"; echo "mode 0 played a layout of another entry"; exit 1 ;;
esac
[ "$(top "$dir/a.json" goal)" = BabyBird ] || { echo "wrong goal"; exit 1; }
# The clock reads the count-down's seconds left, rounded up, as minutes and seconds.
clock=$(awk -v t="$(top "$dir/a.json" timer)" 'BEGIN { s = int(t); if (s < t) s++; printf "%d:%02d", s / 60, s % 60 }')
[ "$(top "$dir/a.json" hudClock)" = "$clock" ] || { echo "the clock shows $(top "$dir/a.json" hudClock), not $clock"; exit 1; }
[ "$(count "$dir/a.json" idIcon)" = 6 ] || { echo "not six keys"; exit 1; }
# The player shows twice (as the player and first of the characters), then entry 0's companions.
params="$(dirname "$0")/../../assets/data/level_params.json"
companions=$(sed -n 's/.*"targetCountAi": *\([0-9]*\).*/\1/p' "$params" | head -n 1)
[ -n "$companions" ] || { echo "no companion count read from $params"; exit 1; }
[ "$(count "$dir/a.json" isCabinetHide)" = $((companions + 2)) ] ||
  { echo "not the player and the $companions companions of entry 0"; exit 1; }
[ "$(count "$dir/a.json" isAttack)" = 1 ] || { echo "not the one boss of entry 0"; exit 1; }
[ -n "$(top "$dir/a.json" hash)" ] && [ "$(top "$dir/a.json" hash)" = "$(top "$dir/b.json" hash)" ] || {
  diff "$dir/a.json" "$dir/b.json" || true; echo "the same seed gave another world"; exit 1; }

# A coming-soon mode and a locked one without the crystals stay on the menu.
run soon 4 400
[ "$(top "$dir/soon.json" scene)" = 1 ] || { echo "a coming-soon mode started"; exit 1; }
run locked 1 400
[ "$(top "$dir/locked.json" scene)" = 1 ] || { echo "a locked mode started without crystals"; exit 1; }

# The very first start on a device plays the tutorial.
mkdir -p "$dir/first"
"$game" --headless --frames 400 --play 0 --data-dir "$dir/first" --state-out "$dir/first.json" > "$dir/first.log" 2>&1
[ "$(top "$dir/first.json" scene)" = 3 ] || { cat "$dir/first.json"; echo "the first start did not play the tutorial"; exit 1; }
grep -q '"IsTuto": 1' "$dir/first.json" || { echo "the tutorial flag was not stored"; exit 1; }
echo "1 passed, 0 failed"
