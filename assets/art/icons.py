#!/usr/bin/env python3
"""Writes the menu, panel and HUD icons (assets/art/icon_*.svg), the mode pictures of the mode
catalogue (assets/art/mode_*.svg) and the tutorial hands (assets/art/hand_*.svg).
Run it after changing an icon or a body: python3 assets/art/icons.py

Everything keeps the bodies' style: the palette, a bold ink outline with round joins, a light
highlight on the upper left. Icons are drawn on a 128-unit square with a transparent ground so a
button of any colour can carry them; they must read at 40 screen pixels on a phone, so each is
one bold shape with at most two details. Mode pictures are little rooms with the mode's goal,
and in the challenge variants the goal under threat from the mode's monster at night.
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the art folder free of caches

from bodylib import HERE, INK, PAL, Sheet, stroke
import bodies_char
import bodies_monsters
import bodies_people
from poser import Poser

ICON = 128          # icon side, art pixels (the PNG is rendered at this size)
LINE = 7            # icon outline: as heavy, at icon size on a phone, as the bodies' outline
S = stroke(LINE)
S5 = stroke(5)
GLYPH = PAL["cream"]  # plain button glyphs (play, pause, home, replay) in cream over ink
NOTE = "Written by assets/art/icons.py; edit the generator, not this file."


def P(name):
    return PAL[name]


def write(name, width, height, body, view=None):
    view = view or f"0 0 {width} {height}"
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}">'
           f'<!-- {NOTE} -->{body}</svg>\n')
    with open(os.path.join(HERE, f"{name}.svg"), "w") as f:
        f.write(svg)


def shine(d, width=6, opacity=0.85):
    """The white highlight stroke every shiny thing gets on its upper left."""
    return f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{width}" stroke-linecap="round" opacity="{opacity}"/>'


def star_points(cx, cy, r, inner=0.48, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(turn + i * 180.0 / n)
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return " ".join(pts)


def star(cx, cy, r, fill="yellow", line=LINE):
    return (f'<polygon points="{star_points(cx, cy, r)}" fill="{P(fill)}" {stroke(line)}/>'
            f'<polygon points="{star_points(cx + r * 0.06, cy + r * 0.1, r * 0.55)}" fill="{P("gold")}" opacity="0.55"/>')


def gear_path(cx, cy, outer, inner, teeth):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360.0 / (teeth * 4) - 90 + 360.0 / (teeth * 8))
        r = outer if (i % 4) in (1, 2) else inner
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


# --- menu and panel icons -------------------------------------------------------------------------
def coin(cx=64, cy=64, r=48):
    """A thick gold coin with the house mushroom struck on it."""
    e = r * 0.16
    return (f'<circle cx="{cx}" cy="{cy + e}" r="{r}" fill="{P("orange")}" {S}/>'
            f'<circle cx="{cx}" cy="{cy - e * 0.4}" r="{r}" fill="{P("gold")}" {S}/>'
            f'<circle cx="{cx}" cy="{cy - e * 0.4}" r="{r * 0.7}" fill="{P("yellow")}" stroke="{P("orange")}" stroke-width="5"/>'
            + mushroom(cx, cy - e * 0.4 + r * 0.05, r * 0.44, P("orange"), P("gold"))
            + shine(f"M{cx - r * 0.62:.1f},{cy - r * 0.2:.1f} A{r * 0.7:.1f},{r * 0.7:.1f} 0 0 1 {cx - r * 0.1:.1f},{cy - r * 0.74:.1f}"))


def mushroom(cx, cy, s, cap, stem):
    """The little mushroom the game is named after, as a struck emblem (no outline)."""
    return (f'<path d="M{cx - s},{cy} C{cx - s},{cy - s * 1.1} {cx + s},{cy - s * 1.1} {cx + s},{cy} Z" fill="{cap}"/>'
            f'<path d="M{cx - s * 0.4},{cy} L{cx - s * 0.34},{cy + s * 0.7} Q{cx},{cy + s * 0.85} {cx + s * 0.34},{cy + s * 0.7} '
            f'L{cx + s * 0.4},{cy} Z" fill="{cap}"/>'
            f'<circle cx="{cx - s * 0.4:.1f}" cy="{cy - s * 0.42:.1f}" r="{s * 0.17:.1f}" fill="{stem}"/>'
            f'<circle cx="{cx + s * 0.3:.1f}" cy="{cy - s * 0.55:.1f}" r="{s * 0.13:.1f}" fill="{stem}"/>')


def diamond(ox=0, oy=0, k=1.0):
    def pt(x, y):
        return f"{ox + x * k:.1f},{oy + y * k:.1f}"
    outline = f'M{pt(14, 46)} L{pt(38, 18)} L{pt(90, 18)} L{pt(114, 46)} L{pt(64, 114)} Z'
    return (f'<path d="{outline}" fill="{P("sky")}" {S}/>'
            f'<path d="M{pt(14, 46)} L{pt(38, 18)} L{pt(90, 18)} L{pt(114, 46)} Z" fill="{P("glass")}"/>'
            f'<path d="M{pt(64, 46)} L{pt(114, 46)} L{pt(64, 114)} Z" fill="{P("blue")}" opacity="0.45"/>'
            f'<path d="M{pt(14, 46)} L{pt(114, 46)} M{pt(44, 46)} L{pt(64, 114)} L{pt(84, 46)} M{pt(38, 18)} L{pt(44, 46)} '
            f'L{pt(64, 18)} L{pt(84, 46)} L{pt(90, 18)}" fill="none" {stroke(4)}/>'
            f'<path d="{outline}" fill="none" {S}/>'
            + shine(f"M{pt(28, 52)} L{pt(48, 78)}", 6))


def lock(locked_colour="gold"):
    return (f'<path d="M38,60 V42 C38,18 90,18 90,42 V60" fill="none" {stroke(22)}/>'
            f'<path d="M38,60 V42 C38,18 90,18 90,42 V60" fill="none" stroke="{P("metal")}" stroke-width="8" stroke-linecap="round"/>'
            f'<rect x="20" y="54" width="88" height="64" rx="16" fill="{P(locked_colour)}" {S}/>'
            f'<path d="M28,66 L28,98" fill="none" stroke="{P("yellow")}" stroke-width="7" stroke-linecap="round"/>'
            f'<circle cx="64" cy="80" r="10" fill="{INK}"/><path d="M58,84 L54,102 L74,102 L70,84 Z" fill="{INK}"/>')


def settings():
    return (f'<path d="{gear_path(64, 64, 56, 42, 8)}" fill="{P("metal")}" {S}/>'
            f'<circle cx="64" cy="64" r="30" fill="{P("grey_light")}" stroke="{P("metal_dark")}" stroke-width="5"/>'
            f'<circle cx="64" cy="64" r="15" fill="{P("ink_soft")}" {S}/>'
            + shine("M40,46 A30,30 0 0 1 56,36", 6))


def shop():
    return (f'<path d="M44,44 C44,14 84,14 84,44" fill="none" {stroke(18)}/>'
            f'<path d="M44,44 C44,14 84,14 84,44" fill="none" stroke="{P("pink")}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M18,40 L110,40 L116,116 L12,116 Z" fill="{P("magenta")}" {S}/>'
            f'<path d="M18,40 L110,40 L111,54 L17,54 Z" fill="{P("pink")}" {stroke(5)}/>'
            + star(64, 84, 22, line=5)
            + shine("M26,64 L23,102", 6, 0.6))


WHEEL_SLICES = ["red", "yellow", "sky", "lime", "purple", "orange", "teal", "pink"]


def wheel(cx=64, cy=68, r=50):
    out = [f'<circle cx="{cx}" cy="{cy}" r="{r + 4}" fill="{INK}"/>']
    n = len(WHEEL_SLICES)
    for i, c in enumerate(WHEEL_SLICES):
        a0, a1 = math.radians(i * 360 / n - 90), math.radians((i + 1) * 360 / n - 90)
        out.append(f'<path d="M{cx},{cy} L{cx + r * math.cos(a0):.1f},{cy + r * math.sin(a0):.1f} '
                   f'A{r},{r} 0 0 1 {cx + r * math.cos(a1):.1f},{cy + r * math.sin(a1):.1f} Z" fill="{P(c)}" {stroke(3)}/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" {S}/>')
    for i in range(n):
        a = math.radians(i * 360 / n - 90)
        out.append(f'<circle cx="{cx + (r - 1) * math.cos(a):.1f}" cy="{cy + (r - 1) * math.sin(a):.1f}" r="3.5" fill="{P("yellow")}"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="12" fill="{P("gold")}" {stroke(5)}/>')
    out.append(f'<path d="M{cx - 13},{cy - r - 12} L{cx + 13},{cy - r - 12} L{cx},{cy - r + 14} Z" fill="{P("red")}" {stroke(5)}/>')
    return "".join(out)


def daily():
    return (f'<rect x="14" y="22" width="100" height="94" rx="14" fill="{P("cream")}" {S}/>'
            f'<path d="M14,50 L14,36 Q14,22 28,22 L100,22 Q114,22 114,36 L114,50 Z" fill="{P("red")}" {S}/>'
            f'<rect x="34" y="8" width="12" height="28" rx="6" fill="{P("metal")}" {stroke(5)}/>'
            f'<rect x="82" y="8" width="12" height="28" rx="6" fill="{P("metal")}" {stroke(5)}/>'
            + star(64, 84, 24, line=5))


def pause():
    return (f'<rect x="28" y="20" width="26" height="88" rx="10" fill="{GLYPH}" {S}/>'
            f'<rect x="74" y="20" width="26" height="88" rx="10" fill="{GLYPH}" {S}/>')


def home():
    return (f'<path d="M14,64 L64,18 L114,64 L100,64 L100,112 L28,112 L28,64 Z" fill="{GLYPH}" {S}/>'
            f'<path d="M54,112 L54,84 Q54,78 60,78 L68,78 Q74,78 74,84 L74,112" fill="{P("ink_soft")}" {stroke(5)}/>'
            f'<rect x="82" y="24" width="14" height="24" fill="{GLYPH}" {stroke(5)}/>'
            f'<path d="M14,64 L64,18 L114,64" fill="none" {S}/>')


def close():
    return (f'<circle cx="64" cy="64" r="52" fill="{P("red")}" {S}/>'
            f'<path d="M44,44 L84,84 M84,44 L44,84" fill="none" {stroke(24)}/>'
            f'<path d="M44,44 L84,84 M84,44 L44,84" fill="none" stroke="#ffffff" stroke-width="11" stroke-linecap="round"/>'
            + shine("M26,54 A40,40 0 0 1 48,22", 7, 0.5))


def play():
    return f'<path d="M36,18 Q30,14 30,24 L30,104 Q30,114 38,110 L106,70 Q114,64 106,58 Z" fill="{GLYPH}" {S}/>'


def replay():
    arc = "M100,70 A38,38 0 1 1 84,36"
    return (f'<path d="{arc}" fill="none" {stroke(30)}/>'
            f'<path d="{arc}" fill="none" stroke="{GLYPH}" stroke-width="15" stroke-linecap="round"/>'
            f'<path d="M70,12 L110,30 L76,58 Z" fill="{GLYPH}" {stroke(6)}/>')


def ad():
    """Watch an ad: a little screen playing something, with its antennae."""
    return (f'<path d="M48,26 L34,8 M80,26 L94,8" fill="none" {stroke(6)}/>'
            f'<rect x="10" y="24" width="108" height="84" rx="18" fill="{P("purple")}" {S}/>'
            f'<rect x="22" y="36" width="84" height="60" rx="10" fill="{P("glass")}" {stroke(5)}/>'
            f'<path d="M54,48 L54,84 L84,66 Z" fill="{P("red")}" {stroke(5)}/>'
            f'<rect x="40" y="106" width="48" height="12" rx="6" fill="{P("ink_soft")}" {stroke(5)}/>'
            + shine("M30,44 L30,60", 5, 0.9))


def clock():
    ticks = "".join(
        f'<path d="M{64 + 30 * math.cos(math.radians(a)):.1f},{72 + 30 * math.sin(math.radians(a)):.1f} '
        f'L{64 + 36 * math.cos(math.radians(a)):.1f},{72 + 36 * math.sin(math.radians(a)):.1f}" {stroke(5)}/>'
        for a in range(0, 360, 90))
    return (f'<rect x="54" y="4" width="20" height="16" rx="5" fill="{P("gold")}" {stroke(5)}/>'
            f'<path d="M92,24 L104,12" fill="none" {stroke(10)}/>'
            f'<circle cx="64" cy="72" r="50" fill="{P("sky")}" {S}/>'
            f'<circle cx="64" cy="72" r="39" fill="{P("cream")}" {stroke(5)}/>' + ticks
            + f'<path d="M64,72 L64,46 M64,72 L82,82" fill="none" {stroke(7)}/>'
            f'<circle cx="64" cy="72" r="6" fill="{P("red")}" {stroke(3)}/>'
            + shine("M26,58 A40,40 0 0 1 44,32", 6, 0.7))


def note(fill):
    return (f'<path d="M46,92 L46,30 L104,16 L104,80" fill="none" {stroke(20)}/>'
            f'<path d="M46,92 L46,30 L104,16 L104,80" fill="none" stroke="{fill}" stroke-width="7" stroke-linejoin="round"/>'
            f'<path d="M46,30 L104,16 L104,34 L46,48 Z" fill="{fill}" {stroke(5)}/>'
            f'<ellipse cx="32" cy="94" rx="20" ry="16" transform="rotate(-20 32 94)" fill="{fill}" {S}/>'
            f'<ellipse cx="90" cy="82" rx="20" ry="16" transform="rotate(-20 90 82)" fill="{fill}" {S}/>')


def slash():
    return (f'<path d="M18,18 L110,110" fill="none" {stroke(24)}/>'
            f'<path d="M18,18 L110,110" fill="none" stroke="{P("red")}" stroke-width="11" stroke-linecap="round"/>')


def speaker(fill):
    return (f'<path d="M12,46 L36,46 L66,18 L66,110 L36,82 L12,82 Z" fill="{fill}" {S}/>'
            f'<path d="M12,46 L36,46 L36,82 L12,82 Z" fill="{INK}" opacity="0.18"/>')


def waves():
    arcs = "M82,46 Q92,64 82,82 M96,30 Q116,64 96,98"
    return (f'<path d="{arcs}" fill="none" {stroke(18)}/>'
            f'<path d="{arcs}" fill="none" stroke="{P("cream")}" stroke-width="7" stroke-linecap="round"/>')


def cross_mark():
    d = "M84,48 L114,80 M114,48 L84,80"
    return (f'<path d="{d}" fill="none" {stroke(22)}/>'
            f'<path d="{d}" fill="none" stroke="{P("red")}" stroke-width="10" stroke-linecap="round"/>')


def gift():
    return (f'<path d="M64,34 C48,6 20,12 30,30 C36,38 52,36 64,34 Z M64,34 C80,6 108,12 98,30 C92,38 76,36 64,34 Z" '
            f'fill="{P("yellow")}" {S5}/>'
            f'<rect x="20" y="58" width="88" height="60" rx="8" fill="{P("red")}" {S}/>'
            f'<rect x="12" y="34" width="104" height="28" rx="8" fill="{P("red")}" {S}/>'
            f'<rect x="54" y="34" width="20" height="84" fill="{P("yellow")}" {stroke(5)}/>'
            f'<path d="M26,64 L26,110" fill="none" stroke="{P("blush")}" stroke-width="6" stroke-linecap="round"/>')


def globe():
    lines = "M14,64 L114,64 M22,38 Q64,48 106,38 M22,90 Q64,80 106,90 M64,14 Q30,64 64,114 M64,14 Q98,64 64,114"
    return (f'<circle cx="64" cy="64" r="50" fill="{P("teal")}" {S}/>'
            f'<path d="{lines}" fill="none" {stroke(5)}/>'
            + shine("M30,40 A40,40 0 0 1 50,22", 6, 0.7))


MENU_ICONS = {
    "icon_coin": coin,
    "icon_diamond": diamond,
    "icon_lock": lock,
    "icon_settings": settings,
    "icon_shop": shop,
    "icon_wheel": wheel,
    "icon_daily": daily,
    "icon_pause": pause,
    "icon_home": home,
    "icon_close": close,
    "icon_play": play,
    "icon_replay": replay,
    "icon_ad": ad,
    "icon_clock": clock,
    "icon_music_on": lambda: note(P("purple")),
    "icon_music_off": lambda: note(P("grey")) + slash(),
    "icon_sound_on": lambda: speaker(P("teal")) + waves(),
    "icon_sound_off": lambda: speaker(P("grey")) + cross_mark(),
    "icon_star": lambda: star(64, 68, 56),
    "icon_gift": gift,
    "icon_globe": globe,
}


# --- HUD icons -----------------------------------------------------------------------------------
def clipboard():
    rows = ""
    for i, done in enumerate([True, True, False]):
        y = 58 + i * 22
        box = (f'<path d="M32,{y - 4} L38,{y + 3} L50,{y - 10}" fill="none" {stroke(7, P("green"))}/>' if done
               else f'<rect x="32" y="{y - 9}" width="14" height="14" rx="3" fill="none" {stroke(4)}/>')
        rows += box + f'<path d="M58,{y} L94,{y}" fill="none" {stroke(5, P("grey_dark"))}/>'
    return (f'<rect x="16" y="16" width="96" height="108" rx="12" fill="{P("wood")}" {S}/>'
            f'<rect x="26" y="32" width="76" height="84" rx="6" fill="{P("cream")}" {stroke(5)}/>'
            f'<rect x="42" y="6" width="44" height="22" rx="8" fill="{P("metal")}" {stroke(5)}/>' + rows)


def hand_open(tone="skin_2"):
    fill = P(tone)
    fingers = "".join(
        f'<rect x="{x}" y="{y}" width="17" height="{h}" rx="8.5" transform="rotate({r} {x + 8} {y + h})" fill="{fill}" {S}/>'
        for x, y, h, r in [(30, 22, 56, -10), (50, 10, 66, -3), (70, 12, 64, 4), (88, 26, 52, 12)])
    return (fingers
            + f'<path d="M26,66 C24,100 40,122 66,122 C92,122 104,102 104,78 L104,64 L26,64 Z" fill="{fill}" {S}/>'
            f'<path d="M28,70 L104,70" fill="none" stroke="{fill}" stroke-width="12"/>'
            f'<path d="M28,82 C16,72 6,78 10,88 C16,100 30,108 40,112" fill="{fill}" {S}/>'
            f'<path d="M52,96 Q64,102 78,96" fill="none" stroke="{P("skin_3")}" stroke-width="5" stroke-linecap="round" opacity="0.7"/>')


def door_icon():
    return (f'<rect x="18" y="8" width="92" height="114" rx="6" fill="{P("wall_warm")}" {S}/>'
            f'<rect x="28" y="18" width="72" height="104" fill="{P("ink_soft")}" {stroke(5)}/>'
            f'<path d="M28,18 L78,28 L78,118 L28,122 Z" fill="{P("wood")}" {S}/>'
            f'<path d="M38,40 L68,44 L68,66 L38,64 Z M38,80 L68,82 L68,104 L38,104 Z" fill="none" {stroke(4, P("wood_dark"))}/>'
            f'<circle cx="70" cy="74" r="6" fill="{P("gold")}" {stroke(4)}/>'
            f'<path d="M90,60 L110,60 M102,52 L110,60 L102,68" fill="none" {stroke(6)}/>')


def hide_icon():
    """A cabinet with a pair of eyes in the dark gap: somebody hides in there."""
    return (f'<rect x="18" y="8" width="92" height="112" rx="8" fill="{P("wood")}" {S}/>'
            f'<rect x="28" y="18" width="72" height="92" rx="4" fill="{INK}"/>'
            f'<path d="M28,18 L50,18 L50,110 L28,110 Z M78,18 L100,18 L100,110 L78,110 Z" fill="{P("wood")}" {stroke(5)}/>'
            f'<ellipse cx="57" cy="54" rx="5" ry="7" fill="#ffffff"/><ellipse cx="71" cy="54" rx="5" ry="7" fill="#ffffff"/>'
            f'<circle cx="58.5" cy="56" r="2.6" fill="{INK}"/><circle cx="72.5" cy="56" r="2.6" fill="{INK}"/>'
            f'<circle cx="43" cy="66" r="4" fill="{P("gold")}" {stroke(3)}/><circle cx="85" cy="66" r="4" fill="{P("gold")}" {stroke(3)}/>'
            f'<path d="M24,120 L24,126 M104,120 L104,126" {stroke(7)}/>')


def wrench():
    head = ("M86,10 C70,10 60,24 64,40 L16,88 C8,96 10,108 18,112 C26,118 34,116 40,110 L88,62 "
            "C104,68 118,56 118,40 L104,52 L90,48 L86,34 L98,20 C94,12 90,10 86,10 Z")
    return (f'<path d="{head}" fill="{P("metal")}" {S}/>'
            f'<circle cx="26" cy="102" r="5" fill="{P("metal_dark")}"/>'
            + shine("M62,48 L30,80", 5, 0.8))


def posed_icon(body, skins, frame, animation=None, time=0.0, hide=()):
    """A whole body fitted into the icon square: frame = (x, y, size) of the body's drawing."""
    x, y, size = frame
    k = ICON / size
    return (f'<g transform="translate({-x * k:.2f},{-y * k:.2f}) scale({k:.4f})">'
            + Poser(body).svg(skins, animation, time, hide=hide) + "</g>")


