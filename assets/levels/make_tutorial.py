#!/usr/bin/env python3
"""Writes the tutorial's map (assets/levels/tutorial.tmj): a small house a first-time player can
read at a glance. The bedroom holds the start point, the bird waits in the middle of the garden,
and a monster sleeps in the shed south of the garden until the bird is taken, so it wakes behind
the player, who runs home away from it. Every door stands open: the tutorial teaches walking,
carrying and hiding, not doors.

The tutorial finds its places by room name: the bird in the middle of "Garden", the monster in
the middle of "Shed" (game/gameplay/TutorialSceneManager.h). Run: python3 assets/levels/make_tutorial.py
"""
from levelgen import Level


def tutorial():
    L = Level("tutorial", 44, 26, seed=5)
    L.room("Bedroom", 2, 2, 12, 12, "bedroom")
    L.room("Hall", 15, 2, 12, 12, "hall")
    L.room("Garden", 28, 2, 14, 12, "garden")
    L.room("Shed", 28, 15, 14, 9, "storage")
    L.connect("Bedroom", "Hall", 0.5, True, open_=True)
    L.connect("Hall", "Garden", 0.5, True, open_=True)
    L.connect("Garden", "Shed", 0.5, True, open_=True)
    L.start_in("Bedroom", "C")
    # The shed's task point is never offered (the tutorial has no missions), but every map has one;
    # it stands in a corner, clear of the monster's bed in the middle.
    L.mission("Shed", 0, "SW")
    for name in L.rooms:
        L.hide(name, "Cabinet", "N.85")
    L.hide("Hall", "Holepipe", "SE")
    for name in L.rooms:
        L.furnish(name)
    L.hang_moving()
    L.write()


if __name__ == "__main__":
    tutorial()
