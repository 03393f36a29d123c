#!/usr/bin/env python3
"""Writes the level art: the floor and wall tile atlas (level_tiles.svg), one picture per piece of
furniture (level_deco_*.svg), and the two Tiled tilesets that describe them
(assets/levels/rooms.tsj, assets/levels/furniture.tsj).

Tiles are 64 px: half a world unit, one path-finding cell. Walls come in sixteen variants per
style, one per set of sides that face a floor, so that a wall shows its edge and (towards the
south) its face exactly where it meets a room; the level generator picks the variant.

Run it after changing it: python3 assets/art/level_art.py
"""
import json
import math
import os
import random

from bodylib import HERE, PAL, REPO

INK = PAL["ink"]
T = 64  # tile size in px
COLUMNS = 8
LEVELS = os.path.join(REPO, "assets", "levels")


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def rect(x, y, w, h, fill, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" {extra}/>'


def line(x1, y1, x2, y2, colour, width=2, extra=""):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" {extra}/>')


# ---------------------------------------------------------------------------------------------
# Floors: each a 64 px square that repeats without a seam.

def planks(base, seam, grain, vertical=False, offset=0):
    s = [rect(0, 0, T, T, base)]
    rng = random.Random(base + str(vertical))
    for i in range(4):
        y = i * 16
        # Boards end at staggered points; the seam between rows runs the whole tile.
        cut = (offset + i * 23) % T
        if vertical:
            s.append(line(y, 0, y, T, seam, 2))
            s.append(line(y + 2, cut, y + 14, cut, seam, 2))
            for _ in range(2):
                gy = rng.randint(4, 60)
                s.append(line(y + 5, gy, y + 9, gy + 6, grain, 1.5, 'opacity="0.5"'))
        else:
            s.append(line(0, y, T, y, seam, 2))
            s.append(line(cut, y + 2, cut, y + 14, seam, 2))
            for _ in range(2):
                gx = rng.randint(4, 56)
                s.append(line(gx, y + 6, gx + 7, y + 9, grain, 1.5, 'opacity="0.5"'))
    return s


def checker(a, b, n=2):
    c = T // n
    return [rect(x * c, y * c, c, c, a if (x + y) % 2 == 0 else b) for x in range(n) for y in range(n)]


def small_tiles(base, grout, n=4, shine=None):
    s = [rect(0, 0, T, T, grout)]
    c = T // n
    for x in range(n):
        for y in range(n):
            s.append(rect(x * c + 1, y * c + 1, c - 2, c - 2, base, 'rx="2"'))
            if shine:
                s.append(rect(x * c + 3, y * c + 3, 4, 3, shine, 'rx="1" opacity="0.7"'))
    return s


def carpet(base, dot):
    s = [rect(0, 0, T, T, base)]
    for x in range(4):
        for y in range(4):
            ox = 8 + x * 16 + (4 if y % 2 else 0)
            s.append(f'<circle cx="{ox % T}" cy="{8 + y * 16}" r="2.2" fill="{dot}" opacity="0.55"/>')
    return s


def slabs(base, seam, speck):
    s = [rect(0, 0, T, T, base)]
    s += [line(0, 0, T, 0, seam, 2), line(0, 32, T, 32, seam, 2), line(0, 0, 0, 32, seam, 2),
          line(32, 32, 32, T, seam, 2)]
    rng = random.Random(base)
    for _ in range(6):
        s.append(f'<circle cx="{rng.randint(4, 60)}" cy="{rng.randint(4, 60)}" r="1.4" fill="{speck}" opacity="0.6"/>')
    return s


def herringbone(a, b, seam):
    s = [rect(0, 0, T, T, a)]
    for i in range(4):
        for j in range(2):
            x, y = j * 32, i * 16
            fill = a if (i + j) % 2 == 0 else b
            s.append(rect(x, y, 32, 16, fill))
            s.append(f'<rect x="{x}" y="{y}" width="32" height="16" fill="none" stroke="{seam}" stroke-width="1.5"/>')
    return s


def grass(base, blade, flowers=False):
    s = [rect(0, 0, T, T, base)]
    rng = random.Random(base + str(flowers))
    for _ in range(14):
        x, y = rng.randint(2, 60), rng.randint(4, 62)
        s.append(f'<path d="M{x} {y} l-2 -6 M{x} {y} l2 -7" stroke="{blade}" stroke-width="1.6" '
                 f'stroke-linecap="round" fill="none"/>')
    if flowers:
        for colour in (PAL["yellow"], PAL["pink"], PAL["white"]):
            x, y = rng.randint(8, 56), rng.randint(8, 56)
            for k in range(5):
                a = k * 2 * math.pi / 5
                s.append(f'<circle cx="{x + 3 * math.cos(a):.1f}" cy="{y + 3 * math.sin(a):.1f}" r="2" fill="{colour}"/>')
            s.append(f'<circle cx="{x}" cy="{y}" r="1.6" fill="{PAL["orange"]}"/>')
    return s


def flagstones(base, stone, seam):
    s = [rect(0, 0, T, T, base)]
    for (x, y, w, h) in [(3, 3, 30, 26), (36, 3, 25, 18), (36, 24, 25, 37), (3, 32, 30, 29)]:
        s.append(rect(x, y, w, h, stone, f'rx="6" stroke="{seam}" stroke-width="1.5"'))
    return s


FLOORS = [
    ("wood", planks(mix(PAL["floor_warm"], PAL["wood"], 0.35), mix(PAL["wood"], PAL["wood_dark"], 0.4), PAL["wood"])),
    ("honey", planks(PAL["tan"], mix(PAL["tan"], PAL["wood_dark"], 0.45), PAL["wood"], offset=11)),
    ("dark_wood", planks(mix(PAL["wood"], PAL["wood_dark"], 0.5), PAL["brown_dark"], PAL["wood_dark"], offset=5)),
    ("kitchen", checker(PAL["cream"], mix(PAL["teal"], PAL["cream"], 0.55))),
    ("bath", small_tiles(mix(PAL["glass"], PAL["sky"], 0.25), mix(PAL["sky"], PAL["grey"], 0.4), 4, PAL["white"])),
    ("carpet_lilac", carpet(mix(PAL["lilac"], PAL["cream"], 0.35), PAL["purple"])),
    ("carpet_sage", carpet(mix(PAL["green"], PAL["cream"], 0.6), PAL["green_dark"])),
    ("stone", slabs(PAL["grey_light"], mix(PAL["grey"], PAL["grey_light"], 0.3), PAL["grey"])),
    ("parquet", herringbone(mix(PAL["wood"], PAL["tan"], 0.5), mix(PAL["wood"], PAL["tan"], 0.2), PAL["wood_dark"])),
    ("carpet_pink", carpet(mix(PAL["pink"], PAL["cream"], 0.55), PAL["magenta"])),
    ("concrete", slabs(mix(PAL["grey"], PAL["grey_light"], 0.4), PAL["grey_dark"], PAL["grey_dark"])),
    ("grass", grass(mix(PAL["lime"], PAL["green"], 0.55), PAL["green_dark"])),
    ("grass_flowers", grass(mix(PAL["lime"], PAL["green"], 0.55), PAL["green_dark"], True)),
    ("path", flagstones(mix(PAL["lime"], PAL["green"], 0.55), mix(PAL["tan"], PAL["paper"], 0.4), PAL["brown"])),
    ("carpet_red", carpet(mix(PAL["red_dark"], PAL["brown"], 0.3), PAL["gold"])),
    ("deck", planks(mix(PAL["wood"], PAL["brown"], 0.4), PAL["brown_dark"], PAL["wood_dark"], vertical=True)),
]

# ---------------------------------------------------------------------------------------------
# Walls: sixteen variants per style by which sides face a floor (bits N=1, E=2, S=4, W=8).

N, E, S, W = 1, 2, 4, 8
FACE = 26  # px of wall face shown on a south side


def wall(style, mask):
    top, edge, face, face_dark, trim = style["top"], style["edge"], style["face"], style["face_dark"], style["trim"]
    s = [rect(0, 0, T, T, top)]
    if style.get("texture") == "brick":
        for i in range(4):
            y = i * 16
            s.append(line(0, y, T, y, edge, 1.2, 'opacity="0.35"'))
            for x in range((i % 2) * 16, T, 32):
                s.append(line(x, y, x, y + 16, edge, 1.2, 'opacity="0.35"'))
    elif style.get("texture") == "leaves":
        rng = random.Random(mask)
        for _ in range(9):
            s.append(f'<circle cx="{rng.randint(6, 58)}" cy="{rng.randint(6, 58)}" r="{rng.randint(5, 8)}" '
                     f'fill="{style["leaf"]}" opacity="0.55"/>')
    bottom = T
    if mask & S:
        # The wall's face towards the room below: the band a viewer looking north sees.
        bottom = T - FACE
        s.append(rect(0, bottom, T, FACE, face))
        s.append(rect(0, T - 6, T, 6, face_dark))
        if trim:
            s.append(line(0, T - 7, T, T - 7, trim, 2))
        if style.get("texture") == "brick":
            s.append(line(0, bottom + 10, T, bottom + 10, face_dark, 1.2, 'opacity="0.5"'))
            for x in range(8, T, 22):
                s.append(line(x, bottom, x, bottom + 10, face_dark, 1.2, 'opacity="0.5"'))
        s.append(line(0, bottom, T, bottom, INK, 3))
        s.append(line(0, T - 1, T, T - 1, INK, 3))
    w = 4
    if mask & N:
        s.append(line(0, 1.5, T, 1.5, INK, w))
    if mask & W:
        s.append(line(1.5, 0, 1.5, T, INK, w))
    if mask & E:
        s.append(line(T - 1.5, 0, T - 1.5, T, INK, w))
    return s


WALL_STYLES = [
    ("wall", {"top": PAL["wall_warm"], "edge": mix(PAL["wall_warm"], INK, 0.3), "face": mix(PAL["paper"], PAL["wall_warm"], 0.25),
              "face_dark": mix(PAL["wood"], PAL["wood_dark"], 0.3), "trim": PAL["wood_dark"]}),
    ("brick", {"top": mix(PAL["ink_soft"], PAL["purple"], 0.25), "edge": INK, "face": mix(PAL["rust"], PAL["brown"], 0.35),
               "face_dark": PAL["brown_dark"], "trim": None, "texture": "brick"}),
    ("hedge", {"top": PAL["green_dark"], "edge": INK, "face": mix(PAL["green_dark"], INK, 0.3),
               "face_dark": mix(PAL["green_dark"], INK, 0.55), "trim": None, "texture": "leaves", "leaf": PAL["green"]}),
]


def tile_atlas():
    tiles = []  # (name, svg parts, properties)
    for name, parts in FLOORS:
        tiles.append((f"floor_{name}", parts, {}))
    for style_name, style in WALL_STYLES:
        for mask in range(16):
            tiles.append((f"{style_name}_{mask}", wall(style, mask), {"solid": True}))
    rows = (len(tiles) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * T, rows * T
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">']
    for i, (name, parts, _) in enumerate(tiles):
        x, y = (i % COLUMNS) * T, (i // COLUMNS) * T
        out.append(f'<g id="{name}" transform="translate({x} {y})">')
        out.append(f'<clipPath id="c{i}"><rect width="{T}" height="{T}"/></clipPath><g clip-path="url(#c{i})">')
        out += parts
        out.append("</g></g>")
    out.append("</svg>")
    with open(os.path.join(HERE, "level_tiles.svg"), "w") as f:
        f.write("\n".join(out) + "\n")
    tsj = {
        "type": "tileset", "version": "1.10", "tiledversion": "1.10.2", "name": "rooms",
        "tilewidth": T, "tileheight": T, "tilecount": len(tiles), "columns": COLUMNS, "margin": 0, "spacing": 0,
        "image": "../art/level_tiles.svg", "imagewidth": width, "imageheight": height,
        "tiles": [],
    }
    for i, (name, _, props) in enumerate(tiles):
        entry = {"id": i, "type": name}
        if props:
            entry["properties"] = [{"name": k, "type": "bool", "value": v} for k, v in props.items()]
        tsj["tiles"].append(entry)
    write_json(os.path.join(LEVELS, "rooms.tsj"), tsj)
    return tiles


# ---------------------------------------------------------------------------------------------
# Furniture: one picture each, drawn from above with a bold outline and a soft drop shadow.

OUT = 4  # outline width


def ol(extra=""):
    return f'stroke="{INK}" stroke-width="{OUT}" stroke-linejoin="round" {extra}'


def shadow(x, y, w, h, r=10):
    return f'<rect x="{x + 4}" y="{y + 6}" width="{w}" height="{h}" rx="{r}" fill="{INK}" opacity="0.18"/>'


def box(x, y, w, h, fill, r=10, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" {ol()} {extra}/>'


def circle(cx, cy, r, fill, outline=True):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {ol() if outline else ""}/>'


def deco_bed(w, h, blanket):
    s = [shadow(6, 6, w - 12, h - 12), box(6, 6, w - 12, h - 12, PAL["wood"], 12)]
    s.append(box(14, 14, w - 28, 34, PAL["white"], 10))  # pillow
    s.append(box(12, 56, w - 24, h - 68, blanket, 10))
    s.append(line(12, 76, w - 12, 76, mix(blanket, INK, 0.3), 3))
    return s


def deco_sofa(w, h, fabric):
    s = [shadow(6, 6, w - 12, h - 12), box(6, 6, w - 12, h - 12, mix(fabric, INK, 0.25), 14)]
    s.append(box(20, 26, w - 40, h - 34, fabric, 8))
    s.append(line(w / 2, 26, w / 2, h - 8, mix(fabric, INK, 0.35), 3))
    return s


def deco_armchair(w, h, fabric):
    return [shadow(8, 8, w - 16, h - 16), box(8, 8, w - 16, h - 16, mix(fabric, INK, 0.25), 16),
            box(24, 28, w - 48, h - 40, fabric, 8)]


def deco_table(w, h, round_=False):
    top = mix(PAL["wood"], PAL["tan"], 0.3)
    if round_:
        r = min(w, h) / 2 - 8
        return [f'<circle cx="{w / 2 + 4}" cy="{h / 2 + 6}" r="{r}" fill="{INK}" opacity="0.18"/>',
                circle(w / 2, h / 2, r, top),
                f'<circle cx="{w / 2}" cy="{h / 2}" r="{r * 0.55}" fill="{PAL["cream"]}" opacity="0.7"/>',
                circle(w / 2 - 10, h / 2 - 6, 9, PAL["white"]), circle(w / 2 + 14, h / 2 + 8, 7, PAL["sky"])]
    s = [shadow(8, 8, w - 16, h - 16), box(8, 8, w - 16, h - 16, top, 8)]
    s.append(box(w / 2 - 30, h / 2 - 14, 60, 28, PAL["cream"], 6, 'opacity="0.9"'))
    s.append(circle(w / 2 - 44, h / 2, 8, PAL["white"]))
    s.append(circle(w / 2 + 44, h / 2, 8, PAL["white"]))
    return s


def deco_bookshelf(w, h):
    s = [shadow(4, 4, w - 8, h - 8, 4), box(4, 4, w - 8, h - 8, PAL["wood_dark"], 4)]
    rng = random.Random(w)
    x = 12
    colours = [PAL["red"], PAL["blue"], PAL["gold"], PAL["green"], PAL["purple"], PAL["teal"], PAL["cream"]]
    while x < w - 18:
        bw = rng.randint(7, 13)
        s.append(rect(x, 12, bw, h - 24, rng.choice(colours), f'stroke="{INK}" stroke-width="2"'))
        x += bw + 2
    return s


def deco_plant(w, h, big=False):
    r = min(w, h) / 2 - 6
    s = [f'<circle cx="{w / 2 + 3}" cy="{h / 2 + 5}" r="{r}" fill="{INK}" opacity="0.18"/>']
    s.append(circle(w / 2, h / 2, r * 0.55, PAL["rust"]))
    for k in range(7 if big else 5):
        a = k * 2 * math.pi / (7 if big else 5)
        cx, cy = w / 2 + r * 0.55 * math.cos(a), h / 2 + r * 0.55 * math.sin(a)
        s.append(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{r * 0.5:.1f}" ry="{r * 0.3:.1f}" '
                 f'transform="rotate({math.degrees(a):.0f} {cx:.1f} {cy:.1f})" fill="{PAL["green"]}" {ol()}/>')
    s.append(circle(w / 2, h / 2, r * 0.3, PAL["lime"]))
    return s


def deco_rug(w, h, a, b, round_=False):
    if round_:
        return [f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 4}" ry="{h / 2 - 4}" fill="{a}" {ol()}/>',
                f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 22}" ry="{h / 2 - 22}" fill="none" stroke="{b}" stroke-width="6"/>',
                f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 4}" ry="{h / 4}" fill="{b}" opacity="0.6"/>']
    s = [box(4, 4, w - 8, h - 8, a, 6)]
    s.append(f'<rect x="18" y="18" width="{w - 36}" height="{h - 36}" rx="4" fill="none" stroke="{b}" stroke-width="6"/>')
    for i in range(3):
        cx = w / 2 + (i - 1) * (w / 5)
        s.append(f'<path d="M{cx} {h / 2 - 18} l18 18 l-18 18 l-18 -18 z" fill="{b}" opacity="0.8"/>')
    return s


def deco_bathtub(w, h):
    return [shadow(6, 6, w - 12, h - 12, 30), box(6, 6, w - 12, h - 12, PAL["white"], 30),
            box(20, 20, w - 40, h - 40, PAL["glass"], 22), circle(w / 2, 34, 7, PAL["metal"])]


def deco_toilet(w, h):
    return [shadow(10, 4, w - 20, 20, 4), box(10, 4, w - 20, 20, PAL["white"], 4),
            f'<ellipse cx="{w / 2}" cy="{h / 2 + 10}" rx="{w / 2 - 12}" ry="{h / 2 - 16}" fill="{PAL["white"]}" {ol()}/>',
            f'<ellipse cx="{w / 2}" cy="{h / 2 + 12}" rx="{w / 2 - 22}" ry="{h / 2 - 26}" fill="{PAL["glass"]}"/>']


def deco_sink(w, h):
    return [shadow(4, 4, w - 8, h - 8, 6), box(4, 4, w - 8, h - 8, PAL["paper"], 6),
            f'<ellipse cx="{w / 2}" cy="{h / 2 + 4}" rx="{w / 2 - 18}" ry="{h / 2 - 16}" fill="{PAL["glass"]}" {ol()}/>',
            circle(w / 2, 14, 5, PAL["metal"])]


def deco_counter(w, h, stove=False):
    s = [shadow(2, 2, w - 4, h - 4, 4), box(2, 2, w - 4, h - 4, PAL["paper"], 4)]
    s.append(line(4, h - 14, w - 4, h - 14, PAL["grey"], 3))
    if stove:
        for cx in (w / 4, 3 * w / 4):
            s.append(circle(cx, h / 2 - 4, 13, PAL["grey_dark"]))
            s.append(f'<circle cx="{cx}" cy="{h / 2 - 4}" r="7" fill="none" stroke="{PAL["red"]}" stroke-width="2"/>')
    else:
        s.append(circle(w / 2 - 16, h / 2 - 6, 9, PAL["red"]))
        s.append(circle(w / 2 + 14, h / 2 - 4, 7, PAL["yellow"]))
    return s


def deco_fridge(w, h):
    return [shadow(4, 4, w - 8, h - 8, 6), box(4, 4, w - 8, h - 8, PAL["white"], 6),
            line(8, h * 0.38, w - 8, h * 0.38, PAL["grey"], 3), rect(w - 18, 14, 5, 18, PAL["metal"], 'rx="2"'),
            circle(18, 20, 5, PAL["red"]), circle(30, 28, 5, PAL["yellow"])]


def deco_desk(w, h):
    s = [shadow(6, 6, w - 12, h - 12, 6), box(6, 6, w - 12, h - 12, PAL["wood_dark"], 6)]
    s.append(box(w / 2 - 26, 14, 52, 32, PAL["ink_soft"], 4))  # screen
    s.append(rect(w / 2 - 20, 19, 40, 22, PAL["sky"], 'opacity="0.8"'))
    s.append(box(20, h - 36, 34, 22, PAL["white"], 3))  # papers
    s.append(circle(w - 30, h - 26, 9, PAL["red"]))  # mug
    return s


def deco_lamp(w, h):
    return [f'<circle cx="{w / 2}" cy="{h / 2}" r="{w / 2 - 2}" fill="{PAL["yellow"]}" opacity="0.25"/>',
            circle(w / 2, h / 2, w / 2 - 14, PAL["cream"]), circle(w / 2, h / 2, 5, PAL["gold"])]


def deco_piano(w, h):
    s = [shadow(6, 6, w - 12, h - 12, 6), box(6, 6, w - 12, h - 12, INK, 6)]
    s.append(rect(14, h - 34, w - 28, 20, PAL["white"]))
    for x in range(20, w - 18, 10):
        s.append(rect(x, h - 34, 5, 12, INK))
    return s


def deco_crates(w, h):
    s = []
    for (x, y, c) in [(6, 6, 52), (44, 30, 48), (10, 48, 40)]:
        s.append(shadow(x, y, c, c, 3))
        s.append(box(x, y, c, c, PAL["tan"], 3))
        s.append(line(x + 4, y + 4, x + c - 4, y + c - 4, PAL["wood"], 4))
    return s


def deco_barrel(w, h):
    return [f'<circle cx="{w / 2 + 3}" cy="{h / 2 + 5}" r="{w / 2 - 6}" fill="{INK}" opacity="0.18"/>',
            circle(w / 2, h / 2, w / 2 - 6, PAL["wood"]),
            f'<circle cx="{w / 2}" cy="{h / 2}" r="{w / 2 - 14}" fill="none" stroke="{PAL["metal_dark"]}" stroke-width="4"/>']


def deco_tree(w, h):
    s = [f'<circle cx="{w / 2 + 8}" cy="{h / 2 + 12}" r="{w / 2 - 10}" fill="{INK}" opacity="0.2"/>']
    rng = random.Random(7)
    for k in range(8):
        a = k * 2 * math.pi / 8
        r = w / 2 - 34
        s.append(circle(w / 2 + r * math.cos(a), h / 2 + r * math.sin(a), 34 + rng.randint(-4, 6), PAL["green"]))
    s.append(circle(w / 2, h / 2, w / 2 - 40, mix(PAL["green"], PAL["lime"], 0.4), False))
    for k in range(5):
        s.append(circle(rng.randint(50, w - 50), rng.randint(50, h - 50), 6, PAL["red"]))
    return s


def deco_bench(w, h):
    s = [shadow(4, 8, w - 8, h - 16, 6), box(4, 8, w - 8, h - 16, PAL["wood"], 6)]
    for y in (20, 32, 44):
        s.append(line(8, y, w - 8, y, PAL["wood_dark"], 2))
    return s


def deco_stairs(w, h):
    # A flight going up the page: treads lighter towards the top, a handrail either side.
    s = [shadow(6, 4, w - 12, h - 8, 6), box(6, 4, w - 12, h - 8, PAL["wood_dark"], 6)]
    steps = 8
    for i in range(steps):
        y = 10 + i * (h - 20) / steps
        s.append(rect(18, y, w - 36, (h - 20) / steps - 4, mix(PAL["wood"], PAL["cream"], 0.45 - 0.05 * i)))
    for x in (12, w - 12):
        s.append(line(x, 8, x, h - 8, INK, 5))
    return s


def deco_flowerbed(w, h):
    s = [box(4, 4, w - 8, h - 8, PAL["brown"], 12)]
    rng = random.Random(w + h)
    for _ in range(10):
        x, y = rng.randint(16, w - 16), rng.randint(16, h - 16)
        s.append(circle(x, y, 7, rng.choice([PAL["pink"], PAL["yellow"], PAL["white"], PAL["magenta"]])))
    return s


def deco_toybox(w, h):
    return [shadow(6, 6, w - 12, h - 12, 8), box(6, 6, w - 12, h - 12, PAL["sky"], 8),
            circle(26, 26, 10, PAL["red"]), box(42, 16, 22, 22, PAL["yellow"], 3), circle(58, 50, 9, PAL["green"])]


def deco_wardrobe_side(w, h):
    return [shadow(4, 4, w - 8, h - 8, 4), box(4, 4, w - 8, h - 8, mix(PAL["wood"], PAL["wood_dark"], 0.4), 4),
            line(w / 2, 8, w / 2, h - 8, INK, 3)]


def deco_tv(w, h):
    return [shadow(4, 8, w - 8, h - 16, 4), box(4, 8, w - 8, h - 16, PAL["wood_dark"], 4),
            box(w / 2 - 44, 14, 88, 18, INK, 3), rect(w / 2 - 40, 17, 80, 12, PAL["navy"])]


def deco_chair(w, h, seat):
    return [shadow(12, 12, w - 24, h - 24, 8), box(12, 10, w - 24, 12, PAL["wood_dark"], 4),
            box(14, 20, w - 28, h - 32, seat, 6)]


def deco_side_table(w, h):
    return [f'<circle cx="{w / 2 + 3}" cy="{h / 2 + 4}" r="{w / 2 - 10}" fill="{INK}" opacity="0.18"/>',
            circle(w / 2, h / 2, w / 2 - 10, mix(PAL["wood"], PAL["tan"], 0.3)),
            circle(w / 2 + 4, h / 2 - 4, 8, PAL["sky"]), circle(w / 2 - 8, h / 2 + 6, 5, PAL["red"])]


def deco_wardrobe(w, h):
    return [shadow(4, 4, w - 8, h - 8, 4), box(4, 4, w - 8, h - 8, PAL["wood"], 4),
            line(w / 2, 8, w / 2, h - 8, INK, 3), circle(w / 2 - 8, h / 2, 3, PAL["gold"], False),
            circle(w / 2 + 8, h / 2, 3, PAL["gold"], False)]


def deco_washer(w, h):
    return [shadow(6, 6, w - 12, h - 12, 6), box(6, 6, w - 12, h - 12, PAL["white"], 6),
            circle(w / 2, h / 2 + 4, 16, PAL["glass"]), circle(w / 2, h / 2 + 4, 9, PAL["sky"], False),
            rect(14, 12, 10, 4, PAL["grey"], 'rx="2"')]


def deco_clock(w, h):
    return [shadow(10, 6, w - 20, h - 12, 6), box(10, 6, w - 20, h - 12, PAL["wood_dark"], 6),
            circle(w / 2, h / 2 - 2, 12, PAL["cream"]), line(w / 2, h / 2 - 2, w / 2, h / 2 - 10, INK, 2),
            line(w / 2, h / 2 - 2, w / 2 + 6, h / 2 - 2, INK, 2)]


def deco_shelf(w, h):
    s = [shadow(4, 4, w - 8, h - 8, 4), box(4, 4, w - 8, h - 8, mix(PAL["wood"], PAL["tan"], 0.4), 4)]
    for i, c in enumerate([PAL["red"], PAL["sky"], PAL["yellow"], PAL["green"]]):
        s.append(circle(20 + i * 28, h / 2, 9, c))
    return s


# (name, width px, height px, drawing, solid, drawn above characters)
FURNITURE = [
    ("bed_single", 128, 192, lambda w, h: deco_bed(w, h, PAL["sky"]), True, False),
    ("bed_double", 192, 224, lambda w, h: deco_bed(w, h, PAL["lilac"]), True, False),
    ("bed_kid", 128, 160, lambda w, h: deco_bed(w, h, PAL["pink"]), True, False),
    ("sofa", 192, 96, lambda w, h: deco_sofa(w, h, PAL["teal"]), True, False),
    ("sofa_red", 192, 96, lambda w, h: deco_sofa(w, h, PAL["red"]), True, False),
    ("armchair", 96, 96, lambda w, h: deco_armchair(w, h, PAL["orange"]), True, False),
    ("table_round", 128, 128, lambda w, h: deco_table(w, h, True), True, False),
    ("table_long", 192, 128, lambda w, h: deco_table(w, h), True, False),
    ("bookshelf", 192, 64, deco_bookshelf, True, False),
    ("plant", 64, 64, lambda w, h: deco_plant(w, h), True, False),
    ("plant_big", 96, 96, lambda w, h: deco_plant(w, h, True), True, True),
    ("rug_round", 192, 192, lambda w, h: deco_rug(w, h, PAL["gold"], PAL["cream"], True), False, False),
    ("rug_long", 256, 160, lambda w, h: deco_rug(w, h, mix(PAL["red_dark"], PAL["purple"], 0.4), PAL["gold"]), False, False),
    ("rug_blue", 192, 128, lambda w, h: deco_rug(w, h, PAL["navy"], PAL["sky"]), False, False),
    ("bathtub", 128, 192, deco_bathtub, True, False),
    ("toilet", 64, 96, deco_toilet, True, False),
    ("sink", 96, 64, deco_sink, True, False),
    ("counter", 128, 64, lambda w, h: deco_counter(w, h), True, False),
    ("stove", 128, 64, lambda w, h: deco_counter(w, h, True), True, False),
    ("fridge", 64, 96, deco_fridge, True, False),
    ("desk", 160, 96, deco_desk, True, False),
    ("lamp", 64, 64, deco_lamp, False, True),
    ("piano", 160, 96, deco_piano, True, False),
    ("crates", 96, 96, deco_crates, True, False),
    ("barrel", 64, 64, deco_barrel, True, False),
    ("tree", 256, 256, deco_tree, True, True),
    ("bench", 160, 64, deco_bench, True, False),
    ("flowerbed", 192, 64, deco_flowerbed, False, False),
    ("toybox", 96, 64, deco_toybox, True, False),
    ("dresser", 128, 64, deco_wardrobe_side, True, False),
    ("tv", 160, 64, deco_tv, True, False),
    ("chair", 64, 64, lambda w, h: deco_chair(w, h, PAL["red"]), True, False),
    ("chair_blue", 64, 64, lambda w, h: deco_chair(w, h, PAL["blue"]), True, False),
    ("side_table", 64, 64, deco_side_table, True, False),
    ("wardrobe", 128, 64, deco_wardrobe, True, False),
    ("washer", 64, 64, deco_washer, True, False),
    ("clock", 64, 64, deco_clock, True, False),
    ("shelf", 128, 64, deco_shelf, True, False),
    ("stairs", 192, 256, deco_stairs, True, False),
]


def furniture():
    tsj = {
        "type": "tileset", "version": "1.10", "tiledversion": "1.10.2", "name": "furniture",
        "tilewidth": max(f[1] for f in FURNITURE), "tileheight": max(f[2] for f in FURNITURE),
        "tilecount": len(FURNITURE), "columns": 0, "margin": 0, "spacing": 0,
        "grid": {"orientation": "orthogonal", "width": T, "height": T},
        "tiles": [],
    }
    for i, (name, w, h, draw, solid, above) in enumerate(FURNITURE):
        svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">']
        svg += draw(w, h)
        svg.append("</svg>")
        with open(os.path.join(HERE, f"level_deco_{name}.svg"), "w") as f:
            f.write("\n".join(svg) + "\n")
        props = [{"name": "solid", "type": "bool", "value": solid}]
        if above:
            props.append({"name": "above", "type": "bool", "value": True})
        tsj["tiles"].append({"id": i, "type": name, "image": f"../art/level_deco_{name}.svg",
                             "imagewidth": w, "imageheight": h, "properties": props})
    write_json(os.path.join(LEVELS, "furniture.tsj"), tsj)


def write_json(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    os.makedirs(LEVELS, exist_ok=True)
    tile_atlas()
    furniture()
