#!/usr/bin/env python3
"""Writes every character body: art sheets assets/art/body_*.svg and skeleton files
assets/skeletons/*.json. Run it after changing a body: python3 assets/art/bodies.py

Parts that take a colour per look (skin, hair, clothes, birds) are drawn in greys with an ink
outline and tinted by their attachment, so one drawing serves every look.
"""
import sys

sys.dont_write_bytecode = True  # keep the art folder free of caches

from bodylib import (E, EIN, EOUT, INK, PAL, Body, Sheet, colour, loop, move, rot, scale, show,
                     stroke)
import bodies_char
import bodies_monsters
import bodies_people


def main():
    char_sheet = Sheet("body_char", width=1024)
    bird_parts = bodies_char.draw_bird_parts(char_sheet)
    character = bodies_char.build_character(char_sheet, bird_parts)
    bird = bodies_char.build_bird(char_sheet, bird_parts)

    monster_sheet = Sheet("body_monsters", width=2048)
    monsters = bodies_monsters.build_all(monster_sheet)

    people_sheet = Sheet("body_people", width=1024)
    people = bodies_people.build_all(people_sheet)

    looks = [f"skin{i:02d}" for i in range(len(bodies_char.PLAYER_LOOKS))]
    looks += [f"bot{i:02d}" for i in range(len(bodies_char.BOT_LOOKS))]
    bodies_char.write_look_icons(character, looks)

    for sheet in (char_sheet, monster_sheet, people_sheet):
        sheet.write()
    for body in [character, bird] + monsters + people:
        body.write()


if __name__ == "__main__":
    main()
