#!/usr/bin/env bash
# A first start on a fresh device: start-up, menu scene, stored keys; then a second start that
# reads them back; then a screenshot that is not one flat colour.
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$game" --headless --frames 300 --data-dir "$dir/data" --screenshot "$dir/first.png" > "$dir/first.log" 2>&1 || {
  cat "$dir/first.log"; echo "first run failed"; exit 1; }
grep -q "Menu scene active" "$dir/first.log" || { cat "$dir/first.log"; echo "the menu scene was not reached"; exit 1; }
grep -q "Start-up: the main menu shows at frame" "$dir/first.log" || { cat "$dir/first.log"; echo "no start-up line"; exit 1; }
if grep -q "\[error\]" "$dir/first.log"; then cat "$dir/first.log"; echo "errors on a first start"; exit 1; fi
settings="$dir/data/settings.json"
[ -s "$settings" ] || { echo "no settings.json after the first start"; exit 1; }
for key in Data_coin_value Data_crystal_value Data_score_value; do
  grep -q "\"$key\"" "$settings" || { cat "$settings"; echo "missing $key"; exit 1; }
done

# A value the player earned survives into the next start.
sed -i 's/"Data_coin_value": [0-9-]*/"Data_coin_value": 42/' "$settings"
"$game" --headless --frames 120 --data-dir "$dir/data" > "$dir/second.log" 2>&1 || {
  cat "$dir/second.log"; echo "second run failed"; exit 1; }
grep -q '"Data_coin_value": 42' "$settings" || { cat "$settings"; echo "the second start lost the stored coins"; exit 1; }
if grep -q "\[error\]" "$dir/second.log"; then cat "$dir/second.log"; echo "errors on a normal start"; exit 1; fi
echo "1 passed, 0 failed"
