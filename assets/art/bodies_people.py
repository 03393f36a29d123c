"""The patrolling doctor and the captive captain."""
from bodylib import (E, EIN, EOUT, INK, PAL, Body, colour, loop, move, rot, scale, show, stroke)
from bodies_monsters import at, part

S = stroke(7)
S5 = stroke(5)
S4 = stroke(4)
U = 1.0 / 256.0


def doctor(sheet):
    b = Body("doctor", sheet)
    skin, coat, trousers = PAL["skin_2"], "#ffffff", PAL["navy"]
    head_pivot = (90, 170)
    part(b, "dr_head", 180, 180, head_pivot,
         f'<ellipse cx="34" cy="112" rx="12" ry="16" fill="{skin}" {S}/>'
         f'<ellipse cx="94" cy="104" rx="58" ry="62" fill="{skin}" {S}/>'
         f'<path d="M38,120 C26,96 34,76 46,72 L52,110 Z M150,104 C156,86 150,74 144,72 L140,100 Z" fill="{PAL["grey_light"]}" {S5}/>'
         # head mirror, the doctor's badge of office
         f'<path d="M44,58 C70,40 120,40 146,56" fill="none" {stroke(9, PAL["grey_dark"])}/>'
         f'<circle cx="104" cy="48" r="20" fill="{PAL["glass"]}" {S5}/><circle cx="98" cy="42" r="6" fill="#fff"/>'
         f'<circle cx="110" cy="104" r="16" fill="#ffffff" fill-opacity="0.5" {S5}/><circle cx="146" cy="102" r="12" fill="#ffffff" fill-opacity="0.5" {S5}/>'
         f'<path d="M126,104 L134,104" {S5}/>'
         f'<circle cx="112" cy="104" r="5" fill="{INK}"/><circle cx="146" cy="102" r="4.5" fill="{INK}"/>'
         f'<path d="M108,132 C118,124 136,124 146,132 C138,140 116,142 108,132 Z" fill="{PAL["grey_light"]}" {S5}/>'
         f'<path d="M118,146 Q128,152 138,146" fill="none" {S4}/>')
    torso_pivot = (64, 150)
    part(b, "dr_torso", 130, 160, torso_pivot,
         f'<path d="M36,14 Q64,30 92,14 L114,34 Q120,90 122,150 L6,150 Q8,90 14,34 Z" fill="{coat}" {S}/>'
         f'<path d="M50,18 L64,60 L78,18 Z" fill="{PAL["sky"]}" {S5}/>'
         f'<path d="M64,60 L64,150" fill="none" {S5}/><circle cx="74" cy="84" r="4" fill="{INK}"/><circle cx="74" cy="110" r="4" fill="{INK}"/>'
         f'<path d="M44,24 C30,60 50,90 66,84 C84,80 92,56 84,24" fill="none" {stroke(5, PAL["grey_dark"])}/>'
         f'<circle cx="66" cy="86" r="8" fill="{PAL["metal"]}" {S4}/>'
         f'<rect x="84" y="96" width="24" height="22" rx="4" fill="none" {S4}/><path d="M92,92 L92,104" {stroke(4, PAL["red"])}/>')
    part(b, "dr_leg", 60, 110, (26, 8),
         f'<rect x="10" y="0" width="30" height="88" rx="12" fill="{trousers}" {S}/>'
         f'<path d="M4,86 Q4,106 28,106 L48,106 Q58,106 56,94 Q52,82 36,82 L10,82 Z" fill="{PAL["brown_dark"]}" {S}/>')
    part(b, "dr_arm", 40, 100, (20, 10),
         f'<rect x="6" y="0" width="28" height="76" rx="13" fill="{coat}" {S}/>'
         f'<circle cx="20" cy="84" r="12" fill="{skin}" {S5}/>')
    part(b, "dr_shadow", 160, 46, (80, 23), f'<ellipse cx="80" cy="23" rx="72" ry="18" fill="{INK}" opacity="0.22"/>')

    b.bone("root")
    b.bone("hip", "root", 0, 0.39)
    b.bone("legB", "hip", -0.06, 0)
    b.bone("legF", "hip", 0.06, 0)
    b.bone("torso", "hip", 0, -0.04)
    b.bone("armB", "torso", *at(torso_pivot, (18, 34)))
    b.bone("armF", "torso", *at(torso_pivot, (110, 34)))
    b.bone("head", "torso", *at(torso_pivot, (64, 20)))
    for s, bone in [("shadow", "root"), ("armB", "armB"), ("legB", "legB"), ("legF", "legF"), ("torso", "torso"),
                    ("head", "head"), ("armF", "armF")]:
        b.slot(s, bone, s, color="#d9d4e0" if s in ("armB", "legB") else None)
    b.skin("default", {"shadow": b.att("shadow", "dr_shadow"), "head": b.att("head", "dr_head"),
                       "torso": b.att("torso", "dr_torso"), "legB": b.att("leg", "dr_leg"), "legF": "leg",
                       "armB": b.att("arm", "dr_arm"), "armF": "arm"})

    d = 2.0
    b.anim("idle", bones={
        "hip": {"translate": move(loop(d, [(0, 0), (0, -0.01)]))},
        "torso": {"scale": scale(loop(d, [(1, 1), (1.02, 0.98)]))},
        "head": {"rotate": rot([(0, 0), (0.7, 0), (0.9, 8), (1.4, 8), (1.6, 0), (d, 0)])},
        "armF": {"rotate": rot(loop(d, [-3, 3]))}, "armB": {"rotate": rot(loop(d, [3, -3]))},
    }, duration=d)

    def moving(name, d, leg_a, arm_a, bob, lean):
        b.anim(name, bones={
            "legF": {"rotate": rot(loop(d, [0, leg_a, 0, -leg_a]))},
            "legB": {"rotate": rot(loop(d, [0, -leg_a, 0, leg_a]))},
            "armF": {"rotate": rot(loop(d, [0, -arm_a, 0, arm_a]))},
            "armB": {"rotate": rot(loop(d, [0, arm_a, 0, -arm_a]))},
            "hip": {"translate": move(loop(d, [(0, bob), (0, -bob * 0.5), (0, bob), (0, -bob * 0.5)]))},
            "torso": {"rotate": rot(loop(d, [lean, lean - 2, lean, lean - 2]))},
            "head": {"rotate": rot(loop(d, [-lean * 0.5 + 2, -lean * 0.5 - 2, -lean * 0.5 + 2, -lean * 0.5 - 2]))},
        }, duration=d)

    moving("walk", 1.0, 22, 18, 0.012, -2)
    moving("run", 0.6, 38, 40, 0.028, -9)
    return b


