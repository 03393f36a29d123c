#!/usr/bin/env bash
# Scripted headless runs of a level's endings, played by the input scripts in tests/scripts/runloop:
# a first start plays the tutorial to its end, with its clock standing still, counted on no mode
# card, and takes the multiplied win for an ad; a player caught with no ad to be had loses once; a caught player who takes the revive for an ad plays on;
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

# start NAME FRAMES ADS SCRIPT [seen] [SEED...]: a headless run of mode 0 in the background (the runs
# are long, so they share the cores); "seen" is a device that has played the tutorial. With several
# seeds, the first whose player gets caught (or whose log shows $WANT) is kept: what is tested is what follows a catch, and
# which seeds' levels see the player caught moves with the monsters' and companions' tuning (with
# seed 1 a companion now shuts the monster in behind a door).
start() {
  local name=$1 frames=$2 ads=$3 script=$4 seen=${5:-} want=${WANT:-PlayerDie}
  shift 5 2>/dev/null || shift $#
  local seeds=("${@:-1}")
  (
    for seed in "${seeds[@]}"; do
      rm -rf "$dir/$name"
      mkdir -p "$dir/$name"
      [ "$seen" = seen ] && printf '{"IsTuto": 1}' > "$dir/$name/settings.json"
      "$game" --headless --frames "$frames" --seed "$seed" --play 0 --ads "$ads" --data-dir "$dir/$name" \
        --input-script "$scripts/$script" --state-out "$dir/$name.json" > "$dir/$name.log" 2>&1
      echo $? > "$dir/$name.rc"
      [ ${#seeds[@]} -gt 1 ] && ! grep -q "$want" "$dir/$name.log" || break
    done
  ) &
}
# finished NAME: the run ended well and logged no error.
finished() {
  [ "$(cat "$dir/$1.rc")" = 0 ] || fail "run $1 failed" "$dir/$1.log"
  if grep -q "\[error\]" "$dir/$1.log"; then fail "errors in run $1" "$dir/$1.log"; fi
}

start tutorial 2700 always tutorial_win_multiplied.txt
# The same tutorial seen early (just through the door) and late (hidden, the monster gone back
# to bed), for its clock.
start tutorial_early 480 always tutorial_win_multiplied.txt
start tutorial_late 1000 always tutorial_win_multiplied.txt
start caught_no_ad 2400 never caught_no_ad.txt seen 7 13 17 19
start caught_revived 3000 always caught_revived.txt seen 13 17 1 2 7 11
WANT="Open Panel PanelMoreTime" start timeout 4500 always timeout_more_time.txt seen 12 76 101 108 113 27 33 48 54 2 4 21 30 34 61 91 5
wait

# A first start: the tutorial, won, the multiplied gain taken, back at the menu.
finished tutorial
j="$dir/tutorial.json"; l="$dir/tutorial.log"
grep -q "Tutorial scene active" "$l" || fail "the first start did not play the tutorial" "$l"
[ "$(stored "$j" IsTuto)" = 1 ] || fail "IsTuto is not stored" "$j"
[ "$(lines "$l" 'Win Game')" = 1 ] || fail "the tutorial was not won once" "$l"
[ -z "$(stored "$j" ModeBabyBirdRescue_win)" ] || fail "the tutorial's win is counted on the mode's card" "$j"
claim=$(sed -n 's/.*Win claim \([0-9]*\) coins \([0-9]*\) crystals.*/\1 \2/p' "$l")
[ -n "$claim" ] || fail "no claim" "$l"
read -r coins crystals <<< "$claim"
# A plain claim pays 500 to 990 coins and 1 to 4 crystals; a multiplied one at least twice 500
# and 2 crystals more.
[ "$coins" -ge 1000 ] && [ "$crystals" -ge 3 ] || fail "the claim ($claim) was not the multiplied one" "$l"
[ "$(stored "$j" Data_coin_value)" = "$coins" ] || fail "Data_coin_value is not the $coins coins claimed" "$j"
[ "$(stored "$j" Data_score_value)" = "$crystals" ] || fail "the $crystals crystals are not stored" "$j"
[ "$(top "$j" scene)" = 1 ] && grep -q '"UIMain"' "$j" || fail "the run did not end back at the menu" "$j"
for name in tutorial_early tutorial_late; do
  finished $name
  [ "$(top "$dir/$name.json" scene)" = 3 ] || fail "$name is not in the tutorial" "$dir/$name.json"
  [ "$(top "$dir/$name.json" hudClock)" = null ] || fail "$name shows a clock" "$dir/$name.json"
done
[ "$(top "$dir/tutorial_early.json" timer)" = "$(top "$dir/tutorial_late.json" timer)" ] ||
  fail "the tutorial's clock moved" "$dir/tutorial_early.json" "$dir/tutorial_late.json"
grep -q '^    "isCabinetHide": true' "$dir/tutorial_late.json" || fail "the tutorial's player is not hidden" "$dir/tutorial_late.json"
passed=$((passed + 1))

# Caught, with no ad to be had: the revive offer runs out, and the level is lost once.
finished caught_no_ad
j="$dir/caught_no_ad.json"; l="$dir/caught_no_ad.log"
grep -q "PlayerDie" "$l" || fail "the player was caught with none of the seeds tried: add a seed" "$l"
[ "$(lines "$l" 'Open Panel PanelRevive')" -ge 1 ] || fail "no revive offer" "$l"
[ "$(lines "$l" 'lose Game')" = 1 ] || fail "not lost exactly once" "$l"
[ "$(stored "$j" ModeBabyBirdRescue_lose)" = 1 ] || fail "the loss is not counted once" "$j"
grep -q '"PanelLoseUI"' "$j" || fail "the lose panel is not open" "$j"
passed=$((passed + 1))

# Caught, the revive taken for an ad each time: revived, and no loss.
finished caught_revived
j="$dir/caught_revived.json"; l="$dir/caught_revived.log"
[ "$(lines "$l" 'PlayerRevive')" -ge 1 ] || fail "the player was not revived" "$l"
[ "$(lines "$l" 'lose Game')" = 0 ] || fail "a revived player lost" "$l"
[ "$(top "$j" gameStarted)" = true ] || fail "the run did not go on" "$j"
[ -z "$(stored "$j" ModeBabyBirdRescue_lose)" ] || fail "a loss was counted" "$j"
passed=$((passed + 1))

# A level's count-down runs out (the seed kept is one where the monsters never reach the player who
# stands still, nor do the companions bring all six birds home in time); the extra time is taken
# for an ad and the run goes on with 15 more seconds.
finished timeout
j="$dir/timeout.json"; l="$dir/timeout.log"
[ "$(lines "$l" 'Open Panel PanelMoreTime')" = 1 ] ||
  fail "the extra-time offer did not open once (with none of the seeds tried the count-down ran out: add a seed)" "$l"
[ "$(lines "$l" 'lose Game')" = 0 ] || fail "the run was lost" "$l"
timer=$(top "$j" timer)
awk -v t="$timer" 'BEGIN { exit !(t > 12 && t <= 15) }' || fail "the count-down shows $timer, not 15 more seconds" "$j"
grep -q '"isDead": false' "$j" && [ "$(top "$j" gameStarted)" = true ] || fail "the player does not play on" "$j"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