# --- mode pictures -------------------------------------------------------------------------------
MODE_W, MODE_H = 480, 300
DAY = {"wall": P("wall_warm"), "trim": P("wood_dark"), "floor": P("floor_warm"), "board": P("tan")}
NIGHT = {"wall": P("monster_plum"), "trim": P("ink"), "floor": "#6b5a7a", "board": "#5a4a6a"}


def room(mood, wall_h=96):
    boards = "".join(f'<path d="M{x},{wall_h + 14} L{x - 40},{MODE_H}" stroke="{mood["board"]}" stroke-width="4"/>'
                     for x in range(40, MODE_W + 80, 80))
    return (f'<rect width="{MODE_W}" height="{MODE_H}" fill="{mood["floor"]}"/>' + boards
            + f'<rect width="{MODE_W}" height="{wall_h}" fill="{mood["wall"]}"/>'
            f'<rect y="{wall_h}" width="{MODE_W}" height="14" fill="{mood["trim"]}"/>')


def frame_clip(content):
    r = 30
    return (f'<clipPath id="card"><rect x="4" y="4" width="{MODE_W - 8}" height="{MODE_H - 8}" rx="{r}"/></clipPath>'
            f'<g clip-path="url(#card)">{content}</g>'
            f'<rect x="4" y="4" width="{MODE_W - 8}" height="{MODE_H - 8}" rx="{r}" fill="none" {stroke(8)}/>')


