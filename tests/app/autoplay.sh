#!/usr/bin/env bash
# The automatic player end to end, briefly: a few runs on a fresh device that has seen the
# tutorial, with and without ads, and a few from the tutorial on with ads that often fail. Each
# session ends by itself with a line per mode, a report whose ledger matches the stored coins
# and crystals, and a catch map; no error line.
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

field() { sed -n "s/^ *\"$2\": \(-\{0,1\}[0-9]*\),\{0,1\}$/\1/p" "$1" | head -1; }
fail() { echo "$1"; exit 1; }

session() {  # session NAME RUNS ADS SEED [new]: "new" starts on a device that has not seen the tutorial
  local name="$1"
  mkdir -p "$dir/$name"
  [ "${5:-}" = new ] || printf '{"IsTuto": 1}' > "$dir/$name/settings.json"
  "$game" --headless --autoplay "$2" --ads "$3" --seed "$4" --data-dir "$dir/$name" --report "$dir/$name.json" \
    --heatmap "$dir/$name.png" > "$dir/$name.log" 2>&1 || { tail -40 "$dir/$name.log"; fail "session $name failed"; }
  if grep -q "\[error\]" "$dir/$name.log"; then grep "\[error\]" "$dir/$name.log"; fail "errors in session $name"; fi
  grep -q "^autoplay mode 0 (Baby Bird Rescue): [0-9]* runs" "$dir/$name.log" || { cat "$dir/$name.log"; fail "$name: no line for mode 0"; }
  [ -s "$dir/$name.png" ] || fail "$name: no catch map"
  local runs
  runs=$(grep -c '"outcome":' "$dir/$name.json")
  [ "$runs" = "$2" ] || fail "$name: $runs runs in the report, $2 asked for"
  if grep -q '"outcome": "unfinished"' "$dir/$name.json"; then fail "$name: a run has no result"; fi
  if grep -q '"hung": true' "$dir/$name.json"; then fail "$name: a run went past its longest time"; fi
  # The ledger: what the panels and cards showed adds up to what is stored.
  [ "$(field "$dir/$name.json" expectedCoins)" = "$(field "$dir/$name/settings.json" Data_coin_value)" ] ||
    fail "$name: stored coins differ from the ledger"
  [ "$(field "$dir/$name.json" expectedCrystals)" = "$(field "$dir/$name/settings.json" Data_score_value)" ] ||
    fail "$name: stored crystals differ from the ledger"
}

session never 3 never 1
session always 2 always 2
# Ads that fail to load and retry: the win panel's arrow sweeps on while the multiplied claim's ad
# loads, and the claim pays the label under the arrow when the ad pays (the tutorial's win here).
session flaky 3 flaky 9000 new
echo "1 passed, 0 failed"
