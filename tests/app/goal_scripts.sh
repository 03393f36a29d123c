#!/usr/bin/env bash
# A level of each goal won through the player's own inputs, replayed from the scripts in
# tests/scripts/goals: the birds and the captains carried to the start point, the missions done
# through their task panels. Each script's header names its mode, seed and the frame of its win;
# the run goes on a few seconds past that frame, and its snapshot must show the win.
set -euo pipefail
game="$1"
scripts="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
margin=300  # frames past the planned win: the win routine, the win panel, a slower machine's frames

fail() { echo "$1"; for f in "${@:2}"; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done; exit 1; }
# The snapshot is written two spaces deep, one field a line, so plain tools read it.
top() { sed -n "s/^  \"$2\": \(.*\),\{0,1\}$/\1/p" "$1" | sed 's/,$//; s/^"//; s/"$//'; }
header() { sed -n "s/^# --play \([0-9]*\) --seed \([0-9]*\) --frames \([0-9]*\)$/\1 \2 \3/p" "$1"; }
# What a device needs stored for every mode to start: the tutorial seen, the paid modes open.
settings='{"IsTuto": 1, "ModeMissionimpossible": 1, "ModeBloodHunt": 1, "ModeRoomEscape": 1}'

names=()
declare -A mode_of
for script in "$scripts"/win_*.txt; do
  name=$(basename "$script" .txt)
  read -r mode seed frames <<< "$(header "$script")"
  [ -n "${frames:-}" ] || fail "$script has no '# --play N --seed S --frames F' line"
  mkdir -p "$dir/$name"
  printf '%s' "$settings" > "$dir/$name/settings.json"
  (
    start=$(date +%s%N) rc=0
    "$game" --headless --frames $((frames + margin)) --seed "$seed" --play "$mode" --data-dir "$dir/$name" \
      --input-script "$script" --state-out "$dir/$name.json" > "$dir/$name.log" 2>&1 || rc=$?
    echo $rc > "$dir/$name.rc"
    echo $((($(date +%s%N) - start) / 1000000)) > "$dir/$name.ms"
  ) &
  names+=("$name")
  mode_of[$name]=$mode
done
wait
[ ${#names[@]} -ge 3 ] || fail "expected a script per goal in $scripts"

# A script replays one world: when the game's behaviour changes on purpose (a level, an actor, the
# level parameters), the planner writes it anew for the new world.
replan() {
  echo "If the game changed on purpose, write the script anew:" \
    "tests/scripts/goals/plan_win.py build/default/app/hushrooms build/default/tools/levelcheck/hush_levelcheck" \
    "--all (or --mode ${mode_of[$1]} --out tests/scripts/goals/$1.txt)"
}
declare -A goal_of=([win_birds]=BabyBird [win_captains]=CaptainWoggle [win_missions]=Missioin)
for name in "${names[@]}"; do
  j="$dir/$name.json"; l="$dir/$name.log"
  [ "$(cat "$dir/$name.rc")" = 0 ] || fail "run $name failed" "$l"
  if grep -q "\[error\]" "$l"; then fail "errors in run $name" "$l"; fi
  [ "$(top "$j" goal)" = "${goal_of[$name]}" ] || fail "$name played goal $(top "$j" goal)" "$j"
  done_=$(top "$j" goalDone); total=$(top "$j" goalTotal)
  [ -n "$total" ] && [ "$total" != null ] && [ "$done_" = "$total" ] ||
    fail "$name: $done_ of $total goal steps. $(replan "$name")" "$j" "$l"
  grep -q '^    "isWin": true' "$j" && grep -q '^    "isDead": false' "$j" ||
    fail "$name: the player did not win. $(replan "$name")" "$j" "$l"
  grep -q '"PanelWinUI"\|"UIWin"' "$j" || fail "$name: no win panel" "$j"
  # Won in the time the level gives, with some to spare: the count-down stops at the win.
  left=$(top "$j" timer)
  awk -v t="$left" 'BEGIN { exit !(t >= 5) }' || fail "$name: won with $left s of the count-down left. $(replan "$name")" "$j"
  echo "$name: won $(top "$j" level) with $(printf '%.1f' "$left") s left, in $(cat "$dir/$name.ms") ms"
done
echo "${#names[@]} passed, 0 failed"
