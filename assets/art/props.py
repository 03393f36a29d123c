#!/usr/bin/env python3
"""Level props and goal points: sliding door panels, cabinets and pipes open and shut, the start
point with its six bird slots, the captains' gathering point with its gauge, the mission pad, and
the decoration that moves by itself (hanging lamps, a ceiling fan, a drifting balloon).

Everything is drawn at 256 px per world unit, like the bodies, and seen the way the level shows
things: floors from above, furniture from the front. Run it after changing it:
    python3 assets/art/props.py
"""

from bodylib import INK, PAL, stroke, write_svg
import bodies_char
import icons
from poser import Poser

PPU = 256
S = stroke()
S5 = stroke(5)


def P(name):
    return PAL[name]


def write(name, width, height, body):
    write_svg(name, width, height, body, "props.py")


def shine(d, width=7, opacity=0.7):
    return (f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{width}" stroke-linecap="round" '
            f'opacity="{opacity}"/>')


# --- door ----------------------------------------------------------------------------------------
# The panel fills a two-unit doorway of a half-unit wall: 512 x 128 px.
def door_panel():
    w, h = 512, 128
    planks = "".join(f'<path d="M{x},18 L{x},110" {stroke(4, P("wood_dark"))}/>' for x in (128, 256, 384))
    return (f'<rect x="6" y="10" width="{w - 12}" height="{h - 20}" rx="14" fill="{P("wood")}" {S}/>'
            + planks
            + f'<rect x="20" y="22" width="{w - 40}" height="16" rx="8" fill="{P("tan")}" opacity="0.55"/>'
            f'<rect x="226" y="46" width="60" height="36" rx="12" fill="{P("metal")}" {stroke(5)}/>'
            f'<rect x="240" y="56" width="32" height="16" rx="8" fill="{P("metal_dark")}"/>'
            f'<path d="M6,96 L{w - 6},96" {stroke(6, P("wood_dark"))} opacity="0.6"/>')


def door_track():
    """The groove in the floor the panel slides along, drawn under it across doorway and pocket."""
    w, h = 1024, 48
    return (f'<rect x="4" y="12" width="{w - 8}" height="24" rx="12" fill="{P("grey_dark")}" {stroke(5)}/>'
            f'<path d="M24,24 L{w - 24},24" stroke="{INK}" stroke-width="6" stroke-dasharray="18 22" '
            f'stroke-linecap="round" opacity="0.5"/>')


# --- cabinet -------------------------------------------------------------------------------------
# A wardrobe of 1.25 x 1.6 units: 320 x 410 px, feet at the bottom.
CAB_W, CAB_H = 320, 410


def cabinet_body():
    return (f'<rect x="22" y="20" width="276" height="360" rx="16" fill="{P("wood")}" {S}/>'
            f'<rect x="10" y="8" width="300" height="34" rx="10" fill="{P("wood_dark")}" {S}/>'
            f'<path d="M40,392 L40,402 M280,392 L280,402" {stroke(14)}/>')


