"""The monsters that hunt the characters, and the little dummies they drop.

Each monster has its own silhouette so a player can tell them apart at a glance on a phone:
the tall lanky bird, the wide ogre with fists, the low spiny crawler, and the wind-up robot.
"""
import math

from bodylib import (E, EIN, EOUT, INK, PAL, Body, colour, loop, move, rot, scale, show, stroke)

S = stroke(8)
S6 = stroke(6)
S4 = stroke(4)
U = 1.0 / 256.0
# Monsters stand on a light floor: a dark contact shadow grounds them, so even the pale parts of
# a monster read against the boards on a small phone.
CONTACT_SHADOW = 0.42


def part(body, name, w, h, pivot, svg):
    body.part(name, (0, 0, w, h), pivot, svg)
    return name


def at(pivot_parent, point):
    """Bone offset (units) of a point in the parent part's drawing, from that part's pivot."""
    return ((point[0] - pivot_parent[0]) * U, (pivot_parent[1] - point[1]) * U)


def glow_eye(cx, cy, r, iris=None, pupil=0.28):
    iris = iris or PAL["eye_glow"]
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{iris}" {S6}/>'
            f'<ellipse cx="{cx + r * 0.2:.1f}" cy="{cy}" rx="{r * pupil * 0.7:.1f}" ry="{r * pupil * 2:.1f}" fill="{INK}"/>'
            f'<circle cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.4:.1f}" r="{r * 0.18:.1f}" fill="#fff"/>')


