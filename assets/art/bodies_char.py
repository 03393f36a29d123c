"""The character body shared by the player and the companions, its looks, and the birds."""
from bodylib import (E, EIN, EOUT, INK, PAL, Body, colour, loop, move, rot, scale, show, stroke)

S = stroke()
S5 = stroke(5)
GREY_SHADE = "#d8d8d8"
GREY_DEEP = "#b4b4b4"

# Everything on the head shares one drawing frame so hair, hats and faces line up by design.
HEAD_PIVOT = (96, 200)
HEAD_C = (100, 152)
HEAD_R = (62, 56)

# --- bird ------------------------------------------------------------------------------------
BIRD_PIVOT = (100, 142)

BIRDS = [  # body, wing, crest, tail
    ("red", "red_dark", "crest_spike", "tail_fan"),
    ("sky", "blue", "crest_tuft", "tail_long"),
    ("yellow", "orange", "crest_curl", "tail_short"),
    ("lime", "green_dark", "crest_feather", "tail_long"),
    ("pink", "magenta", "crest_round", "tail_fan"),
    ("lilac", "purple", "crest_ears", "tail_short"),
]


def draw_bird_parts(sheet):
    p = BIRD_PIVOT
    body = (f'<path d="M60,128 C40,110 44,80 70,72 C82,68 94,70 102,74 C104,52 120,40 134,42 '
            f'C154,44 164,62 160,82 C158,98 150,110 144,118 C132,138 84,144 60,128 Z" fill="{GREY_SHADE}" {S}/>'
            f'<path d="M96,126 C84,118 92,96 114,94 C136,92 146,104 140,116 C132,130 108,134 96,126 Z" fill="#ffffff"/>')
    sheet.add("bird_body", (34, 34, 136, 114), p, body)
    face = (f'<circle cx="140" cy="66" r="6.5" fill="{INK}"/><circle cx="142" cy="63.5" r="2.3" fill="#fff"/>'
            f'<path d="M154,66 L178,76 L155,86 Q150,76 154,66 Z" fill="{PAL["orange"]}" {stroke(5)}/>'
            f'<ellipse cx="142" cy="84" rx="7" ry="4.5" fill="{PAL["blush"]}" opacity="0.7"/>')
    sheet.add("bird_face", (128, 54, 56, 40), p, face)
    wing = (f'<path d="M104,92 C84,88 58,100 56,120 C56,134 74,140 90,132 C104,124 112,104 104,92 Z" '
            f'fill="#f2f2f2" {S}/><path d="M70,122 Q82,118 92,108 M76,132 Q88,126 98,114" fill="none" {stroke(4)}/>')
    sheet.add("bird_wing", (48, 82, 70, 64), (102, 96), wing)
    crests = {
        "crest_spike": f'<path d="M114,50 L102,14 L124,34 L134,12 L140,48 Z" fill="#f2f2f2" {S}/>',
        "crest_tuft": (f'<ellipse cx="116" cy="34" rx="6" ry="14" transform="rotate(-25 116 34)" fill="#f2f2f2" {S5}/>'
                       f'<ellipse cx="130" cy="30" rx="6" ry="15" fill="#f2f2f2" {S5}/>'
                       f'<ellipse cx="143" cy="36" rx="6" ry="12" transform="rotate(25 143 36)" fill="#f2f2f2" {S5}/>'),
        "crest_curl": f'<path d="M128,46 C124,30 134,18 144,22 C152,26 148,36 140,34" fill="none" {stroke(8)}/>',
        "crest_feather": f'<path d="M122,48 C108,30 100,16 106,10 C118,12 130,30 136,46 Z" fill="#f2f2f2" {S}/>',
        "crest_round": (f'<circle cx="124" cy="38" r="11" fill="#f2f2f2" {S5}/>'
                        f'<circle cx="138" cy="34" r="12" fill="#f2f2f2" {S5}/>'),
        "crest_ears": (f'<path d="M108,58 L102,24 L124,46 Z" fill="#f2f2f2" {S5}/>'
                       f'<path d="M148,50 L158,20 L162,56 Z" fill="#f2f2f2" {S5}/>'),
    }
    for name, svg in crests.items():
        sheet.add(name, (94, 4, 72, 60), (130, 46), svg)
    tails = {
        "tail_fan": (f'<path d="M66,112 L20,86 L30,106 L12,112 L30,120 L22,138 Z" fill="#f2f2f2" {S}/>'),
        "tail_long": (f'<path d="M66,114 C44,108 22,110 6,120 C24,124 44,126 64,126 Z" fill="#f2f2f2" {S}/>'
                      f'<path d="M64,118 C44,124 26,134 14,146 C34,144 52,136 66,126 Z" fill="#f2f2f2" {S}/>'),
        "tail_short": f'<path d="M66,110 L34,104 L40,120 L30,132 L66,126 Z" fill="#f2f2f2" {S}/>',
    }
    for name, svg in tails.items():
        sheet.add(name, (2, 80, 70, 72), (64, 116), svg)
    for name in ["bird_body", "bird_wing"] + list(crests) + list(tails):
        add_rim(sheet, name)
    feet = (f'<path d="M92,132 L88,150 M88,150 L80,152 M88,150 L94,154 M112,132 L112,150 M112,150 L104,152 '
            f'M112,150 L120,153" fill="none" {stroke(5, PAL["orange"])}/>')
    sheet.add("bird_feet", (74, 126, 52, 32), p, feet)
    return {"pivot": p}


# A carried bird wears a white rim with an ink edge, so a red bird stays a bird on red hair or a
# red shirt. Widths in art pixels beyond the part's own outline, roughly: blur and thresholds below.
RIM_BLUR = 8
RIM_MARGIN = 22


def add_rim(sheet, name):
    """Adds `<name>_rim`: the part's silhouette grown into a white band with an ink edge."""
    part = sheet.parts[name]
    x0, y0, w, h = part["frame"]
    m = RIM_MARGIN
    fid = f"rim_{name}"
    svg = (f'<filter id="{fid}" x="-60%" y="-60%" width="220%" height="220%" color-interpolation-filters="sRGB">'
           f'<feGaussianBlur in="SourceAlpha" stdDeviation="{RIM_BLUR}" result="blur"/>'
           f'<feComponentTransfer in="blur" result="outer"><feFuncA type="linear" slope="50" intercept="-0.5"/></feComponentTransfer>'
           f'<feComponentTransfer in="blur" result="inner"><feFuncA type="linear" slope="25" intercept="-2"/></feComponentTransfer>'
           f'<feFlood flood-color="{INK}"/><feComposite in2="outer" operator="in" result="edge"/>'
           f'<feFlood flood-color="#ffffff"/><feComposite in2="inner" operator="in" result="band"/>'
           f'<feMerge><feMergeNode in="edge"/><feMergeNode in="band"/></feMerge></filter>'
           f'<g filter="url(#{fid})">{part["svg"]}</g>')
    sheet.add(f"{name}_rim", (x0 - m, y0 - m, w + 2 * m, h + 2 * m), part["pivot"], svg)


def bird_attachments(body, rim=False):
    """Attachments and a skin per bird (with the carried rim when `rim`); returns the skin names."""
    names = []
    for i, (b, w, crest, tail) in enumerate(BIRDS):
        parts = {
            "birdTail": body.att(f"bird{i}_tail", tail, tint=b),
            "birdBody": body.att(f"bird{i}_body", "bird_body", tint=b),
            "birdFace": body.att(f"bird{i}_face", "bird_face"),
            "birdCrest": body.att(f"bird{i}_crest", crest, tint=b),
            "birdWing": body.att(f"bird{i}_wing", "bird_wing", tint=w),
        }
        if rim:
            parts.update({
                "birdRimTail": body.att(f"{tail}_rim", f"{tail}_rim"),
                "birdRimBody": body.att("bird_body_rim", "bird_body_rim"),
                "birdRimCrest": body.att(f"{crest}_rim", f"{crest}_rim"),
                "birdRimWing": body.att("bird_wing_rim", "bird_wing_rim"),
            })
        name = f"Bird/I{i}"
        body.skin(name, parts)
        names.append(name)
    return names


def bird_bones(body, parent, x, y, s):
    body.bone("bird", parent, x, y, scale=s)
    bx, by = BIRD_PIVOT
    body.bone("birdWing", "bird", (102 - bx) / 256.0, (by - 96) / 256.0)
    body.bone("birdCrest", "bird", (130 - bx) / 256.0, (by - 46) / 256.0)
    body.bone("birdTail", "bird", (64 - bx) / 256.0, (by - 116) / 256.0)


