#!/usr/bin/env python3
"""Writes the game's application icon, packaging/hushrooms.svg: the window's icon, the desktop
entry's and the package's (rasterised at build time to the usual sizes).
Run it after changing a body or this picture: python3 packaging/icon.py

The icon is the game in one look: our hero, posed from the same skeleton and parts a level
draws, peeking round a door left ajar, with a monster's eyes glowing in the dark gap behind.
One bold subject on a rounded tile, so it still reads at 16 pixels in a task bar.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the art folder free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "assets", "art"))

from bodylib import PAL, Sheet, stroke  # noqa: E402
import bodies_char  # noqa: E402
from poser import Poser  # noqa: E402

SIZE = 256
TILE_RADIUS = 52
LINE = 10
NOTE = "Written by packaging/icon.py; edit the generator, not this file."


def tile(content):
    inset = LINE / 2 + 4
    side = SIZE - 2 * inset
    return (f'<clipPath id="tile"><rect x="{inset}" y="{inset}" width="{side}" height="{side}" rx="{TILE_RADIUS}"/></clipPath>'
            f'<g clip-path="url(#tile)">{content}</g>'
            f'<rect x="{inset}" y="{inset}" width="{side}" height="{side}" rx="{TILE_RADIUS}" fill="none" {stroke(LINE)}/>')


def room():
    return (f'<rect width="{SIZE}" height="{SIZE}" fill="{PAL["wall_warm"]}"/>'
            f'<rect y="188" width="{SIZE}" height="{SIZE - 188}" fill="{PAL["floor_warm"]}"/>'
            f'<rect y="182" width="{SIZE}" height="12" fill="{PAL["wood_dark"]}"/>')


def door_ajar():
    """A door frame on the left, the door swung almost shut, darkness and two eyes in the gap."""
    x, y, w, h = 22, 40, 104, 160
    eyes = "".join(f'<ellipse cx="{cx}" cy="98" rx="9" ry="11" fill="{PAL["yellow"]}"/>'
                   f'<ellipse cx="{cx + 2}" cy="100" rx="3.5" ry="6" fill="{PAL["ink"]}"/>' for cx in (58, 84))
    glow = (f'<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{PAL["yellow"]}" '
            f'stop-opacity="0.35"/><stop offset="1" stop-color="{PAL["yellow"]}" stop-opacity="0"/></radialGradient>'
            f'<ellipse cx="71" cy="99" rx="46" ry="30" fill="url(#glow)"/>')
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="{PAL["wood_dark"]}" {stroke(8)}/>'
            f'<rect x="{x + 10}" y="{y + 10}" width="{w - 20}" height="{h - 10}" fill="{PAL["monster_plum"]}" {stroke(6)}/>'
            + glow + eyes
            + f'<path d="M{x + w - 10},{y + 10} L{x + w - 34},{y + 22} L{x + w - 34},{y + h - 2} L{x + w - 10},{y + h} Z" '
            f'fill="{PAL["wood"]}" {stroke(6)}/>')


def hero(bodies_sheet):
    """The hero, looking back over a shoulder at the door, drawn by the game's own poser."""
    bird_parts = bodies_char.draw_bird_parts(bodies_sheet)
    character = bodies_char.build_character(bodies_sheet, bird_parts)
    body = Poser(character).svg(["Char/skin00"], "idle", 0.3, flip=True)
    return f'<g transform="translate(176,236) scale(0.74)">{body}</g>'


def main():
    content = room() + door_ajar() + hero(Sheet("body_char"))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">'
           f'<!-- {NOTE} -->{tile(content)}</svg>\n')
    with open(os.path.join(HERE, "hushrooms.svg"), "w") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