def placed(svg, x, y, k=1.0):
    return f'<g transform="translate({x},{y}) scale({k})">{svg}</g>'


def window(x, y, night):
    glass = P("navy") if night else P("glass")
    moon = (f'<circle cx="{x + 46}" cy="{y + 20}" r="9" fill="{P("cream")}"/>'
            f'<circle cx="{x + 50}" cy="{y + 17}" r="8" fill="{glass}"/>') if night else ""
    return (f'<rect x="{x}" y="{y}" width="64" height="52" rx="6" fill="{glass}" {stroke(6)}/>' + moon
            + f'<path d="M{x + 32},{y} L{x + 32},{y + 52} M{x},{y + 26} L{x + 64},{y + 26}" {stroke(5)}/>')


def start_point(cx, cy):
    """The home mat the goals are carried to: a ring on the floor with a little flag."""
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="62" ry="22" fill="{P("lime")}" opacity="0.55"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="62" ry="22" fill="none" stroke="{P("green_dark")}" stroke-width="5" stroke-dasharray="14 10"/>'
            f'<path d="M{cx},{cy} L{cx},{cy - 70}" {stroke(6)}/>'
            f'<path d="M{cx + 2},{cy - 70} L{cx + 40},{cy - 58} L{cx + 2},{cy - 46} Z" fill="{P("red")}" {stroke(5)}/>')


