#!/usr/bin/env python3
"""Writes the tutorial's map (assets/levels/tutorial.tmj): a small house a first-time player can
read at a glance, walked from west to east and back. The bedroom holds the start point and ends in
a shut door, the first thing to open with the use button; behind it the hall has a cupboard right
by that door, and a monster sleeps in the shed south of the hall, so when it wakes the cupboard is
a few steps away and the monster a dozen. The bird waits in the middle of the garden east of the
hall, through an open doorway, and goes back home the same way.

Nothing stands on the way between the doors: the bedroom and the hall are furnished along their
walls only, away from the middle row that runs from the start point through both doorways.

The tutorial finds its places by room name: the bird in the middle of "Garden", the monster in
the middle of "Shed" (game/gameplay/TutorialSceneManager.h). Run: python3 assets/levels/make_tutorial.py (with --out DIR, into DIR instead)
"""
import sys

import levelgen
from levelgen import Level


def tutorial():
    L = Level("tutorial", 44, 26, seed=5)
    L.room("Bedroom", 2, 2, 12, 12, "bedroom")
    L.room("Hall", 15, 2, 12, 12, "hall")
    L.room("Garden", 28, 2, 14, 12, "garden")
    L.room("Shed", 15, 15, 12, 9, "storage")
    L.connect("Bedroom", "Hall", 0.5, True, open_=False)
    L.connect("Hall", "Garden", 0.5, True, open_=True)
    L.connect("Hall", "Shed", 0.5, True, open_=True)
    L.start_in("Bedroom", "C")
    # The shed's task point is never offered (the tutorial has no missions), but every map has one;
    # it stands in a corner, clear of the monster's bed in the middle.
    L.mission("Shed", 0, "SW")
    # Every room has a hiding place; the hall's stands against the north wall by the door from the
    # bedroom.
    L.hide("Hall", "Cabinet", "N.1")
    L.hide("Garden", "Cabinet", "N.85")
    L.hide("Bedroom", "Cabinet", "W.2")
    L.hide("Shed", "Cabinet", "N.85")
    # Along the walls only (the kit's own list for these rooms puts a chair and a table on the way).
    for room, items in (("Bedroom", [("bed_double", "N.3"), ("side_table", "N.7"), ("wardrobe", "S.75"),
                                     ("rug_blue", "C"), ("plant", "NW"), ("dresser", "S.25"), ("lamp", "SW")]),
                        ("Hall", [("plant", "SE"), ("bench", "N.7"), ("clock", "S.15"), ("plant", "NE")])):
        for item, anchor in items:
            L._put(L.rooms[room], item, anchor)
    L.furnish("Garden")
    L.furnish("Shed")
    L.hang_moving()
    L.write()


if __name__ == "__main__":
    levelgen.output_to(sys.argv)
    tutorial()
