"""A small kit for writing level maps as Tiled JSON (.tmj): rooms are floor rectangles, walls grow
around them one tile thick, doors are four-tile gaps in a shared wall, and each room is furnished
by its kind, with a hiding place in every room. make_levels.py describes the houses with it.

Coordinates are tiles, (x, y) from the map's top-left as Tiled counts them.
"""
import json
import os
import random
from collections import deque

HERE = os.path.dirname(os.path.abspath(__file__))
# Where write() puts the maps: beside this file, or a folder of one's own to compare them with the
# shipped ones (--out of make_levels.py and make_tutorial.py).
OUT = {"maps": HERE, "fallback": os.path.join(HERE, "..", "..", "game", "gameplay", "FallbackLevelMap.cpp"),
       "fuzz_seed": os.path.join(HERE, "..", "..", "tests", "fuzz", "seeds", "level.tmj")}
T = 64

ROOMS_TSJ = json.load(open(os.path.join(HERE, "rooms.tsj")))
FURN_TSJ = json.load(open(os.path.join(HERE, "furniture.tsj")))
TILE_ID = {t["type"]: t["id"] for t in ROOMS_TSJ["tiles"]}
FURN = {t["type"]: (t["id"], t["imagewidth"], t["imageheight"],
                    any(p["name"] == "solid" and p["value"] for p in t.get("properties", [])))
        for t in FURN_TSJ["tiles"]}
ROOMS_FIRST = 1
FURN_FIRST = ROOMS_FIRST + ROOMS_TSJ["tilecount"]

OUTDOOR = {"grass", "grass_flowers", "path", "deck"}
# Doors into these rooms start shut; the rest stand open. A shut door blocks the path-finding
# grid until someone opens it, so open doors keep the house one place for walkers, and the shut
# ones make the private rooms places to slip into.
PRIVATE = {"bath", "bedroom", "guest", "nursery", "cell", "storage"}

