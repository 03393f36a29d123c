#!/usr/bin/env python3
"""Where the bot's runs were caught, room by room: reads the reports that --autoplay N --report
FILE writes and the layouts' maps, and prints for every layout played its catches, and for each
passage (a hall, a corridor, the stairs) the share of the floor it covers, the share of the
catches it took and the ratio of the two. A passage well over 2 is where chases end because
there is no other road.

Run: python3 assets/levels/catch_shares.py REPORT.json...
"""
import json
import os
import sys
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
T = 64
UNITS_PER_TILE = 0.5
PASSAGES = ("hall", "corridor", "landing", "stair", "tunnel", "aisle", "passage")


def rooms_of(layout):
    m = json.load(open(os.path.join(HERE, layout + ".tmj")))
    layer = next(l for l in m["layers"] if l["name"] == "rooms")
    rooms = [(o["name"], o["x"] // T, o["y"] // T, o["width"] // T, o["height"] // T) for o in layer["objects"]]
    return m["height"], rooms


def is_passage(name):
    # Passages are named for what they are: the Hall, the Backhall, Landing1, the Stairwell.
    return any(word in name.lower() for word in PASSAGES)


def room_at(rooms, tx, ty):
    best, best_d = None, None
    for (name, x, y, w, h) in rooms:
        dx = max(x - tx, 0, tx - (x + w - 1))
        dy = max(y - ty, 0, ty - (y + h - 1))
        d = dx + dy
        if best_d is None or d < best_d:
            best, best_d = name, d
    return best


def main(paths):
    catches = defaultdict(list)
    for path in paths:
        for run in json.load(open(path))["runs"]:
            if run.get("tutorial") or not run.get("layout"):
                continue
            catches[run["layout"]].extend(run["catches"])
    worst = 0.0
    for layout in sorted(catches):
        height, rooms = rooms_of(layout)
        area = {name: w * h for (name, x, y, w, h) in rooms}
        total_area = sum(area.values())
        per_room = defaultdict(int)
        for c in catches[layout]:
            tx = int(c["x"] / UNITS_PER_TILE)
            ty = height - 1 - int(c["y"] / UNITS_PER_TILE)
            per_room[room_at(rooms, tx, ty)] += 1
        n = len(catches[layout])
        top = sorted(per_room.items(), key=lambda kv: -kv[1])[:3]
        print(f"{layout}: {n} catches; most in " + ", ".join(f"{r} {k}" for r, k in top))
        for name in area:
            if not is_passage(name):
                continue
            floor = area[name] / total_area
            share = per_room[name] / n if n else 0.0
            ratio = share / floor if floor else 0.0
            worst = max(worst, ratio)
            print(f"  passage {name}: {100 * floor:.1f} % of the floor, {per_room[name]} catches = {100 * share:.1f} %,"
                  f" {ratio:.2f} times its share")
    print(f"worst passage: {worst:.2f} times its share of the floor")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
