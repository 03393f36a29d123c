#!/usr/bin/env python3
"""Writes the drawn parts of the mission task panels (assets/art/task_*.svg): the switch board and
its bulb, the leaking pipe, the plug, socket and screen, the lever's rail and gate, the shelf and
its two jars, the battery. Run it after changing a part: python3 assets/art/task_art.py

The parts keep the game's style (palette, bold ink outline, a white highlight on the upper left)
and are drawn at the size the panel shows them, in canvas units. Things a player tells apart
differ in shape as well as colour: the round jar and its round mark, the tall jar and its
triangle mark; a switch shows its state by where its lever stands.
"""
import sys

sys.dont_write_bytecode = True  # keep the art folder free of caches

from bodylib import INK, PAL, shine, stroke, write_svg

S8 = stroke(8)
S6 = stroke(6)


def P(name):
    return PAL[name]


def screw(x, y, r=10):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{P("grey_light")}" {stroke(4)}/>'
            f'<path d="M{x - r * 0.6},{y} H{x + r * 0.6}" {stroke(4)}/>')


def board():
    """The breaker board behind the three switches: a metal box with screws and a warning sign."""
    return (f'<rect x="6" y="6" width="888" height="408" rx="26" fill="{P("grey")}" {S8}/>'
            f'<rect x="30" y="30" width="840" height="360" rx="16" fill="{P("grey_dark")}" {S6}/>'
            + "".join(screw(x, y) for x, y in [(22, 22), (878, 22), (22, 398), (878, 398)])
            + shine("M40,20 H300"))


def bulb(on):
    glass = P("yellow") if on else P("glass")
    rays = "".join(f'<path d="M{95 + 80 * dx},{80 + 80 * dy} L{95 + 92 * dx},{80 + 92 * dy}" {stroke(8)}/>'
                   for dx, dy in [(-1, 0), (1, 0), (0, -1), (-0.7, -0.7), (0.7, -0.7)]) if on else ""
    filament = (f'<path d="M78,120 L86,92 L95,112 L104,92 L112,120" fill="none" stroke="{P("orange") if on else P("grey_dark")}"'
                f' stroke-width="6" stroke-linejoin="round"/>')
    return (rays + f'<path d="M95,12 C140,12 168,46 168,84 C168,112 150,128 140,150 L50,150 C40,128 22,112 22,84 C22,46 50,12 95,12 Z"'
            f' fill="{glass}" {S8}/>' + filament + shine("M56,50 C62,38 72,32 82,30"))


def bulb_base():
    return (f'<rect x="10" y="6" width="90" height="78" rx="10" fill="{P("metal")}" {S6}/>'
            + "".join(f'<path d="M14,{y} H96" {stroke(5)}/>' for y in (30, 50, 70)))


def lamp():
    """A switch's lamp: a round glass, tinted by the panel (off red, on green)."""
    return f'<circle cx="35" cy="35" r="29" fill="#ffffff" {S6}/>' + shine("M20,26 C22,20 27,16 32,15", 5)


def pipe():
    body = f'<rect x="4" y="14" width="992" height="62" fill="{P("metal")}" {S8}/>'
    flanges = "".join(f'<rect x="{x}" y="4" width="34" height="82" rx="6" fill="{P("metal_dark")}" {S6}/>'
                      for x in (40, 250, 716, 926))
    return body + flanges + shine("M90,28 H380") + shine("M600,28 H880")


def joint():
    """The loose coupling: a gold nut with a crack that the water comes out of."""
    return (f'<rect x="8" y="8" width="104" height="114" rx="12" fill="{P("gold")}" {S8}/>'
            + "".join(screw(x, y, 8) for x, y in [(28, 26), (92, 26), (28, 104), (92, 104)])
            + f'<path d="M52,122 L60,96 L54,78 L66,58" fill="none" {stroke(6)}/>' + shine("M22,42 V80", 5))


def drop():
    return (f'<path d="M25,6 C36,26 46,42 46,56 C46,68 37,76 25,76 C13,76 4,68 4,56 C4,42 14,26 25,6 Z"'
            f' fill="{P("sky")}" {S6}/>' + shine("M15,50 C15,44 17,40 20,36", 4))


