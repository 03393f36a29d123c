#!/usr/bin/env bash
# levelcheck --watch: the map is checked and drawn at once, and checked again when it is saved;
# the second check shows the fault the save brought in.
set -uo pipefail
check="$1"
maps="$2"
dir=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; cat "$dir/watch.log"; exit 1; }
cp "$maps"/*.tsj "$maps/birds_cottage.tmj" "$dir/"
"$check" --watch "$dir/birds_cottage.tmj" --watch-limit 2 --width 200 > "$dir/watch.log" 2>&1 &
pid=$!
for _ in $(seq 3000); do grep -q "^drew " "$dir/watch.log" && break; sleep 0.1; done
grep -q "^ok birds_cottage.tmj" "$dir/watch.log" || fail "the first check did not pass"
[ -s "$dir/birds_cottage.png" ] || fail "no picture beside the map"
# A save a moment later (file times may be coarse): a door gains a field doors do not have.
sleep 1.1
python3 - "$dir/birds_cottage.tmj" <<'PY'
import json, os, sys
m = json.load(open(sys.argv[1]))
next(l for l in m["layers"] if l["name"] == "props")["objects"][0]["properties"] = [{"name": "colour", "type": "string", "value": "red"}]
# Saved as an editor saves: written beside, then put in place.
json.dump(m, open(sys.argv[1] + ".new", "w"))
os.replace(sys.argv[1] + ".new", sys.argv[1])
PY
for _ in $(seq 3000); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the save was not checked again"
grep -q 'field "colour" is not one a Door has' "$dir/watch.log" || fail "the second check did not show the new fault"
echo "1 passed, 0 failed"
