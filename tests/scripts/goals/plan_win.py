#!/usr/bin/env python3
"""Writes an input script that wins one level by playing it as a person would: the stick to walk,
the use key for doors, hiding places and missions, and each task panel's own gesture.

It plays the real game headless, a short leg at a time: it replays the script so far with
--state-out, reads where everybody is, plans the next few steps on the level's path-finding cells
and appends them, until the snapshot shows the win. Seeded runs are deterministic, so the finished
script replays to the same win; when the game's behaviour changes (an actor, a level, a timing),
run this again to write the script anew:

  tests/scripts/goals/plan_win.py build/default/app/hushrooms build/default/tools/levelcheck/hush_levelcheck \\
      --mode 0 --out tests/scripts/goals/win_birds.txt

(the seed is the one the script was written for; --seed S plays another world), or every goal's
script at once, each with its own seed or, where that no longer wins with time to spare, the seed
of seeds 1 to 8 that leaves the most count-down:

  tests/scripts/goals/plan_win.py build/default/app/hushrooms build/default/tools/levelcheck/hush_levelcheck --all

Modes are the menu's cards: 0 birds, 1 missions, 2 captains.
"""
import argparse
import concurrent.futures
import heapq
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))

FPS = 60
STEP = 5.6 / FPS  # units a frame at full stick
CELL = 0.5  # units per path-finding cell
FEET = 0.12  # the body's collider sits this far above its position
BODY = 0.32  # clearance a walked line keeps from walls (the feet's radius and a little more)
ANCHOR = (560.0, 720.0)  # where the thumb rests (canvas units): clear of every HUD button
PULL = 220.0  # how far the thumb drags: past the ring's edge, so the stick is fully deflected
LEG = 40  # frames walked before the game is looked at again
FIRST_FRAME = 215  # the loading screen has faded; input reaches the level
USE_WAIT = 40  # frames a door takes to open (0.5 s) and a little more
PANEL_WAIT = 45  # frames a task panel takes to come up
WIN_TAIL = 150  # frames after the goal for the win routine (1.2 s) and the win panel
MIN_SECONDS_LEFT = 8.0  # a written win leaves at least this much of the count-down
WORKERS = 6  # games played at once by --all (the machine is shared)

# Each task panel's gesture (canvas points, frames after the panel came up), as the panel
# scripts in tests/scripts/ui do it.
GESTURES = {
    "PanelTaskPower": [(0, "tap 510 630"), (18, "tap 810 630"), (36, "tap 1110 630")],
    "PanelTaskLeak": [(0, "down 960 690"), (108, "up 960 690")],
    "PanelTaskPlug": [(0, "down 520 600"), (3, "move 600 600"), (6, "move 760 600"), (9, "move 920 598"),
                      (12, "move 1080 596"), (15, "move 1240 595"), (18, "move 1375 595"), (21, "up 1375 595")],
    "PanelTaskLever": [(0, "down 710 370"), (3, "move 710 450"), (6, "move 710 600"), (9, "move 710 750"),
                       (12, "move 710 900"), (15, "move 710 960"), (18, "up 710 960")],
    "PanelTaskShelf": [(0, "down 580 760"), (3, "move 620 620"), (6, "move 660 480"), (9, "move 695 390"),
                       (12, "up 695 390"), (30, "down 1340 760"), (33, "move 1300 620"), (36, "move 1260 480"),
                       (39, "move 1225 380"), (42, "up 1225 380")],
    "PanelTaskBattery": [(0, "tap 1260 600")],
}
GESTURE_TAIL = 150  # frames the slowest panel takes to finish after its gesture (the battery's 2 s)

# What a device needs stored for the modes to start: the tutorial seen, the paid modes open.
SETTINGS = {"IsTuto": 1, "ModeMissionimpossible": 1, "ModeBloodHunt": 1, "ModeRoomEscape": 1}