BIRD_SLOTS = ["birdTail", "birdBody", "birdFace", "birdCrest", "birdWing"]
RIM_SLOTS = {"birdRimTail": "birdTail", "birdRimBody": "birdBody", "birdRimCrest": "birdCrest", "birdRimWing": "birdWing"}


def bird_slots(body, bone_of, rim=False):
    if rim:  # every rim under every part, so the parts' own outlines stay crisp
        for s, part in RIM_SLOTS.items():
            body.slot(s, bone_of[part], s)
    for s in BIRD_SLOTS:
        body.slot(s, bone_of[s], s)


def flap(period, amplitude):
    return rot(loop(period, [0, amplitude]))


def build_bird(sheet, parts):
    """The level key: a bird sitting on the floor."""
    b = Body("bird", sheet)
    b.bone("root")
    b.bone("body", "root")
    bird_bones(b, "body", 0, 0, None)
    b.slot("shadow", "root", "shadow")
    b.slot("birdFeet", "root", "birdFeet")
    bird_slots(b, {"birdTail": "birdTail", "birdBody": "bird", "birdFace": "bird",
                   "birdCrest": "birdCrest", "birdWing": "birdWing"})
    b.skin("default", {"shadow": b.att("shadow", "shadow", scale=[0.7, 0.7]),
                       "birdFeet": b.att("feet", "bird_feet")})
    bird_attachments(b)
    d = 1.2
    b.anim("idle", bones={
        "bird": {"translate": move([(0, (0, 0)), (0.3, (0, 0)), (0.45, (0, 0.06)), (0.6, (0, 0)),
                                    (0.75, (0, 0.04)), (0.9, (0, 0)), (d, (0, 0))], EOUT),
                 "scale": scale([(0, (1, 1)), (0.3, (1.08, 0.9)), (0.45, (0.94, 1.08)), (0.6, (1.06, 0.94)),
                                 (0.75, (0.96, 1.05)), (0.9, (1.04, 0.96)), (d, (1, 1))]),
                 "rotate": rot([(0, 0), (0.6, 4), (d, 0)])},
        "birdWing": {"rotate": rot(loop(0.3, [0, 18]))},
        "birdCrest": {"rotate": rot(loop(d, [0, -8, 0, 6]))},
        "birdTail": {"rotate": rot(loop(0.6, [0, 12]))},
    }, duration=d)
    return b


# --- character parts ---------------------------------------------------------------------------
def head_svg():
    cx, cy = HEAD_C
    rx, ry = HEAD_R
    return (f'<ellipse cx="46" cy="160" rx="13" ry="16" fill="#f0f0f0" {S}/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#ffffff" {S}/>'
            f'<path d="M52,176 C66,200 120,206 146,186" fill="none" stroke="{GREY_SHADE}" stroke-width="8" stroke-linecap="round"/>')


def eye(cx, cy, rx, ry):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{INK}"/>'
            f'<circle cx="{cx + rx * 0.35:.1f}" cy="{cy - ry * 0.4:.1f}" r="{rx * 0.42:.1f}" fill="#fff"/>')


BLUSH = (f'<ellipse cx="98" cy="174" rx="11" ry="6" fill="{PAL["blush"]}" opacity="0.6"/>'
         f'<ellipse cx="152" cy="172" rx="9" ry="6" fill="{PAL["blush"]}" opacity="0.6"/>')
EYES_FRAME = (78, 126, 92, 60)
EYES = {
    "eyes_open": eye(110, 150, 8, 11) + eye(140, 148, 9.5, 13) + BLUSH,
    "eyes_closed": (f'<path d="M101,152 Q110,159 119,152 M130,150 Q140,158 150,150" fill="none" {stroke(6)}/>' + BLUSH),
    "eyes_x": f'<path d="M103,143 L117,157 M117,143 L103,157 M133,141 L148,156 M148,141 L133,156" fill="none" {stroke(6)}/>',
    "eyes_swirl": (f'<path d="M110,150 m-2,0 a2,2 0 1,1 4,0 a5,5 0 1,1 -9,0 a8,8 0 1,1 15,0" fill="none" {stroke(4)}/>'
                   f'<path d="M140,148 m-2,0 a2,2 0 1,1 4,0 a6,6 0 1,1 -10,0 a9,9 0 1,1 17,0" fill="none" {stroke(4)}/>'),
}
MOUTH_FRAME = (108, 162, 42, 34)
MOUTHS = {
    "mouth_smile": f'<path d="M118,174 Q128,186 140,173" fill="none" {stroke(6)}/>',
    "mouth_o": (f'<ellipse cx="129" cy="180" rx="8" ry="10" fill="{INK}"/>'
                f'<ellipse cx="129" cy="185" rx="5" ry="4" fill="{PAL["red"]}"/>'),
}

HAIR_FRAME = (20, 70, 170, 100)
HAIR = {
    "short": (f'<path d="M40,166 C28,110 70,84 112,88 C146,90 170,112 166,142 L152,128 L144,140 L132,122 L118,134 '
              f'L106,118 C84,122 62,140 58,170 Z" fill="#f4f4f4" {S}/>'),
    "spiky": (f'<path d="M42,166 C34,140 36,120 46,108 L34,92 L62,94 L64,70 L88,88 L104,66 L116,90 L140,74 L140,98 '
              f'L166,96 L158,116 C166,124 168,134 166,142 L150,130 L138,140 L126,124 L112,134 L100,118 '
              f'C80,124 62,140 58,170 Z" fill="#f4f4f4" {S}/>'),
    "curly": ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#f4f4f4" {S}/>' for x, y, r in
                     [(48, 150, 16), (50, 122, 18), (70, 102, 20), (98, 92, 20), (126, 94, 19), (150, 108, 17),
                      (164, 128, 12)]) + f'<path d="M60,150 C70,126 100,110 150,118" fill="none" stroke="#f4f4f4" stroke-width="14"/>',
    "none": "",
}
HAIR_BACK_FRAME = (14, 100, 90, 150)
HAIR_BACK = {
    "long": (f'<path d="M44,118 C20,150 18,210 30,236 C50,246 74,240 92,232 C76,210 70,170 80,130 Z" '
             f'fill="{GREY_SHADE}" {S}/>'),
    "pony": (f'<path d="M46,150 C20,150 14,190 24,220 C30,236 46,232 46,214 C42,196 54,176 60,160 Z" '
             f'fill="{GREY_SHADE}" {S}/><rect x="40" y="146" width="20" height="14" rx="6" fill="{PAL["pink"]}" {stroke(4)}/>'),
    "bun": f'<circle cx="58" cy="104" r="22" fill="{GREY_SHADE}" {S}/>',
}
# Hair styles that combine a front and a back part.
HAIR_STYLES = {"short": ("short", None), "spiky": ("spiky", None), "curly": ("curly", None),
               "long": ("short", "long"), "pony": ("short", "pony"), "bun": ("short", "bun"),
               "none": (None, None)}

