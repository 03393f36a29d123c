"""Draws a whole body as one SVG group, posed the way the game poses it, from the same parts.

Menu pictures, icons and preview sheets show the characters and monsters exactly as they look
in a level: the group is built from the body's own bones, slots, skins and sheet parts, with the
bone maths of the engine (parent * translate * rotate * scale; attachments centred on their
region), so a body changed in its generator changes every picture that shows it.
"""
import math

from bodylib import PAL


def _mul(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def _trs(x, y, deg, sx, sy):
    r = math.radians(deg)
    cs, sn = math.cos(r), math.sin(r)
    return (cs * sx, sn * sx, -sn * sy, cs * sy, x, y)


def _sample(keys, t, fields, default):
    """Linear sample of a key list at time t (curves are close enough for a still picture)."""
    if not keys:
        return default
    if t <= keys[0]["time"]:
        return tuple(keys[0].get(f, d) for f, d in zip(fields, default))
    for k0, k1 in zip(keys, keys[1:]):
        if k0["time"] <= t <= k1["time"]:
            span = k1["time"] - k0["time"]
            u = 0.0 if span <= 0 else (t - k0["time"]) / span
            return tuple(k0.get(f, d) + (k1.get(f, d) - k0.get(f, d)) * u for f, d in zip(fields, default))
    return tuple(keys[-1].get(f, d) for f, d in zip(fields, default))


_FILTER_COUNT = 0  # filter ids stay unique across every body posed into one document


def _rgb(colour):
    h = PAL.get(colour, colour).lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


class Poser:
    """Poses one body; `svg` returns a group in pixels, y down, the body's root at (0, 0)."""

    def __init__(self, body):
        self.body = body
        self._filters = {}

    def _resolve(self, skins):
        """Slot name -> attachment name, as the slot's setup placeholder resolves through skins."""
        by_name = {s["name"]: s for s in self.body.skins}
        table = {}

        def add(name):
            skin = by_name.get(name)
            if not skin:
                raise KeyError(f"{self.body.name}: no skin {name}")
            for included in skin.get("include") or []:
                add(included)
            for slot, v in (skin.get("attachments") or {}).items():
                if isinstance(v, str):
                    table[(slot, slot)] = v
                else:
                    for placeholder, att in v.items():
                        table[(slot, placeholder)] = att

        for name in ["default"] + list(skins):
            add(name)
        return table

    def _filter(self, rgb, defs):
        key = "%.3f_%.3f_%.3f" % rgb
        fid = self._filters.get(key)
        if fid is None:
            global _FILTER_COUNT
            _FILTER_COUNT += 1
            fid = f"pose_tint{_FILTER_COUNT}"
            self._filters[key] = fid
            r, g, b = rgb
            defs.append(f'<filter id="{fid}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                        f'values="{r:.3f} 0 0 0 0 0 {g:.3f} 0 0 0 0 0 {b:.3f} 0 0 0 0 0 1 0"/></filter>')
        return fid

    def svg(self, skins=(), animation=None, time=0.0, scale=1.0, flip=False, hide=(), show=None,
            bones=None):
        """The posed body. `show` maps a slot to an attachment placeholder (or None to hide it);
        `bones` adds extra rotation (degrees) per bone on top of the pose."""
        body = self.body
        ppu = body.ppu
        anim = body.animations.get(animation, {}) if animation else {}
        world = {}
        for bone in body.bones:
            timeline = anim.get("bones", {}).get(bone["name"], {})
            dx, dy = _sample(timeline.get("translate"), time, ("x", "y"), (0.0, 0.0))
            (dr,) = _sample(timeline.get("rotate"), time, ("angle",), (0.0,))
            ks = _sample(timeline.get("scale"), time, ("x", "y"), (1.0, 1.0))
            sc = bone.get("scale") or [1.0, 1.0]
            extra = (bones or {}).get(bone["name"], 0.0)
            local = _trs(bone.get("x", 0.0) + dx, bone.get("y", 0.0) + dy, bone.get("rotation", 0.0) + dr + extra,
                         sc[0] * ks[0], sc[1] * ks[1])
            parent = bone.get("parent")
            world[bone["name"]] = _mul(world[parent], local) if parent else local

        table = self._resolve(skins)
        self._filters = {}
        to_px = (scale * ppu * (-1 if flip else 1), 0, 0, -scale * ppu, 0, 0)
        defs, out = [], []
        for slot in body.slots:
            name = slot["name"]
            placeholder = slot.get("attachment")
            keyed = anim.get("slots", {}).get(name, {}).get("attachment")
            past = [k for k in keyed or [] if k["time"] <= time + 1e-6]
            if past:
                placeholder = past[-1]["name"]
            if show and name in show:
                placeholder = show[name]
            if not placeholder or name in hide:
                continue
            att_name = table.get((name, placeholder))
            if att_name is None:
                continue
            a = body.attachments[att_name]
            part = body.sheet.parts[a["region"]]
            x0, y0, w, h = part["frame"]
            rw, rh = int(round(w)), int(round(h))
            asc = a.get("scale") or [1.0, 1.0]
            quad = _trs(a.get("x", 0.0), a.get("y", 0.0), a.get("rotation", 0.0), asc[0] * rw / ppu, asc[1] * rh / ppu)
            image_to_quad = (1.0 / rw, 0, 0, -1.0 / rh, -0.5, 0.5)
            m = _mul(to_px, _mul(world[slot["bone"]], _mul(quad, image_to_quad)))
            tint = [1.0, 1.0, 1.0]
            for c in (a.get("tint"), slot.get("color")):
                if c:
                    tint = [p * q for p, q in zip(tint, _rgb(c))]
            inner = (f'<svg width="{rw}" height="{rh}" viewBox="{x0} {y0} {w} {h}" overflow="hidden">'
                     f'{part["svg"]}</svg>')
            if tint != [1.0, 1.0, 1.0]:
                inner = f'<g filter="url(#{self._filter(tuple(tint), defs)})">{inner}</g>'
            out.append(f'<g transform="matrix({" ".join("%.4f" % v for v in m)})">{inner}</g>')
        return "".join(defs) + "".join(out)
