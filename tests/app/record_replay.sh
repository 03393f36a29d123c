#!/usr/bin/env bash
# --record and its replay: a session recorded headless and in a window (SDL's dummy video
# driver: real, uneven frame times) replays through --input-script to the same world hash; a
# recording cut short by a kill replays up to the cut; a crash says where its recording is; a
# recording made by another build still replays, with one line saying it may drift.
set -uo pipefail
game="$1"
scripts="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
ulimit -c 0
export TMPDIR="$dir/tmp"
mkdir -p "$TMPDIR"

hash_of() { sed -n 's/^  "hash": "\([0-9a-f]*\)",\{0,1\}$/\1/p' "$1"; }
fail() { echo "FAIL: $*"; exit 1; }
device() { mkdir -p "$dir/$1"; printf '{"IsTuto": 1}' > "$dir/$1/settings.json"; }
session=(--seed 11 --play 0 --input-script "$scripts/drive.txt")

# Headless.
device a
"$game" --headless --frames 900 --data-dir a "${session[@]}" --record a.rec --state-out a.json > a.log 2>&1 ||
  { cat a.log; fail "the recorded run failed"; }
head -1 a.rec | grep -qx "# hushrooms recording" || fail "a recording without its first line"
grep -q '^# stored {"IsTuto":1}$' a.rec || { head a.rec; fail "the header does not hold the stored values"; }
for event in "down" "move" "up" "keydown right" "keyup up" "keydown space" "padaxis leftx 0.800000012 0" "paddown a 0" "end"; do
  grep -q "^[0-9]* $event" a.rec || fail "the recording has no \"$event\" line"
done
"$game" --headless --input-script a.rec --state-out a2.json > a2.log 2>&1 || { cat a2.log; fail "the replay failed"; }
[ -n "$(hash_of a.json)" ] && [ "$(hash_of a.json)" = "$(hash_of a2.json)" ] ||
  { diff a.json a2.json | head -30; fail "the replay of a headless recording reached another world"; }
[ -z "$(ls -A "$TMPDIR")" ] || fail "the replay left its data folder behind: $(ls "$TMPDIR")"
cmp -s a/settings.json <(printf '{"IsTuto": 1}') && fail "the recorded run stored nothing (the test shows nothing)"

# A window, whose frames last as long as the machine takes.
device w
SDL_VIDEODRIVER=dummy timeout 120 "$game" --frames 900 --fps 0 --data-dir w "${session[@]}" --record w.rec \
  --state-out w.json > w.log 2>&1 || { cat w.log; fail "the recorded window run failed"; }
[ "$(grep -c ' dt ' w.rec)" -eq 900 ] || fail "a window recording without every frame's length"
"$game" --headless --input-script w.rec --state-out w2.json > w2.log 2>&1 || { cat w2.log; fail "the window replay failed"; }
[ "$(hash_of w.json)" = "$(hash_of w2.json)" ] || { diff w.json w2.json | head -30; fail "the replay of a window recording reached another world"; }

# Cut short by kill -9 (past the drive's last event): the recording replays up to its last whole
# frame, which is the world the same session reaches in that many frames.
device k
"$game" --headless --frames 2000000 --data-dir k "${session[@]}" --record k.rec > k.log 2>&1 &
pid=$!
frames_in() { local n; n=$(grep -c ' dt ' "$1" 2>/dev/null); echo "${n:-0}"; }
# Waits on the recording itself, however slow the machine (a sanitizer build under load).
for _ in $(seq 3000); do [ "$(frames_in k.rec)" -gt 700 ] && break; sleep 0.1; done
kill -9 "$pid"; wait "$pid" 2>/dev/null
grep -q " end$" k.rec && fail "the killed run wrote its end line"
last=$(grep ' dt ' k.rec | tail -1 | cut -d' ' -f1)
[ "$last" -gt 700 ] || fail "the killed run recorded only $last frames"
"$game" --headless --input-script k.rec --state-out k2.json > k2.log 2>&1 || { cat k2.log; fail "a cut recording does not replay"; }
device k3
"$game" --headless --frames $((last + 1)) --data-dir k3 "${session[@]}" --state-out k3.json > k3.log 2>&1 || fail "the direct run failed"
[ "$(hash_of k2.json)" = "$(hash_of k3.json)" ] || { diff k2.json k3.json | head -30; fail "a cut recording did not replay up to its cut"; }

# A crash names the recording it leaves.
device c
"$game" --headless --frames 2000000 --data-dir c "${session[@]}" --record c.rec > c.log 2>&1 &
pid=$!
for _ in $(seq 3000); do [ "$(frames_in c.rec)" -gt 300 ] && break; sleep 0.1; done
kill -SEGV "$pid"; wait "$pid" 2>/dev/null
grep -q "the game crashed; the recording \"c.rec\" holds the session up to its last whole frame" c.log ||
  { cat c.log; fail "the crash did not say where its recording is"; }

# Another build: one line, and the replay goes on.
sed '2s/^# build .*/# build 0.0.1+another/' a.rec > other.rec
"$game" --headless --input-script other.rec --state-out o.json > o.log 2>&1 || { cat o.log; fail "a recording of another build does not replay"; }
[ "$(grep -c 'may drift' o.log)" -eq 1 ] || { cat o.log; fail "no one line saying another build's recording may drift"; }
[ "$(hash_of o.json)" = "$(hash_of a.json)" ] || fail "the other build's recording reached another world here"
echo "1 passed, 0 failed"