def task_panel(x, y, done):
    """A wall panel of switches: the mission point a task is done at."""
    lights = "".join(f'<circle cx="{x + 18 + i * 22}" cy="{y + 18}" r="7" fill="{P("lime") if i < done else P("red")}" {stroke(3)}/>'
                     for i in range(3))
    return (f'<rect x="{x}" y="{y}" width="80" height="66" rx="8" fill="{P("metal")}" {stroke(6)}/>' + lights
            + f'<rect x="{x + 12}" y="{y + 34}" width="56" height="20" rx="4" fill="{P("ink_soft")}" {stroke(4)}/>'
            f'<rect x="{x + 16 + done * 14}" y="{y + 36}" width="12" height="16" rx="3" fill="{P("yellow")}" {stroke(3)}/>')


def exit_door(x, y, open_=True):
    door = (f'<rect x="{x}" y="{y}" width="90" height="130" rx="6" fill="{P("wood_dark")}" {stroke(7)}/>'
            f'<rect x="{x + 10}" y="{y + 10}" width="70" height="120" fill="{P("cream") if open_ else P("wood")}" {stroke(5)}/>')
    if open_:
        door += (f'<path d="M{x + 10},{y + 10} L{x + 36},{y + 22} L{x + 36},{y + 128} L{x + 10},{y + 130} Z" fill="{P("wood")}" {stroke(5)}/>'
                 f'<path d="M{x + 44},{y + 120} L{x + 72},{y + 120}" stroke="{P("yellow")}" stroke-width="10" opacity="0.7"/>')
    sign = (f'<rect x="{x + 10}" y="{y - 34}" width="70" height="28" rx="6" fill="{P("green")}" {stroke(5)}/>'
            f'<path d="M{x + 22},{y - 20} L{x + 62},{y - 20} M{x + 52},{y - 28} L{x + 64},{y - 20} L{x + 52},{y - 12}" '
            f'fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    return door + sign


def flame_badge(x=40, y=40):
    """The challenge mark: a flame in a dark disc, top left of the card."""
    return (f'<circle cx="{x}" cy="{y}" r="30" fill="{P("ink")}" stroke="{P("red")}" stroke-width="5"/>'
            f'<path d="M{x},{y - 22} C{x + 6},{y - 10} {x + 20},{y - 4} {x + 18},{y + 8} C{x + 16},{y + 20} {x + 6},{y + 22} {x},{y + 22} '
            f'C{x - 12},{y + 22} {x - 20},{y + 14} {x - 18},{y + 2} C{x - 16},{y - 8} {x - 8},{y - 8} {x - 6},{y - 16} '
            f'C{x - 2},{y - 10} {x + 2},{y - 14} {x},{y - 22} Z" fill="{P("orange")}" {stroke(4)}/>'
            f'<path d="M{x},{y + 2} C{x + 6},{y + 8} {x + 8},{y + 14} {x + 2},{y + 18} C{x - 6},{y + 18} {x - 8},{y + 12} {x - 4},{y + 6} Z" '
            f'fill="{P("yellow")}"/>')


def menace(x, y, r=150):
    """Night falls off around the monster: a dark glow that pulls the eye to the threat."""
    return (f'<radialGradient id="menace" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{P("red_dark")}" stop-opacity="0.45"/>'
            f'<stop offset="1" stop-color="{P("red_dark")}" stop-opacity="0"/></radialGradient>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.8}" fill="url(#menace)"/>')


def vignette():
    return ('<radialGradient id="vig" cx="0.5" cy="0.55" r="0.75"><stop offset="0.55" stop-color="#000" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000" stop-opacity="0.45"/></radialGradient>'
            f'<rect width="{MODE_W}" height="{MODE_H}" fill="url(#vig)"/>')


def soon_card(teaser):
    """Coming soon: the curtains drawn half aside on a dim glimpse of what the mode will be, and a
    question mark on a badge; each card its own glimpse, so four cards read as four modes."""
    folds = "".join(f'<path d="M{x},40 Q{x + 14},160 {x},270" fill="none" stroke="{P("red_dark")}" stroke-width="6" opacity="0.7"/>'
                    for x in (50, 92, 388, 430))
    return (f'<rect width="{MODE_W}" height="{MODE_H}" fill="{P("ink_soft")}"/>' + teaser
            + f'<path d="M20,30 L140,30 C124,120 110,210 140,290 L20,290 Z" fill="{P("red")}" {stroke(7)}/>'
            f'<path d="M460,30 L340,30 C356,120 370,210 340,290 L460,290 Z" fill="{P("red")}" {stroke(7)}/>' + folds
            + f'<rect x="20" y="14" width="440" height="30" rx="10" fill="{P("gold")}" {stroke(7)}/>'
            f'<circle cx="240" cy="238" r="38" fill="{P("cream")}" {stroke(7)}/>'
            f'<path d="M225,226 C225,206 256,206 256,224 C256,236 240,236 240,250" fill="none" {stroke(11)}/>'
            f'<circle cx="240" cy="264" r="6" fill="{INK}"/>')


def soon_chase(monster, pose):
    """A monster that never stops looking: its glowing eyes and a runner's dust ahead of it."""
    return (f'<rect x="140" y="44" width="200" height="246" fill="{P("navy")}"/>'
            + menace(300, 150, 120) + pose(monster, [], 300, 236, 0.5, "walk", 0.25, flip=True)
            + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{P("grey_light")}" opacity="0.6"/>'
                      for x, y, r in [(190, 200, 12), (170, 186, 8), (206, 214, 9)]))


