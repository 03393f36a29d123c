#!/usr/bin/env bash
# Options reach what they steer: --offline the start-up's connection check and the ad network,
# --seed the ad network's flaky fill (its failed loads and their retries, which the game's own
# random source does not touch), --ads the fill. Given a library that makes the machine seem to
# have a network, the runs are preloaded with it, so it is --offline that takes the game off it.
set -euo pipefail
game="$1"
if [ -n "${2:-}" ]; then
  export LD_PRELOAD="$2"
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

run() {  # run NAME ARGS...: a fresh device, the menu for a while
  local name="$1"
  shift
  "$game" --headless --frames 900 --data-dir "$dir/$name" --state-out "$dir/$name.json" "$@" > "$dir/$name.log" 2>&1 ||
    { cat "$dir/$name.log"; echo "run $name failed"; exit 1; }
  if grep -q "\[error\]" "$dir/$name.log"; then cat "$dir/$name.log"; echo "errors in run $name"; exit 1; fi
}
checking() { grep -q '"PanelCheckConnectionUI"' "$dir/$1.json"; }
failed_loads() { grep '^\[info\] Ads .* failed' "$dir/$1.log" || true; }

run online --ads always
run offline --ads always --offline
! checking online || { echo "online: the connection check showed"; exit 1; }
checking offline || { cat "$dir/offline.json"; echo "--offline: no connection check"; exit 1; }
# Offline the start-up waits at its connection gate; online it goes on to the menu.
scene() { sed -n 's/^  "scene": \([0-9]*\),\{0,1\}$/\1/p' "$dir/$1.json"; }
[ "$(scene online)" = 1 ] || { echo "online: the menu did not show"; exit 1; }
[ "$(scene offline)" = 0 ] || { echo "--offline: the start-up went past its connection gate"; exit 1; }
[ -z "$(failed_loads online)" ] || { failed_loads online; echo "--ads always: loads failed"; exit 1; }
[ -n "$(failed_loads offline)" ] || { cat "$dir/offline.log"; echo "--offline: the ad network still filled"; exit 1; }
run never --ads never
[ -n "$(failed_loads never)" ] || { echo "--ads never: the ad network filled"; exit 1; }

# Flaky fills: the same seed gives the same failures at the same moments, other seeds others.
for seed in 1 2 3 4; do run "flaky$seed" --ads flaky --seed "$seed"; done
run flaky1again --ads flaky --seed 1
[ "$(failed_loads flaky1)" = "$(failed_loads flaky1again)" ] || {
  diff <(failed_loads flaky1) <(failed_loads flaky1again) || true; echo "the same seed gave other fills"; exit 1; }
distinct=$(for seed in 1 2 3 4; do failed_loads "flaky$seed" | md5sum; done | sort -u | wc -l)
[ "$distinct" -ge 2 ] || { failed_loads flaky1; echo "--seed does not reach the ad network: four seeds, one fill"; exit 1; }
echo "1 passed, 0 failed"