HAT_FRAME = (10, 0, 200, 190)
HATS = {
    "cap": (f'<path d="M44,142 C40,96 82,80 118,82 C152,84 170,108 166,136 Z" fill="#f4f4f4" {S}/>'
            f'<path d="M150,132 C172,124 200,130 204,142 C186,150 162,150 146,146 Z" fill="{GREY_SHADE}" {S}/>'
            f'<circle cx="104" cy="82" r="7" fill="{GREY_SHADE}" {stroke(4)}/>'),
    "beanie": (f'<path d="M44,138 C40,92 80,70 112,72 C148,74 172,100 166,134 Z" fill="#f4f4f4" {S}/>'
               f'<path d="M40,132 C80,120 130,118 170,128 L168,146 C128,138 82,140 42,150 Z" fill="{GREY_SHADE}" {S}/>'
               f'<circle cx="108" cy="66" r="15" fill="#ffffff" {S}/>'),
    "tophat": (f'<ellipse cx="104" cy="108" rx="70" ry="14" fill="{GREY_SHADE}" {S}/>'
               f'<path d="M64,104 L68,18 C90,10 124,10 146,18 L148,104 Z" fill="#f4f4f4" {S}/>'
               f'<path d="M66,84 L148,84 L148,100 L65,100 Z" fill="{GREY_DEEP}" {stroke(4)}/>'),
    "bow": (f'<path d="M66,96 C40,70 26,100 36,116 C46,128 62,116 70,104 Z" fill="#f4f4f4" {S}/>'
            f'<path d="M76,100 C90,66 118,74 114,96 C110,114 90,114 76,104 Z" fill="#f4f4f4" {S}/>'
            f'<circle cx="72" cy="102" r="10" fill="{GREY_SHADE}" {S}/>'),
    "cat_ears": (f'<path d="M56,118 L52,62 L94,96 Z" fill="#f4f4f4" {S}/><path d="M60,106 L60,78 L80,96 Z" fill="{PAL["pink"]}"/>'
                 f'<path d="M124,92 L160,58 L162,116 Z" fill="#f4f4f4" {S}/><path d="M134,94 L154,76 L154,104 Z" fill="{PAL["pink"]}"/>'),
    "bunny_ears": (f'<ellipse cx="82" cy="52" rx="16" ry="46" transform="rotate(-14 82 52)" fill="#f4f4f4" {S}/>'
                   f'<ellipse cx="82" cy="56" rx="7" ry="32" transform="rotate(-14 82 56)" fill="{PAL["pink"]}"/>'
                   f'<ellipse cx="126" cy="48" rx="16" ry="46" transform="rotate(12 126 48)" fill="#f4f4f4" {S}/>'
                   f'<ellipse cx="126" cy="52" rx="7" ry="32" transform="rotate(12 126 52)" fill="{PAL["pink"]}"/>'),
    "headphones": (f'<path d="M44,150 C34,90 80,78 106,80 C140,82 170,104 166,146" fill="none" {stroke(20)}/>'
                   f'<path d="M44,150 C34,90 80,78 106,80 C140,82 170,104 166,146" fill="none" stroke="#f4f4f4" stroke-width="8" stroke-linecap="round"/>'
                   f'<rect x="26" y="136" width="36" height="46" rx="14" fill="#f4f4f4" {S}/>'
                   f'<rect x="36" y="144" width="16" height="30" rx="6" fill="{GREY_DEEP}"/>'),
    "wizard": (f'<ellipse cx="104" cy="112" rx="74" ry="16" fill="{GREY_SHADE}" {S}/>'
               f'<path d="M56,108 C80,80 92,40 84,4 C120,24 140,70 152,108 Z" fill="#f4f4f4" {S}/>'
               f'<path d="M104,60 l4,9 10,1 -8,6 3,10 -9,-6 -9,6 3,-10 -8,-6 10,-1 Z" fill="{PAL["yellow"]}" {stroke(3)}/>'),
    "bandana": (f'<path d="M44,140 C42,100 80,82 112,84 C146,86 168,108 166,136 C130,124 84,126 44,140 Z" fill="#f4f4f4" {S}/>'
                f'<circle cx="80" cy="106" r="5" fill="#fff"/><circle cx="124" cy="100" r="5" fill="#fff"/><circle cx="146" cy="118" r="4" fill="#fff"/>'
                f'<path d="M46,136 L22,124 L26,150 Z M46,138 L20,156 L36,166 Z" fill="{GREY_SHADE}" {S}/>'),
    "antenna": (f'<path d="M80,96 L64,44 M130,94 L146,42" fill="none" {stroke(6)}/>'
                f'<circle cx="64" cy="40" r="12" fill="#f4f4f4" {S}/><circle cx="146" cy="38" r="12" fill="#f4f4f4" {S}/>'
                f'<path d="M44,132 C60,92 150,86 166,128" fill="none" {stroke(16)}/>'
                f'<path d="M44,132 C60,92 150,86 166,128" fill="none" stroke="#f4f4f4" stroke-width="6"/>'),
}
FIXED_HATS = {
    "crown": (f'<path d="M56,112 L50,56 L78,84 L104,44 L128,82 L156,54 L152,112 Z" fill="{PAL["gold"]}" {S}/>'
              f'<path d="M56,100 L152,100" {stroke(5)}/><circle cx="104" cy="86" r="8" fill="{PAL["red"]}" {stroke(4)}/>'
              f'<circle cx="72" cy="92" r="5" fill="{PAL["sky"]}"/><circle cx="136" cy="90" r="5" fill="{PAL["lime"]}"/>'),
    "flower": (''.join(f'<ellipse cx="{60 + 22 * dx:.1f}" cy="{98 + 22 * dy:.1f}" rx="13" ry="13" fill="{PAL["pink"]}" {S5}/>'
                       for dx, dy in [(1, 0), (0.31, 0.95), (-0.81, 0.59), (-0.81, -0.59), (0.31, -0.95)])
               + f'<circle cx="60" cy="98" r="12" fill="{PAL["yellow"]}" {S5}/>'
               + f'<path d="M120,96 q10,-16 22,-8" fill="none" {stroke(4)}/><ellipse cx="146" cy="86" rx="9" ry="6" fill="{PAL["green"]}" {stroke(4)}/>'),
    "viking": (f'<path d="M58,104 C40,96 30,74 40,50 C48,72 60,82 76,88 Z" fill="{PAL["cream"]}" {S}/>'
               f'<path d="M150,100 C170,94 182,72 174,46 C164,68 150,78 134,84 Z" fill="{PAL["cream"]}" {S}/>'
               f'<path d="M44,132 C40,90 78,72 106,72 C140,72 172,96 166,130 Z" fill="{PAL["metal"]}" {S}/>'
               f'<path d="M42,126 C80,114 130,112 168,122 L166,140 C128,132 82,134 44,144 Z" fill="{PAL["gold"]}" {S}/>'),
    "chef": (f'<path d="M56,128 L58,92 C30,86 36,46 66,54 C70,24 120,20 124,50 C150,36 176,70 150,92 L152,128 Z" fill="#ffffff" {S}/>'
             f'<path d="M58,112 L152,112" fill="none" {stroke(4, GREY_SHADE)}/>'),
    "party": (f'<path d="M66,110 L108,6 L144,104 Z" fill="{PAL["yellow"]}" {S}/>'
              f'<path d="M84,66 L130,64 M76,88 L138,84 M94,40 L120,40" fill="none" stroke="{PAL["magenta"]}" stroke-width="9"/>'
              f'<path d="M66,110 L108,6 L144,104 Z" fill="none" {S}/><circle cx="108" cy="8" r="10" fill="{PAL["sky"]}" {S5}/>'),
    "propeller": (f'<path d="M44,140 C40,96 80,80 110,80 C144,80 170,104 166,136 Z" fill="{PAL["red"]}" {S}/>'
                  f'<path d="M74,86 C80,110 88,130 92,138 M110,80 L110,136 M140,88 C136,110 130,128 128,136" fill="none" stroke="{PAL["yellow"]}" stroke-width="8"/>'
                  f'<path d="M44,140 C40,96 80,80 110,80 C144,80 170,104 166,136 Z" fill="none" {S}/>'
                  f'<path d="M110,80 L110,56" {stroke(6)}/><path d="M68,50 C90,40 130,40 152,50 C130,60 90,60 68,50 Z" fill="{PAL["sky"]}" {S5}/>'),
}

