#!/usr/bin/env bash
# Scripted headless runs of the economy, played by the input scripts in tests/scripts/economy:
# a skin bought by the coin lottery is worn in the next level, a free spin of the lucky wheel
# pays its diamonds, and the daily reward claimed doubled through an ad pays twice.
set -euo pipefail
game="$1"
scripts="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
passed=0

fail() { echo "$1"; [ -f "${2:-}" ] && cat "$2"; exit 1; }
no_errors() { if grep -q "\[error\]" "$1"; then fail "errors in the run" "$1"; fi; }
# Readers of the snapshot (pretty-printed: a top-level field two spaces deep, its fields four).
stored() { awk -v k="\"$2\":" '/^  "stored": \{/ {p = 1; next} p && /^  \}/ {p = 0} p && $1 == k {gsub(/[",]/, "", $2); print $2}' "$1"; }
field() { awk -v k="\"$2\":" '$1 == k && /^  "/ {gsub(/[",]/, "", $2); print $2}' "$1"; }
player() { awk -v k="\"$2\":" '/^  "player": \{/ {p = 1; next} p && /^  \}/ {p = 0} p && $1 == k {gsub(/[",]/, "", $2); print $2}' "$1"; }
panels() { awk '/^  "panels": \[/ {p = 1; next} p && /^  \]/ {p = 0} p {gsub(/[",]/, ""); print $1}' "$1" | tr '\n' ' '; }
run() {  # run NAME FRAMES SCRIPT [options...]
  local name="$1" frames="$2" script="$3"
  shift 3
  "$game" --headless --frames "$frames" --seed 1 --data-dir "$dir/$name" --input-script "$scripts/$script" \
    --state-out "$dir/$name.json" "$@" > "$dir/$name.log" 2>&1 || fail "$name run failed" "$dir/$name.log"
  no_errors "$dir/$name.log"
}

# The coin lottery: 1501 coins buy a skin, which the player then wears in a level.
mkdir -p "$dir/buy"
printf '{\n "Data_coin_value": 1501,\n "IsTuto": 1\n}\n' > "$dir/buy/settings.json"
run buy 1100 buy_skin_and_play.txt
grep -q "Open Panel PanelSkin" "$dir/buy.log" || fail "the shop did not open" "$dir/buy.log"
grep -q "Open Panel PanelNewReward" "$dir/buy.log" || fail "the won skin was not shown" "$dir/buy.log"
[ "$(stored "$dir/buy.json" Data_coin_value)" = 1 ] || fail "the lottery did not take 1500 coins" "$dir/buy.json"
won=$(stored "$dir/buy.json" SkinIdIsSelected)
[ -n "$won" ] && [ "$won" -ge 1 ] && [ "$won" -le 8 ] || fail "no coin skin selected ($won)" "$dir/buy.json"
[ "$(stored "$dir/buy.json" "SkinIdIsUnlock$won")" = 1 ] || fail "skin $won is not stored owned" "$dir/buy.json"
[ "$(field "$dir/buy.json" scene)" = 2 ] || fail "the level did not start" "$dir/buy.json"
skin=$(printf 'Char/skin%02d' "$won")
[ "$(player "$dir/buy.json" skin)" = "$skin" ] || fail "the player does not wear $skin" "$dir/buy.json"
passed=$((passed + 1))

# The free spin on a first start: its prize lands in the diamonds.
run spin 960 free_spin.txt
grep -q "Open Panel PanelLuckyWheel" "$dir/spin.log" || fail "the wheel did not open" "$dir/spin.log"
prize=$(sed -n 's/.*Scrool [0-9]*coins\([0-9]*\).*/\1/p' "$dir/spin.log")
[ -n "$prize" ] || fail "the wheel did not stop" "$dir/spin.log"
[ "$(stored "$dir/spin.json" Data_score_value)" = "$prize" ] || fail "the prize $prize did not arrive" "$dir/spin.json"
case " $(panels "$dir/spin.json") " in *" PanelLuckyWheelUI "*) ;; *) fail "the wheel is not listed open" "$dir/spin.json" ;; esac
passed=$((passed + 1))

# The daily reward, doubled through an ad: day 1 gives 200 coins, 400 with the ad.
mkdir -p "$dir/daily"
printf '{\n "IsTuto": 1,\n "LastOpenGame": "0"\n}\n' > "$dir/daily/settings.json"
run daily 1000 daily_double.txt --ads always
grep -q "Open Panel PanelReward" "$dir/daily.log" || fail "the daily reward did not open" "$dir/daily.log"
[ "$(stored "$dir/daily.json" Data_coin_value)" = 400 ] || fail "the doubled claim did not pay 400 coins" "$dir/daily.json"
[ "$(stored "$dir/daily.json" LastOpenGameDat)" = 1 ] || fail "the next day is not stored" "$dir/daily.json"
case " $(panels "$dir/daily.json") " in *" PanelRewardUI "*) fail "the daily reward stayed open" "$dir/daily.json" ;; esac
passed=$((passed + 1))
echo "$passed passed, 0 failed"