def cabinet(open_):
    if open_:
        inside = (f'<rect x="44" y="54" width="232" height="306" rx="6" fill="{INK}"/>'
                  f'<path d="M70,92 L250,92" {stroke(6, P("grey_dark"))}/>'
                  f'<path d="M96,92 L96,150 M126,92 L126,138 M214,92 L214,158" {stroke(5, P("grey"))}/>'
                  # the two doors swung out, seen edge-on and foreshortened
                  f'<path d="M44,54 L0,70 L0,350 L44,360 Z" fill="{P("wood")}" {S}/>'
                  f'<path d="M276,54 L320,70 L320,350 L276,360 Z" fill="{P("wood")}" {S}/>'
                  f'<circle cx="14" cy="210" r="7" fill="{P("gold")}" {stroke(4)}/>'
                  f'<circle cx="306" cy="210" r="7" fill="{P("gold")}" {stroke(4)}/>')
    else:
        slats = "".join(f'<path d="M{x0},{y} L{x0 + 84},{y}" {stroke(5, P("wood_dark"))}/>'
                        for x0 in (64, 172) for y in (96, 118, 140))
        inside = (f'<rect x="44" y="54" width="114" height="306" rx="6" fill="{P("wood")}" {S5}/>'
                  f'<rect x="162" y="54" width="114" height="306" rx="6" fill="{P("wood")}" {S5}/>'
                  + slats
                  # somebody peeks out between the slats
                  + f'<rect x="132" y="100" width="56" height="30" rx="10" fill="{INK}"/>'
                  f'<ellipse cx="148" cy="115" rx="7" ry="9" fill="#ffffff"/>'
                  f'<ellipse cx="172" cy="115" rx="7" ry="9" fill="#ffffff"/>'
                  f'<circle cx="150" cy="118" r="3.5" fill="{INK}"/><circle cx="174" cy="118" r="3.5" fill="{INK}"/>'
                  f'<circle cx="146" cy="220" r="8" fill="{P("gold")}" {stroke(4)}/>'
                  f'<circle cx="174" cy="220" r="8" fill="{P("gold")}" {stroke(4)}/>')
    return cabinet_body() + inside + shine("M40,34 L120,34", 6, 0.45)


# --- pipe ----------------------------------------------------------------------------------------
# A wide pipe mouth in the floor, 1.25 units across: 320 x 320 px, seen from above.
PIPE = 320


def pipe(open_):
    c = PIPE / 2
    rim = (f'<circle cx="{c}" cy="{c}" r="150" fill="{P("metal_dark")}" {S}/>'
           f'<circle cx="{c}" cy="{c}" r="124" fill="{P("metal")}" {S5}/>'
           + "".join(f'<circle cx="{c + 137 * dx}" cy="{c + 137 * dy}" r="7" fill="{P("grey_light")}" {stroke(3)}/>'
                     for dx, dy in ((0.707, 0.707), (-0.707, 0.707), (0.707, -0.707), (-0.707, -0.707))))
    if open_:
        hole = (f'<circle cx="{c}" cy="{c}" r="100" fill="{INK}"/>'
                f'<path d="M{c - 86},{c - 40} A96,96 0 0 1 {c + 40},{c - 86}" fill="none" '
                f'stroke="{P("ink_soft")}" stroke-width="10" stroke-linecap="round"/>')
    else:
        bars = "".join(f'<path d="M{c - 80},{c + y} L{c + 80},{c + y}" {stroke(8, P("metal_dark"))}/>'
                       for y in (-48, -16, 16, 48))
        hole = (f'<circle cx="{c}" cy="{c}" r="104" fill="{P("grey")}" {S5}/>' + bars
                # eyes glinting under the grate
                + f'<ellipse cx="{c - 16}" cy="{c}" rx="8" ry="10" fill="#ffffff"/>'
                f'<ellipse cx="{c + 16}" cy="{c}" rx="8" ry="10" fill="#ffffff"/>'
                f'<circle cx="{c - 14}" cy="{c + 3}" r="4" fill="{INK}"/><circle cx="{c + 18}" cy="{c + 3}" r="4" fill="{INK}"/>')
    return rim + hole + shine(f"M{c - 110},{c - 60} A124,124 0 0 1 {c - 60},{c - 110}", 8, 0.6)


# --- start point ---------------------------------------------------------------------------------
# A round mat of 2.5 units (640 px) with six nests in a ring; a filled slot is a bird sitting in
# its nest, drawn as a separate picture placed on the nest.
START = 640
NEST_R = 205  # ring radius of the nests, px
NEST = 150    # slot picture side, px


def nest_positions():
    import math
    return [(START / 2 + NEST_R * math.cos(math.radians(90 + 60 * i)),
             START / 2 - NEST_R * math.sin(math.radians(90 + 60 * i))) for i in range(6)]


