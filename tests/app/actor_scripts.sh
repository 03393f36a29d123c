#!/usr/bin/env bash
# The player steered from outside: the stick, the right arrow key and a game controller held to
# the right move the player 5.6 units a second (11.2 in a two-second hold), unless a wall stops
# it first (then holding on longer gets no further); the three ways agree to the step. At least
# one walk must meet no wall, or the speed would go unchecked.
set -euo pipefail
game="$1"
scripts="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
passed=0

# The player's field from a snapshot (its fields are one a line, four spaces deep).
player() { awk -v f="\"$2\":" '/^  "player": \{/ {p = 1; next} p && /^  \}/ {p = 0} p && $1 == f {gsub(/,/, "", $2); print $2}' "$1"; }
near() { awk -v a="$1" -v b="$2" -v e="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= e) }'; }
fail() { echo "$1"; exit 1; }

run() {  # run NAME MODE SEED FRAMES [SCRIPT]: a device that has seen the tutorial, the mode open
  mkdir -p "$dir/$1"
  printf '{"IsTuto": 1, "ModeBloodHunt": 1}' > "$dir/$1/settings.json"
  local script=()
  [ -n "${5:-}" ] && script=(--input-script "$5")
  "$game" --headless --frames "$4" --seed "$3" --play "$2" --data-dir "$dir/$1" "${script[@]}" \
    --state-out "$dir/$1.json" > "$dir/$1.log" 2>&1 || { cat "$dir/$1.log"; fail "run $1 failed"; }
  if grep -q "\[error\]" "$dir/$1.log"; then cat "$dir/$1.log"; fail "errors in run $1"; fi
  [ "$(player "$dir/$1.json" isDead)" = false ] || fail "run $1: the player was caught"
}

# moved RUN FROM AXIS: how far the player went along AXIS from snapshot FROM to snapshot RUN.
moved() { awk -v a="$(player "$dir/$1.json" "$3")" -v b="$(player "$dir/$2.json" "$3")" 'BEGIN { printf "%.4f", a - b }'; }

# hold SCRIPT FRAMES: the shipped script with its release moved to FRAMES after the press at 211,
# written into the run's folder.
hold() {
  awk -v end=$((211 + $2)) '$2 == "up" || $2 == "keyup" || ($2 == "padaxis" && $4 == 0) { $1 = end } { print }' \
    "$scripts/$1.txt" > "$dir/$1_$2.txt"
  echo "$dir/$1_$2.txt"
}

walk() {  # walk NAME MODE SEED [FRAMES]: the three ways to the right from where the level starts
  local frames=${4:-120}
  local stickScript keysScript padScript longerScript
  stickScript=$(hold stick_right "$frames")
  keysScript=$(hold arrow_right "$frames")
  padScript=$(hold pad_right "$frames")
  longerScript=$(hold arrow_right $((frames + 60)))
  local end=$((211 + frames + 19))
  run "$1" "$2" "$3" 210  # the loading screen has faded; nothing has moved the player yet
  run "$1_stick" "$2" "$3" "$end" "$stickScript"
  run "$1_keys" "$2" "$3" "$end" "$keysScript"
  run "$1_pad" "$2" "$3" "$end" "$padScript"
  run "$1_longer" "$2" "$3" $((end + 60)) "$longerScript"
  local stick keys pad longer full
  stick=$(moved "$1_stick" "$1" x)
  keys=$(moved "$1_keys" "$1" x)
  pad=$(moved "$1_pad" "$1" x)
  longer=$(moved "$1_longer" "$1" x)
  full=$(awk -v f="$frames" 'BEGIN { printf "%.4f", 5.6 * f / 60 }')
  near "$(moved "$1_stick" "$1" y)" 0 0.05 || fail "$1: the stick drifted off the line"
  near "$stick" "$keys" 0.001 || fail "$1: the stick moved $stick units, the arrow key $keys"
  near "$pad" "$keys" 0.001 || fail "$1: the controller moved $pad units, the arrow key $keys"
  if near "$stick" "$full" 0.05; then
    echo "$1: $full units in $frames frames (moved $stick)"
  elif awk -v d="$stick" -v f="$full" 'BEGIN { exit !(d > 0.5 && d < f) }' && near "$longer" "$keys" 0.02; then
    echo "$1: a wall after $stick units"
    walled=$((walled + 1))
  else
    fail "$1: moved $stick units in $frames frames and $longer in $((frames + 60))"
  fi
  passed=$((passed + 1))
}

walled=0
# Seeds that play captains_manor and birds_cottage with nobody bumping the player while it is
# steered (which world a seed gives also follows how many objects the UI canvas holds).
walk manor 2 7
walk cottage 0 2
# A start with about five units of room to the right: three quarters of a second of walking.
walk hunt 2 5 45
echo "$walled of $passed walks met a wall"
[ "$walled" -lt "$passed" ] || fail "every walk met a wall, so the walking speed went unchecked: pick a seed with room"
echo "$passed passed, 0 failed"