# --- the lanky bird ------------------------------------------------------------------------------
def tweezlebird(sheet):
    b = Body("monster_tweezlebird", sheet)
    body_c, plum, beak = PAL["monster_purple"], PAL["monster_plum"], PAL["orange"]
    leg = part(b, "tw_leg", 100, 180, (40, 10),
               f'<path d="M40,10 L66,86 L38,150" fill="none" {stroke(26)}/>'
               f'<path d="M40,10 L66,86 L38,150" fill="none" stroke="{PAL["orange"]}" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>'
               f'<path d="M38,150 L84,166 M38,150 L62,176 M38,150 L14,170" fill="none" {stroke(10)}/>')
    body_pivot = (116, 176)
    part(b, "tw_body", 240, 210, body_pivot,
         f'<path d="M20,110 C10,50 70,10 130,14 C200,18 236,70 226,124 C218,170 170,196 116,196 '
         f'C64,196 26,168 20,110 Z" fill="{body_c}" {S}/>'
         f'<path d="M24,118 L6,130 L30,138 L12,156 L44,156 M200,170 L214,192 L180,186" fill="{body_c}" {S6}/>'
         f'<path d="M100,150 C96,100 150,84 190,110 C200,150 160,180 120,176 Z" fill="{PAL["lilac"]}" opacity="0.55"/>'
         f'<path d="M60,60 Q80,50 96,62 M52,92 Q72,82 88,94" fill="none" stroke="{plum}" stroke-width="6" stroke-linecap="round"/>')
    neck_pivot = (30, 144)
    part(b, "tw_neck", 80, 160, neck_pivot,
         f'<path d="M10,146 C10,90 20,40 40,10 L66,14 C52,50 50,100 54,150 Z" fill="{body_c}" {S}/>'
         f'<path d="M30,120 L46,112 M28,90 L46,82 M32,60 L50,54" fill="none" stroke="{plum}" stroke-width="5" stroke-linecap="round"/>')
    head_pivot = (46, 100)
    part(b, "tw_head", 180, 140, head_pivot,
         f'<path d="M30,60 L6,20 L44,40 L40,6 L66,38 L90,10 L92,46 Z" fill="{plum}" {S6}/>'
         f'<path d="M24,96 C14,56 56,30 100,34 C144,38 166,66 160,96 C154,126 110,136 70,132 C40,128 28,114 24,96 Z" fill="{body_c}" {S}/>'
         + glow_eye(100, 78, 30) +
         f'<path d="M62,48 L134,60" fill="none" {stroke(10)}/>'
         f'<path d="M80,112 Q92,104 104,114" fill="none" stroke="{PAL["red_dark"]}" stroke-width="4"/>')
    part(b, "tw_beak_top", 170, 60, (8, 44),
         f'<path d="M8,14 C60,8 120,20 164,46 C120,44 60,46 8,48 Z" fill="{beak}" {S}/>'
         f'<path d="M30,48 L36,58 L42,48 M58,48 L64,58 L70,48 M86,47 L92,56 L98,47" fill="#fff" {S4}/>')
    part(b, "tw_beak_bottom", 150, 50, (8, 8),
         f'<path d="M8,6 C50,6 100,8 144,14 C100,30 50,40 8,38 Z" fill="{PAL["gold"]}" {S}/>')
    part(b, "tw_mouth", 130, 60, (8, 30),
         f'<path d="M8,8 L120,30 L8,52 Z" fill="{PAL["red_dark"]}"/>')
    part(b, "tw_wing", 140, 190, (40, 16),
         f'<path d="M40,14 C90,20 120,70 110,130 L96,116 L100,170 L78,146 L70,184 L54,150 L36,172 L34,130 C20,100 14,50 40,14 Z" fill="{plum}" {S}/>'
         f'<path d="M50,50 Q70,90 70,140 M80,50 Q96,90 92,120" fill="none" stroke="{body_c}" stroke-width="6" stroke-linecap="round"/>')
    part(b, "tw_shadow", 280, 60, (140, 30), f'<ellipse cx="140" cy="30" rx="130" ry="24" fill="{INK}" opacity="{CONTACT_SHADOW}"/>')

    b.bone("root", scale=[0.85, 0.85])
    b.bone("hip", "root", 0, 0.6)
    b.bone("legB", "hip", -0.1, 0.0)
    b.bone("legF", "hip", 0.08, 0.0)
    b.bone("body", "hip", 0.0, -0.05)
    b.bone("wingB", "body", *at(body_pivot, (96, 64)))
    b.bone("neck", "body", *at(body_pivot, (186, 50)))
    b.bone("head", "neck", *at(neck_pivot, (48, 16)))
    b.bone("beak", "head", *at(head_pivot, (156, 86)))
    b.bone("jaw", "head", *at(head_pivot, (154, 94)))
    b.bone("wingF", "body", *at(body_pivot, (130, 70)))
    for s, bone in [("shadow", "root"), ("legB", "legB"), ("wingB", "wingB"), ("body", "body"), ("neck", "neck"),
                    ("mouth", "beak"), ("jaw", "jaw"), ("head", "head"), ("beak", "beak"), ("legF", "legF"),
                    ("wingF", "wingF")]:
        b.slot(s, bone, s, color="#cfc6dc" if s in ("legB", "wingB") else None)
    b.skin("default", {
        "shadow": b.att("shadow", "tw_shadow"), "legB": b.att("leg", leg), "legF": "leg",
        "body": b.att("body", "tw_body"), "neck": b.att("neck", "tw_neck"), "head": b.att("head", "tw_head"),
        "beak": b.att("beak", "tw_beak_top"), "jaw": b.att("jaw", "tw_beak_bottom"),
        "mouth": b.att("mouth", "tw_mouth", dx=0.02, dy=-0.02),
        "wingB": b.att("wing", "tw_wing"), "wingF": "wing"})

    d = 2.0
    b.anim("idle", bones={
        "body": {"scale": scale(loop(d, [(1, 1), (1.04, 0.96)]))},
        "hip": {"translate": move(loop(d, [(0, 0), (0, -0.02)]))},
        "neck": {"rotate": rot(loop(d, [0, 6, 0, -4]))},
        "head": {"rotate": rot([(0, 0), (0.5, 0), (0.6, 18), (1.2, 18), (1.35, -6), (d, 0)])},
        "jaw": {"rotate": rot(loop(d, [0, -10, 0, -4]))},
        "wingF": {"rotate": rot(loop(d, [0, 6]))}, "wingB": {"rotate": rot(loop(d, [0, -6]))},
    }, duration=d)

    def moving(name, d, leg_a, lean, neck_a, bob, wing_a):
        b.anim(name, bones={
            "legF": {"rotate": rot(loop(d, [leg_a, -leg_a]))},
            "legB": {"rotate": rot(loop(d, [-leg_a, leg_a]))},
            "hip": {"translate": move(loop(d, [(0, bob), (0, -bob), (0, bob), (0, -bob)]))},
            "body": {"rotate": rot(loop(d, [lean, lean + 3, lean, lean + 3]))},
            "neck": {"rotate": rot(loop(d, [lean - neck_a, lean + neck_a * 0.3, lean - neck_a, lean + neck_a * 0.3]))},
            "head": {"rotate": rot(loop(d, [-lean, -lean + 8, -lean, -lean + 8]))},
            "jaw": {"rotate": rot(loop(d, [0, -wing_a * 0.3]))},
            "wingF": {"rotate": rot(loop(d, [wing_a, -wing_a * 0.4]))},
            "wingB": {"rotate": rot(loop(d, [-wing_a * 0.4, wing_a]))},
        }, duration=d)

    moving("walk", 1.0, 22, -4, 10, 0.02, 10)
    moving("run", 0.55, 40, -14, 22, 0.045, 40)
    d = 0.8
    b.anim("attack", bones={
        "neck": {"rotate": rot([(0, 0), (0.25, 22), (0.38, -48), (0.55, -40), (d, 0)], EIN)},
        "head": {"rotate": rot([(0, 0), (0.25, 14), (0.38, -10), (0.55, -6), (d, 0)])},
        "jaw": {"rotate": rot([(0, 0), (0.25, -34), (0.36, -40), (0.42, 0), (0.5, -20), (0.56, 0), (d, 0)], "linear")},
        "body": {"rotate": rot([(0, 0), (0.25, 8), (0.38, -12), (d, 0)]),
                 "scale": scale([(0, (1, 1)), (0.25, (0.94, 1.06)), (0.38, (1.08, 0.94)), (d, (1, 1))])},
        "wingF": {"rotate": rot([(0, 0), (0.25, 60), (0.4, -30), (d, 0)])},
        "wingB": {"rotate": rot([(0, 0), (0.25, 70), (0.4, -20), (d, 0)])},
        "legF": {"rotate": rot([(0, 0), (0.38, 18), (d, 0)])},
        "legB": {"rotate": rot([(0, 0), (0.38, -14), (d, 0)])},
    }, duration=d)
    return b


