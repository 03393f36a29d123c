"""Floor-plan families for the houses make_levels.py writes, beside the banded plan of rooms
between long corridors:

- hall_house: a house round a hall with the stairs, wings of rooms either side, a garden across
  the front;
- l_cottage: an L-shaped house, one arm along the top and one down the side, with the garden in
  the crook of the L;
- courtyard: rooms in a ring round an open courtyard.

Each family cuts its blocks into rooms of varied sizes (the biggest room goes to the first name
asked for), then joins the rooms: every room gets at least two ways out, so a chase always has a
second road and no room is a dead end, and a share of the other shared walls get a gap too.

Coordinates are tiles, as in levelgen.py.
"""
import random

from levelgen import PRIVATE, Level, wall_between

# The shortest side a room is cut to: a cabinet, a mission point and a door's free approach fit.
MIN_SIDE = 8
# The shortest shared wall that takes a gap (a four-tile door and a tile of wall either side).
MIN_WALL = 6
# Kinds whose rooms open into each other without a door (an arch), some of the time.
OPEN_PLAN = {"living", "dining", "kitchen", "hall", "entry", "lounge", "garden", "meadow", "deck", "shop", "canteen"}
# Kinds that are passages: the rooms a catch count per floor area is watched in.
PASSAGES = {"hall", "corridor", "stairs"}


def split(block, n, rng, min_side=MIN_SIDE):
    """Cuts a block (x, y, w, h) into n rectangles one wall tile apart, cutting the biggest piece
    that can still be cut across its longer side (mostly), at a random place."""
    rects = [block]
    while len(rects) < n:
        rects.sort(key=lambda r: (-r[2] * r[3], r))
        for i, (x, y, w, h) in enumerate(rects):
            can_v, can_h = w >= 2 * min_side + 1, h >= 2 * min_side + 1
            if not (can_v or can_h):
                continue
            vertical = can_v and (not can_h or w * rng.uniform(0.75, 1.33) > h)
            side = w if vertical else h
            # Cut nearer the middle than the ends, so rooms vary without slivers.
            lo, hi = min_side, side - min_side - 1
            cut = round(lo + (hi - lo) * rng.triangular(0.0, 1.0, 0.5))
            if vertical:
                pieces = [(x, y, cut, h), (x + cut + 1, y, w - cut - 1, h)]
            else:
                pieces = [(x, y, w, cut), (x, y + cut + 1, w, h - cut - 1)]
            rects[i:i + 1] = pieces
            break
        else:
            raise ValueError(f"block {block} cannot be cut into {n} rooms")
    return rects


def place(L, block, specs, rng, min_side=MIN_SIDE):
    """Rooms for the specs (name, kind[, floor]) on the block cut into as many pieces, the first
    spec on the biggest piece."""
    rects = sorted(split(block, len(specs), rng, min_side), key=lambda r: (-r[2] * r[3], r))
    for spec, (x, y, w, h) in zip(specs, rects):
        L.room(spec[0], x, y, w, h, spec[1], spec[2] if len(spec) > 2 else None)


def join(L, rng, first=(), passages=(), extra=0.35, keep_apart=()):
    """Gaps between the rooms: the pairs in first, then every room to neighbours until it has two
    ways out (passages last, so the second road does not run through the hall), then a share of
    the remaining shared walls (never into a passage). keep_apart lists pairs never joined."""
    rooms = L.rooms
    names = list(rooms)
    apart = {frozenset(p) for p in keep_apart}
    beside = {n: [m for m in names if m != n and wall_between(rooms[n], rooms[m]) >= MIN_WALL
                  and frozenset((n, m)) not in apart] for n in names}
    joined = set()

    def link(a, b):
        if frozenset((a, b)) in joined:
            return
        ka, kb = rooms[a].kind, rooms[b].kind
        arch = ka in OPEN_PLAN and kb in OPEN_PLAN and rng.random() < 0.5
        # A private room's first door starts shut, to slip in behind; its others stand open,
        # so the way through it is there for whoever runs.
        shut = any(rooms[n].kind in PRIVATE and ways(n) == 0 for n in (a, b))
        joined.add(frozenset((a, b)))
        L.connect(a, b, rng.uniform(0.3, 0.7), not arch, open_=not shut)

    def ways(n):
        return sum(1 for p in joined if n in p)

    for a, b in first:
        link(a, b)
    for n in names:
        for m in sorted(beside[n], key=lambda m: (m in passages, ways(m), rng.random())):
            if ways(n) >= 2:
                break
            link(n, m)
        if ways(n) < 2:
            raise ValueError(f"{L.name}: room {n} has only {ways(n)} way out")
    for n in names:
        for m in beside[n]:
            if n in passages or m in passages:
                continue
            if frozenset((n, m)) not in joined and rng.random() < extra:
                link(n, m)
    # One house: join pieces the steps above left apart.
    while True:
        seen, todo = {names[0]}, [names[0]]
        while todo:
            n = todo.pop()
            for p in joined:
                if n in p:
                    (m,) = p - {n}
                    if m not in seen:
                        seen.add(m)
                        todo.append(m)
        if len(seen) == len(names):
            break
        link(*next((n, m) for n in sorted(seen) for m in beside[n] if m not in seen))


