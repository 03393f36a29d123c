#!/usr/bin/env bash
# Scripted headless runs of the user interface, played by the input scripts in
# tests/scripts/ui: the settings panel switches the music off from the main menu and changes the
# language, a locked mode is bought with stored diamonds and its level starts, and every mission
# task panel finishes by its own gesture.
set -euo pipefail
game="$1"
scripts="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
passed=0

fail() { echo "$1"; [ -f "$2" ] && cat "$2"; exit 1; }
no_errors() { if grep -q "\[error\]" "$1"; then fail "errors in the run" "$1"; fi; }

# Settings from the menu: music off, stored.
"$game" --headless --frames 400 --data-dir "$dir/music" --input-script "$scripts/settings_music_off.txt" \
  > "$dir/music.log" 2>&1 || fail "settings run failed" "$dir/music.log"
no_errors "$dir/music.log"
grep -q "Open Panel PanelSetting" "$dir/music.log" || fail "the settings panel did not open" "$dir/music.log"
grep -q '"IsMusic": 0' "$dir/music/settings.json" || fail "IsMusic is not stored as 0" "$dir/music/settings.json"
passed=$((passed + 1))

# Settings from the menu: the language button twice, stored and in use at once.
"$game" --headless --frames 420 --data-dir "$dir/language" --input-script "$scripts/settings_language.txt" \
  --state-out "$dir/language.json" > "$dir/language.log" 2>&1 || fail "language run failed" "$dir/language.log"
no_errors "$dir/language.log"
grep -q '"Language": "pt-BR"' "$dir/language/settings.json" || fail "Language is not stored as pt-BR" "$dir/language/settings.json"
grep -q '"language": "pt-BR"' "$dir/language.json" || fail "the game does not speak pt-BR" "$dir/language.json"
passed=$((passed + 1))

# Buying a locked mode with enough diamonds starts it.
mkdir -p "$dir/buy"
printf '{\n "Data_score_value": 10,\n "IsTuto": 1\n}\n' > "$dir/buy/settings.json"
"$game" --headless --frames 560 --data-dir "$dir/buy" --input-script "$scripts/buy_locked_mode.txt" \
  > "$dir/buy.log" 2>&1 || fail "buying run failed" "$dir/buy.log"
no_errors "$dir/buy.log"
grep -q "Gameplay scene active" "$dir/buy.log" || fail "the bought mode did not start" "$dir/buy.log"
grep -q '"ModeBloodHunt": 1' "$dir/buy/settings.json" || fail "the mode is not stored unlocked" "$dir/buy/settings.json"
grep -q '"Data_score_value": 0' "$dir/buy/settings.json" || fail "the price was not spent" "$dir/buy/settings.json"
passed=$((passed + 1))

# Every task panel by its gesture.
for task in 0:power:PanelTaskPower 1:leak:PanelTaskLeak 2:plug:PanelTaskPlug 3:lever:PanelTaskLever \
            4:shelf:PanelTaskShelf 5:battery:PanelTaskBattery; do
  IFS=: read -r id script panel <<< "$task"
  log="$dir/task_$script.log"
  "$game" --headless --frames 420 --data-dir "$dir/task_$script" --open "task:$id" \
    --input-script "$scripts/task_$script.txt" > "$log" 2>&1 || fail "task $script run failed" "$log"
  no_errors "$log"
  [ "$(grep -c "Task complete $panel" "$log")" = 1 ] || fail "$panel did not finish exactly once" "$log"
  passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