# Hats added so no two shop looks share a hat shape (tinted like HATS above).
HATS.update({
    "cowboy": (f'<path d="M58,110 C56,78 66,62 84,64 Q104,74 124,64 C144,62 154,80 150,110 Z" fill="#f4f4f4" {S}/>'
               f'<path d="M60,100 L148,100 L149,112 L59,112 Z" fill="{GREY_DEEP}" {stroke(4)}/>'
               f'<path d="M14,104 C20,124 50,128 104,126 C158,128 190,122 196,102 C184,112 160,116 104,116 '
               f'C50,116 26,114 14,104 Z" fill="{GREY_SHADE}" {S}/>'),
    "beret": (f'<path d="M36,120 C26,86 70,66 118,70 C164,74 182,100 168,116 C150,126 70,132 36,120 Z" fill="#f4f4f4" {S}/>'
              f'<path d="M44,118 C80,124 140,122 164,112" fill="none" stroke="{GREY_SHADE}" stroke-width="8" stroke-linecap="round"/>'
              f'<path d="M112,70 L118,54" {stroke(7)}/>'),
    "horns": (f'<path d="M62,106 C44,96 36,76 44,52 C52,70 64,80 80,88 Z" fill="#f4f4f4" {S}/>'
              f'<path d="M140,96 C158,88 168,68 160,44 C152,62 140,72 124,80 Z" fill="#f4f4f4" {S}/>'
              f'<path d="M56,92 C52,84 50,76 50,68 M148,82 C152,74 154,66 154,58" fill="none" stroke="{GREY_SHADE}" stroke-width="5" stroke-linecap="round"/>'),
    "mortarboard": (f'<path d="M58,118 L60,92 L148,92 L150,118 C120,110 88,110 58,118 Z" fill="{GREY_SHADE}" {S}/>'
                    f'<path d="M104,56 L188,80 L104,104 L20,80 Z" fill="#f4f4f4" {S}/>'
                    f'<path d="M104,80 L168,92 L170,126" fill="none" {stroke(5)}/>'
                    f'<path d="M162,124 L178,124 L182,146 L158,146 Z" fill="{GREY_DEEP}" {stroke(4)}/>'),
})
FIXED_HATS.update({
    "pirate": (f'<path d="M26,110 C40,104 48,74 64,70 C84,80 124,80 144,70 C160,74 168,104 182,110 '
               f'C150,124 60,124 26,110 Z" fill="{PAL["ink_soft"]}" {S}/>'
               f'<path d="M34,108 C70,118 140,118 174,108" fill="none" stroke="{PAL["gold"]}" stroke-width="6" stroke-linecap="round"/>'
               f'<circle cx="104" cy="90" r="11" fill="#ffffff" {stroke(4)}/>'
               f'<path d="M90,106 L118,98 M90,98 L118,106" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>'
               f'<circle cx="100" cy="89" r="2.5" fill="{INK}"/><circle cx="108" cy="89" r="2.5" fill="{INK}"/>'),
    "halo": (f'<ellipse cx="104" cy="62" rx="48" ry="13" fill="none" {stroke(17)}/>'
             f'<ellipse cx="104" cy="62" rx="48" ry="13" fill="none" stroke="{PAL["yellow"]}" stroke-width="7"/>'
             f'<path d="M160,36 l3,8 8,3 -8,3 -3,8 -3,-8 -8,-3 8,-3 Z" fill="{PAL["yellow"]}" {stroke(3)}/>'),
    "sprout": (f'<path d="M104,98 C104,80 106,66 110,54" fill="none" {stroke(12)}/>'
               f'<path d="M104,98 C104,80 106,66 110,54" fill="none" stroke="{PAL["green"]}" stroke-width="5" stroke-linecap="round"/>'
               f'<path d="M110,56 C96,30 66,30 58,40 C72,58 96,62 110,56 Z" fill="{PAL["lime"]}" {S}/>'
               f'<path d="M110,56 C122,30 150,24 160,34 C150,54 126,62 110,56 Z" fill="{PAL["green"]}" {S}/>'
               f'<path d="M108,54 C92,46 80,42 70,42 M112,54 C126,44 138,38 150,36" fill="none" stroke="{PAL["green_dark"]}" stroke-width="3" stroke-linecap="round"/>'),
    "sunhat": (f'<ellipse cx="104" cy="112" rx="94" ry="22" fill="{PAL["tan"]}" {S}/>'
               f'<path d="M58,112 C56,72 80,58 104,58 C128,58 152,72 150,112 Z" fill="{PAL["tan"]}" {S}/>'
               f'<path d="M58,98 C88,106 120,106 150,98 L150,112 C120,118 88,118 58,112 Z" fill="{PAL["red"]}" {stroke(4)}/>'
               f'<path d="M30,116 Q104,136 178,116 M70,80 Q104,70 138,80" fill="none" stroke="{PAL["wood"]}" stroke-width="3" opacity="0.7"/>'),
    "bubble": (f'<circle cx="100" cy="150" r="78" fill="{PAL["glass"]}" opacity="0.16"/>'
               f'<circle cx="100" cy="150" r="78" fill="none" {S}/>'
               f'<path d="M46,112 C56,92 74,80 94,76" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" opacity="0.9"/>'
               f'<path d="M160,96 L172,70" {stroke(6)}/><circle cx="174" cy="66" r="8" fill="{PAL["red"]}" {stroke(4)}/>'),
})
# The companions' family: every companion wears a mushroom cap, a mark no shop look has, so a
# player tells their own character from the others at a glance. Each cap has its own shape and
# colour; all share the cream gill band underneath.
GILLS = "#fff0d6"


def _gills(y, x0=40, x1=168):
    lines = "".join(f'<path d="M{x},{y - 4} L{x + 3},{y + 6}" stroke="{PAL["tan"]}" stroke-width="3" stroke-linecap="round"/>'
                    for x in range(x0 + 12, x1 - 8, 14))
    return (f'<path d="M{x0},{y} Q104,{y + 20} {x1},{y} Q104,{y + 8} {x0},{y} Z" fill="{GILLS}" {stroke(5)}/>' + lines)


def _spots(spots, fill="#ffffff"):
    return "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.85:.1f}" fill="{fill}" {stroke(3)}/>' for x, y, r in spots)


MUSHROOM_HATS = {
    "mush_toad": (f'<path d="M26,124 C20,70 62,40 104,40 C150,40 190,72 182,124 C140,112 70,112 26,124 Z" fill="{PAL["red"]}" {S}/>'
                  + _spots([(70, 70, 11), (108, 56, 9), (146, 74, 12), (92, 94, 8), (160, 104, 7), (46, 104, 8)])
                  + _gills(122, 28, 180)),
    "mush_golden": (f'<path d="M40,120 C32,76 66,50 104,50 C144,50 176,76 168,120 C140,110 70,110 40,120 Z" fill="{PAL["yellow"]}" {S}/>'
                    f'<path d="M62,78 C74,64 92,60 106,60" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>'
                    + _spots([(124, 72, 7), (146, 92, 8), (96, 90, 6), (68, 104, 5)], PAL["orange"]) + _gills(118, 42, 166)),
    "mush_parasol": (f'<path d="M6,118 C30,88 70,74 104,72 C140,74 180,88 202,118 C150,108 60,108 6,118 Z" fill="{PAL["magenta"]}" {S}/>'
                     f'<ellipse cx="104" cy="74" rx="14" ry="9" fill="{PAL["pink"]}" {stroke(4)}/>'
                     + _spots([(46, 102, 7), (76, 90, 8), (132, 90, 8), (162, 102, 7), (104, 100, 6), (22, 112, 4), (186, 112, 4)])
                     + _gills(116, 8, 200)),
    "mush_morel": (f'<path d="M60,122 C52,80 80,20 104,8 C128,20 156,80 148,122 C120,114 88,114 60,122 Z" fill="{PAL["tan"]}" {S}/>'
                   + "".join(f'<ellipse cx="{x}" cy="{y}" rx="8" ry="10" fill="{PAL["brown"]}" opacity="0.8"/>'
                             for x, y in [(104, 30), (90, 56), (118, 56), (78, 84), (104, 82), (130, 84), (90, 106), (118, 106)])
                   + _gills(120, 60, 148)),
    "mush_twin": (f'<path d="M76,110 L60,74 M132,110 L146,60" fill="none" {stroke(18)}/>'
                  f'<path d="M76,110 L60,74 M132,110 L146,60" fill="none" stroke="{GILLS}" stroke-width="8" stroke-linecap="round"/>'
                  f'<path d="M28,80 C26,50 48,38 62,38 C80,38 96,52 92,80 C74,74 46,74 28,80 Z" fill="{PAL["sky"]}" {S}/>'
                  f'<path d="M108,66 C104,30 132,16 148,16 C170,16 188,34 184,66 C162,58 128,58 108,66 Z" fill="{PAL["teal"]}" {S}/>'
                  + _spots([(48, 56, 5), (72, 52, 6), (128, 38, 7), (158, 32, 6), (168, 52, 5)])
                  + f'<path d="M30,124 C40,108 70,102 104,102 C140,102 168,108 178,124 Z" fill="{PAL["green"]}" {S}/>'
                  f'<path d="M48,114 l6,-8 M80,106 l4,-9 M124,106 l-3,-9 M156,112 l-5,-8" fill="none" stroke="{PAL["lime"]}" stroke-width="4" stroke-linecap="round"/>'),
    "mush_bell": (f'<path d="M50,124 C46,80 64,26 104,24 C144,26 162,80 158,124 C130,116 78,116 50,124 Z" fill="{PAL["purple"]}" {S}/>'
                  + _spots([(86, 54, 8), (120, 46, 7), (132, 84, 9), (76, 92, 7), (106, 78, 6)], PAL["lilac"])
                  + _gills(122, 50, 158)),
}
FIXED_HATS.update(MUSHROOM_HATS)
HAT_FRAMES = {"bubble": (10, 0, 200, 232)}