def soon_snail():
    """Something slow and huge: a shell that fills the gap, and its trail."""
    spiral = "M240,150 m-8,0 a8,8 0 1,1 16,0 a20,20 0 1,1 -40,0 a36,36 0 1,1 72,0 a52,52 0 1,1 -104,0"
    return (f'<rect x="140" y="44" width="200" height="246" fill="{P("sky")}" opacity="0.5"/>'
            f'<path d="M150,206 C180,196 300,196 336,206" fill="none" stroke="{P("lilac")}" stroke-width="14" opacity="0.8"/>'
            f'<circle cx="240" cy="146" r="70" fill="{P("orange")}" {stroke(7)}/>'
            f'<path d="{spiral}" fill="none" {stroke(6)}/>'
            f'<path d="M168,200 C170,188 312,188 320,200 L326,214 L160,214 Z" fill="{P("ogre_green")}" {stroke(6)}/>')


def soon_maze():
    """Twisting halls: a maze's walls seen from above, one way lit."""
    walls = ["M150,60 H330", "M150,60 V280", "M330,60 V220", "M190,100 H290 V140", "M190,100 V240 H250",
             "M230,140 V200 H290 V260", "M150,280 H290", "M330,260 V280"]
    lit = "M170,80 H310 V120 H210 V220 H230"
    return (f'<rect x="140" y="44" width="200" height="246" fill="{P("paper")}"/>'
            f'<path d="{lit}" fill="none" stroke="{P("yellow")}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
            + "".join(f'<path d="{w}" fill="none" stroke="{P("navy")}" stroke-width="10" stroke-linecap="round"/>' for w in walls))


