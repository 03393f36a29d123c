#!/usr/bin/env bash
# A player who stands still is never caught in the first 8 s of a level: each of the four open
# modes over 20 seeds, on a device that has seen the tutorial and opened the paid modes. The
# count-down stops when the player is caught, so the time left tells when that was.
set -euo pipefail
game="$1"
params="$(dirname "$0")/../../assets/data/level_params.json"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
seeds=20
grace=8
frames=900  # the menu, the loading screen and some 12 s of the level

top() { sed -n "s/^  \"$2\": \(.*\),\{0,1\}$/\1/p" "$1" | sed 's/,$//; s/^"//; s/"$//'; }
run() {
  local d="$dir/m$1s$2"
  mkdir -p "$d"
  printf '{"IsTuto": 1, "ModeMissionimpossible": 1, "ModeBloodHunt": 1, "ModeRoomEscape": 1}' > "$d/settings.json"
  "$game" --headless --frames $frames --seed "$2" --play "$1" --data-dir "$d" --state-out "$d.json" > "$d.log" 2>&1 ||
    echo "run failed" >> "$d.log"
}
# The count-down each parameter entry starts with, in the entries' order.
mapfile -t starts < <(sed -n 's/.*"timerTotale": *\([0-9.]*\).*/\1/p' "$params")
[ ${#starts[@]} -ge 4 ] || { echo "no count-downs read from $params"; exit 1; }

for mode in 0 1 2 3; do
  for seed in $(seq 1 $seeds); do
    run "$mode" "$seed" &
    # Four at a time.
    [ $(((seed) % 4)) = 0 ] && wait
  done
done
wait

caught=0 early=0
for mode in 0 1 2 3; do
  for seed in $(seq 1 $seeds); do
    j="$dir/m${mode}s$seed.json" l="$dir/m${mode}s$seed.log"
    if grep -q "run failed\|\[error\]" "$l"; then cat "$l"; echo "mode $mode seed $seed: the run failed"; exit 1; fi
    [ "$(top "$j" scene)" = 2 ] || { echo "mode $mode seed $seed did not reach its level"; exit 1; }
    grep -q '^    "isDead": true' "$j" || continue
    caught=$((caught + 1))
    entry=$(top "$j" targetMode)
    at=$(awk -v s="${starts[$entry]}" -v t="$(top "$j" timer)" 'BEGIN { printf "%.2f", (s - t) / 0.9 }')
    if awk -v a="$at" -v g=$grace 'BEGIN { exit !(a < g) }'; then
      echo "mode $mode seed $seed: a player standing still was caught $at s into the level"
      early=$((early + 1))
    fi
  done
done
echo "$caught of $((4 * seeds)) idle players caught in the first 12 s; $early of them in the first $grace s"
[ $early = 0 ] || exit 1
echo "1 passed, 0 failed"
