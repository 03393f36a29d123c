#!/usr/bin/env bash
# Scripted headless runs of a level's endings, played by the input scripts in tests/scripts/runloop:
# a first start plays the tutorial to its end and takes the multiplied win for an ad; a player
# caught with no ad to be had loses once; a caught player who takes the revive for an ad plays on;
# a count-down run out, with the extra time taken, plays on with 15 more seconds.
set -euo pipefail
game="$1"
scripts="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
passed=0

fail() { echo "$1"; for f in "${@:2}"; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done; exit 1; }
# The snapshot is written two spaces deep, one field a line, so plain tools read it.
top() { sed -n "s/^  \"$2\": \(.*\),\{0,1\}$/\1/p" "$1" | sed 's/,$//; s/^"//; s/"$//'; }
stored() { sed -n "s/^    \"$2\": \(.*\),\{0,1\}$/\1/p" "$1" | sed 's/,$//; s/^"//; s/"$//'; }
lines() { grep -c "$2" "$1" || true; }

# run NAME FRAMES ADS SCRIPT [seen-tutorial]: a headless run of mode 0 with seed 2 (with seed 1 a companion shuts the monster in a room behind a door).
run() {
  mkdir -p "$dir/$1"
  [ "${5:-}" = seen ] && printf '{"IsTuto": 1}' > "$dir/$1/settings.json"
  "$game" --headless --frames "$2" --seed 2 --play 0 --ads "$3" --data-dir "$dir/$1" \
    --input-script "$scripts/$4" --state-out "$dir/$1.json" > "$dir/$1.log" 2>&1 || fail "run $1 failed" "$dir/$1.log"
  if grep -q "\[error\]" "$dir/$1.log"; then fail "errors in run $1" "$dir/$1.log"; fi
}

# A first start: the tutorial, won, the multiplied gain taken, back at the menu.
run tutorial 1700 always tutorial_win_multiplied.txt
j="$dir/tutorial.json"; l="$dir/tutorial.log"
grep -q "Tutorial scene active" "$l" || fail "the first start did not play the tutorial" "$l"
[ "$(stored "$j" IsTuto)" = 1 ] || fail "IsTuto is not stored" "$j"
[ "$(lines "$l" 'Win Game')" = 1 ] || fail "the tutorial was not won once" "$l"
[ "$(stored "$j" ModeBabyBirdRescue_win)" = 1 ] || fail "the mode's win is not counted" "$j"
claim=$(sed -n 's/.*Win claim \([0-9]*\) coins \([0-9]*\) crystals.*/\1 \2/p' "$l")
[ -n "$claim" ] || fail "no claim" "$l"
read -r coins crystals <<< "$claim"
# A plain claim pays 500 to 990 coins and 1 to 4 crystals; a multiplied one at least twice 500
# and 2 crystals more.
[ "$coins" -ge 1000 ] && [ "$crystals" -ge 3 ] || fail "the claim ($claim) was not the multiplied one" "$l"
[ "$(stored "$j" Data_coin_value)" = "$coins" ] || fail "Data_coin_value is not the $coins coins claimed" "$j"
[ "$(stored "$j" Data_score_value)" = "$crystals" ] || fail "the $crystals crystals are not stored" "$j"
[ "$(top "$j" scene)" = 1 ] && grep -q '"UIMain"' "$j" || fail "the run did not end back at the menu" "$j"
passed=$((passed + 1))

# Caught, with no ad to be had: the revive offer runs out, and the level is lost once.
run caught_no_ad 3000 never caught_no_ad.txt seen
j="$dir/caught_no_ad.json"; l="$dir/caught_no_ad.log"
grep -q "PlayerDie" "$l" || fail "the player was not caught (the seed's level changed: pick another seed)" "$l"
[ "$(lines "$l" 'Open Panel PanelRevive')" -ge 1 ] || fail "no revive offer" "$l"
[ "$(lines "$l" 'lose Game')" = 1 ] || fail "not lost exactly once" "$l"
[ "$(stored "$j" ModeBabyBirdRescue_lose)" = 1 ] || fail "the loss is not counted once" "$j"
grep -q '"PanelLoseUI"' "$j" || fail "the lose panel is not open" "$j"
passed=$((passed + 1))

# Caught, the revive taken for an ad each time: revived, and no loss.
run caught_revived 3600 always caught_revived.txt seen
j="$dir/caught_revived.json"; l="$dir/caught_revived.log"
[ "$(lines "$l" 'PlayerRevive')" -ge 1 ] || fail "the player was not revived" "$l"
[ "$(lines "$l" 'lose Game')" = 0 ] || fail "a revived player lost" "$l"
[ "$(top "$j" gameStarted)" = true ] || fail "the run did not go on" "$j"
[ -z "$(stored "$j" ModeBabyBirdRescue_lose)" ] || fail "a loss was counted" "$j"
passed=$((passed + 1))

# The tutorial's count-down runs out (its monster sleeps while nobody takes the bird); the extra
# time is taken for an ad and the run goes on with 15 more seconds.
run timeout 4800 always timeout_more_time.txt
j="$dir/timeout.json"; l="$dir/timeout.log"
[ "$(lines "$l" 'Open Panel PanelMoreTime')" = 1 ] || fail "the extra-time offer did not open once" "$l"
[ "$(lines "$l" 'lose Game')" = 0 ] || fail "the run was lost" "$l"
timer=$(top "$j" timer)
awk -v t="$timer" 'BEGIN { exit !(t > 12 && t <= 15) }' || fail "the count-down shows $timer, not 15 more seconds" "$j"
grep -q '"isDead": false' "$j" && [ "$(top "$j" gameStarted)" = true ] || fail "the player does not play on" "$j"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