def widths(total, n, rng, min_side=MIN_SIDE):
    """n widths that fill total tiles with a wall tile between each, varied."""
    spare = total - (n - 1) - n * min_side
    if spare < 0:
        raise ValueError(f"{total} tiles cannot hold {n} rooms")
    weights = [rng.uniform(0.5, 1.5) for _ in range(n)]
    out = [min_side + int(spare * w / sum(weights)) for w in weights]
    out[-1] += total - (n - 1) - sum(out)
    return out


def strip(L, x, y, h, specs, rng, total):
    """Rooms side by side across total tiles from x, of varied widths."""
    for spec, w in zip(specs, widths(total, len(specs), rng)):
        L.room(spec[0], x, y, w, h, spec[1], spec[2] if len(spec) > 2 else None)
        x += w + 1


def hall_house(name, width, height, seed, left, right, garden, back, hall_at=0.45, hall_w=10, back_h=None,
               garden_h=11, hall=("Hall", "stairs")):
    """A hall with the stairs in the middle of the house, the front door at its foot onto the
    garden and a room across its head that opens into both wings; the wings' rooms open onto each
    other and those along the front onto the garden, so there are three ways from one wing to the
    other and the hall is only one of them."""
    rng = random.Random(seed)
    L = Level(name, width, height, seed=seed, homely=True)
    x0, y0, x1, y1 = 2, 2, width - 2, height - 2
    house_h = y1 - y0 - garden_h - 1
    hx = x0 + round((x1 - x0 - hall_w) * hall_at)
    bh = back_h or house_h * 2 // 5
    L.room(back[0], hx, y0, hall_w, bh, back[1], back[2] if len(back) > 2 else None)
    L.room(hall[0], hx, y0 + bh + 1, hall_w, house_h - bh - 1, hall[1])
    place(L, (x0, y0, hx - 1 - x0, house_h), left, rng)
    place(L, (hx + hall_w + 1, y0, x1 - hx - hall_w - 1, house_h), right, rng)
    strip(L, x0, y1 - garden_h, garden_h, garden, rng, x1 - x0)
    # The hall opens to the room at its head, the garden at its foot and one room of each wing:
    # the other rooms reach each other round it.
    beside = [m for m in L.rooms if m != hall[0] and wall_between(L.rooms[hall[0]], L.rooms[m]) >= MIN_WALL]
    wings = [max((m for m in beside if (L.rooms[m].x < hx) == left_side and L.rooms[m].y < L.rooms[hall[0]].y +
                  L.rooms[hall[0]].h), key=lambda m: wall_between(L.rooms[hall[0]], L.rooms[m]))
             for left_side in (True, False)]
    first = [(hall[0], back[0])] + [(hall[0], m) for m in wings] + [(back[0], m) for m in L.rooms
                                                                     if m != hall[0] and wall_between(L.rooms[back[0]], L.rooms[m]) >= MIN_WALL]
    # Every wing room along the front has its garden door: the way home from either wing need
    # not come down the hall.
    yard = [g[0] for g in garden]
    first += [(m, g) for g in yard for m in L.rooms if m not in yard and m != hall[0]
              and wall_between(L.rooms[g], L.rooms[m]) >= MIN_WALL]
    join(L, rng, first=first, passages={hall[0]})
    # The front door: the garden room at the hall's foot (the family starts in the garden off to
    # one side of it, so the ways home run through the wings and the garden as well as down the
    # hall).
    foot = L.rooms[hall[0]].y + L.rooms[hall[0]].h + 1
    front = max((m for m in L.rooms if L.rooms[m].y == foot), key=lambda m: wall_between(L.rooms[hall[0]], L.rooms[m]))
    L.connect(hall[0], front, 0.5, True)
    return L, front


def l_cottage(name, width, height, seed, top, side, garden, arm_h=22, arm_w=26, extra=0.35):
    """An L-shaped house: one arm along the top, one down the left side, the garden filling the
    crook, with doors out into it from both arms."""
    rng = random.Random(seed)
    L = Level(name, width, height, seed=seed, homely=True)
    x0, y0, x1, y1 = 2, 2, width - 2, height - 2
    place(L, (x0, y0, x1 - x0, arm_h), top, rng)
    place(L, (x0, y0 + arm_h + 1, arm_w, y1 - y0 - arm_h - 1), side, rng)
    place(L, (x0 + arm_w + 1, y0 + arm_h + 1, x1 - x0 - arm_w - 1, y1 - y0 - arm_h - 1), garden, rng, min_side=11)
    join(L, rng, extra=extra)
    return L, rng


def courtyard(name, width, height, seed, top, bottom, left, right, yard, depth=(16, 16, 16, 16), extra=0.3):
    """Rooms in a ring round a courtyard: walking the ring one way or the other always leads
    back, and some rooms open onto the courtyard across the middle."""
    rng = random.Random(seed)
    L = Level(name, width, height, seed=seed, homely=True)
    x0, y0, x1, y1 = 2, 2, width - 2, height - 2
    dt, db, dl, dr = depth
    place(L, (x0, y0, x1 - x0, dt), top, rng)
    place(L, (x0, y1 - db, x1 - x0, db), bottom, rng)
    mid_y, mid_h = y0 + dt + 1, y1 - db - 1 - (y0 + dt + 1)
    place(L, (x0, mid_y, dl, mid_h), left, rng)
    place(L, (x1 - dr, mid_y, dr, mid_h), right, rng)
    place(L, (x0 + dl + 1, mid_y, x1 - dr - 1 - (x0 + dl + 1), mid_h), yard, rng, min_side=11)
    join(L, rng, extra=extra)
    return L, rng