def captain(sheet):
    b = Body("captain", sheet)
    skin, coat, hat = PAL["skin_1"], PAL["navy"], PAL["navy"]
    head_pivot = (80, 150)
    beard = (f'<path d="M36,96 C30,140 60,166 92,164 C124,162 146,136 138,96 C120,110 60,112 36,96 Z" fill="#ffffff" {S}/>'
             f'<path d="M80,120 C90,112 108,112 116,120" fill="none" {S4}/>')
    hat_svg = (f'<path d="M20,54 C30,16 130,10 146,52 Z" fill="{hat}" {S}/>'
               f'<rect x="14" y="50" width="140" height="20" rx="8" fill="{INK}"/>'
               f'<path d="M96,70 C120,68 156,72 162,82 C140,86 116,84 96,80 Z" fill="{INK}"/>'
               f'<circle cx="86" cy="38" r="11" fill="{PAL["gold"]}" {S4}/>'
               f'<path d="M86,30 L86,46 M80,42 Q86,48 92,42" fill="none" {stroke(3)}/>')
    face = f'<ellipse cx="86" cy="90" rx="54" ry="52" fill="{skin}" {S}/><ellipse cx="30" cy="94" rx="10" ry="13" fill="{skin}" {S}/>'
    eyes = lambda shut: (f'<path d="M90,86 Q98,92 106,86 M118,84 Q126,90 134,84" fill="none" {stroke(5)}/>' if shut else
                         f'<ellipse cx="98" cy="84" rx="6" ry="8" fill="{INK}"/><ellipse cx="126" cy="82" rx="7" ry="9" fill="{INK}"/>'
                         f'<circle cx="100" cy="80" r="2.5" fill="#fff"/><circle cx="128" cy="78" r="3" fill="#fff"/>')
    nose = f'<ellipse cx="116" cy="100" rx="11" ry="9" fill="{PAL["blush"]}" {S4}/>'
    # The face sits a little low under the hat so the brim never hides the eyes.
    low = '<g transform="translate(0,12)">'
    part(b, "cp_head", 170, 182, head_pivot, low + face + beard + nose + "</g>" + hat_svg)
    b.part("cp_eyes", (80, 78, 64, 32), head_pivot, low + eyes(False) + "</g>")
    b.part("cp_eyes_shut", (80, 78, 64, 32), head_pivot, low + eyes(True) + "</g>")
    body_pivot = (60, 100)
    part(b, "cp_body", 120, 110, body_pivot,
         f'<path d="M20,20 C40,6 80,6 100,20 C116,50 114,90 104,100 L16,100 C6,90 4,50 20,20 Z" fill="{coat}" {S}/>'
         f'<circle cx="60" cy="50" r="6" fill="{PAL["gold"]}" {S4}/><circle cx="60" cy="76" r="6" fill="{PAL["gold"]}" {S4}/>'
         f'<path d="M16,86 L104,86" {stroke(6, PAL["gold"])}/>')
    part(b, "cp_arm", 36, 70, (18, 10),
         f'<rect x="6" y="2" width="24" height="50" rx="12" fill="{coat}" {S5}/>'
         f'<circle cx="18" cy="56" r="11" fill="{skin}" {S5}/>')
    part(b, "cp_leg", 50, 50, (20, 6),
         f'<rect x="8" y="0" width="22" height="30" rx="9" fill="{PAL["ink_soft"]}" {S5}/>'
         f'<ellipse cx="26" cy="36" rx="20" ry="11" fill="{INK}"/>')
    part(b, "cp_zzz", 90, 90, (10, 80),
         f'<text x="10" y="80" font-family="DejaVu Sans" font-weight="bold" font-size="34" fill="#fff" stroke="{INK}" stroke-width="3" paint-order="stroke">z</text>'
         f'<text x="40" y="48" font-family="DejaVu Sans" font-weight="bold" font-size="26" fill="#fff" stroke="{INK}" stroke-width="3" paint-order="stroke">z</text>'
         f'<text x="62" y="22" font-family="DejaVu Sans" font-weight="bold" font-size="20" fill="#fff" stroke="{INK}" stroke-width="3" paint-order="stroke">z</text>')
    part(b, "cp_shadow", 130, 40, (65, 20), f'<ellipse cx="65" cy="20" rx="58" ry="15" fill="{INK}" opacity="0.22"/>')

    b.bone("root", scale=[0.8, 0.8])
    b.bone("hip", "root", 0, 0.16)
    b.bone("legB", "hip", -0.06, 0)
    b.bone("legF", "hip", 0.07, 0)
    b.bone("body", "hip", 0, -0.02)
    b.bone("armB", "body", *at(body_pivot, (16, 30)))
    b.bone("armF", "body", *at(body_pivot, (104, 30)))
    b.bone("head", "body", *at(body_pivot, (60, 16)))
    b.bone("zzz", "head", 0.3, 0.5)
    for s, bone in [("shadow", "root"), ("armB", "armB"), ("legB", "legB"), ("legF", "legF"), ("body", "body"),
                    ("head", "head"), ("eyes", "head"), ("armF", "armF"), ("zzz", "zzz")]:
        b.slot(s, bone, None if s == "zzz" else s, color="#d9d4e0" if s in ("armB", "legB") else None)
    b.skin("default", {"shadow": b.att("shadow", "cp_shadow"), "head": b.att("head", "cp_head"),
                       "eyes": {"eyes": b.att("eyes", "cp_eyes"), "eyes_shut": b.att("eyes_shut", "cp_eyes_shut")},
                       "body": b.att("body", "cp_body"), "armB": b.att("arm", "cp_arm"), "armF": "arm",
                       "legB": b.att("leg", "cp_leg"), "legF": "leg", "zzz": b.att("zzz", "cp_zzz")})
    awake = {"eyes": {"attachment": show([(0, "eyes")])}, "zzz": {"attachment": show([(0, None)])}}

    d = 1.8  # breathing, looking left and right for rescue
    b.anim("idle1", bones={
        "body": {"scale": scale(loop(d, [(1, 1), (1.04, 0.96)]))},
        "head": {"rotate": rot([(0, 0), (0.4, 10), (0.9, 10), (1.3, -8), (d, 0)])},
        "armF": {"rotate": rot(loop(d, [0, 8]))}, "armB": {"rotate": rot(loop(d, [0, -8]))},
    }, slots=dict(awake, eyes={"attachment": show([(0, "eyes"), (1.5, "eyes_shut"), (1.62, "eyes")])}), duration=d)
    d = 1.2  # waving for help
    b.anim("idle2", bones={
        "armF": {"rotate": rot([(0, 0), (0.2, 150), (0.4, 120), (0.6, 160), (0.8, 120), (1.0, 150), (d, 0)])},
        "head": {"rotate": rot(loop(d, [0, 6]))},
        "body": {"rotate": rot(loop(d, [0, 3]))},
    }, slots=awake, duration=d)
    d = 1.0  # hopping on the spot
    b.anim("idle3", bones={
        "hip": {"translate": move([(0, (0, 0)), (0.15, (0, 0)), (0.4, (0, 0.14)), (0.65, (0, 0)), (d, (0, 0))], EOUT)},
        "body": {"scale": scale([(0, (1, 1)), (0.15, (1.14, 0.86)), (0.3, (0.92, 1.1)), (0.65, (1.12, 0.9)), (0.8, (1, 1)), (d, (1, 1))])},
        "armF": {"rotate": rot([(0, 0), (0.4, 140), (0.7, 0), (d, 0)])}, "armB": {"rotate": rot([(0, 0), (0.4, -140), (0.7, 0), (d, 0)])},
        "legF": {"rotate": rot([(0, 0), (0.4, 20), (0.65, 0), (d, 0)])}, "legB": {"rotate": rot([(0, 0), (0.4, -20), (0.65, 0), (d, 0)])},
    }, slots=awake, duration=d)
    d = 2.4  # dozing off
    b.anim("idle4", bones={
        "head": {"rotate": rot([(0, 0), (1.0, -14), (1.2, -16), (1.3, 2), (1.5, -4), (d, 0)])},
        "body": {"scale": scale(loop(d, [(1, 1), (1.05, 0.95)]))},
        "zzz": {"translate": move([(0, (0, 0)), (d, (0.08, 0.12))], "linear"), "scale": scale([(0, (0.5, 0.5)), (d, (1.1, 1.1))], "linear")},
    }, slots={"eyes": {"attachment": show([(0, "eyes_shut"), (1.3, "eyes"), (1.6, "eyes_shut")])},
              "zzz": {"attachment": show([(0, "zzz")]), "color": colour([(0, "#ffffffff"), (1.9, "#ffffffff"), (d, "#ffffff00")])}},
        duration=d)
    return b


def build_all(sheet):
    return [doctor(sheet), captain(sheet)]