# --- the wide ogre -------------------------------------------------------------------------------
def grundle(sheet):
    b = Body("monster_grundlewexley", sheet)
    g, dk = PAL["ogre_green"], PAL["ogre_dark"]
    body_pivot = (170, 296)
    part(b, "gr_body", 340, 310, body_pivot,
         f'<path d="M96,40 L84,6 L118,30 Z M236,36 L262,4 L260,44 Z" fill="{PAL["cream"]}" {S6}/>'
         f'<path d="M40,250 C10,190 20,90 80,46 C130,12 220,14 270,50 C330,96 336,200 300,256 '
         f'C270,300 80,304 40,250 Z" fill="{g}" {S}/>'
         f'<path d="M90,250 C84,200 130,176 176,178 C230,180 262,210 254,256 C220,286 120,286 90,250 Z" fill="{PAL["lime"]}" opacity="0.55"/>'
         f'<circle cx="84" cy="120" r="9" fill="{dk}"/><circle cx="100" cy="150" r="6" fill="{dk}"/><circle cx="280" cy="130" r="7" fill="{dk}"/>'
         f'<path d="M150,26 Q160,0 176,22 Q186,2 196,26" fill="none" {S6}/>'
         # the mouth: a wide dark cavity with the upper teeth; the jaw part swings below it
         f'<path d="M132,150 C170,140 250,140 306,150 C300,196 260,214 210,214 C170,214 140,196 132,150 Z" fill="{PAL["red_dark"]}" {S6}/>'
         f'<path d="M150,150 L162,172 L176,148 L192,174 L208,146 L224,174 L240,147 L256,172 L272,148 L284,166 L294,150 Z" fill="#fff" {S4}/>')
    part(b, "gr_jaw", 190, 90, (20, 14),
         f'<path d="M10,10 C60,20 120,20 180,10 C176,50 140,80 96,80 C50,80 16,54 10,10 Z" fill="{g}" {S}/>'
         f'<path d="M30,16 L40,-4 L52,20 M140,20 L152,-6 L162,14" fill="#fff" {S4}/>')
    eyes_frame = (0, 0, 170, 80)
    eyes_pivot = (85, 40)
    brow = f'<path d="M20,22 L70,36 M100,34 L154,16" fill="none" {stroke(12)}/>'
    b.part("gr_eyes", eyes_frame, eyes_pivot, brow + glow_eye(48, 50, 16, PAL["yellow"]) + glow_eye(124, 48, 18, PAL["yellow"]))
    b.part("gr_eyes_shut", eyes_frame, eyes_pivot, brow + f'<path d="M32,52 Q48,60 64,52 M106,50 Q124,58 142,50" fill="none" {stroke(7)}/>')
    hand_pivot = (50, 16)
    part(b, "gr_hand", 140, 210, hand_pivot,
         f'<path d="M30,10 C60,0 80,20 74,60 L70,120 L40,120 L28,60 Z" fill="{g}" {S}/>'
         f'<path d="M10,150 C6,110 40,96 70,100 C110,104 128,130 124,160 C120,196 80,206 50,200 C20,194 12,176 10,150 Z" fill="{g}" {S}/>'
         f'<path d="M60,118 Q70,140 64,164 M86,114 Q100,138 92,168" fill="none" stroke="{dk}" stroke-width="6" stroke-linecap="round"/>'
         f'<path d="M20,186 L10,204 L34,198 M50,200 L46,208 L66,204 M80,198 L84,208 L98,196" fill="{PAL["cream"]}" {S4}/>')
    part(b, "gr_foot", 140, 70, (60, 18),
         f'<path d="M20,20 C20,4 100,4 110,24 C134,30 134,60 110,62 L20,62 C4,60 4,30 20,20 Z" fill="{dk}" {S}/>'
         f'<path d="M96,62 L98,46 M112,60 L116,46" fill="none" {S4}/>')
    part(b, "gr_shadow", 380, 70, (190, 35), f'<ellipse cx="190" cy="35" rx="180" ry="28" fill="{INK}" opacity="{CONTACT_SHADOW}"/>')

    b.bone("root")
    b.bone("footB", "root", -0.26, 0.07)
    b.bone("footF", "root", 0.18, 0.07)
    b.bone("body", "root", 0, 0.08)
    b.bone("handB", "body", *at(body_pivot, (56, 150)))
    b.bone("eyes", "body", *at(body_pivot, (196, 96)))
    b.bone("jaw", "body", *at(body_pivot, (150, 172)))
    b.bone("handF", "body", *at(body_pivot, (300, 160)))
    for s, bone in [("shadow", "root"), ("handB", "handB"), ("footB", "footB"), ("footF", "footF"), ("body", "body"),
                    ("jaw", "jaw"), ("eyes", "eyes"), ("handF", "handF")]:
        b.slot(s, bone, s, color="#c9d4bf" if s in ("handB", "footB") else None)
    b.skin("default", {
        "shadow": b.att("shadow", "gr_shadow"), "body": b.att("body", "gr_body"), "jaw": b.att("jaw", "gr_jaw"),
        "eyes": {"eyes": b.att("eyes", "gr_eyes"), "eyes_shut": b.att("eyes_shut", "gr_eyes_shut")},
        "handB": b.att("hand", "gr_hand"), "handF": "hand", "footB": b.att("foot", "gr_foot"), "footF": "foot"})

    d = 1.8
    b.anim("idle", bones={
        "body": {"scale": scale(loop(d, [(1, 1), (1.05, 0.95)]))},
        "jaw": {"rotate": rot(loop(d, [0, -8, 0, -3]))},
        "handF": {"rotate": rot(loop(d, [0, 8]))}, "handB": {"rotate": rot(loop(d, [0, -8]))},
    }, slots={"eyes": {"attachment": show([(0, "eyes"), (1.4, "eyes_shut"), (1.52, "eyes")])}}, duration=d)

    def moving(name, d, sway, step, hand_a, lean):
        h = d / 2
        b.anim(name, bones={
            "body": {"rotate": rot(loop(d, [lean - sway, lean + sway])),
                     "translate": move(loop(d, [(0, 0), (0, step * 0.5), (0, 0), (0, step * 0.5)])),
                     "scale": scale(loop(d, [(1.05, 0.95), (0.98, 1.02), (1.05, 0.95), (0.98, 1.02)]))},
            "footF": {"translate": move([(0, (-step, 0)), (h * 0.5, (0, step)), (h, (step, 0)), (d, (-step, 0))])},
            "footB": {"translate": move([(0, (step, 0)), (h, (-step, 0)), (h * 1.5, (0, step)), (d, (step, 0))])},
            "handF": {"rotate": rot(loop(d, [hand_a, -hand_a]))},
            "handB": {"rotate": rot(loop(d, [-hand_a, hand_a]))},
            "jaw": {"rotate": rot(loop(d, [0, -12]))},
        }, slots={"eyes": {"attachment": show([(0, "eyes")])}}, duration=d)

    moving("walk", 1.1, 5, 0.09, 16, -2)
    moving("run", 0.65, 8, 0.16, 40, -9)
    d = 0.9
    b.anim("attack", bones={
        # both fists go up over the head, then slam down in front
        "handF": {"rotate": rot([(0, 0), (0.3, 165), (0.42, 40), (0.6, 30), (d, 0)], EIN)},
        "handB": {"rotate": rot([(0, 0), (0.3, 175), (0.44, 55), (0.6, 40), (d, 0)], EIN)},
        "body": {"scale": scale([(0, (1, 1)), (0.3, (0.9, 1.12)), (0.44, (1.16, 0.86)), (0.6, (1.04, 0.96)), (d, (1, 1))]),
                 "rotate": rot([(0, 0), (0.3, 6), (0.44, -8), (d, 0)])},
        "jaw": {"rotate": rot([(0, 0), (0.3, -40), (0.44, -44), (0.6, -10), (d, 0)])},
    }, slots={"eyes": {"attachment": show([(0, "eyes")])}}, duration=d)
    return b