# Face marks, drawn over the eyes: they make looks with the same colours tell apart.
FACE_FRAME = (60, 116, 130, 84)
FACES = {
    "glasses": (f'<circle cx="110" cy="150" r="16" fill="{PAL["glass"]}" fill-opacity="0.35" {stroke(6)}/>'
                f'<circle cx="142" cy="148" r="17" fill="{PAL["glass"]}" fill-opacity="0.35" {stroke(6)}/>'
                f'<path d="M126,149 L125,149 M94,148 L70,142" fill="none" {stroke(6)}/>'),
    "shades": (f'<path d="M92,140 L160,136 L158,152 C156,164 134,166 130,152 L124,146 L122,152 C118,166 96,166 94,154 Z" fill="{INK}" {stroke(5)}/>'
               f'<path d="M102,146 L110,146 M136,144 L144,143" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
               f'<path d="M92,142 L70,138" fill="none" {stroke(6)}/>'),
    "freckles": "".join(f'<circle cx="{x}" cy="{y}" r="2.6" fill="{PAL["brown"]}" opacity="0.75"/>'
                        for x, y in [(92, 168), (100, 172), (96, 178), (148, 166), (156, 170), (152, 176)]),
    "brows": f'<path d="M98,128 Q110,120 122,128 M130,124 Q142,116 156,124" fill="none" {stroke(8)}/>',
    "lashes": f'<path d="M100,142 L94,136 M104,139 L101,132 M130,139 L126,132 M135,136 L134,128 M150,138 L156,132" fill="none" {stroke(4)}/>',
    "moustache": (f'<path d="M104,170 C112,160 124,162 128,168 C132,162 146,160 154,170 C146,178 134,176 128,172 '
                  f'C122,176 110,178 104,170 Z" fill="{PAL["brown_dark"]}" {stroke(4)}/>'),
}

TORSO_FRAME = (-4, 0, 122, 100)
TORSO_PIVOT = (57, 92)
TEE = "M34,14 Q57,28 80,14 L100,30 Q106,62 100,92 L14,92 Q8,62 14,30 Z"


def torso_svg(style):
    base = f'<path d="{TEE}" fill="#f4f4f4" {S}/>'
    collar = f'<path d="M36,16 Q57,32 78,16" fill="none" {stroke(5)}/>'
    side = f'<path d="M18,40 Q14,66 20,88" fill="none" stroke="{GREY_SHADE}" stroke-width="9" stroke-linecap="round"/>'
    if style == "tee":
        return base + side + collar
    if style == "hoodie":
        return (f'<ellipse cx="36" cy="20" rx="26" ry="16" fill="{GREY_SHADE}" {S}/>' + base + side
                + f'<path d="M30,60 L84,60 L88,84 L26,84 Z" fill="{GREY_SHADE}" {stroke(5)}/>'
                + f'<path d="M50,22 L48,46 M66,22 L68,46" fill="none" {stroke(4)}/>' + collar)
    if style == "dress":
        return (f'<path d="M34,14 Q57,28 80,14 L96,30 Q94,44 88,52 L116,96 L-2,96 L26,52 Q20,44 18,30 Z" fill="#f4f4f4" {S}/>'
                f'<path d="M26,54 L88,54" fill="none" {stroke(6, GREY_DEEP)}/>'
                f'<path d="M14,92 L100,92" fill="none" stroke="{GREY_SHADE}" stroke-width="6"/>' + collar)
    if style == "overalls":
        return (f'<path d="{TEE}" fill="{GREY_SHADE}" {S}/>' + collar
                + f'<path d="M28,44 L86,44 L96,92 L18,92 Z" fill="#ffffff" {S}/>'
                + f'<path d="M30,46 L24,20 M84,46 L90,20" fill="none" {stroke(9)}/>'
                + f'<path d="M30,46 L24,20 M84,46 L90,20" fill="none" stroke="#ffffff" stroke-width="3"/>'
                + f'<circle cx="34" cy="52" r="4" fill="{INK}"/><circle cx="80" cy="52" r="4" fill="{INK}"/>'
                + f'<rect x="44" y="58" width="26" height="16" rx="4" fill="none" {stroke(4)}/>')
    if style == "jacket":
        return (base + side + f'<path d="M40,16 L57,60 L74,16 Z" fill="#ffffff" {stroke(5)}/>'
                + f'<path d="M53,28 L61,28 L64,62 L57,70 L50,62 Z" fill="{GREY_DEEP}" {stroke(4)}/>'
                + f'<path d="M57,60 L57,90" fill="none" {stroke(4)}/><circle cx="64" cy="74" r="3.5" fill="{INK}"/>'
                + f'<circle cx="64" cy="86" r="3.5" fill="{INK}"/>')
    if style == "stripes":
        clip = f'<clipPath id="tee_clip"><path d="{TEE}"/></clipPath>'
        return (clip + f'<path d="{TEE}" fill="#ffffff"/>'
                + f'<g clip-path="url(#tee_clip)" fill="{GREY_DEEP}"><rect x="0" y="36" width="120" height="11"/>'
                + f'<rect x="0" y="58" width="120" height="11"/><rect x="0" y="80" width="120" height="11"/></g>'
                + f'<path d="{TEE}" fill="none" {S}/>' + collar)
    raise ValueError(style)


LEG_FRAME = (0, 0, 58, 82)
LEG_PIVOT = (22, 8)
LEG = (f'<rect x="8" y="0" width="28" height="58" rx="11" fill="#f4f4f4" {S}/>'
       f'<path d="M4,58 Q4,78 26,78 L46,78 Q56,78 54,66 Q50,54 34,54 L10,54 Z" fill="#575757" {S}/>'
       f'<path d="M14,64 Q24,60 36,62" fill="none" stroke="#8c8c8c" stroke-width="5" stroke-linecap="round"/>')
# A short sleeve in the shirt's colour caps each arm, so arms join the body instead of floating.
SLEEVE = (f'<path d="M3,14 C3,-2 33,-2 33,14 L33,30 Q18,36 3,30 Z" fill="#f4f4f4" {S}/>'
          f'<path d="M7,26 Q18,31 29,26" fill="none" stroke="{GREY_SHADE}" stroke-width="4" stroke-linecap="round"/>')
ARM_FRAME = (0, 0, 36, 68)
ARM_PIVOT = (18, 9)
ARM = (f'<rect x="6" y="0" width="24" height="62" rx="12" fill="#ffffff" {S}/>'
       f'<path d="M12,48 Q18,54 24,48" fill="none" stroke="{GREY_SHADE}" stroke-width="4" stroke-linecap="round"/>')

TUBE_FRAME = (0, 0, 92, 134)
TUBE_PIVOT = (46, 67)


# The companions' scout pack, worn on the back: with the mushroom cap it makes the family's mark
# from behind and from the side, where the cap alone can hide behind a wall's edge.
PACK = (f'<rect x="12" y="26" width="68" height="92" rx="22" fill="{PAL["green"]}" {S}/>'
        f'<path d="M12,58 C12,34 30,24 46,24 C62,24 80,34 80,58 Q46,70 12,58 Z" fill="{PAL["green_dark"]}" {S}/>'
        f'<rect x="22" y="80" width="48" height="30" rx="10" fill="{PAL["lime"]}" {stroke(5)}/>'
        f'<path d="M34,94 C34,84 58,84 58,94 Z M42,94 L42,102 L50,102 L50,94" fill="{PAL["red"]}" {stroke(3)}/>'
        f'<path d="M30,18 C30,8 62,8 62,18" fill="none" {stroke(7)}/>')


def tube_svg(with_captain):
    if with_captain:
        return tube_with_captain_svg()
    return (f'<rect x="14" y="20" width="64" height="94" rx="26" fill="{PAL["glass"]}" opacity="0.75"/>'
            + f'<rect x="14" y="20" width="64" height="94" rx="26" fill="none" {S}/>'
            + f'<path d="M26,40 L26,92" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.9"/>'
            + f'<rect x="10" y="8" width="72" height="20" rx="8" fill="{PAL["metal"]}" {S}/>'
            + f'<rect x="10" y="106" width="72" height="20" rx="8" fill="{PAL["metal"]}" {S}/>'
            + f'<circle cx="46" cy="18" r="4" fill="{PAL["metal_dark"]}"/>')


