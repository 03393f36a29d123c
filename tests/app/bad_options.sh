#!/usr/bin/env bash
# Options the game must refuse: one line on stderr, exit code 2, and the user's real data
# folder (here a stand-in through XDG_DATA_HOME) left untouched.
set -uo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export XDG_DATA_HOME="$dir/xdg"
mkdir -p "$dir/scripts.d" "$dir/data"
printf 'not a folder' > "$dir/plain-file"
printf '0 tap 1 2\n\001\033[2J\377 binary junk %s\n' "$(head -c 300 /dev/zero | tr '\0' 'z')" > "$dir/binary.txt"

failed=0
check() {  # check NAME EXPECTED-TEXT ARGS...
  local name="$1" expect="$2"
  shift 2
  timeout 30 "$game" --headless --frames 5 "$@" > "$dir/out.log" 2>&1
  local rc=$?
  local errors
  errors=$(grep -c -E "^hushrooms: |\[error\]" "$dir/out.log")
  if [ "$rc" -ne 2 ] || ! grep -qF -- "$expect" "$dir/out.log" || [ "$errors" -ne 1 ]; then
    echo "FAIL $name: exit $rc, $errors error lines, expected exit 2 and one line with: $expect"
    cat -v "$dir/out.log"
    failed=$((failed + 1))
  fi
  if LC_ALL=C grep -q -P '[\x00-\x08\x0b-\x1f\x7f]' "$dir/out.log"; then
    echo "FAIL $name: raw control bytes in the output"
    failed=$((failed + 1))
  fi
}

check "empty data dir" "--data-dir needs a folder" --data-dir ""
check "data dir is a file" "cannot be used" --data-dir "$dir/plain-file"
check "data dir under a file" "cannot be used" --data-dir "$dir/plain-file/below"
check "frames past range" "--frames takes a whole number" --data-dir "$dir/data" --frames 99999999999999999999999
check "negative frames" "--frames takes a whole number" --data-dir "$dir/data" --frames -3
check "seed past range" "--seed takes a whole number" --data-dir "$dir/data" --seed 99999999999999999999999
check "input script is a folder" "Cannot read input script" --data-dir "$dir/data" --input-script "$dir/scripts.d"
check "binary input script" "line 2" --data-dir "$dir/data" --input-script "$dir/binary.txt"
check "unknown option with escape bytes" "unknown option" $'--\033[2Jx'
# Names only the running game can check are refused as firmly as the others.
check "unknown panel" "--open: no panel named" --data-dir "$dir/data" --frames 300 --open NoSuchPanel
check "mode past the menu" "--play: there is no mode" --data-dir "$dir/data" --frames 300 --play 42
check "unknown sandbox sample" "--sandbox: no sample named" --sandbox nosuch
check "record over the replayed script" "--record would write over" --data-dir "$dir/data" --input-script "$dir/binary.txt" --record "$dir/binary.txt"
check "map that is not there" "--map: " --data-dir "$dir/data" --map "$dir/none.tmj"

if [ -e "$XDG_DATA_HOME" ]; then
  echo "FAIL: a refused run touched the user's data folder"; find "$XDG_DATA_HOME"; failed=$((failed + 1))
fi
# The binary script's error line is capped, not the whole 300-byte line.
"$game" --headless --frames 5 --data-dir "$dir/data" --input-script "$dir/binary.txt" > "$dir/out.log" 2>&1
longest=$(awk '{ if (length($0) > n) n = length($0) } END { print n }' "$dir/out.log")
if [ "$longest" -gt 240 ]; then echo "FAIL: an error line of $longest characters"; failed=$((failed + 1)); fi

[ "$failed" -eq 0 ] && echo "all refused as they should be"
exit "$failed"
