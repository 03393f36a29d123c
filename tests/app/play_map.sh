#!/usr/bin/env bash
# --map: a shipped map played from its file is the same level as --play of that layout (the
# whole snapshot alike); a map of the designer's own, under a name the game does not ship,
# plays as the mode's level; a map that breaks a rule prints its checker lines and exits 2.
set -uo pipefail
game="$1"
maps="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
top() { sed -n "s/^  \"$2\": \(.*\),\{0,1\}$/\1/p" "$1" | sed 's/,$//; s/^"//; s/"$//'; }
run() {  # run NAME ARGS...: a device that has seen the tutorial
  local name="$1"
  shift
  mkdir -p "$dir/$name"
  printf '{"IsTuto": 1}' > "$dir/$name/settings.json"
  "$game" --headless --frames 500 --data-dir "$dir/$name" --state-out "$dir/$name.json" "$@" > "$dir/$name.log" 2>&1 ||
    { cat "$dir/$name.log"; fail "run $name failed"; }
  ! grep -q "\[error\]" "$dir/$name.log" || { cat "$dir/$name.log"; fail "errors in run $name"; }
}
# Seed 2 plays birds_cottage of the first mode's layouts.
run played --seed 2 --play 0
[ "$(top "$dir/played.json" level)" = Level/birds_cottage ] || fail "seed 2 no longer plays birds_cottage: pick another seed"
run mapped --seed 2 --play 0 --map "$maps/birds_cottage.tmj"
diff <(grep -v LastOpenGame "$dir/played.json") <(grep -v LastOpenGame "$dir/mapped.json") > "$dir/diff.txt" ||
  { head -30 "$dir/diff.txt"; fail "--map of a shipped map is not the level --play builds"; }

mkdir -p "$dir/mine"
cp "$maps"/*.tsj "$dir/mine/"
cp "$maps/captains_hotel.tmj" "$dir/mine/my_house.tmj"
run mine --seed 3 --play 0 --map "$dir/mine/my_house.tmj"
[ "$(top "$dir/mine.json" scene)" = 2 ] && [ "$(top "$dir/mine.json" level)" = Level/my_house ] ||
  fail "a map of the designer's own did not play as the level"
[ "$(top "$dir/mine.json" goal)" = BabyBird ] || fail "the map did not keep the mode's goal"

python3 - "$maps/birds_cottage.tmj" "$dir/mine/broken.tmj" <<'PY'
import json, sys
m = json.load(open(sys.argv[1]))
props = next(l for l in m["layers"] if l["name"] == "props")
props["objects"][0]["properties"] = [{"name": "opne", "type": "bool", "value": True}]
props["objects"][1]["properties"] = [{"name": "speed", "type": "int", "value": 3}]
json.dump(m, open(sys.argv[2], "w"))
PY
"$game" --headless --frames 50 --data-dir "$dir/mine" --map "$dir/mine/broken.tmj" > "$dir/broken.log" 2>&1
rc=$?
[ "$rc" -eq 2 ] || { cat "$dir/broken.log"; fail "a broken map exited $rc, not 2"; }
[ "$(grep -c '^hushrooms: --map: broken.tmj: layer "props" object [0-9]* ("Door"): field "' "$dir/broken.log")" -eq 2 ] ||
  { cat "$dir/broken.log"; fail "not one line for each of the broken map's two faults"; }
echo "1 passed, 0 failed"