# A carried captain must read at a glance, also on a phone, where the whole tube is a couple of
# millimetres: what tells him apart is his own look (the navy cap with its gold badge over a big
# white beard, as on the HUD's captain icon) and a person's shape, so his head sits on top of the
# open tube wider than the tube itself and both arms wave out of it. The glass only reaches his
# waist and glows, where the empty tube is a plain grey can.
TUBE_CHECK_FRAME = (-44, -96, 180, 236)
TUBE_CHECK_RAISE = (-0.16, 0.1)  # units the full tube sits further back and higher than the empty one


def tube_with_captain_svg():
    glow = (f'<radialGradient id="tube_glow" cx="0.5" cy="0.45" r="0.5">'
            f'<stop offset="0.55" stop-color="{PAL["yellow"]}" stop-opacity="0.85"/>'
            f'<stop offset="1" stop-color="{PAL["yellow"]}" stop-opacity="0"/></radialGradient>'
            f'<ellipse cx="46" cy="24" rx="88" ry="118" fill="url(#tube_glow)"/>')
    # Arms raised from the shoulders, hands open above the tube's rim: a wave, not a can's handles.
    arms = "".join(
        f'<path d="M{sx},66 Q{sx + 6 * side},34 {hx},{hy}" fill="none" stroke="{INK}" stroke-width="25" stroke-linecap="round"/>'
        f'<path d="M{sx},66 Q{sx + 6 * side},34 {hx},{hy}" fill="none" stroke="{PAL["navy"]}" stroke-width="15" stroke-linecap="round"/>'
        f'<circle cx="{hx + 4 * side}" cy="{hy - 8}" r="12" fill="{PAL["skin_1"]}" {stroke(5)}/>'
        for sx, hx, hy, side in ((28, -14, 8, -1), (64, 106, 2, 1)))
    coat = (f'<rect x="20" y="40" width="52" height="74" rx="18" fill="{PAL["navy"]}" {stroke(5)}/>'
            f'<path d="M46,52 L46,104" stroke="{PAL["ink"]}" stroke-width="3"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{PAL["gold"]}"/>' for x in (36, 56) for y in (66, 84)))
    tube = (f'<path d="M14,62 L14,92 Q14,114 40,114 L52,114 Q78,114 78,92 L78,62 Z" fill="{PAL["glass"]}" opacity="0.55"/>'
            f'<path d="M14,62 L14,92 Q14,114 40,114 L52,114 Q78,114 78,92 L78,62" fill="none" {S}/>'
            f'<path d="M24,70 L24,98" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.9"/>'
            f'<rect x="6" y="56" width="80" height="14" rx="7" fill="{PAL["metal"]}" {S}/>'
            f'<rect x="10" y="106" width="72" height="20" rx="8" fill="{PAL["metal"]}" {S}/>')
    head = (f'<ellipse cx="46" cy="2" rx="36" ry="34" fill="{PAL["skin_1"]}" {S}/>'
            f'<path d="M4,4 C0,46 26,66 46,66 C66,66 92,46 88,4 C74,20 18,20 4,4 Z" fill="#ffffff" {S}/>'
            f'<path d="M30,26 C38,20 54,20 62,26" fill="none" {stroke(5)}/>'
            f'<ellipse cx="46" cy="12" rx="10" ry="8" fill="{PAL["blush"]}" {stroke(4)}/>'
            f'<ellipse cx="33" cy="-4" rx="5" ry="7" fill="{INK}"/><ellipse cx="59" cy="-4" rx="5" ry="7" fill="{INK}"/>'
            f'<path d="M2,-24 C8,-74 84,-74 90,-24 Z" fill="{PAL["navy"]}" {S}/>'
            f'<rect x="-4" y="-30" width="100" height="16" rx="8" fill="{INK}"/>'
            f'<circle cx="46" cy="-46" r="11" fill="{PAL["gold"]}" {stroke(4)}/>'
            f'<path d="M46,-53 L46,-39" fill="none" {stroke(3)}/>')
    return glow + arms + coat + tube + head


def star(cx, cy, r):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{PAL["yellow"]}" {stroke(4)}/>'


STARS = (f'<ellipse cx="80" cy="34" rx="62" ry="16" fill="none" stroke="{PAL["yellow"]}" stroke-width="3" stroke-dasharray="8 8" opacity="0.8"/>'
         + star(24, 34, 14) + star(98, 20, 13) + star(130, 44, 12))

SHADOW = f'<ellipse cx="75" cy="22" rx="68" ry="17" fill="{INK}" opacity="0.22"/>'

# --- looks ---------------------------------------------------------------------------------------
# (skin tone, hair style, hair colour, hat, hat colour, torso style, shirt colour, trousers colour,
#  face mark): every shop look has a hat shape of its own (or none), and the face marks split looks
#  that would otherwise share a silhouette.
PLAYER_LOOKS = [
    ("skin_2", "short", "brown", None, None, "tee", "red", "navy"),
    ("skin_1", "spiky", "gold", "cap", "blue", "tee", "yellow", "grey_dark", "freckles"),
    ("skin_3", "long", "brown_dark", "bow", "pink", "dress", "pink", "lilac", "lashes"),
    ("skin_4", "curly", "ink_soft", None, None, "hoodie", "green", "grey_dark", "glasses"),
    ("skin_1", "bun", "orange", "flower", None, "stripes", "teal", "navy"),
    ("skin_5", "short", "ink", "beanie", "orange", "hoodie", "grey", "brown", "brows"),
    ("skin_2", "pony", "red", "headphones", "purple", "tee", "lime", "navy"),
    ("skin_3", "none", None, "tophat", "ink_soft", "jacket", "navy", "ink_soft", "moustache"),
    ("skin_1", "long", "yellow", "crown", None, "dress", "purple", "lilac", "lashes"),
    ("skin_4", "spiky", "ink", "bandana", "red", "stripes", "white", "brown_dark"),
    ("skin_2", "short", "brown", "chef", None, "jacket", "white", "grey_dark", "brows"),
    ("skin_3", "curly", "gold", "cat_ears", "ink_soft", "hoodie", "ink_soft", "grey"),
    ("skin_1", "pony", "gold", "bunny_ears", "white", "overalls", "pink", "pink", "freckles"),
    ("skin_5", "short", "ink", "viking", None, "tee", "brown", "tan", "brows"),
    ("skin_2", "bun", "ink", "wizard", "purple", "dress", "navy", "navy", "glasses"),
    ("skin_4", "none", None, "party", None, "stripes", "yellow", "blue"),
    ("skin_3", "spiky", "teal", "propeller", None, "tee", "orange", "green_dark", "shades"),
    ("skin_1", "curly", "red", "sunhat", None, "overalls", "sky", "blue", "freckles"),
    ("skin_2", "long", "lilac", "horns", "red", "tee", "pink", "purple", "lashes"),
    ("skin_5", "pony", "ink", "cowboy", "brown", "jacket", "red", "ink_soft"),
    ("skin_3", "short", "gold", "sprout", None, "hoodie", "sky", "navy"),
    ("skin_4", "bun", "brown", "beret", "red", "overalls", "yellow", "yellow"),
    ("skin_2", "spiky", "red", "antenna", "green", "stripes", "lime", "grey_dark", "glasses"),
    ("skin_1", "none", None, "pirate", None, "jacket", "purple", "ink_soft", "moustache"),
    ("skin_3", "long", "ink", "halo", None, "jacket", "magenta", "ink", "lashes"),
    ("skin_5", "curly", "ink", "bubble", None, "tee", "teal", "navy"),
    ("skin_2", "short", "orange", "mortarboard", "navy", "hoodie", "purple", "ink_soft", "glasses"),
]
# The companions: one mushroom cap each (MUSHROOM_HATS), never worn by a shop look.
BOT_LOOKS = [
    ("skin_2", "short", "ink", "mush_toad", None, "tee", "grey", "grey_dark"),
    ("skin_4", "pony", "brown", "mush_golden", None, "hoodie", "orange", "navy"),
    ("skin_1", "curly", "gold", "mush_parasol", None, "stripes", "red", "brown"),
    ("skin_3", "spiky", "brown", "mush_morel", None, "tee", "lilac", "ink_soft"),
    ("skin_5", "bun", "ink", "mush_twin", None, "dress", "teal", "teal"),
    ("skin_2", "long", "red", "mush_bell", None, "overalls", "green", "green_dark"),
]