def soon_doors():
    """Which door hides the way out: a row of closed doors, one with light under it."""
    out = f'<rect x="140" y="44" width="200" height="246" fill="{P("wall_warm")}"/>'
    for i, x in enumerate((150, 216, 282)):
        out += (f'<rect x="{x}" y="70" width="52" height="120" rx="4" fill="{P("wood")}" {stroke(5)}/>'
                f'<circle cx="{x + 42}" cy="134" r="4" fill="{P("gold")}"/>')
        if i == 1:
            out += f'<rect x="{x + 4}" y="186" width="44" height="8" fill="{P("yellow")}"/>'
    return out


def write_mode_pictures(bodies):
    ch, bird, mons, people = bodies["character"], bodies["bird"], bodies["monsters"], bodies["people"]
    tw, gr, qu, kr, du = mons
    captain = people[1]
    hero, hero_b, friend = "Char/skin00", "Char/skin02", "Char/bot03"

    def pose(body, skins, x, y, k, anim=None, t=0.0, flip=False):
        return placed(Poser(body).svg(skins, anim, t, flip=flip), x, y, k)

    def threat(monster, at, k, glow, badge=(40, 40)):
        """The challenge variant's night: the mode's monster in its red glow, a vignette, the flame."""
        return (menace(*glow) + pose(monster, [], at[0], at[1], k, "walk", 0.25, flip=True) + vignette()
                + flame_badge(*badge))

    def birds_scene(night):
        mood = NIGHT if night else DAY
        out = [room(mood), window(300, 18, night), start_point(88, 250)]
        out += [pose(bird, [f"Bird/I{i}"], x, y, 0.42, "idle", t) for i, x, y, t in
                [(1, 290, 214, 0.0), (2, 400, 262, 0.4), (4, 200, 282, 0.8)]]
        out.append(pose(ch, [hero, "Bird/I0"], 150 if night else 230, 276, 0.62, "run_bird", 0.12, flip=night))
        if night:
            out.append(threat(tw, (392, 292), 0.62, (380, 200)))
        return "".join(out)

    def missions_scene(night):
        mood = NIGHT if night else DAY
        out = [room(mood), task_panel(60, 24, 2), task_panel(330, 24, 1)]
        out.append(clipboard_on_floor(150, 150))
        out.append(pose(ch, [hero_b], 110 if night else 300, 282, 0.62, "walk", 0.2, flip=not night))
        if not night:
            out.append(pose(ch, [friend], 420, 292, 0.5, "idle", 0.4, flip=True))
        else:
            out.append(threat(kr, (360, 290), 0.62, (370, 210)))
        return "".join(out)

    def hunt_scene(night):
        mood = NIGHT if night else DAY
        out = [room(mood), window(60, 18, night)]
        tube_x = 330 if night else 280
        out.append(pose(captain, [], 130 if night else 110, 280, 0.62, "idle1", 0.3))
        out.append(pose(ch, [hero, "Tube/tube_check"], tube_x - 120, 286, 0.62, "run", 0.1))
        out.append(captain_tube(tube_x + 40 if not night else 420, 150))
        if night:
            out.append(threat(gr, (370, 296), 0.5, (360, 200)))
        return "".join(out)

    def escape_scene(night):
        mood = NIGHT if night else DAY
        out = [room(mood), exit_door(40, 60)]
        out.append(pose(ch, [hero], 200, 282, 0.62, "run", 0.15, flip=True))
        out.append(pose(du, [], 300, 270, 0.55, "run", 0.2, flip=True))
        if night:
            out.append(threat(qu, (400, 292), 0.55, (390, 200), badge=(440, 40)))
        else:
            out.append(pose(ch, [friend], 400, 280, 0.55, "run", 0.3, flip=True))
        return "".join(out)

    scenes = {"birds": birds_scene, "missions": missions_scene, "hunt": hunt_scene, "escape": escape_scene}
    for name, scene in scenes.items():
        write(f"mode_{name}", MODE_W, MODE_H, frame_clip(scene(False)))
        write(f"mode_{name}_challenge", MODE_W, MODE_H, frame_clip(scene(True)))
    soon = {"soon_chase": soon_chase(gr, pose), "soon_snail": soon_snail(), "soon_maze": soon_maze(),
            "soon_doors": soon_doors()}
    for name, teaser in soon.items():
        write(f"mode_{name}", MODE_W, MODE_H, frame_clip(soon_card(teaser)))


