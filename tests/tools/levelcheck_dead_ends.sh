#!/usr/bin/env bash
# Dead-end rooms in the level checker: the tutorial's house has two holding a goal (the bedroom
# with the start, the shed with its task point) and one without (the garden). By default the
# goal rooms fail the map and the garden is only warned about; --strict refuses all three;
# --lenient only warns. A mode layout, whose rooms all have two ways out, passes --strict. A map
# refused for its dead ends is still drawn.
set -uo pipefail
check="$1"
maps="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
fail() { echo "FAIL: $*"; cat "$dir/out"; failed=1; }
expect() {  # expect RC FLAG PATTERN...: the exit code, then the lines that must be there
  local rc="$1" flag="$2"
  shift 2
  "$check" $flag "$maps/tutorial.tmj" > "$dir/out" 2>&1
  local got=$?
  [ "$got" = "$rc" ] || fail "${flag:-default}: exit $got, expected $rc"
  for line in "$@"; do grep -qxF -- "$line" "$dir/out" || fail "${flag:-default}: no line: $line"; done
}
bedroom='tutorial.tmj: room "Bedroom" (layer "rooms" object 27 ("Room")) at tiles 2 to 13 across, 2 to 13 down: expected at least 2 ways out for a room holding StartPoint "StartPoint", SpawnArea "Characters", got 1'
shed='tutorial.tmj: room "Shed" (layer "rooms" object 30 ("Room")) at tiles 15 to 26 across, 15 to 23 down: expected at least 2 ways out for a room holding MissionPoint "Mission1", got 1'
garden='tutorial.tmj: room "Garden" (layer "rooms" object 29 ("Room")) at tiles 28 to 41 across, 2 to 13 down: expected at least 2 ways out for a room, got 1'
expect 1 "" "$bedroom" "$shed" "warning: $garden"
expect 1 --strict "$bedroom" "$shed" "$garden"
expect 0 --lenient "warning: $bedroom" "warning: $shed" "warning: $garden"
grep -q '^ok tutorial.tmj' "$dir/out" || fail "--lenient: the map was not passed"
"$check" --strict "$maps/birds_cottage.tmj" > "$dir/out" 2>&1 || fail "a mode layout with loops fails --strict"
# Refused only for its dead ends, the map is still drawn, with the marks that show where.
"$check" --picture "$dir/tutorial.png" --width 200 "$maps/tutorial.tmj" > "$dir/out" 2>&1
[ -s "$dir/tutorial.png" ] || fail "a map refused for its dead ends was not drawn"
[ "$failed" = 0 ] && echo "5 passed, 0 failed"
exit "$failed"