# --- the spiny crawler ---------------------------------------------------------------------------
def quillara(sheet):
    b = Body("monster_quillara", sheet)
    t, dk = PAL["quill_teal"], PAL["quill_dark"]
    body_pivot = (170, 210)
    part(b, "qu_body", 340, 230, body_pivot,
         f'<path d="M20,180 C10,90 90,30 180,30 C270,30 330,100 322,170 C316,206 280,216 170,216 C60,216 24,210 20,180 Z" fill="{t}" {S}/>'
         f'<path d="M60,196 C80,170 250,166 290,194" fill="none" stroke="{dk}" stroke-width="10" stroke-linecap="round" opacity="0.6"/>')
    quills = []
    for i in range(15):
        a = math.radians(200 + i * 10.5)
        x0, y0 = 190 + 150 * math.cos(a), 220 + 150 * math.sin(a)
        x1, y1 = 190 + 250 * math.cos(a), 220 + 250 * math.sin(a)
        nx, ny = -math.sin(a) * 14, math.cos(a) * 14
        quills.append(f'<path d="M{x0 + nx:.0f},{y0 + ny:.0f} L{x1:.0f},{y1:.0f} L{x0 - nx:.0f},{y0 - ny:.0f} Z" fill="{dk}" {S6}/>'
                      f'<path d="M{x1 + (x0 - x1) * 0.25:.0f},{y1 + (y0 - y1) * 0.25:.0f} L{x1:.0f},{y1:.0f}" {stroke(6, PAL["cream"])}/>')
    quill_pivot = (190, 220)
    part(b, "qu_quills", 400, 240, quill_pivot, "".join(quills))
    head_pivot = (30, 90)
    part(b, "qu_head", 190, 150, head_pivot,
         f'<path d="M16,40 C60,10 140,20 176,70 C186,90 176,116 150,120 C110,128 50,136 20,120 Z" fill="{t}" {S}/>'
         + glow_eye(74, 58, 15, PAL["red"], 0.35) + glow_eye(112, 52, 17, PAL["red"], 0.35) + glow_eye(146, 66, 11, PAL["red"], 0.35) +
         f'<circle cx="176" cy="88" r="8" fill="{INK}"/>'
         f'<path d="M70,120 L80,146 L92,122 M120,118 L130,142 L140,116" fill="#fff" {S4}/>')
    leg_pivot = (32, 12)
    part(b, "qu_leg", 80, 110, leg_pivot,
         f'<path d="M32,10 L40,70 L24,92" fill="none" {stroke(24)}/>'
         f'<path d="M32,10 L40,70 L24,92" fill="none" stroke="{t}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>'
         f'<path d="M24,92 L6,104 M24,92 L30,106 M24,92 L50,100" fill="none" {stroke(7)}/>')
    part(b, "qu_tail", 160, 80, (150, 40),
         f'<path d="M150,20 C100,10 40,20 8,50 C50,56 110,60 150,60 Z" fill="{t}" {S}/>'
         f'<path d="M60,28 L50,4 L80,24 M100,20 L96,0 L120,20" fill="{dk}" {S4}/>')
    part(b, "qu_shadow", 420, 70, (210, 35), f'<ellipse cx="210" cy="35" rx="200" ry="26" fill="{INK}" opacity="{CONTACT_SHADOW}"/>')

    b.bone("root")
    b.bone("body", "root", 0, 0.2)
    b.bone("quills", "body", *at(body_pivot, (176, 120)))
    b.bone("tail", "body", *at(body_pivot, (30, 170)))
    b.bone("head", "body", *at(body_pivot, (300, 140)))
    legs = [("leg1", 70), ("leg2", 140), ("leg3", 210), ("leg4", 280)]
    for n, x in legs:
        b.bone(n, "body", *at(body_pivot, (x, 196)))
    order = [("shadow", "root"), ("leg1", "leg1"), ("leg3", "leg3"), ("tail", "tail"), ("quills", "quills"),
             ("body", "body"), ("leg2", "leg2"), ("leg4", "leg4"), ("head", "head")]
    for s, bone in order:
        b.slot(s, bone, s, color="#bccfd2" if s in ("leg1", "leg3") else None)
    b.skin("default", {"shadow": b.att("shadow", "qu_shadow"), "body": b.att("body", "qu_body"),
                       "quills": b.att("quills", "qu_quills"), "head": b.att("head", "qu_head"),
                       "tail": b.att("tail", "qu_tail"), "leg1": b.att("leg", "qu_leg"), "leg2": "leg",
                       "leg3": "leg", "leg4": "leg"})

    d = 1.6
    b.anim("idle", bones={
        "body": {"scale": scale(loop(d, [(1, 1), (1.03, 0.96)]))},
        "quills": {"scale": scale(loop(d, [(1, 1), (1.05, 1.08)])), "rotate": rot(loop(d, [0, 2]))},
        "head": {"rotate": rot([(0, 0), (0.6, 0), (0.7, 8), (1.1, 8), (1.2, -4), (d, 0)])},
        "tail": {"rotate": rot(loop(d, [0, 8, 0, -6]))},
    }, duration=d)

    def moving(name, d, leg_a, bob, lean):
        bones = {
            "body": {"translate": move(loop(d, [(0, 0), (0, bob), (0, 0), (0, bob)])),
                     "rotate": rot(loop(d, [lean, lean + 2, lean, lean + 2]))},
            "quills": {"rotate": rot(loop(d, [0, 4, 0, 4]))},
            "tail": {"rotate": rot(loop(d, [6, -10]))},
            "head": {"rotate": rot(loop(d, [-lean, -lean + 4, -lean, -lean + 4]))},
        }
        for i, (n, _) in enumerate(legs):
            phase = leg_a if i % 2 == 0 else -leg_a
            bones[n] = {"rotate": rot(loop(d, [phase, -phase]))}
        b.anim(name, bones=bones, duration=d)

    moving("walk", 0.9, 22, 0.02, -2)
    moving("run", 0.45, 38, 0.04, -7)
    d = 0.8
    b.anim("attack", bones={
        "quills": {"scale": scale([(0, (1, 1)), (0.2, (1.25, 1.35)), (0.55, (1.25, 1.35)), (d, (1, 1))], EOUT),
                   "rotate": rot([(0, 0), (0.2, -6), (0.28, 4), (0.36, -4), (0.44, 3), (0.55, 0), (d, 0)], "linear")},
        "body": {"translate": move([(0, (0, 0)), (0.2, (-0.08, 0)), (0.34, (0.18, 0.04)), (0.5, (0.14, 0)), (d, (0, 0))], EIN),
                 "scale": scale([(0, (1, 1)), (0.2, (0.92, 1.08)), (0.34, (1.1, 0.92)), (d, (1, 1))])},
        "head": {"rotate": rot([(0, 0), (0.2, 16), (0.34, -18), (0.5, -10), (d, 0)])},
        "tail": {"rotate": rot([(0, 0), (0.2, 30), (0.4, -10), (d, 0)])},
    }, duration=d)
    return b