def look_skin(body, name, look):
    body.skin(name, look_attachments(body, look))


def look_fields(look):
    """The eight look fields plus the face mark (None when the look has none)."""
    return tuple(look) + (None,) * (9 - len(look))


def look_attachments(body, look):
    tone, hair, hair_c, hat, hat_c, torso, shirt, pants, face_mark = look_fields(look)
    front, back = HAIR_STYLES[hair]
    a = {
        "head": body.att(f"head_{tone}", "head", tint=tone),
        "armB": body.att(f"arm_{tone}", "arm", tint=tone),
        "armF": f"arm_{tone}",
        "sleeveB": body.att(f"sleeve_{shirt}", "sleeve", tint=shirt),
        "sleeveF": f"sleeve_{shirt}",
        "torso": body.att(f"torso_{torso}_{shirt}", f"torso_{torso}", tint=shirt),
        "legB": body.att(f"leg_{pants}", "leg", tint=pants),
        "legF": f"leg_{pants}",
    }
    if front:
        a["hair"] = body.att(f"hair_{front}_{hair_c}", f"hair_{front}", tint=hair_c)
    if back:
        a["hairBack"] = body.att(f"hairback_{back}_{hair_c}", f"hairback_{back}", tint=hair_c)
    if hat in FIXED_HATS:
        a["hat"] = body.att(f"hat_{hat}", f"hat_{hat}")
    elif hat:
        a["hat"] = body.att(f"hat_{hat}_{hat_c}", f"hat_{hat}", tint=hat_c)
    if face_mark:
        a["face"] = body.att(f"face_{face_mark}", f"face_{face_mark}")
    if hat in MUSHROOM_HATS:
        a["back"] = body.att("scout_pack", "scout_pack")
    return a


def draw_character_parts(sheet):
    sheet.add("head", (28, 90, 146, 128), HEAD_PIVOT, head_svg())
    for n, svg in EYES.items():
        sheet.add(n, EYES_FRAME, HEAD_PIVOT, svg)
    for n, svg in MOUTHS.items():
        sheet.add(n, MOUTH_FRAME, HEAD_PIVOT, svg)
    for n, svg in HAIR.items():
        if svg:
            sheet.add(f"hair_{n}", HAIR_FRAME, HEAD_PIVOT, svg)
    for n, svg in HAIR_BACK.items():
        sheet.add(f"hairback_{n}", HAIR_BACK_FRAME if n != "bun" else (30, 76, 56, 56), HEAD_PIVOT, svg)
    for n, svg in list(HATS.items()) + list(FIXED_HATS.items()):
        sheet.add(f"hat_{n}", HAT_FRAMES.get(n, HAT_FRAME), HEAD_PIVOT, svg)
    for n, svg in FACES.items():
        sheet.add(f"face_{n}", FACE_FRAME, HEAD_PIVOT, svg)
    for style in ["tee", "hoodie", "dress", "overalls", "jacket", "stripes"]:
        sheet.add(f"torso_{style}", TORSO_FRAME, TORSO_PIVOT, torso_svg(style))
    sheet.add("leg", LEG_FRAME, LEG_PIVOT, LEG)
    sheet.add("arm", ARM_FRAME, ARM_PIVOT, ARM)
    sheet.add("sleeve", (0, -4, 36, 42), ARM_PIVOT, SLEEVE)
    sheet.add("tube", TUBE_FRAME, TUBE_PIVOT, tube_svg(False))
    sheet.add("scout_pack", TUBE_FRAME, TUBE_PIVOT, PACK)
    sheet.add("tube_check", TUBE_CHECK_FRAME, TUBE_PIVOT, tube_svg(True))
    sheet.add("stars", (0, 0, 160, 64), (80, 34), STARS)
    sheet.add("shadow", (0, 0, 150, 44), (75, 22), SHADOW)


U = 1.0 / 256.0  # one pixel of the art, in world units


def build_character(sheet, bird_parts):
    draw_character_parts(sheet)
    b = Body("character", sheet)
    b.bone("root")
    b.bone("hip", "root", 0, 0.285)
    b.bone("legB", "hip", -0.045, 0.0)
    b.bone("legF", "hip", 0.05, 0.0)
    b.bone("torso", "hip", 0, 0.0)
    b.bone("back", "torso", -0.25, 0.2, scale=[0.9, 0.9])
    bird_bones(b, "torso", -0.2, 0.27, [0.72, 0.72])
    b.bone("armB", "torso", -0.15, 0.255)
    b.bone("armF", "torso", 0.15, 0.255)
    b.bone("head", "torso", 0.0, (TORSO_PIVOT[1] - 16) * U)
    b.bone("stars", "head", 0.02, 0.44)

    b.slot("shadow", "root", "shadow")
    b.slot("back", "back", "back")
    b.slot("legB", "legB", "legB", color=FAR_SIDE)
    b.slot("armB", "armB", "armB", color=FAR_SIDE)
    b.slot("sleeveB", "armB", "sleeveB", color=FAR_SIDE)
    b.slot("legF", "legF", "legF")
    b.slot("torso", "torso", "torso")
    b.slot("hairBack", "head", "hairBack")
    b.slot("head", "head", "head")
    b.slot("eyes", "head", "eyes")
    b.slot("mouth", "head", "mouth")
    b.slot("face", "head", "face")
    b.slot("hair", "head", "hair")
    b.slot("hat", "head", "hat")
    bird_slots(b, {"birdTail": "birdTail", "birdBody": "bird", "birdFace": "bird",
                   "birdCrest": "birdCrest", "birdWing": "birdWing"}, rim=True)
    b.slot("armF", "armF", "armF")
    b.slot("sleeveF", "armF", "sleeveF")
    b.slot("stars", "stars")

    default = {
        "shadow": b.att("shadow", "shadow"),
        "eyes": {"eyes": b.att("eyes_open", "eyes_open"), "eyes_closed": b.att("eyes_closed", "eyes_closed"),
                 "eyes_x": b.att("eyes_x", "eyes_x"), "eyes_swirl": b.att("eyes_swirl", "eyes_swirl")},
        "mouth": {"mouth": b.att("mouth_smile", "mouth_smile"), "mouth_o": b.att("mouth_o", "mouth_o")},
        "stars": b.att("stars", "stars"),
    }
    # The first player look doubles as the default body, so a body with no skin set still reads.
    default.update(look_attachments(b, PLAYER_LOOKS[0]))
    b.skin("default", default)

    for i, look in enumerate(PLAYER_LOOKS):
        look_skin(b, f"Char/skin{i:02d}", look)
    for i, look in enumerate(BOT_LOOKS):
        look_skin(b, f"Char/bot{i:02d}", look)
    bird_attachments(b, rim=True)
    b.skin("Tube/tube", {"back": b.att("tube", "tube")})
    b.skin("Tube/tube_check", {"back": b.att("tube_check", "tube_check", dx=TUBE_CHECK_RAISE[0], dy=TUBE_CHECK_RAISE[1])})

    b.event("footstep")
    character_animations(b)
    return b


def hide_bird():
    return {s: {"attachment": show([(0, None)])} for s in BIRD_SLOTS + list(RIM_SLOTS)}


def show_bird():
    return {s: {"attachment": show([(0, s)])} for s in BIRD_SLOTS + list(RIM_SLOTS)}


FAR_SIDE = "#d9d4e0"  # the far arm and leg sit a touch in shadow
TINTED_SLOTS = {"head": "#ffffff", "face": "#ffffff", "torso": "#ffffff", "legF": "#ffffff", "armF": "#ffffff", "hair": "#ffffff",
                "hat": "#ffffff", "hairBack": "#ffffff", "sleeveF": "#ffffff", "legB": FAR_SIDE, "armB": FAR_SIDE,
                "sleeveB": FAR_SIDE}


def face(pts_eyes=None, pts_mouth=None):
    """Face keys, and the body's own colours, for every animation but the death: keyed slots
    hold between animations, so a revived character must get its colour and eyes back."""
    slots = {"eyes": {"attachment": show(pts_eyes or [(0, "eyes")])},
             "mouth": {"attachment": show(pts_mouth or [(0, "mouth")])}}
    for slot, c in TINTED_SLOTS.items():
        slots[slot] = {"color": colour([(0, c)])}
    return slots