# What each kind of room is floored with and furnished by: (item, anchor) in the order tried.
# Anchors: N, S, E, W walls (centred, or at a fraction along), corners, C the middle.
KINDS = {
    "hall": ("stone", [("plant", "NW"), ("plant", "SE"), ("bench", "N.7"), ("clock", "S.3"), ("side_table", "N.2")]),
    "corridor": ("carpet_red", [("plant", "NW"), ("plant", "SE"), ("clock", "N.5")]),
    "entry": ("carpet_red", [("rug_long", "C"), ("plant_big", "NE"), ("plant", "SW"), ("bench", "N.3"), ("clock", "NW"),
                             ("side_table", "SE")]),
    "living": ("wood", [("rug_round", "C"), ("sofa", "N.4"), ("side_table", "N.85"), ("tv", "S.4"), ("armchair", "W.5"),
                        ("plant_big", "NE"), ("bookshelf", "E.5"), ("lamp", "SE"), ("plant", "SW"), ("side_table", "NW")]),
    "lounge": ("parquet", [("rug_long", "C"), ("sofa_red", "S.5"), ("piano", "N.3"), ("armchair", "E.3"), ("plant", "NW"),
                           ("lamp", "SW"), ("shelf", "N.8"), ("side_table", "SE")]),
    "kitchen": ("kitchen", [("counter", "N.1"), ("stove", "N.4"), ("counter", "N.7"), ("fridge", "NE"), ("dining_set", "C"),
                            ("washer", "SW"), ("plant", "SE"), ("shelf", "S.5")]),
    "dining": ("honey", [("dining_set", "C"), ("dresser", "N.5"), ("plant", "NE"), ("plant", "SW"), ("lamp", "NW"),
                         ("clock", "SE"), ("side_table", "S.5")]),
    "bath": ("bath", [("bathtub", "NW"), ("toilet", "NE"), ("sink", "S.7"), ("plant", "SE"), ("washer", "SW")]),
    "bedroom": ("carpet_lilac", [("bed_double", "N.3"), ("side_table", "N.7"), ("wardrobe", "S.75"), ("rug_blue", "C"),
                                 ("plant", "NE"), ("lamp", "SW"), ("dresser", "S.25"), ("chair", "E.6")]),
    "guest": ("carpet_sage", [("bed_single", "NW"), ("bed_single", "N.7"), ("side_table", "N.4"), ("dresser", "S.3"),
                              ("plant", "SE"), ("wardrobe", "S.75"), ("rug_blue", "C")]),
    "nursery": ("carpet_pink", [("bed_kid", "NW"), ("toybox", "N.7"), ("rug_round", "C"), ("toybox", "SE"), ("lamp", "SW"),
                                ("bed_kid", "S.5"), ("chair_blue", "E.4"), ("plant", "NE")]),
    "study": ("dark_wood", [("desk", "N.5"), ("chair", "C"), ("bookshelf", "S.5"), ("armchair", "W.6"), ("plant", "NE"),
                            ("lamp", "SE"), ("clock", "NW"), ("rug_blue", "C")]),
    "office": ("honey", [("desk", "N.2"), ("desk", "N.7"), ("desk", "S.3"), ("bookshelf", "E.5"), ("plant", "SW"),
                         ("chair_blue", "W.5"), ("bookshelf", "S.75"), ("plant", "NE")]),
    "classroom": ("wood", [("desk", "N.5"), ("desk", "W.5"), ("desk", "E.5"), ("desk", "S.3"), ("desk", "S.7"),
                           ("bookshelf", "N.1"), ("plant", "NE"), ("clock", "SE")]),
    "storage": ("concrete", [("crates", "NW"), ("barrel", "NE"), ("crates", "SE"), ("barrel", "SW"), ("crates", "E.5"),
                             ("shelf", "N.5"), ("barrel", "W.5"), ("shelf", "S.5")]),
    "workshop": ("concrete", [("counter", "N.3"), ("crates", "NE"), ("barrel", "SW"), ("table_long", "C"), ("desk", "S.7"),
                              ("shelf", "W.5"), ("washer", "SE")]),
    "bakery": ("kitchen", [("counter", "N.1"), ("counter", "N.4"), ("stove", "N.7"), ("table_round", "C"), ("barrel", "SW"),
                           ("shelf", "S.5"), ("fridge", "NE"), ("crates", "SE")]),
    "shop": ("honey", [("counter", "S.5"), ("bookshelf", "N.3"), ("bookshelf", "N.7"), ("plant", "SE"), ("crates", "W.3"),
                       ("shelf", "E.5"), ("plant_big", "NW")]),
    "garden": ("grass", [("tree", "NW"), ("flowerbed", "S.5"), ("bench", "N.7"), ("tree", "SE"), ("plant", "NE"),
                         ("plant_big", "SW"), ("flowerbed", "N.4")]),
    "meadow": ("grass_flowers", [("tree", "C"), ("flowerbed", "N.3"), ("bench", "S.6"), ("plant", "SW"), ("plant_big", "NE")]),
    "deck": ("deck", [("table_round", "C"), ("plant_big", "NE"), ("bench", "S.5"), ("plant", "NW"), ("chair", "W.5")]),
    "canteen": ("kitchen", [("dining_set", "C"), ("dining_set", "W.5"), ("dining_set", "E.5"), ("counter", "N.3"),
                            ("counter", "N.7"), ("plant", "SE"), ("fridge", "NE")]),
    "gym": ("honey", [("bench", "N.3"), ("bench", "S.7"), ("crates", "NE"), ("rug_long", "C"), ("barrel", "SW")]),
    "cell": ("concrete", [("bed_single", "NW"), ("bed_single", "SW"), ("barrel", "SE"), ("crates", "NE")]),
    "stairs": ("wood", [("stairs", "N.5"), ("plant_big", "SW"), ("clock", "N.5"), ("bench", "S.7"), ("plant", "NE"), ("side_table", "SE"),
                        ("rug_long", "C")]),
    "cellar": ("concrete", [("barrel", "NW"), ("barrel", "N.3"), ("barrel", "N.5"), ("barrel", "N.7"), ("crates", "SE"),
                            ("barrel", "SW"), ("barrel", "S.4"), ("crates", "E.5"), ("barrel", "W.5")]),
    "taproom": ("dark_wood", [("counter", "N.2"), ("counter", "N.5"), ("barrel", "NE"), ("table_round", "C"),
                              ("bench", "S.3"), ("bench", "S.8"), ("chair", "W.5"), ("barrel", "SW"), ("clock", "E.3")]),
    "scullery": ("kitchen", [("sink", "N.3"), ("washer", "N.7"), ("washer", "NE"), ("shelf", "S.5"), ("barrel", "SW"),
                             ("counter", "W.5")]),
    "music": ("parquet", [("piano", "N.5"), ("armchair", "SW"), ("armchair", "SE"), ("rug_round", "C"), ("plant", "NE"),
                          ("bench", "S.5"), ("chair", "C")]),
}