# --- the wind-up robot ---------------------------------------------------------------------------
def krank(sheet):
    b = Body("monster_krank", sheet)
    # A gunmetal shell with light panels: pale metal all over would melt into the floor.
    m, md, rust = PAL["metal"], PAL["metal_dark"], PAL["rust"]
    shell = PAL["grey_dark"]
    leg_pivot = (34, 10)
    spring = "M34,10 " + " ".join(f"L{14 if i % 2 else 54},{22 + i * 14}" for i in range(7)) + " L34,118"
    part(b, "kr_leg", 70, 150, leg_pivot,
         f'<path d="{spring}" fill="none" {stroke(18)}/><path d="{spring}" fill="none" stroke="{m}" stroke-width="7" stroke-linejoin="round"/>'
         f'<path d="M6,118 L62,118 L66,140 L2,140 Z" fill="{md}" {S6}/>')
    body_pivot = (110, 196)
    part(b, "kr_body", 220, 206, body_pivot,
         f'<rect x="14" y="14" width="192" height="182" rx="26" fill="{shell}" {S}/>'
         f'<path d="M30,40 L30,150" stroke="{md}" stroke-width="9" stroke-linecap="round"/>'
         f'<rect x="40" y="40" width="140" height="84" rx="14" fill="{m}" {S6}/>'
         f'<path d="M56,62 L164,62 M56,82 L164,82 M56,102 L164,102" fill="none" stroke="{PAL["ink_soft"]}" stroke-width="7"/>'
         + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{m}"/>' for x, y in [(30, 30), (190, 30), (30, 180), (190, 180)]) +
         f'<path d="M150,150 C160,140 184,146 180,164 C176,178 154,176 150,164 Z" fill="{rust}" opacity="0.7"/>'
         f'<circle cx="66" cy="154" r="12" fill="{PAL["red"]}" {S6}/><circle cx="100" cy="154" r="12" fill="{PAL["yellow"]}" {S6}/>')
    head_pivot = (80, 108)
    part(b, "kr_head", 170, 120, head_pivot,
         f'<path d="M20,106 C14,40 50,10 84,10 C120,10 156,40 150,106 Z" fill="{shell}" {S}/>'
         f'<path d="M40,70 C40,48 54,30 72,24" fill="none" stroke="{md}" stroke-width="9" stroke-linecap="round"/>'
         f'<rect x="46" y="38" width="116" height="50" rx="24" fill="{m}" {S6}/>'
         f'<rect x="52" y="44" width="104" height="38" rx="18" fill="{INK}"/>'
         f'<ellipse cx="122" cy="63" rx="22" ry="13" fill="{PAL["red"]}"/><ellipse cx="128" cy="59" rx="8" ry="5" fill="{PAL["eye_glow"]}"/>'
         f'<path d="M20,106 L150,106" {S}/>')
    part(b, "kr_antenna", 50, 90, (25, 86),
         f'<path d="M25,86 L25,26" {stroke(8)}/><circle cx="25" cy="20" r="14" fill="{PAL["red"]}" {S6}/>')
    part(b, "kr_key", 120, 100, (110, 50),
         f'<rect x="60" y="42" width="52" height="16" fill="{PAL["gold"]}" {S6}/>'
         f'<path d="M62,50 C30,10 4,20 8,50 C4,80 30,90 62,50 Z" fill="{PAL["gold"]}" {S6}/><circle cx="30" cy="50" r="8" fill="{INK}"/>')
    arm_pivot = (36, 14)
    part(b, "kr_arm", 110, 190, arm_pivot,
         f'<path d="M36,14 L40,110" {stroke(26)}/><path d="M36,14 L40,110" stroke="{md}" stroke-width="12" stroke-linecap="round"/>'
         f'<circle cx="40" cy="112" r="18" fill="{m}" {S6}/>'
         f'<path d="M40,120 C20,140 16,170 36,184 L46,166 C36,156 40,140 52,132 Z" fill="{m}" {S6}/>'
         f'<path d="M46,120 C80,124 100,150 90,178 L72,168 C78,150 66,138 50,134 Z" fill="{m}" {S6}/>')
    part(b, "kr_shadow", 280, 60, (140, 30), f'<ellipse cx="140" cy="30" rx="130" ry="24" fill="{INK}" opacity="{CONTACT_SHADOW}"/>')

    b.bone("root")
    b.bone("hip", "root", 0, 0.53)
    b.bone("legB", "hip", -0.16, 0.0)
    b.bone("legF", "hip", 0.16, 0.0)
    b.bone("body", "hip", 0, -0.06)
    b.bone("key", "body", *at(body_pivot, (16, 100)))
    b.bone("armB", "body", *at(body_pivot, (40, 60)))
    b.bone("head", "body", *at(body_pivot, (110, 22)))
    b.bone("antenna", "head", *at(head_pivot, (60, 14)))
    b.bone("armF", "body", *at(body_pivot, (184, 64)))
    for s, bone in [("shadow", "root"), ("key", "key"), ("armB", "armB"), ("legB", "legB"), ("legF", "legF"),
                    ("antenna", "antenna"), ("body", "body"), ("head", "head"), ("armF", "armF")]:
        b.slot(s, bone, s, color="#c4c8d2" if s in ("armB", "legB") else None)
    b.skin("default", {"shadow": b.att("shadow", "kr_shadow"), "key": b.att("key", "kr_key"),
                       "armB": b.att("arm", "kr_arm"), "armF": "arm", "legB": b.att("leg", "kr_leg"), "legF": "leg",
                       "body": b.att("body", "kr_body"), "head": b.att("head", "kr_head"),
                       "antenna": b.att("antenna", "kr_antenna")})

    def key_spin(d, turns):
        return {"rotate": rot([(0, 0), (d, 360 * turns)], "linear"),
                "scale": scale(loop(d, [(1, 1), (1, 0.6)] * turns, "linear"))}

    d = 1.6
    b.anim("idle", bones={
        "key": key_spin(d, 1),
        "head": {"rotate": rot([(0, 0), (0.4, 0), (0.5, 10), (0.9, 10), (1.0, -8), (1.4, -8), (d, 0)], "stepped")},
        "antenna": {"rotate": rot(loop(d / 2, [-10, 10]))},
        "hip": {"translate": move(loop(d / 4, [(0, 0), (0, -0.012)]))},
        "armF": {"rotate": rot(loop(d, [0, 6]))}, "armB": {"rotate": rot(loop(d, [0, -6]))},
    }, duration=d)

    def moving(name, d, leg_a, bob, lean, turns):
        b.anim(name, bones={
            "key": key_spin(d, turns),
            "legF": {"rotate": rot(loop(d, [leg_a, -leg_a]))},
            "legB": {"rotate": rot(loop(d, [-leg_a, leg_a]))},
            "hip": {"translate": move(loop(d, [(0, bob), (0, -bob), (0, bob), (0, -bob)], "linear"))},
            "body": {"rotate": rot(loop(d, [lean - 3, lean + 3]))},
            "antenna": {"rotate": rot(loop(d / 2, [-18, 18]))},
            "armF": {"rotate": rot(loop(d, [-leg_a, leg_a]))},
            "armB": {"rotate": rot(loop(d, [leg_a, -leg_a]))},
        }, duration=d)

    moving("walk", 1.0, 18, 0.03, -3, 1)
    moving("run", 0.5, 34, 0.05, -10, 1)
    d = 0.8
    b.anim("attack", bones={
        "key": key_spin(d, 2),
        "armF": {"rotate": rot([(0, 0), (0.25, 120), (0.4, 70), (0.5, 90), (d, 0)], EIN),
                 "scale": scale([(0, (1, 1)), (0.4, (1, 1)), (0.45, (0.8, 1.1)), (0.55, (1, 1)), (d, (1, 1))])},
        "armB": {"rotate": rot([(0, 0), (0.25, 110), (0.42, 60), (d, 0)], EIN)},
        "body": {"rotate": rot([(0, 0), (0.25, 8), (0.42, -12), (d, 0)])},
        "head": {"rotate": rot([(0, 0), (0.25, 10), (0.42, -10), (d, 0)])},
        "antenna": {"rotate": rot([(0, 0), (0.2, -30), (0.4, 30), (0.6, -20), (d, 0)])},
    }, slots={"head": {"color": colour([(0, "#ffffff"), (0.3, "#ffb0a0"), (0.5, "#ffffff")])}}, duration=d)
    return b


