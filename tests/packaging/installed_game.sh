#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed game from elsewhere: it must
# start, reach the menu, draw a frame and report no missing file, and the install must hold the
# desktop entry and the icons where desktops look for them.
set -euo pipefail
build="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
prefix="$dir/prefix"

cmake --install "$build" --prefix "$prefix" > "$dir/install.log" 2>&1 || { cat "$dir/install.log"; echo "install failed"; exit 1; }
game="$prefix/bin/hushrooms"
[ -x "$game" ] || { echo "no bin/hushrooms in the install"; exit 1; }
for f in share/applications/hushrooms.desktop share/icons/hicolor/48x48/apps/hushrooms.png \
         share/icons/hicolor/256x256/apps/hushrooms.png share/icons/hicolor/scalable/apps/hushrooms.svg \
         share/hushrooms/data/modes.json share/hushrooms/icons/hushrooms-128.png; do
  [ -s "$prefix/$f" ] || { echo "missing $f in the install"; exit 1; }
done
# Sources and generators of the art stay out of the install.
if find "$prefix/share/hushrooms" \( -name '*.py' -o -name '*.svg' \) | grep -q .; then
  find "$prefix/share/hushrooms" \( -name '*.py' -o -name '*.svg' \); echo "art sources installed"; exit 1
fi

mkdir -p "$dir/elsewhere"
cd "$dir/elsewhere"
run() {
  local name="$1"; shift
  "$game" --headless --data-dir "$dir/data" "$@" > "$dir/$name.log" 2>&1 || { cat "$dir/$name.log"; echo "$name: the installed game failed"; exit 1; }
  if grep -E "\[error\]|missing file|cannot read|placeholder" "$dir/$name.log"; then echo "$name: the installed game missed assets"; exit 1; fi
}
run menu --frames 240 --screenshot "$dir/menu.png"
grep -q "Menu scene active" "$dir/menu.log" || { cat "$dir/menu.log"; echo "the installed game did not reach the menu"; exit 1; }
[ -s "$dir/menu.png" ] || { echo "no screenshot from the installed game"; exit 1; }
# Once levels can be started from the command line, a level too (maps, tiles, characters).
if "$game" --help | grep -q -- "--play"; then
  run level --play 0 --frames 240
fi
echo "1 passed, 0 failed"
