"""Helpers for writing body art sheets (SVG) and their skeleton files (JSON).

A part is drawn in its own coordinates and cropped to a frame; the sheet packs the frames into
one SVG, so each part becomes a region of the rasterised PNG. A body places parts on bones by a
pivot point (the joint), so rotations turn about the right place.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))


def load_palette():
    colours = {}
    with open(os.path.join(HERE, "palette")) as f:
        for line in f:
            line = line.split("#", 1)[0] if line.lstrip().startswith("#") else line
            fields = line.split()
            if len(fields) == 2:
                colours[fields[0]] = fields[1]
    return colours


PAL = load_palette()
INK = PAL["ink"]
OUTLINE = 7  # px at 256 px per unit: about 3 screen pixels on a phone, bold but not heavy


def stroke(width=OUTLINE, colour=None):
    return f'stroke="{colour or INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def write_svg(name, width, height, body, generator):
    """Writes assets/art/<name>.svg at its pixel size, with a note naming the generator to edit."""
    note = f"Written by assets/art/{generator}; edit the generator, not this file."
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}"><!-- {note} -->{body}</svg>\n')
    with open(os.path.join(HERE, f"{name}.svg"), "w") as f:
        f.write(svg)


def shine(d, width=6, opacity=0.8):
    """The white highlight stroke every shiny thing gets on its upper left."""
    return (f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{width}" stroke-linecap="round" '
            f'opacity="{opacity}"/>')


class Sheet:
    """One art sheet: parts packed on shelves into a single SVG."""

    def __init__(self, name, width=1024, pad=6):
        self.name = name
        self.width = width
        self.pad = pad
        self.parts = {}  # name -> dict(frame, pivot, svg)
        self.rects = {}

    def add(self, name, frame, pivot, svg):
        if name in self.parts:
            raise ValueError(f"part {name} twice on {self.name}")
        self.parts[name] = {"frame": frame, "pivot": pivot, "svg": svg}

    def pack(self):
        order = sorted(self.parts, key=lambda n: (-self.parts[n]["frame"][3], n))
        x = y = self.pad
        shelf = 0
        for n in order:
            _, _, w, h = self.parts[n]["frame"]
            w, h = int(round(w)), int(round(h))
            if x + w + self.pad > self.width:
                x = self.pad
                y += shelf + self.pad
                shelf = 0
            self.rects[n] = [x, y, w, h]
            x += w + self.pad
            shelf = max(shelf, h)
        self.height = y + shelf + self.pad

    def write(self):
        self.pack()
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
               f'viewBox="0 0 {self.width} {self.height}">',
               f"<!-- Written by assets/art/bodies.py; edit the generator, not this file. -->"]
        for n in sorted(self.parts):
            p = self.parts[n]
            x0, y0, w, h = p["frame"]
            sx, sy, rw, rh = self.rects[n]
            out.append(f'<svg id="{n}" x="{sx}" y="{sy}" width="{rw}" height="{rh}" '
                       f'viewBox="{x0} {y0} {w} {h}" overflow="hidden">{p["svg"]}</svg>')
        out.append("</svg>")
        with open(os.path.join(HERE, f"{self.name}.svg"), "w") as f:
            f.write("\n".join(out) + "\n")


E = [0.42, 0.0, 0.58, 1.0]      # ease in and out: the default for living motion
EIN = [0.55, 0.0, 1.0, 0.45]    # ease in: gathering speed (falls, lunges)
EOUT = [0.0, 0.55, 0.45, 1.0]   # ease out: settling (landings, recoils)


class Body:
    """One skeleton file under construction."""

    def __init__(self, name, sheet, ppu=256):
        self.name = name
        self.sheet = sheet
        self.ppu = ppu
        self.bones = []
        self.slots = []
        self.used_parts = set()
        self.attachments = {}
        self.skins = []
        self.events = {}
        self.animations = {}

    # --- structure -------------------------------------------------------------------------
    def bone(self, name, parent=None, x=0.0, y=0.0, rotation=0.0, scale=None):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if x:
            b["x"] = round(x, 4)
        if y:
            b["y"] = round(y, 4)
        if rotation:
            b["rotation"] = rotation
        if scale is not None:
            b["scale"] = scale
        self.bones.append(b)

    def slot(self, name, bone, attachment=None, color=None):
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        if color:
            s["color"] = color
        self.slots.append(s)

    def part(self, name, frame, pivot, svg):
        """Adds a part to the sheet; frame (x0, y0, w, h) and pivot in the drawing's pixels."""
        self.sheet.add(name, frame, pivot, svg)

    def att(self, name, part, tint=None, dx=0.0, dy=0.0, scale=None, rotation=0.0):
        """An attachment showing `part` with its pivot on the bone's origin, moved by dx, dy units."""
        p = self.sheet.parts[part]
        x0, y0, w, h = p["frame"]
        px, py = p["pivot"]
        cx, cy = x0 + w / 2.0, y0 + h / 2.0
        a = {"region": part,
             "x": round((cx - px) / self.ppu + dx, 4),
             "y": round((py - cy) / self.ppu + dy, 4)}
        if rotation:
            a["rotation"] = rotation
        if scale is not None:
            a["scale"] = scale
        if tint:
            a["tint"] = PAL.get(tint, tint)
        self.used_parts.add(part)
        self.attachments[name] = a
        return name

    def skin(self, name, attachments=None, include=None):
        s = {"name": name}
        if include:
            s["include"] = include
        if attachments:
            s["attachments"] = attachments
        self.skins.append(s)

    def event(self, name):
        self.events[name] = {}

    def anim(self, name, bones=None, slots=None, events=None, duration=None):
        a = {}
        if duration is not None:
            a["duration"] = duration
        if bones:
            a["bones"] = bones
        if slots:
            a["slots"] = slots
        if events:
            a["events"] = [{"time": round(t, 4), "name": n} for t, n in events]
        self.animations[name] = a

    def write(self):
        regions = {}
        for part in sorted(self.used_parts):
            regions[part] = {"image": self.sheet.name, "rect": self.sheet.rects[part]}
        doc = {
            "skeleton": {"pixelsPerUnit": self.ppu,
                         "note": "Written by assets/art/bodies.py; edit the generator, not this file."},
            "bones": self.bones,
            "regions": regions,
            "attachments": self.attachments,
            "slots": self.slots,
            "skins": self.skins,
            "events": self.events,
            "animations": self.animations,
        }
        path = os.path.join(REPO, "assets", "skeletons", f"{self.name}.json")
        with open(path, "w") as f:
            json.dump(doc, f, indent=1, sort_keys=False)
            f.write("\n")