class Game:
    def __init__(self, binary, mode, seed, work):
        self.binary, self.mode, self.seed, self.work = binary, mode, seed, work
        self.runs = 0

    def run(self, events, frames):
        """Replays events (frame, text) for frames frames; returns the snapshot."""
        data = os.path.join(self.work, "data")
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(data)
        with open(os.path.join(data, "settings.json"), "w") as f:
            json.dump(SETTINGS, f)
        script = os.path.join(self.work, "script.txt")
        write_script(script, events, "")
        state = os.path.join(self.work, "state.json")
        cmd = [self.binary, "--headless", "--frames", str(frames), "--seed", str(self.seed), "--play", str(self.mode),
               "--data-dir", data, "--input-script", script, "--state-out", state]
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        self.runs += 1
        with open(state) as f:
            return json.load(f)


def write_script(path, events, header):
    with open(path, "w") as f:
        f.write(header)
        for frame, text in sorted(events, key=lambda e: e[0]):
            f.write(f"{frame} {text}\n")


class Grid:
    """The level's path-finding cells (from hush_levelcheck --cells) and its doors (from the map)."""

    def __init__(self, checker, stem, work):
        cells = os.path.join(work, "cells.txt")
        tmj = os.path.join(REPO, "assets", "levels", stem + ".tmj")
        subprocess.run([checker, "--cells", cells, tmj], check=True, stdout=subprocess.DEVNULL)
        with open(cells) as f:
            w, h = map(int, f.readline().split())
            rows = [f.readline().rstrip("\n") for _ in range(h)]
        self.w, self.h = w, h
        self.walk = [[rows[h - 1 - y][x] == "." for x in range(w)] for y in range(h)]
        with open(tmj) as f:
            m = json.load(f)
        self.doors = []  # (centre, cells)
        for layer in m["layers"]:
            for o in layer.get("objects", []):
                if o.get("type") != "Door":
                    continue
                x0, y1 = int(o["x"] // 64), h - int(o["y"] // 64)
                cw, ch = int(o["width"] // 64), int(o["height"] // 64)
                cells = {(x, y) for x in range(x0, x0 + cw) for y in range(y1 - ch, y1)}
                centre = ((o["x"] + o["width"] / 2) / 128, (h * 64 - o["y"] - o["height"] / 2) / 128)
                self.doors.append((centre, cells))
        self.shut = set()
        # Hiding places: (kind, centre) from the props layer.
        self.hiding = []
        for layer in m["layers"]:
            for o in layer.get("objects", []):
                if o.get("type") in ("Cabinet", "Holepipe"):
                    occupied = any(p["name"] == "occupied" and p["value"] for p in o.get("properties", []))
                    if not occupied:
                        centre = ((o["x"] + o["width"] / 2) / 128, (h * 64 - o["y"] - o["height"] / 2) / 128)
                        self.hiding.append((o["type"], centre))

    def stand_points(self, kind, centre):
        """Where the feet stand to use a hiding place: beside a cabinet's front or back, on a pipe."""
        if kind == "Holepipe":
            return [centre]
        out = []
        for dy in (-0.62, 0.62):
            p = (centre[0], centre[1] + dy)
            if self.clear_disc(p, 0.24):
                out.append(p)
        return out

    def set_doors(self, state):
        """Cells of the doors shut (or moving) right now."""
        self.shut = set()
        self.shut_doors = []
        for d in state.get("doors", []):
            if d["opened"] and not d["moving"]:
                continue
            for centre, cells in self.doors:
                if abs(centre[0] - d["x"]) < 0.3 and abs(centre[1] - d["y"]) < 0.3:
                    self.shut |= cells
                    self.shut_doors.append((centre, cells, d))

    def free(self, x, y, doors_open=False):
        if x < 0 or y < 0 or x >= self.w or y >= self.h or not self.walk[y][x]:
            return False
        return doors_open or (x, y) not in self.shut

    @staticmethod
    def cell(p):
        return int(math.floor(p[0] / CELL)), int(math.floor(p[1] / CELL))

    @staticmethod
    def centre(c):
        return ((c[0] + 0.5) * CELL, (c[1] + 0.5) * CELL)

    def clear_disc(self, p, r, doors_open=False):
        x0, y0 = self.cell((p[0] - r, p[1] - r))
        x1, y1 = self.cell((p[0] + r, p[1] + r))
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if self.free(x, y, doors_open):
                    continue
                # Distance from p to that cell's square.
                dx = max(x * CELL - p[0], 0, p[0] - (x + 1) * CELL)
                dy = max(y * CELL - p[1], 0, p[1] - (y + 1) * CELL)
                if dx * dx + dy * dy < r * r:
                    return False
        return True

    def line_clear(self, a, b, doors_open=False):
        n = max(1, int(math.dist(a, b) / 0.08))
        for i in range(n + 1):
            t = i / n
            if not self.clear_disc((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t), BODY, doors_open):
                return False
        return True

    def path(self, start, goal, danger=(), doors_open=False):
        """Cells from start to goal (points), A* over eight directions without cutting corners;
        cells near walls and near monsters cost more. None when there is no way."""
        s, g = self.cell(start), self.cell(goal)
        if not self.free(*g, doors_open):
            g = self.nearest_free(g, doors_open)
        if not self.free(*s, doors_open):
            s = self.nearest_free(s, doors_open)
        if s is None or g is None:
            return None

        def extra(c):
            cost = 0.0
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if not self.free(c[0] + dx, c[1] + dy, doors_open):
                        cost += 0.6
            p = self.centre(c)
            for m in danger:
                d = math.dist(p, m)
                if d < 5.0:
                    cost += (5.0 - d) * 3.0
            return cost

        openq = [(0.0, 0.0, s)]
        came = {s: None}
        best = {s: 0.0}
        while openq:
            _, cost, c = heapq.heappop(openq)
            if c == g:
                out = []
                while c is not None:
                    out.append(c)
                    c = came[c]
                return out[::-1]
            if cost > best.get(c, 1e18):
                continue
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if dx == 0 and dy == 0:
                        continue
                    n = (c[0] + dx, c[1] + dy)
                    if not self.free(*n, doors_open):
                        continue
                    if dx and dy and (not self.free(c[0] + dx, c[1], doors_open) or not self.free(c[0], c[1] + dy, doors_open)):
                        continue
                    nc = cost + (1.4142 if dx and dy else 1.0) * CELL * (1.0 + extra(n))
                    if nc < best.get(n, 1e18):
                        best[n] = nc
                        came[n] = c
                        h = math.dist(n, g) * CELL
                        heapq.heappush(openq, (nc + h, nc, n))
        return None

    def nearest_free(self, c, doors_open=False):
        for r in range(1, 8):
            for dx in range(-r, r + 1):
                for dy in range(-r, r + 1):
                    if self.free(c[0] + dx, c[1] + dy, doors_open):
                        return (c[0] + dx, c[1] + dy)
        return None

    def waypoints(self, start, cells, goal):
        """The cell path pulled tight: the furthest point in clear sight, again and again."""
        pts = [self.centre(c) for c in cells[1:]] + [goal]
        out, here, i = [], start, 0
        while i < len(pts):
            j = i
            while j + 1 < len(pts) and self.line_clear(here, pts[j + 1]):
                j += 1
            if j == i and not self.line_clear(here, pts[i]):
                # Not even the next cell is in clear sight (the body stands against a wall): go
                # to that cell's centre anyway, the physics slides along.
                pass
            out.append(pts[j])
            here = pts[j]
            i = j + 1
        return out

    def path_length(self, start, goal, danger=()):
        """Length of the way to goal; a shut door on it counts as a few seconds more."""
        cells = self.path(start, goal, danger)
        if cells is None:
            cells = self.path(start, goal, danger, doors_open=True)
            if cells is None:
                return None
            return len(cells) * CELL + 8.0
        return len(cells) * CELL


def feet(p):
    return (p["x"], p["y"] + FEET)


class Planner:
    def __init__(self, game, grid_for, log):
        self.game, self.grid_for, self.log = game, grid_for, log
        self.events = []
        self.frame = FIRST_FRAME
        self.down = False
        self.grid = None
        self.verbose = False

    # --- input ----------------------------------------------------------------------------------
    def add(self, frame, text):
        self.events.append((frame, text))

    def steer(self, frame, direction):
        """The thumb deflects the stick fully towards direction (world x right, y up)."""
        if not self.down:
            self.add(frame, f"down {ANCHOR[0]:.0f} {ANCHOR[1]:.0f}")
            frame += 1
            self.down = True
        x = ANCHOR[0] + PULL * direction[0]
        y = ANCHOR[1] - PULL * direction[1]
        self.add(frame, f"move {x:.2f} {y:.2f}")
        return frame

    def release(self, frame):
        if self.down:
            self.add(frame, f"up {ANCHOR[0]:.0f} {ANCHOR[1]:.0f}")
            self.down = False
            return frame + 1
        return frame

    def use(self, frame):
        self.add(frame, "key e")
        return frame + 2

    def look(self, frames=0):
        self.frame += frames
        return self.game.run(self.events, self.frame)

    # --- walking --------------------------------------------------------------------------------
    def walk_leg(self, state, goal, reach, danger=()):
        """Walks towards goal (a point for the feet) for at most one leg; True once within reach."""
        here = feet(state["player"])
        if math.dist(here, goal) <= reach:
            self.frame = self.release(self.frame)
            return True
        cells = self.grid.path(here, goal, danger)
        if cells is None:
            raise RuntimeError(f"no way from {here} to {goal}")
        pts = self.grid.waypoints(here, cells, goal)
        f, budget, pos = self.frame, LEG, here
        for p in pts:
            d = math.dist(pos, p)
            if d < 1e-6:
                continue
            # Stop where the goal comes within reach, not at its middle.
            last = p is pts[-1]
            if last:
                d = max(0.0, d - reach * 0.6)
            n = int(round(d / STEP))
            if n <= 0:
                continue
            direction = ((p[0] - pos[0]) / math.dist(pos, p), (p[1] - pos[1]) / math.dist(pos, p))
            f = self.steer(f, direction)
            take = min(n, budget)
            f += take
            budget -= take
            pos = (pos[0] + direction[0] * STEP * take, pos[1] + direction[1] * STEP * take)
            if budget <= 0:
                break
        if budget > 0:
            f = self.release(f)
        self.frame = f
        self.expected = (here, LEG - budget)
        return False

    # --- the level -----------------------------------------------------------------------------
    def monsters(self, state):
        return [(m["x"], m["y"]) for m in state["monsters"]]

    def threat(self, state):
        here = feet(state["player"])
        return min((math.dist(here, m) for m in self.monsters(state)), default=99.0)

    def won(self, state):
        return state["player"] and state["player"]["isWin"]

    def goal_points(self, state):
        goal = state["goal"]
        if goal == "BabyBird":
            return [(k["x"], k["y"]) for k in state["keys"] if k["active"]]
        if goal == "CaptainWoggle":
            return [(c["x"], c["y"]) for c in state["captains"] if c["active"]]
        return [(m["x"], m["y"]) for m in state["missions"] if not m["completed"] and not m["waiting"]]

    def next_target(self, state):
        """The start point while carrying, else the goal nearest by path."""
        player = state["player"]
        if player.get("carrying"):
            sp = state["startPoint"]
            return (sp["x"], sp["y"]), 0.9, "deliver"
        here = feet(player)
        best = None
        for p in self.goal_points(state):
            length = self.grid.path_length(here, p, self.monsters(state))
            if length is not None and (best is None or length < best[0]):
                best = (length, p)
        if best is None:
            return None, 0, "wait"
        kind = "mission" if state["goal"] == "Missioin" else "fetch"
        return best[1], (0.55 if kind == "mission" else 0.45), kind

    def shut_door_on_way(self, state, goal):
        """The first shut door the way to goal must pass, or None when an open way exists."""
        here = feet(state["player"])
        if self.grid.path(here, goal) is not None:
            return None
        cells = self.grid.path(here, goal, doors_open=True)
        if cells is None:
            return None
        for c in cells:
            for centre, door_cells, d in self.grid.shut_doors:
                if c in door_cells:
                    return centre, door_cells, cells
        return None

    def open_door(self, state, door):
        centre, door_cells, cells = door
        # Stand in front of the doorway on this side, inside its use area.
        idx = next(i for i, c in enumerate(cells) if c in door_cells)
        before = cells[max(0, idx - 3)]
        stand = self.grid.centre(before)
        self.log(f"  door at {centre[0]:.2f},{centre[1]:.2f}: stepping up to it")
        for _ in range(12):
            if self.walk_leg(state, stand, 0.3):
                break
            state = self.look()
        self.frame = self.release(self.frame)
        self.frame = self.use(self.frame)
        self.frame += USE_WAIT
        return self.look()

    def hide(self, state):
        """Into the nearest hiding place, out again once the hunters have gone."""
        here = feet(state["player"])
        options = []
        for kind, centre in self.grid.hiding:
            if kind == "Holepipe" and state["goal"] == "Missioin":
                continue  # pipes hide nobody in the mission goal
            if centre in self.bad_hiding:
                continue
            for stand in self.grid.stand_points(kind, centre):
                if math.dist(here, stand) > 12:
                    continue
                length = self.grid.path_length(here, stand)
                if length is not None:
                    options.append((length, stand, centre))
        if not options:
            self.log("  nowhere to hide")
            return state
        options.sort()
        _, stand, centre = options[0]
        self.log(f"  frame {self.frame}: hiding at {centre[0]:.2f},{centre[1]:.2f}")
        for _ in range(8):
            if self.walk_leg(state, stand, 0.15):
                break
            state = self.look()
            if state["player"]["isDead"]:
                return state
        self.frame = self.release(self.frame)
        self.frame = self.use(self.frame)
        state = self.look(2)
        if not state["player"]["isCabinetHide"]:
            self.log("  that place would not take the player")
            self.bad_hiding.add(centre)
            return state
        waited = 0
        while waited < 8 * FPS:
            state = self.look(20)
            waited += 20
            if self.threat(state) > 8.0 and waited >= 60:
                break
        self.frame = self.use(self.frame)
        state = self.look(2)
        self.log(f"  frame {self.frame}: out again after {waited / FPS:.1f} s")
        return state

    def play(self, limit_frames):
        state = self.look()
        self.grid = self.grid_for(state["level"])
        self.bad_hiding = set()
        checkpoints = []
        hide_from = None  # a checkpoint replayed after a catch: hide from there
        caught = 0
        self.done_by_player = []  # frames at which the player delivered an item or finished a task
        carrying = None
        while self.frame < limit_frames:
            now = state["player"].get("carrying")
            if carrying and not now and not state["player"]["isDead"]:
                self.done_by_player.append(self.frame)
            carrying = now
            if self.won(state):
                self.frame = self.release(self.frame)
                self.frame += WIN_TAIL
                return self.look()
            if state["player"]["isDead"]:
                # Back to a moment well before the catch, and hide from there.
                caught += 1
                if caught > 12:
                    raise RuntimeError(f"the player is caught again and again (last at frame {self.frame})")
                back = self.frame - FPS * (1 + caught % 4)
                while len(checkpoints) > 1 and checkpoints[-1][0] > back:
                    checkpoints.pop()
                f, n, down, saved = checkpoints[-1]
                self.log(f"  caught at frame {self.frame}: back to frame {f} to hide")
                self.frame, self.down, state = f, down, saved
                del self.events[n:]
                self.done_by_player = [d for d in self.done_by_player if d <= f]
                carrying = state["player"].get("carrying")
                hide_from = f
                continue
            checkpoints.append((self.frame, len(self.events), self.down, state))
            self.grid.set_doors(state)
            if hide_from == self.frame:
                hide_from = None
                state = self.hide(state)
                continue
            goal, reach, kind = self.next_target(state)
            if goal is None:
                self.frame = self.release(self.frame)
                state = self.look(LEG)
                continue
            door = self.shut_door_on_way(state, goal)
            if door:
                state = self.open_door(state, door)
                continue
            if self.verbose:
                pl = state["player"]
                self.log(f"    frame {self.frame}: at {pl['x']:.1f},{pl['y']:.1f} {kind} -> {goal[0]:.1f},{goal[1]:.1f}"
                         f" nearest monster {self.threat(state):.1f}")
            if self.walk_leg(state, goal, reach, self.monsters(state)):
                state = self.look()
                if kind == "mission":
                    state = self.work_mission(state)
                continue
            state = self.look()
            # A finger that landed on something else (a panel sliding away) steers nothing: lift
            # it and put it down again.
            start, frames = getattr(self, "expected", (None, 0))
            if start and frames >= 20 and math.dist(start, feet(state["player"])) < 0.1 * frames * STEP:
                self.log(f"  frame {self.frame}: the stick did not take; the thumb goes down again")
                self.frame = self.release(self.frame)
                state = self.look(1)
            self.expected = (None, 0)
        raise RuntimeError("out of time")

    def work_mission(self, state):
        before = sum(1 for m in state["missions"] if m["completed"])
        self.frame = self.use(self.frame)
        self.frame += PANEL_WAIT
        state = self.look()
        task = state.get("task")
        if task not in GESTURES:
            self.log(f"  no task panel opened at frame {self.frame} ({state['panels']}, {task})")
            return state
        start = self.frame
        for offset, text in GESTURES[task]:
            self.add(start + offset, text)
        self.frame = start + max(o for o, _ in GESTURES[task]) + 1
        for _ in range(GESTURE_TAIL // 10):
            state = self.look(10)
            if state.get("task") is None:
                break
        # The panel slides away before the stick takes a finger again.
        state = self.look(PANEL_WAIT)
        done = sum(1 for m in state["missions"] if m["completed"])
        if done > before:
            self.done_by_player.append(self.frame)
        self.log(f"  {task} done at frame {self.frame}: {done} of {len(state['missions'])} missions complete")
        return state


def seed_of(script):
    """The seed an existing script was written for, so that writing it anew keeps its world."""
    try:
        with open(script) as f:
            for line in f:
                words = line.split()
                if words[:2] == ["#", "--play"] and "--seed" in words:
                    return int(words[words.index("--seed") + 1])
    except (OSError, ValueError, IndexError):
        pass
    return 1


def plan(game_path, checker, mode, seed, verbose=False, quiet=False):
    """Plays mode with seed to a win: (events, header, last frame, count-down seconds left)."""
    work = tempfile.mkdtemp(prefix="plan_win_")
    try:
        game = Game(game_path, mode, seed, work)
        grids = {}

        def grid_for(level):
            stem = level.split("/", 1)[1]
            if stem not in grids:
                grids[stem] = Grid(checker, stem, work)
            return grids[stem]

        log = (lambda s: None) if quiet else (lambda s: print(s, file=sys.stderr))
        planner = Planner(game, grid_for, log)
        planner.verbose = verbose
        state = planner.play(FIRST_FRAME + 3600 * 2)
        what = {"BabyBird": "birds delivered", "CaptainWoggle": "captains delivered",
                "Missioin": "missions completed"}[state["goal"]]
        header = (f"# Wins {state['level'].split('/')[1]} ({state['goal']}) from the menu's card {mode}: the stick,\n"
                  f"# the use key and the task panels' gestures, as a player would. Of the {state['goalTotal']} "
                  f"{what}, the player's\n# own are {len(planner.done_by_player)}, the companions' the rest.\n"
                  f"# Written by tests/scripts/goals/plan_win.py; run it again when the game's behaviour changes.\n"
                  f"# --play {mode} --seed {seed} --frames {planner.frame}\n")
        left = state.get("timer") or 0.0
        log(f"won {state['level']} with seed {seed} at frame {planner.frame} after {game.runs} runs, {left:.1f} s left;"
            f" goal {state['goalDone']}/{state['goalTotal']}, panels {state['panels']}")
        return planner.events, header, planner.frame, left
    finally:
        shutil.rmtree(work, ignore_errors=True)


def plan_or_none(job):
    try:
        return job, plan(*job, quiet=True)
    except (RuntimeError, subprocess.CalledProcessError, KeyError, TypeError) as e:
        return job, e


def plan_all(game_path, checker, seeds):
    """Writes every goal's script anew: with the seed it was written for when that still wins with
    time to spare, else with the seed of the others tried that leaves the most time."""
    scripts = {0: "win_birds.txt", 1: "win_missions.txt", 2: "win_captains.txt"}
    best = {}
    with concurrent.futures.ProcessPoolExecutor(max_workers=WORKERS) as pool:
        first = [(game_path, checker, mode, seed_of(os.path.join(HERE, name))) for mode, name in scripts.items()]
        for job, result in pool.map(plan_or_none, first):
            if isinstance(result, tuple) and result[3] >= MIN_SECONDS_LEFT:
                best[job[2]] = (job[3], result)
            else:
                print(f"mode {job[2]} seed {job[3]}: {result if not isinstance(result, tuple) else 'too little time left'}",
                      file=sys.stderr)
        retry = [(game_path, checker, mode, seed) for mode in scripts if mode not in best for seed in seeds]
        for job, result in pool.map(plan_or_none, retry):
            if not isinstance(result, tuple):
                print(f"mode {job[2]} seed {job[3]}: {result}", file=sys.stderr)
                continue
            print(f"mode {job[2]} seed {job[3]}: won with {result[3]:.1f} s left", file=sys.stderr)
            if result[3] >= MIN_SECONDS_LEFT and (job[2] not in best or result[3] > best[job[2]][1][3]):
                best[job[2]] = (job[3], result)
    for mode, name in scripts.items():
        if mode not in best:
            print(f"no seed tried wins mode {mode} with {MIN_SECONDS_LEFT} s to spare: {name} is left as it was",
                  file=sys.stderr)
            continue
        seed, (events, header, frame, left) = best[mode]
        write_script(os.path.join(HERE, name), events, header)
        print(f"{name}: seed {seed}, won at frame {frame} with {left:.1f} s left", file=sys.stderr)
    return len(best) == len(scripts)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("game")
    ap.add_argument("levelcheck")
    ap.add_argument("--all", action="store_true",
                    help="write every goal's script in this folder anew, trying other seeds where its own no longer wins")
    ap.add_argument("--mode", type=int)
    ap.add_argument("--seed", type=int, help="default: the seed in --out's header, else 1")
    ap.add_argument("--out")
    ap.add_argument("--verbose", action="store_true", help="say where the player goes at every step")
    args = ap.parse_args()
    game, checker = os.path.abspath(args.game), os.path.abspath(args.levelcheck)
    if args.all:
        sys.exit(0 if plan_all(game, checker, range(1, 9)) else 1)
    if args.mode is None or not args.out:
        ap.error("--mode and --out, or --all")
    if args.seed is None:
        args.seed = seed_of(args.out)
    events, header, _, _ = plan(game, checker, args.mode, args.seed, args.verbose)
    write_script(args.out, events, header)


if __name__ == "__main__":
    main()