def start_mat():
    c = START / 2
    out = (f'<circle cx="{c}" cy="{c}" r="{c - 8}" fill="{P("cream")}" {S}/>'
           f'<circle cx="{c}" cy="{c}" r="{c - 40}" fill="none" stroke="{P("gold")}" stroke-width="14" '
           f'stroke-dasharray="30 24"/>'
           f'<circle cx="{c}" cy="{c}" r="92" fill="{P("yellow")}" {S}/>'
           # a home glyph in the middle: where everything is brought back to
           f'<path d="M{c - 46},{c + 8} L{c},{c - 40} L{c + 46},{c + 8} L{c + 32},{c + 8} L{c + 32},{c + 44} '
           f'L{c - 32},{c + 44} L{c - 32},{c + 8} Z" fill="{P("orange")}" {S5}/>')
    for i, (x, y) in enumerate(nest_positions()):
        bird = bodies_char.BIRDS[i][0]
        out += (f'<ellipse cx="{x:.1f}" cy="{y + 30:.1f}" rx="66" ry="34" fill="{P("wood")}" {S5}/>'
                f'<ellipse cx="{x:.1f}" cy="{y + 24:.1f}" rx="46" ry="18" fill="{P("wood_dark")}"/>'
                f'<circle cx="{x:.1f}" cy="{y - 34:.1f}" r="12" fill="{P(bird)}" {stroke(4)}/>')
    return out


def slot_bird(bird_body, i):
    """Bird i sitting in its nest, fitted into the slot square."""
    frame_x, frame_y, size = -104, -168, 206  # the bird's drawing box, as the goal icon frames it
    k = NEST * 0.8 / size
    ox, oy = NEST * 0.1, NEST * 0.02
    nest_front = (f'<path d="M{NEST * 0.08},{NEST * 0.74} Q{NEST / 2},{NEST * 0.98} {NEST * 0.92},{NEST * 0.74} '
                  f'L{NEST * 0.86},{NEST * 0.86} Q{NEST / 2},{NEST * 1.02} {NEST * 0.14},{NEST * 0.86} Z" '
                  f'fill="{P("wood")}" {S5}/>')
    return (f'<g transform="translate({ox - frame_x * k:.2f},{oy - frame_y * k:.2f}) scale({k:.4f})">'
            + Poser(bird_body).svg([f"Bird/I{i}"], "idle", 0.0, hide=("shadow",)) + "</g>" + nest_front)


# --- gathering point -----------------------------------------------------------------------------
# The captains' gathering point: a signpost camp of 2.5 units with a gauge frame 1.1 x 1.8 units
# that the gauge fills from the bottom as captains arrive.
GAUGE_W, GAUGE_H = 282, 461  # 1.1 x 1.8 units


def gathering():
    c = START / 2
    flags = "".join(
        f'<path d="M{x},{y} L{x},{y - 150}" {stroke(9)}/>'
        f'<path d="M{x},{y - 150} L{x + 70},{y - 128} L{x},{y - 106} Z" fill="{P(col)}" {S5}/>'
        for x, y, col in ((120, 470, "red"), (520, 470, "sky"), (170, 240, "lime"), (470, 240, "yellow")))
    return (f'<circle cx="{c}" cy="{c}" r="{c - 8}" fill="{P("paper")}" {S}/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 40}" fill="none" stroke="{P("teal")}" stroke-width="14" '
            f'stroke-dasharray="30 24"/>'
            + flags
            # the gauge's frame, in the middle: the fill is drawn over its window
            + f'<rect x="{c - GAUGE_W / 2 - 18}" y="{c - GAUGE_H / 2 - 18}" width="{GAUGE_W + 36}" '
            f'height="{GAUGE_H + 36}" rx="40" fill="{P("ink_soft")}" {S}/>'
            f'<rect x="{c - GAUGE_W / 2}" y="{c - GAUGE_H / 2}" width="{GAUGE_W}" height="{GAUGE_H}" rx="28" '
            f'fill="{INK}"/>')