def clipboard_on_floor(x, y):
    return placed(clipboard(), x, y, 0.62)


def captain_tube(x, y):
    """The glass tube a captain is carried home in, standing on its own."""
    return placed(bodies_char.tube_svg(True), x, y, 1.2)


# --- tutorial hands ------------------------------------------------------------------------------
HAND_W, HAND_H = 160, 200


def pointing_hand(tone, cuff, nails=None, slim=1.0):
    """A hand pointing up with its index finger, seen from the back: the tutorial's tap hint.
    The fingertip is the point that touches, at (62, 12) of the drawing."""
    skin = P(tone)
    crease = P("skin_4") if tone in ("skin_1", "skin_2", "skin_3") else INK
    w = 30 * slim
    x0 = 62 - w / 2
    nail = (f'<path d="M{x0 + 7:.1f},24 Q62,16 {x0 + w - 7:.1f},24 L{x0 + w - 8:.1f},34 Q62,30 {x0 + 8:.1f},34 Z" '
            f'fill="{P(nails)}" {stroke(3)}/>') if nails else ""
    bumps = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{15 * slim:.1f}" ry="15" fill="{skin}" {S}/>'
                    for x, y in [(90, 96), (112, 104), (128, 118)])
    return (f'<rect x="{x0:.1f}" y="10" width="{w:.1f}" height="110" rx="{w / 2:.1f}" fill="{skin}" {S}/>' + nail + bumps
            + f'<path d="M{x0:.1f},92 L{x0:.1f},150 C{x0:.1f},170 70,178 92,178 C118,178 140,164 140,134 L140,118 '
            f'C140,106 100,98 {x0 + w:.1f},100 L{x0 + w:.1f},92 Z" fill="{skin}" {S}/>'
            f'<path d="M{x0 + 4:.1f},100 L{x0 + w - 4:.1f},100" stroke="{skin}" stroke-width="12"/>'
            f'<path d="M84,110 Q96,104 108,112 M104,118 Q116,114 126,124" fill="none" stroke="{crease}" stroke-width="4" '
            f'stroke-linecap="round" opacity="0.45"/>'
            f'<path d="M{x0 - 4:.1f},152 C{x0 + 6:.1f},132 84,124 104,134 C110,140 104,150 94,150 C80,150 66,156 {x0 + 8:.1f},166 Z" '
            f'fill="{skin}" {S}/>'
            f'<path d="M58,176 L124,176 L126,198 L56,198 Z" fill="{P(cuff)}" {S}/>'
            + shine(f"M{x0 + 8:.1f},40 L{x0 + 8:.1f},82", 5, 0.55))