# Rooms of at least this many tiles are furnished twice over (see Level.furnish).
BIG_ROOM = 230
ONE_A_ROOM = {"bed_double", "bed_kid", "bathtub", "toilet", "stove", "fridge", "piano", "tv", "rug_round", "rug_long",
              "rug_blue", "dining_set", "table_long", "table_round", "sofa", "sofa_red", "desk", "counter", "stairs"}


def mirrored(anchor):
    """The anchor on the opposite wall (N.3 -> S.7, NE -> SW, C stays)."""
    side, _, frac = anchor.partition(".")
    side = side.translate(str.maketrans("NSEW", "SNWE"))
    if frac:
        side += "." + str(10 ** len(frac) - int(frac)).rstrip("0")
    return side


# Where a room's cabinet stands, picked per room.
CABINET_SPOTS = ("N.85", "N.15", "N.6", "N.3")

# Decoration that moves by itself, by the piece of furniture it hangs over and the kinds of room
# it goes in (one of each class a room at most): fans turn over tables, lamps sway over desks,
# side tables and bunks, balloons drift over toys and pianos. They hang over furniture, which
# nobody walks through, so they never hide a character for long.
MOVING = [
    ("DecoFan", ("table_long", "table_round"), {"dining", "kitchen", "canteen", "deck", "bakery", "lounge"}),
    ("DecoLamp", ("desk", "side_table", "bed_single", "counter"),
     {"study", "office", "classroom", "living", "bedroom", "guest", "cell", "workshop", "shop", "entry", "hall"}),
    ("DecoBalloon", ("toybox", "piano", "bench"), {"nursery", "music", "gym"}),
]
# Where each hangs from, over the middle of its furniture, in tiles (y down, as Tiled counts): a
# lamp's cord starts above the shade; a balloon's string ends on the furniture. And how far each
# picture reaches up from there (at 256 px a unit), so none pokes over the room's north wall.
MOVING_LIFT = {"DecoFan": 0.0, "DecoLamp": 2.0, "DecoBalloon": 0.0}
MOVING_REACH = {"DecoFan": 1.5, "DecoLamp": 0.0, "DecoBalloon": 3.2}


class Room:
    def __init__(self, name, x, y, w, h, kind, floor=None):
        self.name, self.x, self.y, self.w, self.h, self.kind = name, x, y, w, h, kind
        self.floor = floor or KINDS[kind][0]

    def cells(self):
        return [(x, y) for y in range(self.y, self.y + self.h) for x in range(self.x, self.x + self.w)]

    def contains(self, x, y):
        return self.x <= x < self.x + self.w and self.y <= y < self.y + self.h


def wall_between(a, b):
    """How long a wall two rooms share (0 when they share none)."""
    if a.x + a.w + 1 == b.x or b.x + b.w + 1 == a.x:
        return min(a.y + a.h, b.y + b.h) - max(a.y, b.y)
    if a.y + a.h + 1 == b.y or b.y + b.h + 1 == a.y:
        return min(a.x + a.w, b.x + b.w) - max(a.x, b.x)
    return 0