def character_animations(b):
    def moving(name, d, leg, arm, bob, lean, steps, carrying):
        q = d / 4.0
        bones = {
            "legF": {"rotate": rot(loop(d, [0, leg, 0, -leg]))},
            "legB": {"rotate": rot(loop(d, [0, -leg, 0, leg]))},
            "armF": {"rotate": rot(loop(d, [0, -arm, 0, arm]))},
            "armB": {"rotate": rot(loop(d, [0, arm, 0, -arm]))},
            "hip": {"translate": move(loop(d, [(0, bob), (0, -bob * 0.6), (0, bob), (0, -bob * 0.6)]))},
            "torso": {"rotate": rot(loop(d, [lean, lean - 2, lean, lean - 2])),
                      "scale": scale(loop(d, [(1, 1), (1.04, 0.96), (1, 1), (1.04, 0.96)]))},
            "head": {"rotate": rot(loop(d, [-lean * 0.5 + 1, -lean * 0.5 - 1.5, -lean * 0.5 + 1, -lean * 0.5 - 1.5]))},
        }
        slots = face()
        if carrying:
            bones["armB"] = {"rotate": rot(loop(d, [150, 140]))}
            bones["bird"] = {"translate": move(loop(d, [(0, -bob * 0.5), (0, bob * 0.8), (0, -bob * 0.5), (0, bob * 0.8)])),
                             "rotate": rot(loop(d, [-3, 3, -3, 3]))}
            bones["birdWing"] = {"rotate": rot(loop(d / 2, [0, 35]))}
            bones["birdTail"] = {"rotate": rot(loop(d, [0, 10, 0, 10]))}
            slots.update(show_bird())
        else:
            slots.update(hide_bird())
        b.anim(name, bones=bones, slots=slots, events=[(q, "footstep"), (3 * q, "footstep")], duration=d)

    def idle(name, carrying):
        d = 1.6
        bones = {
            "hip": {"translate": move(loop(d, [(0, 0), (0, -0.012)]))},
            "torso": {"scale": scale(loop(d, [(1, 1), (1.035, 0.965)]))},
            "head": {"rotate": rot(loop(d, [0, 2.5, 0, -2]))},
            "armF": {"rotate": rot(loop(d, [-4, 3]))},
            "armB": {"rotate": rot(loop(d, [4, -3]))},
        }
        slots = face([(0, "eyes"), (1.25, "eyes_closed"), (1.38, "eyes")])
        if carrying:
            bones["armB"] = {"rotate": rot(loop(d, [150, 144]))}
            bones["bird"] = {"translate": move(loop(d, [(0, 0), (0, 0.015)])), "rotate": rot(loop(d, [0, 4, 0, -3]))}
            bones["birdWing"] = {"rotate": rot(loop(d / 4, [0, 14]))}
            bones["birdCrest"] = {"rotate": rot(loop(d, [0, -8]))}
            slots.update(show_bird())
        else:
            slots.update(hide_bird())
        b.anim(name, bones=bones, slots=slots, duration=d)

    idle("idle", False)
    idle("idle_bird", True)
    moving("walk", 0.8, 28, 24, 0.014, -3, 2, False)
    moving("walk_bird", 0.8, 28, 24, 0.014, -3, 2, True)
    moving("run", 0.5, 46, 50, 0.03, -11, 2, False)
    moving("run_bird", 0.5, 46, 50, 0.03, -11, 2, True)

    d = 1.2
    b.anim("stun", bones={
        "head": {"rotate": rot([(0, 0), (0.15, 14), (0.35, -12), (0.55, 10), (0.75, -7), (0.95, 4), (d, 0)])},
        "torso": {"scale": scale([(0, (1, 1)), (0.08, (1.12, 0.84)), (0.3, (0.96, 1.04)), (0.5, (1.03, 0.97)), (d, (1, 1))], EOUT)},
        "hip": {"translate": move([(0, (0, 0)), (0.08, (0, -0.03)), (0.3, (0, 0.01)), (d, (0, 0))], EOUT)},
        "armF": {"rotate": rot([(0, 0), (0.1, 130), (0.4, 100), (0.7, 130), (1.0, 90), (d, 0)])},
        "armB": {"rotate": rot([(0, 0), (0.1, -130), (0.4, -100), (0.7, -130), (1.0, -90), (d, 0)])},
        "stars": {"rotate": rot([(0, 0), (d, 720)], "linear"), "scale": scale([(0, (0.4, 0.4)), (0.15, (1, 1)), (1.0, (1, 1)), (d, (0.3, 0.3))])},
    }, slots=dict(face([(0, "eyes_swirl"), (1.05, "eyes")], [(0, "mouth_o"), (1.05, "mouth")]),
                  stars={"attachment": show([(0, "stars"), (1.1, None)])}), duration=d)

    d = 1.0
    grey = "#b9b2c6"
    fade = colour([(0, "#ffffff"), (0.55, "#ffffff"), (d, grey)])
    fade_back = colour([(0, FAR_SIDE), (0.55, FAR_SIDE), (d, "#a29cb0")])
    slots = {"eyes": {"attachment": show([(0, "eyes"), (0.12, "eyes_x")])},
             "mouth": {"attachment": show([(0, "mouth_o")])}}
    slots.update(hide_bird())
    for s in ["head", "face", "torso", "legF", "armF", "sleeveF", "hair", "hat", "hairBack"]:
        slots.setdefault(s, {})["color"] = fade
    for s in ["legB", "armB", "sleeveB"]:
        slots[s] = {"color": fade_back}
    b.anim("die_grundle", bones={
        "hip": {"translate": move([(0, (0, 0)), (0.15, (0, 0.09)), (0.4, (0, 0.0)), (0.75, (-0.05, -0.17)), (d, (-0.05, -0.17))], EIN),
                "rotate": rot([(0, 0), (0.4, 0), (0.75, 78), (0.85, 72), (d, 76)], EOUT)},
        "torso": {"scale": scale([(0, (1, 1)), (0.15, (0.88, 1.14)), (0.4, (1.15, 0.85)), (0.55, (1, 1)), (d, (1, 1))])},
        "head": {"rotate": rot([(0, 0), (0.15, 8), (0.75, -6), (d, -10)])},
        "armF": {"rotate": rot([(0, 0), (0.15, 150), (0.5, 120), (0.8, 40), (d, 50)])},
        "armB": {"rotate": rot([(0, 0), (0.15, -150), (0.5, -120), (0.8, -30), (d, -40)])},
        "legF": {"rotate": rot([(0, 0), (0.15, 20), (0.8, -10), (d, -4)])},
        "legB": {"rotate": rot([(0, 0), (0.15, -20), (0.8, 15), (d, 10)])},
    }, slots=slots, duration=d)


# --- shop icons ----------------------------------------------------------------------------------
ICON_PIXELS = 192
ICON_BACKDROPS = ["cream", "lilac", "glass", "floor_warm", "lime", "pink"]
# The part of the posed body a portrait shows (body pixels, root at 0, y down): the head with
# every hat, and the shirt down to the belt, since in a level the shirt is the strongest cue.
PORTRAIT_VIEW = (-131, -338, 270, 270)


def write_look_icons(body, names):
    """One portrait per look (art/look_<icon>.svg), the look's own body posed as in a level, for
    the skin shop and anywhere else a look needs a picture."""
    import os
    from bodylib import HERE
    from poser import Poser
    poser = Poser(body)
    x, y, w, h = PORTRAIT_VIEW
    inset, r = 8, 40
    for i, icon in enumerate(names):
        backdrop = PAL[ICON_BACKDROPS[i % len(ICON_BACKDROPS)]]
        frame = f'x="{x + inset}" y="{y + inset}" width="{w - 2 * inset}" height="{h - 2 * inset}" rx="{r}"'
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{ICON_PIXELS}" height="{ICON_PIXELS}" viewBox="{x} {y} {w} {h}">'
               f'<!-- Written by assets/art/bodies.py; edit the generator, not this file. -->'
               f'<clipPath id="frame"><rect {frame}/></clipPath>'
               f'<rect {frame} fill="{backdrop}"/>'
               f'<g clip-path="url(#frame)">{poser.svg(["Char/" + icon], hide=("shadow",))}</g>'
               f'<rect {frame} fill="none" {stroke(9)}/></svg>\n')
        with open(os.path.join(HERE, f"look_{icon}.svg"), "w") as f:
            f.write(svg)