def gauge():
    """The fill: stretched to its height by the game, so it is drawn plain, with soft bands."""
    bands = "".join(f'<rect x="0" y="{y}" width="{GAUGE_W}" height="22" fill="#ffffff" opacity="0.18"/>'
                    for y in range(30, GAUGE_H, 90))
    return (f'<rect x="0" y="0" width="{GAUGE_W}" height="{GAUGE_H}" rx="28" fill="{P("green")}"/>' + bands
            + f'<rect x="18" y="14" width="26" height="{GAUGE_H - 28}" rx="13" fill="#ffffff" opacity="0.35"/>')


# --- mission point -------------------------------------------------------------------------------
# A work pad of 1.5 units (384 px): a hazard-striped plate with a toolbox on it.
MISSION = 384


def mission_pad():
    c = MISSION / 2
    stripes = "".join(f'<path d="M{x},40 L{x + 60},40 L{x - 20},344 L{x - 80},344 Z" fill="{INK}" opacity="0.85"/>'
                      for x in range(60, 420, 120))
    return (f'<defs><clipPath id="pad"><rect x="24" y="24" width="336" height="336" rx="40"/></clipPath></defs>'
            f'<rect x="24" y="24" width="336" height="336" rx="40" fill="{P("yellow")}"/>'
            f'<g clip-path="url(#pad)">{stripes}</g>'
            f'<rect x="24" y="24" width="336" height="336" rx="40" fill="none" {S}/>'
            f'<rect x="70" y="70" width="244" height="244" rx="26" fill="{P("grey_light")}" {S}/>'
            # the toolbox
            f'<path d="M150,150 L150,128 Q150,116 162,116 L222,116 Q234,116 234,128 L234,150" fill="none" {stroke(12)}/>'
            f'<rect x="104" y="150" width="176" height="118" rx="14" fill="{P("red")}" {S}/>'
            f'<rect x="104" y="188" width="176" height="16" fill="{P("red_dark")}"/>'
            f'<rect x="176" y="178" width="32" height="34" rx="6" fill="{P("metal")}" {S5}/>'
            + shine("M118,166 L170,166", 6, 0.6))


# --- moving decoration ---------------------------------------------------------------------------
def hanging_lamp():
    """A lamp on a cord, pivot at the top of the cord (128 x 320 px); it swings from there."""
    return (f'<path d="M64,4 L64,190" {stroke(6)}/>'
            f'<circle cx="64" cy="8" r="8" fill="{INK}"/>'
            f'<ellipse cx="64" cy="270" rx="54" ry="40" fill="{P("yellow")}" opacity="0.35"/>'
            f'<path d="M24,250 Q64,160 104,250 Z" fill="{P("teal")}" {S}/>'
            f'<ellipse cx="64" cy="252" rx="22" ry="12" fill="{P("yellow")}" {S5}/>'
            + shine("M46,226 Q56,206 70,198", 5, 0.7))


def ceiling_fan():
    """Four blades round a hub, from above (384 px square); it spins about its centre."""
    c = 192
    blades = "".join(
        f'<path d="M{c},{c} L{c - 30},{c - 170} Q{c},{c - 186} {c + 30},{c - 170} Z" fill="{P("wood")}" {S} '
        f'transform="rotate({a} {c} {c})"/>' for a in (0, 90, 180, 270))
    return (blades + f'<circle cx="{c}" cy="{c}" r="38" fill="{P("metal")}" {S}/>'
            f'<circle cx="{c}" cy="{c}" r="12" fill="{P("metal_dark")}"/>')


def balloon():
    """A party balloon on a string (192 x 384 px) that drifts about a room."""
    return (f'<path d="M96,250 Q80,300 104,330 Q120,356 92,380" fill="none" {stroke(4)}/>'
            f'<ellipse cx="96" cy="130" rx="82" ry="106" fill="{P("pink")}" {S}/>'
            f'<path d="M86,236 L106,236 L100,252 L92,252 Z" fill="{P("magenta")}" {stroke(4)}/>'
            + shine("M50,80 Q60,50 88,40", 10, 0.65))