def write_hands():
    write("hand_man", HAND_W, HAND_H, pointing_hand("skin_3", "blue"))
    write("hand_woman", HAND_W, HAND_H, pointing_hand("skin_1", "pink", nails="red", slim=0.88))


# --- all of it -----------------------------------------------------------------------------------
def build_bodies():
    char_sheet = Sheet("body_char")
    bird_parts = bodies_char.draw_bird_parts(char_sheet)
    character = bodies_char.build_character(char_sheet, bird_parts)
    bird = bodies_char.build_bird(char_sheet, bird_parts)
    monsters = bodies_monsters.build_all(Sheet("body_monsters"))
    people = bodies_people.build_all(Sheet("body_people"))
    return {"character": character, "bird": bird, "monsters": monsters, "people": people}


def main():
    bodies = build_bodies()
    for name, draw in MENU_ICONS.items():
        write(name, ICON, ICON, draw())
    hud = {
        "icon_goal_birds": posed_icon(bodies["bird"], ["Bird/I0"], (-104, -168, 206), hide=("shadow",)),
        "icon_goal_captain": posed_icon(bodies["people"][1], [], (-84, -222, 162), hide=("shadow", "zzz")),
        "icon_goal_missions": clipboard(),
        "icon_use_hand": hand_open(),
        "icon_use_door": door_icon(),
        "icon_use_hide": hide_icon(),
        "icon_use_task": wrench(),
    }
    for name, svg in hud.items():
        write(name, ICON, ICON, svg)
    write_mode_pictures(bodies)
    write_hands()


if __name__ == "__main__":
    main()
