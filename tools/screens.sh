#!/usr/bin/env bash
# The screenshots of the main screens in docs/screens/, at 16:9 and at 4:3:
# the screens tour (examples/screens_tour.txt) and the shooting range's tour
# (examples/range_tour.txt) run by the built game at each size, each run on
# a fresh store of its own. Run it again after a change to a screen; the
# pictures are never made by hand.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/app/armsim"
if [ ! -x "$game" ]; then
  echo "Build the game first: make build" >&2
  exit 1
fi

for size in "16x9 1920 1080" "4x3 1440 1080"; do
  read -r name width height <<<"$size"
  out="$root/docs/screens/$name"
  mkdir -p "$out"
  for tour in screens_tour range_tour; do
    work="$(mktemp -d)"
    { echo "screen $width $height"; cat "$root/examples/$tour.txt"; } >"$work/tour.txt"
    (cd "$out" && "$game" --script "$work/tour.txt" --data-dir "$work/data" >/dev/null)
    rm -rf "$work"
  done
  echo "docs/screens/$name: $(cd "$out" && ls ./*.png | wc -l) screenshots"
done