# --- waypoint arrow ------------------------------------------------------------------------------
def waypoint_arrow():
    """The screen-edge arrow to a goal (96 px, pointing along +x), gold with the bold outline."""
    return (f'<path d="M14,34 L52,34 L52,14 L88,48 L52,82 L52,62 L14,62 Z" fill="{P("gold")}" {stroke(8)}/>'
            + shine("M22,42 L48,42", 5, 0.7))


# --- danger -------------------------------------------------------------------------------------
def danger_mark():
    """Over a monster that has picked someone to hunt (96 px): a cream "!" on a red badge, a shape
    that reads without its colour."""
    return (f'<circle cx="48" cy="48" r="40" fill="{P("red")}" {stroke(8)}/>'
            f'<path d="M40,20 L56,20 L52,58 L44,58 Z" fill="{P("cream")}" {stroke(4)}/>'
            f'<circle cx="48" cy="72" r="7" fill="{P("cream")}" {stroke(4)}/>')


def danger_arrow():
    """The screen-edge pointer to a hunting monster just out of sight (96 px, pointing along +x): a
    red arrowhead with the "!" of the mark in it."""
    return (f'<path d="M10,14 L90,48 L10,82 L26,48 Z" fill="{P("red")}" {stroke(8)}/>'
            f'<path d="M40,32 L50,32 L47,54 L43,54 Z" fill="{P("cream")}" {stroke(3)}/>'
            f'<circle cx="45" cy="63" r="4.5" fill="{P("cream")}" {stroke(3)}/>')


# --- the player's ring -----------------------------------------------------------------------------
def player_ring():
    """Under the player's feet and nobody else's (256 x 128 px, a unit wide, seen from above): a
    bright ring, ink-edged so it shows on light and dark floors alike."""
    return (f'<ellipse cx="128" cy="64" rx="118" ry="54" fill="none" stroke="{INK}" stroke-width="22"/>'
            f'<ellipse cx="128" cy="64" rx="118" ry="54" fill="none" stroke="{P("yellow")}" stroke-width="12"/>'
            f'<ellipse cx="128" cy="64" rx="100" ry="42" fill="{P("yellow")}" opacity="0.25"/>')


# --- speech bubble -------------------------------------------------------------------------------
def speech_bubble():
    """The doctor's bubble (200 x 180 px), the tail at the bottom pointing down at the speaker."""
    return (f'<path d="M40,10 L160,10 Q190,10 190,40 L190,110 Q190,140 160,140 L116,140 L100,172 L84,140 '
            f'L40,140 Q10,140 10,110 L10,40 Q10,10 40,10 Z" fill="{P("cream")}" {stroke(8)}/>'
            + shine("M34,30 L70,30", 6, 0.8))


def main():
    bird = icons.build_bodies()["bird"]
    write("prop_door", 512, 128, door_panel())
    write("prop_door_track", 1024, 48, door_track())
    write("prop_cabinet_open", CAB_W, CAB_H, cabinet(True))
    write("prop_cabinet_closed", CAB_W, CAB_H, cabinet(False))
    write("prop_pipe_open", PIPE, PIPE, pipe(True))
    write("prop_pipe_closed", PIPE, PIPE, pipe(False))
    write("goal_start", START, START, start_mat())
    for i in range(6):
        write(f"goal_slot_{i}", NEST, NEST, slot_bird(bird, i))
    write("goal_gather", START, START, gathering())
    write("goal_gauge", GAUGE_W, GAUGE_H, gauge())
    write("goal_mission", MISSION, MISSION, mission_pad())
    write("goal_arrow", 96, 96, waypoint_arrow())
    write("goal_bubble", 200, 180, speech_bubble())
    write("danger_mark", 96, 96, danger_mark())
    write("danger_arrow", 96, 96, danger_arrow())
    write("player_ring", 256, 128, player_ring())
    write("deco_lamp", 128, 320, hanging_lamp())
    write("deco_fan", 384, 384, ceiling_fan())
    write("deco_balloon", 192, 384, balloon())


if __name__ == "__main__":
    main()