# --- keyframe helpers ----------------------------------------------------------------------
def loop(duration, values, curve=E):
    """Values spread evenly over a loop, the first repeated at the end so it closes seamlessly."""
    n = len(values)
    pts = [(duration * i / n, v) for i, v in enumerate(values)]
    pts.append((duration, values[0]))
    return pts, curve


def rot(pts, curve=E):
    if isinstance(pts, tuple):
        pts, curve = pts
    return [_key(t, {"angle": round(v, 3)}, curve, i == len(pts) - 1) for i, (t, v) in enumerate(pts)]


def move(pts, curve=E):
    if isinstance(pts, tuple):
        pts, curve = pts
    return [_key(t, {"x": round(v[0], 4), "y": round(v[1], 4)}, curve, i == len(pts) - 1)
            for i, (t, v) in enumerate(pts)]


scale = move


def _key(t, values, curve, last):
    k = {"time": round(t, 4)}
    k.update(values)
    if not last and curve != "linear":
        k["curve"] = curve
    return k


def show(pts):
    """Attachment keys: (time, key name or None)."""
    return [{"time": round(t, 4), "name": n} for t, n in pts]


def colour(pts, curve="linear"):
    out = []
    for i, (t, c) in enumerate(pts):
        k = {"time": round(t, 4), "color": PAL.get(c, c)}
        if curve != "linear" and i < len(pts) - 1:
            k["curve"] = curve
        out.append(k)
    return out
