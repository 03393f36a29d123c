#!/usr/bin/env bash
# The game by keyboard, as a desktop player without a mouse would use it (scripts in
# tests/scripts/desktop): a level started from the main menu by arrows and Return, whose keys
# then steer rather than press buttons; and Back on the main menu asking whether to leave.
set -euo pipefail
game="$1"
scripts="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$1"; [ -f "$2" ] && cat "$2"; exit 1; }
no_errors() { if grep -q "\[error\]" "$1"; then fail "errors in the run" "$1"; fi; }
# A top-level field of a state snapshot, as written.
top() { sed -n "s/^  \"$2\": \(.*\),\{0,1\}$/\1/p" "$1" | sed 's/,$//'; }
# A field of the snapshot's player.
player() { sed -n '/^  "player": {/,/^  }/p' "$1" | sed -n "s/^    \"$2\": \(.*\),\{0,1\}$/\1/p" | sed 's/,$//'; }

mkdir -p "$dir/play"
printf '{\n "IsTuto": 1\n}\n' > "$dir/play/settings.json"
"$game" --headless --frames 720 --data-dir "$dir/play" --input-script "$scripts/play_by_keys.txt" \
  --state-out "$dir/play.json" > "$dir/play.log" 2>&1 || fail "keyboard play run failed" "$dir/play.log"
no_errors "$dir/play.log"
grep -q "Gameplay scene active" "$dir/play.log" || fail "Return on the chosen mode did not start its level" "$dir/play.log"
# Views of the level may show; no popup panel may have opened.
if sed -n '/^  "panels": \[/,/^  \]/p' "$dir/play.json" | grep -q '"Panel'; then fail "a key in the level pressed a button" "$dir/play.json"; fi
[ "$(player "$dir/play.json" isMove)" = "true" ] || fail "the arrows did not steer" "$dir/play.json"

"$game" --headless --frames 3000 --data-dir "$dir/leave" --input-script "$scripts/leave_asked.txt" \
  --state-out "$dir/leave.json" > "$dir/leave.log" 2>&1 || fail "leaving run failed" "$dir/leave.log"
no_errors "$dir/leave.log"
[ "$(grep -c "Open Panel PanelQuit" "$dir/leave.log")" = 2 ] || fail "Back did not ask twice (once stayed)" "$dir/leave.log"
grep -q "Leave Game" "$dir/leave.log" || fail "Leave was not pressed" "$dir/leave.log"
[ "$(top "$dir/leave.json" frame)" -lt 600 ] || fail "the game did not end when left" "$dir/leave.json"
echo "2 passed, 0 failed"
