#!/usr/bin/env bash
# A window asked for on a machine without a display: one line, ours, saying what to do, and
# nothing from the display or sound libraries before it (sound must not even be opened).
set -euo pipefail
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER XDG_RUNTIME_DIR= \
  "$game" --data-dir "$dir/data" --frames 5 > "$dir/out.log" 2>&1
rc=$?
set -e
[ "$rc" -eq 1 ] || { cat "$dir/out.log"; echo "exit code $rc, expected 1"; exit 1; }
lines=$(wc -l < "$dir/out.log")
[ "$lines" -eq 1 ] || { cat "$dir/out.log"; echo "$lines lines, expected exactly one"; exit 1; }
grep -q "no display available" "$dir/out.log" && grep -q "desktop session" "$dir/out.log" && grep -q -- "--headless" "$dir/out.log" || {
  cat "$dir/out.log"; echo "the line does not say what to do"; exit 1; }
echo "1 passed, 0 failed"