# --- the dummy -------------------------------------------------------------------------------------
def dummy(sheet):
    b = Body("dummy", sheet)
    # Dark burlap with light stitching: a tan sack was nearly the floor's own colour.
    sack, patch = PAL["brown"], PAL["tan"]
    body_pivot = (86, 162)
    part(b, "du_body", 172, 172, body_pivot,
         f'<path d="M30,150 C6,120 10,60 40,36 C60,20 112,20 132,36 C162,60 166,120 142,150 C124,168 48,168 30,150 Z" fill="{sack}" {S}/>'
         f'<path d="M52,36 L60,24 M86,30 L86,16 M118,36 L112,24" fill="none" {S4}/>'
         f'<path d="M104,118 L136,114 L134,140 L106,142 Z" fill="{PAL["wood"]}" {S4}/>'
         f'<path d="M30,110 L142,110" fill="none" stroke="{patch}" stroke-width="5" stroke-dasharray="10 8"/>'
         f'<path d="M40,60 Q50,54 58,62" fill="none" stroke="{PAL["wood"]}" stroke-width="6" stroke-linecap="round"/>')
    face_frame = (0, 0, 110, 70)
    face_pivot = (55, 35)
    stitch = f'<path d="M24,50 L92,50 M34,44 L34,56 M48,44 L48,56 M62,44 L62,56 M76,44 L76,56" fill="none" {stroke(5)}/>'
    b.part("du_face", face_frame, face_pivot,
           f'<circle cx="32" cy="22" r="14" fill="{PAL["cream"]}" {S4}/><circle cx="32" cy="22" r="6" fill="{INK}"/>'
           f'<circle cx="80" cy="20" r="16" fill="{PAL["cream"]}" {S4}/><circle cx="80" cy="20" r="7" fill="{INK}"/>' + stitch)
    b.part("du_face_angry", face_frame, face_pivot,
           f'<path d="M16,8 L46,22 M96,6 L64,22" fill="none" {stroke(8)}/>'
           f'<circle cx="32" cy="26" r="10" fill="{PAL["red"]}" {S4}/><circle cx="80" cy="24" r="11" fill="{PAL["red"]}" {S4}/>'
           f'<ellipse cx="56" cy="52" rx="22" ry="12" fill="{INK}"/>')
    part(b, "du_fuse", 50, 70, (25, 66),
         f'<rect x="13" y="50" width="24" height="18" rx="4" fill="{PAL["metal_dark"]}" {S4}/>'
         f'<path d="M25,50 C20,34 34,22 26,8" fill="none" {stroke(7)}/>')
    spark = lambda r1, r2, c: (f'<path d="' + " ".join(
        f'{"M" if i == 0 else "L"}{40 + (r1 if i % 2 == 0 else r2) * math.cos(math.radians(i * 36)):.0f},'
        f'{40 + (r1 if i % 2 == 0 else r2) * math.sin(math.radians(i * 36)):.0f}' for i in range(10)) + f' Z" fill="{c}" {S4}/>')
    b.part("du_spark_a", (0, 0, 80, 80), (40, 40), spark(30, 12, PAL["yellow"]) + f'<circle cx="40" cy="40" r="7" fill="#fff"/>')
    b.part("du_spark_b", (0, 0, 80, 80), (40, 40), spark(22, 10, PAL["orange"]) + f'<circle cx="40" cy="40" r="6" fill="#fff"/>')
    part(b, "du_foot", 60, 40, (26, 12), f'<ellipse cx="30" cy="20" rx="24" ry="14" fill="{PAL["wood_dark"]}" {S6}/>')
    part(b, "du_arm", 40, 70, (20, 10), f'<rect x="8" y="4" width="24" height="58" rx="12" fill="{sack}" {S6}/>')
    part(b, "du_shadow", 180, 50, (90, 25), f'<ellipse cx="90" cy="25" rx="80" ry="18" fill="{INK}" opacity="{CONTACT_SHADOW}"/>')

    b.bone("root", scale=[0.8, 0.8])
    b.bone("footB", "root", -0.12, 0.05)
    b.bone("footF", "root", 0.12, 0.05)
    b.bone("body", "root", 0, 0.06)
    b.bone("armB", "body", *at(body_pivot, (30, 96)))
    b.bone("armF", "body", *at(body_pivot, (144, 96)))
    b.bone("face", "body", *at(body_pivot, (100, 80)))
    b.bone("fuse", "body", *at(body_pivot, (86, 28)))
    b.bone("spark", "fuse", 0, 60 * U)
    for s, bone in [("shadow", "root"), ("armB", "armB"), ("footB", "footB"), ("footF", "footF"), ("fuse", "fuse"),
                    ("body", "body"), ("face", "face"), ("armF", "armF"), ("spark", "spark")]:
        b.slot(s, bone, s, color="#d4c9b8" if s in ("armB", "footB") else None)
    b.skin("default", {"shadow": b.att("shadow", "du_shadow"), "body": b.att("body", "du_body"),
                       "face": {"face": b.att("face", "du_face"), "face_angry": b.att("face_angry", "du_face_angry")},
                       "fuse": b.att("fuse", "du_fuse"),
                       "spark": {"spark": b.att("spark_a", "du_spark_a"), "spark_b": b.att("spark_b", "du_spark_b")},
                       "footB": b.att("foot", "du_foot"), "footF": "foot", "armB": b.att("arm", "du_arm"), "armF": "arm"})
    flicker = lambda d, n: show([(d * i / n, "spark" if i % 2 == 0 else "spark_b") for i in range(n)])

    d = 1.0
    b.anim("idle", bones={
        "body": {"rotate": rot(loop(d, [-5, 5])), "scale": scale(loop(d, [(1, 1), (1.05, 0.95), (1, 1), (1.05, 0.95)]))},
        "fuse": {"rotate": rot(loop(d, [8, -8]))},
        "armF": {"rotate": rot(loop(d, [10, -10]))}, "armB": {"rotate": rot(loop(d, [-10, 10]))},
        "spark": {"scale": scale(loop(d / 4, [(1, 1), (0.7, 0.7)]))},
    }, slots={"spark": {"attachment": flicker(d, 8)}, "face": {"attachment": show([(0, "face")])}}, duration=d)
    d = 0.4
    b.anim("run", bones={
        "body": {"translate": move([(0, (0, 0)), (0.1, (0, 0.1)), (0.2, (0, 0)), (0.3, (0, 0.1)), (d, (0, 0))], EOUT),
                 "rotate": rot(loop(d, [-10, -4])),
                 "scale": scale([(0, (1.1, 0.9)), (0.1, (0.95, 1.06)), (0.2, (1.1, 0.9)), (0.3, (0.95, 1.06)), (d, (1.1, 0.9))])},
        "footF": {"translate": move(loop(d, [(0.05, 0), (-0.05, 0.05)]))},
        "footB": {"translate": move(loop(d, [(-0.05, 0.05), (0.05, 0)]))},
        "armF": {"rotate": rot(loop(d, [40, -40]))}, "armB": {"rotate": rot(loop(d, [-40, 40]))},
        "fuse": {"rotate": rot(loop(d, [16, -4]))},
    }, slots={"spark": {"attachment": flicker(d, 4)}, "face": {"attachment": show([(0, "face_angry")])}}, duration=d)
    d = 0.6
    b.anim("attack", bones={
        "body": {"scale": scale([(0, (1, 1)), (0.3, (1.35, 1.35)), (0.4, (1.5, 1.3)), (0.45, (1.2, 1.2)), (d, (1, 1))], EOUT),
                 "rotate": rot([(0, 0), (0.1, 6), (0.2, -6), (0.3, 6), (0.4, 0), (d, 0)], "linear")},
        "spark": {"scale": scale([(0, (1, 1)), (0.3, (2.2, 2.2)), (d, (1, 1))])},
        "armF": {"rotate": rot([(0, 0), (0.3, 120), (d, 0)])}, "armB": {"rotate": rot([(0, 0), (0.3, -120), (d, 0)])},
    }, slots={"spark": {"attachment": flicker(d, 6)}, "face": {"attachment": show([(0, "face_angry")])},
              "body": {"color": colour([(0, "#ffffff"), (0.1, "#ff8a7a"), (0.2, "#ffffff"), (0.3, "#ff8a7a"), (0.4, "#ff6a5a"), (d, "#ffffff")])}},
        duration=d)
    return b


def build_all(sheet):
    return [tweezlebird(sheet), grundle(sheet), quillara(sheet), krank(sheet), dummy(sheet)]