def socket():
    return (f'<rect x="8" y="8" width="184" height="184" rx="26" fill="{P("cream")}" {S8}/>'
            + screw(100, 28, 7) + screw(100, 172, 7) + shine("M28,40 V90", 5))


def socket_holes():
    """The socket's face, drawn over the plate: where the prongs go."""
    return (f'<rect x="4" y="4" width="112" height="52" rx="24" fill="{P("paper")}" {S6}/>'
            f'<circle cx="38" cy="30" r="11" fill="{INK}"/><circle cx="82" cy="30" r="11" fill="{INK}"/>')


def plug_prongs():
    """The plug's two prongs, pointing right out of its body."""
    return (f'<rect x="4" y="4" width="40" height="12" rx="4" fill="{P("metal")}" {stroke(4)}/>'
            f'<rect x="4" y="24" width="40" height="12" rx="4" fill="{P("metal")}" {stroke(4)}/>')


def plug():
    """The plug's body with its cable trailing off to the left; the prongs are a part of their own."""
    return (f'<path d="M4,120 C30,120 30,86 60,86" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M54,50 H112 C124,50 132,60 132,72 V100 C132,112 124,122 112,122 H54 Z" fill="{P("gold")}" {S8}/>'
            f'<path d="M70,66 V106" {stroke(5)}/>' + shine("M66,60 H106", 5))


def monitor(on):
    screen = P("teal") if on else INK
    face = (f'<path d="M98,60 C108,70 118,70 128,60" fill="none" stroke="{P("cream")}" stroke-width="8" stroke-linecap="round"/>'
            f'<circle cx="100" cy="44" r="7" fill="{P("cream")}"/><circle cx="126" cy="44" r="7" fill="{P("cream")}"/>'
            if on else "")
    return (f'<rect x="8" y="6" width="244" height="130" rx="14" fill="{P("grey_dark")}" {S8}/>'
            f'<rect x="24" y="20" width="212" height="100" rx="6" fill="{screen}" {stroke(4)}/>' + face
            + f'<path d="M110,136 L100,156 H160 L150,136" fill="{P("grey")}" {S6}/>')


def rail():
    return (f'<rect x="4" y="4" width="32" height="512" rx="14" fill="{P("grey_dark")}" {S6}/>'
            f'<rect x="15" y="24" width="10" height="472" rx="5" fill="{INK}"/>')


def stop():
    stripes = "".join(f'<path d="M{x},4 L{x + 14},20 H{x + 30} L{x + 16},4 Z" fill="{INK}"/>' for x in range(0, 160, 32))
    return f'<rect x="2" y="2" width="156" height="20" rx="4" fill="{P("yellow")}" {stroke(4)}/>' + stripes


def gate():
    """The shutter the lever lifts: slats in a frame, a handle at its foot."""
    slats = "".join(f'<path d="M22,{y} H278" {stroke(5)}/>' for y in range(50, 340, 36))
    return (f'<rect x="6" y="6" width="288" height="348" rx="10" fill="{P("orange")}" {S8}/>' + slats
            + f'<rect x="120" y="316" width="60" height="18" rx="8" fill="{P("metal")}" {stroke(4)}/>'
            + shine("M24,26 H120"))


def lever_handle():
    return (f'<rect x="6" y="10" width="208" height="100" rx="50" fill="{P("purple")}" {S8}/>'
            + shine("M40,30 H120", 6))


def shelf():
    return (f'<rect x="4" y="4" width="1092" height="34" rx="6" fill="{P("wood")}" {S6}/>'
            + "".join(f'<path d="M{x},38 V72 H{x + 40}" fill="none" stroke="{P("metal_dark")}" stroke-width="12" stroke-linejoin="round"/>'
                      for x in (120, 940))
            + "".join(f'<path d="M{x},16 q40,6 80,0" fill="none" stroke="{P("wood_dark")}" stroke-width="4"/>' for x in (200, 520, 800)))


