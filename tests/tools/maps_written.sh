#!/usr/bin/env bash
# The shipped level maps, the built-in map and the level reader's fuzz seed are what the level
# scripts write: a map edited by hand, or a script changed without writing the maps again, shows
# here instead of being lost at the next run of the script.
set -euo pipefail
repo="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
python3 -B "$repo/assets/levels/make_levels.py" --out "$dir"
python3 -B "$repo/assets/levels/make_tutorial.py" --out "$dir"
differ=0
for made in "$dir"/*; do
  name=$(basename "$made")
  case "$name" in
    FallbackLevelMap.cpp) shipped="$repo/game/gameplay/FallbackLevelMap.cpp" ;;
    level.tmj) shipped="$repo/tests/fuzz/seeds/level.tmj" ;;
    *) shipped="$repo/assets/levels/$name" ;;
  esac
  if ! cmp -s "$made" "$shipped"; then
    echo "${shipped#"$repo/"} is not what the level scripts write (run assets/levels/make_levels.py and make_tutorial.py)"
    differ=$((differ + 1))
  fi
done
shipped_maps=$(ls "$repo"/assets/levels/*.tmj | wc -l)
made_maps=$(ls "$dir"/*.tmj | grep -vc "/level.tmj$" || true)
[ "$shipped_maps" = "$made_maps" ] || { echo "$shipped_maps maps ship, the scripts write $made_maps"; differ=$((differ + 1)); }
[ $differ = 0 ] || exit 1
echo "$made_maps maps, the built-in map and the fuzz seed are what the scripts write"
