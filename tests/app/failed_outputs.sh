#!/usr/bin/env bash
# A run that cannot do what it was asked never ends as a success: outputs that cannot be
# written (a full disk: /dev/full) exit non-zero with a line naming the file, and a game that
# cannot start (a damaged catalogue) ends a headless run and the bot there, non-zero, instead of
# waiting on its "cannot start" screen.
set -uo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
expect() {  # expect NAME CODE TEXT ARGS...
  local name="$1" code="$2" text="$3"
  shift 3
  timeout 60 "$game" --headless "$@" > "$dir/out.log" 2>&1
  local rc=$?
  if [ "$rc" -ne "$code" ] || ! grep -qF -- "$text" "$dir/out.log"; then
    echo "FAIL $name: exit $rc (expected $code), wanted a line with: $text"; tail -5 "$dir/out.log"; failed=$((failed + 1))
  fi
}
mkdir -p "$dir/data"
expect "screenshot on a full disk" 1 "Cannot write /dev/full" --data-dir "$dir/data" --frames 5 --screenshot /dev/full
expect "snapshot on a full disk" 1 "--state-out: cannot write /dev/full" --data-dir "$dir/data" --frames 5 --state-out /dev/full
expect "report on a full disk" 1 "cannot write the report /dev/full" --data-dir "$dir/data" --autoplay 1 --frames 60 --report /dev/full
expect "heat map on a full disk" 1 "Cannot write /dev/full" --data-dir "$dir/data" --autoplay 1 --heatmap /dev/full

mkdir -p "$dir/assets/data"
printf '{"modes": [' > "$dir/assets/data/modes.json"
export HUSH_ASSETS_DIR="$dir/assets"
expect "cannot start, headless" 1 "cannot start without" --data-dir "$dir/data" --frames 100000
expect "cannot start, the bot" 1 "cannot start without" --data-dir "$dir/data" --autoplay 3
[ "$failed" -eq 0 ] && echo "1 passed, 0 failed"
exit "$failed"