def round_jar(colour, mark=False):
    """The squat round jam jar with a round label; as a mark, its dashed outline and the circle."""
    if mark:
        return (f'<path d="M40,30 H130 V44 C156,60 160,84 160,104 C160,142 130,164 85,164 C40,164 10,142 10,104 C10,84 14,60 40,44 Z"'
                f' fill="{colour}" fill-opacity="0.25" stroke="{INK}" stroke-width="6" stroke-dasharray="14 10"/>'
                f'<circle cx="85" cy="106" r="30" fill="none" stroke="{INK}" stroke-width="7"/>')
    return (f'<path d="M36,34 H114 V44 C140,58 144,80 144,98 C144,132 116,146 75,146 C34,146 6,132 6,98 C6,80 10,58 36,44 Z"'
            f' fill="{colour}" {S6}/>'
            f'<circle cx="75" cy="98" r="26" fill="{P("cream")}" {stroke(5)}/>' + shine("M24,74 C26,64 32,58 38,54", 5))


def tall_jar(colour, mark=False):
    """The tall square bottle with a triangle label; as a mark, its dashed outline and the triangle."""
    if mark:
        return (f'<path d="M60,8 H110 V34 L140,54 V164 H30 V54 L60,34 Z" fill="{colour}" fill-opacity="0.25" stroke="{INK}"'
                f' stroke-width="6" stroke-dasharray="14 10"/>'
                f'<path d="M85,80 L112,128 H58 Z" fill="none" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>')
    return (f'<path d="M54,30 L30,48 V146 H120 V48 L96,30 Z" fill="{colour}" {S6}/>'
            f'<path d="M75,72 L100,118 H50 Z" fill="{P("cream")}" {stroke(5)} />' + shine("M42,60 V100", 5))


def lid(width):
    """A jar's lid, the width of its neck."""
    x = (160 - width) / 2
    return f'<rect x="{x}" y="3" width="{width}" height="24" rx="8" fill="{P("cream")}" {S6}/>'


def charge():
    """The charge that fills the battery from the bottom: green, with the bolt it brings."""
    return (f'<rect width="212" height="392" fill="{P("green")}"/>'
            f'<path d="M116,110 L68,200 H102 L86,282 L146,180 H110 L130,110 Z" fill="{P("yellow")}" {stroke(7)}/>')


def battery():
    return (f'<rect x="6" y="6" width="248" height="428" rx="26" fill="{P("grey_dark")}" {S8}/>'
            f'<rect x="24" y="24" width="212" height="392" rx="14" fill="{INK}"/>')


def battery_cap():
    return (f'<rect x="6" y="6" width="98" height="40" rx="8" fill="{P("metal")}" {S6}/>'
            f'<path d="M55,14 V38 M43,26 H67" {stroke(6)}/>')


def main():
    parts = {
        "task_board": (900, 420, board()), "task_bulb_off": (190, 190, bulb(False)), "task_bulb_on": (190, 190, bulb(True)),
        "task_bulb_base": (110, 90, bulb_base()), "task_lamp": (70, 70, lamp()),
        "task_pipe": (1000, 90, pipe()), "task_joint": (120, 130, joint()), "task_drop": (50, 80, drop()),
        "task_socket": (200, 200, socket()), "task_socket_holes": (120, 60, socket_holes()),
        "task_plug": (170, 170, plug()), "task_plug_prongs": (48, 40, plug_prongs()),
        "task_screen_off": (260, 160, monitor(False)), "task_screen_on": (260, 160, monitor(True)),
        "task_rail": (40, 520, rail()), "task_stop": (160, 24, stop()), "task_gate": (300, 360, gate()),
        "task_handle": (220, 120, lever_handle()), "task_shelf": (1100, 76, shelf()),
        "task_jar_round": (150, 150, round_jar(P("red"))), "task_jar_tall": (150, 150, tall_jar(P("teal"))),
        "task_mark_round": (170, 170, round_jar(P("red"), mark=True)), "task_mark_tall": (170, 170, tall_jar(P("teal"), mark=True)),
        "task_lid_round": (160, 30, lid(96)), "task_lid_tall": (160, 30, lid(54)),
        "task_battery": (260, 440, battery()), "task_battery_cap": (110, 52, battery_cap()), "task_charge": (212, 392, charge()),
    }
    for name, (w, h, body) in parts.items():
        write_svg(name, w, h, body, "task_art.py")


if __name__ == "__main__":
    main()