class Level:
    def __init__(self, name, width, height, seed=1, homely=False):
        self.name, self.width, self.height = name, width, height
        # A house of the shipped modes: big rooms furnished twice over and hiding places kept
        # clear of furniture (the tutorial's small house is laid out by hand without them).
        self.homely = homely
        self.rng = random.Random(seed)
        self.rooms = {}
        self.floor = {}  # (x, y) -> floor name
        self.doors = []  # (x, y, w, h) tiles
        self.links = []  # (a, b): the rooms each gap joins
        self.clear = set()  # cells kept free of furniture (door approaches, paths)
        self.points = []  # (class, name, x, y, w, h in px, properties)
        self.props = []
        self.decor = []  # (item, x px, y px bottom)
        self.blocked = set()  # cells taken by furniture or props
        self.start = None
        self.spawn = None
        self.moving = []  # (class, x px, y px)
        self.circuits = []  # [(x px, y px), ...] a doctor's patrol

    # --- structure -----------------------------------------------------------------------------
    def room(self, name, x, y, w, h, kind, floor=None):
        r = Room(name, x, y, w, h, kind, floor)
        if x < 1 or y < 1 or x + w > self.width - 1 or y + h > self.height - 1:
            raise ValueError(f"{self.name}: room {name} reaches past the map's edge")
        for c in r.cells():
            if c in self.floor:
                raise ValueError(f"{self.name}: room {name} overlaps another at {c}")
            self.floor[c] = r.floor
        self.rooms[name] = r
        return r

    def row(self, x, y, h, specs):
        """Rooms side by side from x, one wall apart, all h tall: specs are (name, width, kind)."""
        for spec in specs:
            name, w, kind = spec[:3]
            self.room(name, x, y, w, h, kind, spec[3] if len(spec) > 3 else None)
            x += w + 1
        return x - 2  # the last room's right-most column

    def connect_all(self, links):
        """Gaps from a list of (a, b) or (a, b, at) or (a, b, at, door)."""
        for link in links:
            a, b = link[:2]
            at = link[2] if len(link) > 2 else 0.5
            door = link[3] if len(link) > 3 else True
            self.connect(a, b, at, door)

    def finish(self, start, missions, pipes=(), extra_cabinets=()):
        """The start point, mission points (room, task id), a cabinet in every room, pipes where
        asked, then the furniture."""
        self.mend_dead_ends()
        self.start_in(start, "C")
        for room, mid in missions:
            self.mission(room, mid, "C")
        for name in self.rooms:
            # Along the north wall, but not always in the same corner, so rooms do not all
            # look alike; a pipe-less room has its cabinet as its only hiding place.
            self.hide(name, "Cabinet", self.rng.choice(CABINET_SPOTS))
        for name in extra_cabinets:
            self.hide(name, "Cabinet", "S.15")
        for name in pipes:
            self.hide(name, "Holepipe", "SE")
        for name in self.rooms:
            self.furnish(name)
        self.hang_moving()

    def hang_moving(self):
        """Moving decoration over the furniture of the rooms whose kind takes it."""
        for name, room in self.rooms.items():
            for cls, items, kinds in MOVING:
                if room.kind not in kinds:
                    continue
                for (item, px, py, pw, ph, _) in self.decor:
                    cx, cy = px + pw / 2, py - ph / 2
                    if item not in items or not room.contains(int(cx // T), int(cy // T)):
                        continue
                    ay = cy - MOVING_LIFT[cls] * T
                    # Kept under the north wall: a lamp's cord hangs from inside the room, a
                    # balloon floats below the wall's face.
                    ay = max(ay, room.y * T + (MOVING_REACH[cls] + 0.25) * T)
                    if ay - cy > T:
                        continue  # pushed that far it would hang beside its furniture
                    self.moving.append((cls, round(cx), round(ay)))
                    break

    def doctor(self, stops):
        """The doctor's patrol: stops are (room, fx, fy), fractions across and down the room; each
        becomes the free floor cell nearest to that spot, and the doctor walks them in order."""
        taken = self.blocked | self.blocked_solid()
        points = []
        for name, fx, fy in stops:
            room = self.rooms[name]
            tx, ty = room.x + fx * (room.w - 1), room.y + fy * (room.h - 1)
            free = [c for c in room.cells() if c not in taken]
            if not free:
                raise ValueError(f"{self.name}: no free floor for the doctor in {name}")
            x, y = min(free, key=lambda c: ((c[0] - tx) ** 2 + (c[1] - ty) ** 2, c))
            points.append((x * T + T // 2, y * T + T // 2))
        self.circuits.append(points)

    def _shared(self, a, b):
        a, b = self.rooms[a], self.rooms[b]
        if a.x + a.w + 1 == b.x or b.x + b.w + 1 == a.x:  # side by side: a vertical wall
            col = a.x + a.w if a.x < b.x else b.x + b.w
            lo, hi = max(a.y, b.y), min(a.y + a.h, b.y + b.h)
            return "v", col, lo, hi
        if a.y + a.h + 1 == b.y or b.y + b.h + 1 == a.y:
            row = a.y + a.h if a.y < b.y else b.y + b.h
            lo, hi = max(a.x, b.x), min(a.x + a.w, b.x + b.w)
            return "h", row, lo, hi
        raise ValueError(f"{self.name}: rooms {a.name} and {b.name} share no wall")

    def connect(self, a, b, at=0.5, door=True, width=4, floor=None, open_=None):
        """A gap in the wall between two rooms; a sliding door fills it unless door is False."""
        kind, line, lo, hi = self._shared(a, b)
        if hi - lo < width:
            raise ValueError(f"{self.name}: wall between {a} and {b} is too short for a gap")
        start = lo + round((hi - lo - width) * at)
        fl = floor or self.rooms[a].floor
        if self.rooms[a].floor in OUTDOOR and self.rooms[b].floor not in OUTDOOR:
            fl = floor or self.rooms[b].floor
        cells = [(line, start + i) if kind == "v" else (start + i, line) for i in range(width)]
        self.links.append((a, b))
        for c in cells:
            self.floor[c] = fl
        # The cells in front of a gap on both sides stay free, so furniture never blocks it.
        for (x, y) in cells:
            for d in (-2, -1, 1, 2):
                self.clear.add((x + d, y) if kind == "v" else (x, y + d))
        if door:
            if open_ is None:
                open_ = self.rooms[a].kind not in PRIVATE and self.rooms[b].kind not in PRIVATE
            if kind == "v":
                self.doors.append((line, start, 1, width, open_))
            else:
                self.doors.append((start, line, width, 1, open_))

    def ways_out(self, name):
        """Gaps in a room's walls."""
        return sum(1 for link in self.links if name in link)

    def neighbours(self, name):
        """The rooms a gap joins this one to, passages first."""
        out = sorted({b if a == name else a for (a, b) in self.links if name in (a, b)})
        return sorted(out, key=lambda m: self.rooms[m].kind not in ("hall", "corridor", "stairs", "entry"))

    def more_links(self, share, passages=("hall", "corridor", "stairs")):
        """A gap in a share of the walls rooms share (passages left out), so that between two
        rooms there is more than the one road along the corridor."""
        for name, room in self.rooms.items():
            for m, other in self.rooms.items():
                if name >= m or room.kind in passages or other.kind in passages or wall_between(room, other) < 6:
                    continue
                if (name, m) in self.links or (m, name) in self.links or self.rng.random() >= share:
                    continue
                # Standing open: a way round that is shut is no way round for whoever runs.
                self.connect(name, m, 0.5, True, open_=True)

    def mend_dead_ends(self, passages=("hall", "corridor", "stairs")):
        """Gives every room with one way out a second one, into the neighbour it shares the
        longest wall with, a room before a passage: a room holding a goal must not be a trap."""
        for name, room in self.rooms.items():
            while self.ways_out(name) < 2:
                options = [m for m, other in self.rooms.items() if m != name and wall_between(room, other) >= 6
                           and (name, m) not in self.links and (m, name) not in self.links]
                if not options:
                    raise ValueError(f"{self.name}: room {name} has one way out and no wall for a second")
                best = min(options, key=lambda m: (self.rooms[m].kind in passages, -wall_between(room, self.rooms[m]), m))
                self.connect(name, best, 0.5, True, open_=True)

    # --- objects -------------------------------------------------------------------------------
    def _free(self, x, y, w, h, room, margin=0):
        for cy in range(y - margin, y + h + margin):
            for cx in range(x - margin, x + w + margin):
                if not room.contains(cx, cy):
                    if margin and (cx, cy) in self.floor:
                        continue  # the margin may run into a doorway or a wall
                    if not margin:
                        return False
                    continue
                if (cx, cy) in self.blocked or (cx, cy) in self.clear:
                    return False
        return True

    def _anchor(self, room, w, h, anchor):
        # The top-left tile of a w x h footprint placed at an anchor of the room.
        side, _, frac = anchor.partition(".")
        f = float("0." + frac) if frac else 0.5
        x_mid = room.x + round((room.w - w) * f)
        y_mid = room.y + round((room.h - h) * f)
        return {
            "N": (x_mid, room.y), "S": (x_mid, room.y + room.h - h),
            "W": (room.x, y_mid), "E": (room.x + room.w - w, y_mid),
            "NW": (room.x, room.y), "NE": (room.x + room.w - w, room.y),
            "SW": (room.x, room.y + room.h - h), "SE": (room.x + room.w - w, room.y + room.h - h),
            "C": (room.x + (room.w - w) // 2, room.y + (room.h - h) // 2),
        }[side]

    def _place(self, room, w, h, anchor, margin=0):
        x, y = self._anchor(room, w, h, anchor)
        # Slide along the room until the spot is free.
        for dx, dy in [(0, 0), (1, 0), (-1, 0), (0, 1), (0, -1), (2, 0), (-2, 0), (0, 2), (0, -2), (3, 0), (-3, 0),
                       (2, 2), (-2, -2), (2, -2), (-2, 2), (0, 3), (0, -3)]:
            if self._free(x + dx, y + dy, w, h, room, margin):
                return x + dx, y + dy
        return None

    def _take(self, x, y, w, h):
        for cy in range(y, y + h):
            for cx in range(x, x + w):
                self.blocked.add((cx, cy))

    def _put(self, room, item, anchor, at=None):
        fid, pw, ph, solid = FURN[item]
        w, h = -(-pw // T), -(-ph // T)
        spot = at if at and self._free(at[0], at[1], w, h, room) else (None if at else self._place(room, w, h, anchor))
        if not spot:
            return None
        x, y = spot
        if solid and not self._keeps_room_open(room, x, y, w, h):
            return None
        if not item.startswith("rug"):
            self._take(x, y, w, h)
        # Centre the picture on its footprint; a tile object stands on its bottom-left corner.
        px = x * T + (w * T - pw) // 2
        py = y * T + (h * T - ph) // 2 + ph
        self.decor.append((item, px, py, pw, ph, solid))
        return x, y, w, h

    def furnish(self, name, extra=()):
        room = self.rooms[name]
        items = list(KINDS[room.kind][1])
        if self.homely and room.w * room.h >= BIG_ROOM:
            # A big room gets its smaller pieces again on the far walls, so it is not mostly
            # bare floor; one bed, bath, stove or piano a room is enough.
            items += [(item, mirrored(anchor)) for item, anchor in items if item not in ONE_A_ROOM]
        for item, anchor in items + list(extra):
            if item == "dining_set":
                # A long table with two chairs on each side, placed as one.
                x, y = self._anchor(room, 3, 4, anchor)
                spot = None
                for dx, dy in [(0, 0), (1, 0), (-1, 0), (0, 1), (0, -1), (2, 0), (-2, 0)]:
                    if self._free(x + dx, y + dy, 3, 4, room):
                        spot = (x + dx, y + dy)
                        break
                if not spot:
                    continue
                x, y = spot
                if self._put(room, "table_long", anchor, at=(x, y + 1)):
                    self._put(room, "chair", anchor, at=(x, y))
                    self._put(room, "chair", anchor, at=(x + 2, y))
                    self._put(room, "chair_blue", anchor, at=(x, y + 3))
                    self._put(room, "chair_blue", anchor, at=(x + 2, y + 3))
                continue
            self._put(room, item, anchor)

    def _keeps_room_open(self, room, x, y, w, h):
        # The room's free cells must stay in one piece once the footprint is taken.
        taken = set(self.blocked) | {(cx, cy) for cy in range(y, y + h) for cx in range(x, x + w)}
        free = [c for c in room.cells() if c not in taken]
        if not free:
            return False
        seen = {free[0]}
        todo = deque([free[0]])
        while todo:
            cx, cy = todo.popleft()
            for n in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                if n in seen or n in taken or not room.contains(*n):
                    continue
                seen.add(n)
                todo.append(n)
        return len(seen) == len(free)

    def hide(self, name, kind="Cabinet", anchor="N.8", props=None):
        """A hiding place in a room: a cabinet against a wall or a pipe opening on the floor."""
        room = self.rooms[name]
        # A cabinet stands on 1.25 x 0.5 units (160 x 64 px) in the middle of three tiles; a pipe
        # mouth takes one tile.
        w, h = (3, 1) if kind == "Cabinet" else (1, 1)
        # A cabinet is drawn standing up from its footprint; one tile off a north wall it rises
        # over that wall's face, as furniture against a wall does, and never over the roof line.
        if kind == "Cabinet" and anchor.startswith("N"):
            shifted = Room(room.name, room.x, room.y + 1, room.w, room.h - 1, room.kind, room.floor)
            spot = self._place(shifted, w, h, anchor) or self._place(room, w, h, anchor)
        else:
            spot = self._place(room, w, h, anchor)
        if not spot:
            raise ValueError(f"{self.name}: no room for a {kind} in {name}")
        x, y = spot
        self._take(x, y, w, h)
        # Furniture never walls a hiding place in: the floor round it stays free.
        for cx in range(x - 1, x + w + 1):
            for cy in range(y - 1, y + h + 1):
                if self.homely and room.contains(cx, cy) and (cx, cy) not in self.blocked:
                    self.clear.add((cx, cy))
        if kind == "Cabinet":
            self.props.append((kind, "", x * T + 16, y * T, 160, T, props or {}))
        else:
            self.props.append((kind, "", x * T, y * T, T, T, props or {}))

    def mission(self, name, mission_id, anchor="C", random_mission=False):
        room = self.rooms[name]
        spot = self._place(room, 2, 2, anchor)
        if not spot:
            raise ValueError(f"{self.name}: no room for a mission in {name}")
        x, y = spot
        self._take(x, y, 2, 2)
        props = {"missionIngameName": mission_id}
        if random_mission:
            props["randomMission"] = True
        self.points.append(("MissionPoint", f"Mission{len([p for p in self.points if p[0] == 'MissionPoint']) + 1}",
                            x * T, y * T, 2 * T, 2 * T, props))

    def start_in(self, name, anchor="C"):
        room = self.rooms[name]
        spot = self._place(room, 3, 3, anchor)
        x, y = spot
        self._take(x, y, 3, 3)
        self.points.append(("StartPoint", "StartPoint", x * T, y * T, 3 * T, 3 * T, {}))
        spot = self._place(room, 4, 3, "S.5" if anchor != "S" else "N.5")
        if not spot:
            raise ValueError(f"{self.name}: no room for the spawn area in {name}")
        sx, sy = spot
        for c in [(cx, cy) for cy in range(sy, sy + 3) for cx in range(sx, sx + 4)]:
            self.clear.add(c)
        self.spawn = (sx * T, sy * T, 4 * T, 3 * T)

    # --- output --------------------------------------------------------------------------------
    def _walls(self):
        walls = {}
        for (x, y) in self.floor:
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    c = (x + dx, y + dy)
                    if c not in self.floor:
                        walls[c] = True
        return walls

    def tiles(self):
        walls = self._walls()
        outside = self._outside(walls)
        data = []
        for y in range(self.height):
            for x in range(self.width):
                if (x, y) in self.floor:
                    data.append(ROOMS_FIRST + TILE_ID["floor_" + self.floor[(x, y)]])
                elif (x, y) in walls:
                    mask = 0
                    for bit, (dx, dy) in ((1, (0, -1)), (2, (1, 0)), (4, (0, 1)), (8, (-1, 0))):
                        if (x + dx, y + dy) in self.floor:
                            mask |= bit
                    around = [self.floor.get((x + dx, y + dy)) for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
                    floors = [f for f in around if f]
                    if floors and all(f in OUTDOOR for f in floors):
                        style = "hedge"
                    elif any(f in OUTDOOR for f in floors) or (x, y) in outside:
                        style = "brick"
                    else:
                        style = "wall"
                    data.append(ROOMS_FIRST + TILE_ID[f"{style}_{mask}"])
                else:
                    data.append(0)
        return data

    def _outside(self, walls):
        # Walls that touch the darkness around the house are its outer walls.
        out = set()
        for (x, y) in walls:
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    c = (x + dx, y + dy)
                    if c not in self.floor and c not in walls:
                        out.add((x, y))
        return out

    def check(self):
        """Every object next to a cell reachable from the start point (the game checks this too)."""
        walk = set(self.floor) - self.blocked_solid()
        sx, sy = self.points[[p[0] for p in self.points].index("StartPoint")][2:4]
        seed = (sx // T + 1, sy // T + 1)
        seen, todo = {seed}, deque([seed])
        while todo:
            x, y = todo.popleft()
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n in walk and n not in seen:
                    seen.add(n)
                    todo.append(n)
        for name, room in self.rooms.items():
            if not any(c in seen for c in room.cells()):
                raise ValueError(f"{self.name}: room {name} cannot be reached")

    def blocked_solid(self):
        cells = set()
        for (item, px, py, pw, ph, solid) in self.decor:
            if solid:
                for cy in range((py - ph) // T, -(-py // T)):
                    for cx in range(px // T, -(-(px + pw) // T)):
                        cells.add((cx, cy))
        return cells

    def write(self, embed=False):
        """Writes assets/levels/<name>.tmj; with embed, the game's built-in C++ source holding the
        map (its rooms tileset embedded) as a string instead, and the level reader's fuzz seed."""
        self.check()
        next_id = [1]

        def obj(cls, name, x, y, w, h, props=None, gid=None):
            o = {"id": next_id[0], "name": name, "type": cls, "x": x, "y": y, "width": w, "height": h,
                 "rotation": 0, "visible": True}
            if gid is not None:
                o["gid"] = gid
            if props:
                o["properties"] = [{"name": k, "type": "bool" if isinstance(v, bool) else "int", "value": v}
                                   for k, v in props.items()]
            next_id[0] += 1
            return o

        layers = [{"id": 1, "name": "tiles", "type": "tilelayer", "width": self.width, "height": self.height,
                   "x": 0, "y": 0, "opacity": 1, "visible": True, "data": self.tiles()}]
        decor = [obj("", item, px, py, pw, ph, gid=FURN_FIRST + FURN[item][0])
                 for (item, px, py, pw, ph, _) in sorted(self.decor, key=lambda d: (d[5], d[2]))]
        for (cls, px, py) in self.moving:
            o = obj(cls, cls, px, py, 0, 0)
            o["point"] = True
            decor.append(o)
        rooms = [obj("Room", r.name, r.x * T, r.y * T, r.w * T, r.h * T) for r in self.rooms.values()]
        props = [obj("Door", "Door", x * T, y * T, w * T, h * T, {"open": True} if opened else None)
                 for (x, y, w, h, opened) in self.doors]
        props += [obj(c, n or c, x, y, w, h, p) for (c, n, x, y, w, h, p) in self.props]
        points = [obj(c, n, x, y, w, h, p) for (c, n, x, y, w, h, p) in self.points]
        spawns = [obj("SpawnArea", "Characters", *self.spawn)]
        for circuit in self.circuits:
            (x0, y0) = circuit[0]
            o = obj("DoctorBoss", "Doctor", x0, y0, 0, 0)
            o["polygon"] = [{"x": x - x0, "y": y - y0} for (x, y) in circuit]
            spawns.append(o)
        for i, (name, objects) in enumerate([("decoration", decor), ("rooms", rooms), ("props", props),
                                             ("points", points), ("spawns", spawns)]):
            layers.append({"id": i + 2, "name": name, "type": "objectgroup", "draworder": "topdown",
                           "opacity": 1, "visible": True, "x": 0, "y": 0, "objects": objects})
        tmj = {
            "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
            "renderorder": "right-down", "infinite": False, "width": self.width, "height": self.height,
            "tilewidth": T, "tileheight": T, "nextlayerid": len(layers) + 1, "nextobjectid": next_id[0],
            "backgroundcolor": "#2b2235",
            "tilesets": [{"firstgid": ROOMS_FIRST, "source": "rooms.tsj"}, {"firstgid": FURN_FIRST, "source": "furniture.tsj"}],
            "layers": layers,
        }
        if embed:
            rooms = dict(ROOMS_TSJ)
            for k in ("type", "version", "tiledversion"):
                rooms.pop(k, None)
            rooms["tiles"] = [t for t in rooms["tiles"] if "properties" in t]
            rooms["firstgid"] = ROOMS_FIRST
            tmj["tilesets"] = [rooms]
            tmj["layers"] = [l for l in layers if l["name"] != "decoration"]
            text = compact_data(json.dumps(tmj, separators=(",", ":")), self.width)
            # The same map seeds the level reader's fuzz target.
            with open(OUT["fuzz_seed"], "w") as f:
                f.write(text + "\n")
            with open(OUT["fallback"], "w") as f:
                f.write("// Written by assets/levels/make_levels.py: the layout used when every map of a\n"
                        "// parameter entry is broken. Do not edit by hand.\n"
                        '#include "game/gameplay/FallbackLevelMap.h"\n\n'
                        f'const char* const kFallbackLevelMap = R"json({text})json";\n')
            return
        text = json.dumps(tmj, indent=1)
        # Keep the tile rows one line each, as Tiled's own CSV export does, so diffs stay readable.
        with open(os.path.join(OUT["maps"], self.name + ".tmj"), "w") as f:
            f.write(compact_data(text, self.width) + "\n")


def output_to(argv):
    """Reads --out DIR from a generator's command line: the maps, the built-in map's source and
    the fuzz seed all go into DIR."""
    if "--out" not in argv:
        return
    folder = argv[argv.index("--out") + 1]
    OUT.update(maps=folder, fallback=os.path.join(folder, "FallbackLevelMap.cpp"),
               fuzz_seed=os.path.join(folder, "level.tmj"))


def compact_data(text, width):
    key = '"data": [' if '"data": [' in text else '"data":['
    start = text.index(key) + len(key)
    end = text.index("]", start)
    values = [v.strip() for v in text[start:end].split(",")]
    rows = [",".join(values[i:i + width]) for i in range(0, len(values), width)]
    return text[:start] + "\n" + ",\n".join(rows) + "\n" + text[end:]
