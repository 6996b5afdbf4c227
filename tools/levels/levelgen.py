#!/usr/bin/env python3
"""Proposes level drawings for authors: random boards on the grid of the level drawings, improved by
hill climbing towards a wanted shortest solution, each solved by a breadth-first search over swipes
on a model of the marble rules (straight on at points, round at bends, strikes hand over the
heading, a struck marble with no track in that heading is knocked off, a marble sinks in a free
goal, the player's marble sinks last). The game itself has the last word: every proposal is
converted with rollway-grid2level and solved and verified with rollway-levels before it ships.

  levelgen.py solve DRAWING...          the model's shortest solution of each drawing
  levelgen.py propose PLAN OUT_DIR [N]  writes N proposals per line of PLAN (see plan_line)

A plan line reads: name, wanted solution length, marbles besides the player's, columns, rows, needs
(comma list of junction, knock, trap, bend, over, chain, nobend, nostrike, unique, or -), hill
climbing steps, spare goals, share of cells with track, and the most positions a search may visit.
"""

import collections
import zlib
import multiprocessing
import random
import sys
from pathlib import Path

DIRS = {"Right": (1, 0), "Up": (0, 1), "Left": (-1, 0), "Down": (0, -1)}
SWIPES = ["Up", "Right", "Down", "Left"]
NAME_OF = {v: k for k, v in DIRS.items()}


class Board:
    """Cells (x, y), y up, with a kind: 'o' point, 'G' goal, 't' track; links between neighbours."""

    def __init__(self):
        self.kind = {}
        self.links = set()  # frozenset of two cells
        self.player = None
        self.marbles = []

    def linked(self, a, b):
        return frozenset((a, b)) in self.links

    def dirs(self, cell):
        x, y = cell
        return [d for d in DIRS.values() if self.linked(cell, (x + d[0], y + d[1]))]

    def is_point(self, cell):
        return self.kind.get(cell) in ("o", "G")

    def trace(self, start, d):
        """Follows the track leaving point start along d; (end point, arrival heading, bends) or None."""
        cell, bends = start, 0
        for _ in range(200):
            nxt = (cell[0] + d[0], cell[1] + d[1])
            if nxt not in self.kind or not self.linked(cell, nxt):
                return None
            if self.is_point(nxt):
                return (nxt, d, bends) if nxt != start else None
            onwards = [e for e in self.dirs(nxt) if e != (-d[0], -d[1])]
            if len(onwards) != 1:
                return None
            if onwards[0] != d:
                bends += 1
            cell, d = nxt, onwards[0]
        return None

    def valid(self):
        for cell, k in self.kind.items():
            ds = self.dirs(cell)
            if k == "t" and len(ds) != 2:
                return False
            if k != "t" and not ds:
                return False
        for link in self.links:
            if any(c not in self.kind for c in link):
                return False
        # every track cell between two points, no loop back to one point
        seen = set()
        for cell in self.kind:
            if not self.is_point(cell):
                continue
            for d in self.dirs(cell):
                r = self.trace(cell, d)
                if r is None:
                    return False
                # mark the track cells
                c, dd = cell, d
                while True:
                    c = (c[0] + dd[0], c[1] + dd[1])
                    if self.is_point(c):
                        break
                    seen.add(c)
                    dd = [e for e in self.dirs(c) if e != (-dd[0], -dd[1])][0]
        if any(k == "t" and c not in seen for c, k in self.kind.items()):
            return False
        occupied = [self.player] + self.marbles
        if len(set(occupied)) != len(occupied):
            return False
        if any(self.kind.get(c) != "o" for c in occupied):
            return False
        goals = sum(1 for k in self.kind.values() if k == "G")
        return goals >= len(occupied)

    def bounds(self):
        xs = [c[0] for c in self.kind]
        ys = [c[1] for c in self.kind]
        return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)

    def copy(self):
        b = Board()
        b.kind = dict(self.kind)
        b.links = set(self.links)
        b.player = self.player
        b.marbles = list(self.marbles)
        return b

    # --- drawing text ---
    def draw(self):
        x0, y0, w, h = self.bounds()
        lines = []
        for y in range(y0 + h, y0 - 1, -1):
            row = ""
            for x in range(x0, x0 + w + 1):
                c = (x, y)
                ch = " "
                if c in self.kind:
                    k = self.kind[c]
                    if c == self.player:
                        ch = "P"
                    elif c in self.marbles:
                        ch = "M"
                    elif k in ("o", "G"):
                        ch = k
                    else:
                        ds = self.dirs(c)
                        if set(ds) == {(1, 0), (-1, 0)}:
                            ch = "-"
                        elif set(ds) == {(0, 1), (0, -1)}:
                            ch = "|"
                        elif (0, -1) in ds:
                            ch = "."
                        else:
                            ch = "'"
                row += ch
                if x < x0 + w:
                    row += "---" if self.linked(c, (x + 1, y)) else "   "
            lines.append(row.rstrip())
            if y > y0:
                row = ""
                for x in range(x0, x0 + w + 1):
                    row += "|" if self.linked((x, y), (x, y - 1)) else " "
                    if x < x0 + w:
                        row += "   "
                lines.append(row.rstrip())
        return "\n".join(lines) + "\n"


def read_drawing(text):
    rows = [l for l in text.splitlines() if not l.lstrip().startswith("#")]
    while rows and not rows[0].strip():
        rows.pop(0)
    while rows and not rows[-1].strip():
        rows.pop()
    b = Board()
    # Bends and straight tracks are linked sideways by the "---" beside them, like points.
    height = (len(rows) + 1) // 2
    for li, line in enumerate(rows):
        for col, ch in enumerate(line):
            if li % 2 == 0 and col % 4 == 0 and ch != " ":
                cell = (col // 4, height - 1 - li // 2)
                b.kind[cell] = {"o": "o", "G": "G", "P": "o", "M": "o"}.get(ch, "t")
                if ch == "P":
                    b.player = cell
                elif ch == "M":
                    b.marbles.append(cell)
                if ch == "-":
                    b.links |= {frozenset((cell, (cell[0] - 1, cell[1]))), frozenset((cell, (cell[0] + 1, cell[1])))}
                if ch == "|":
                    b.links |= {frozenset((cell, (cell[0], cell[1] - 1))), frozenset((cell, (cell[0], cell[1] + 1)))}
                if ch == ".":
                    b.links.add(frozenset((cell, (cell[0], cell[1] - 1))))
                if ch == "'":
                    b.links.add(frozenset((cell, (cell[0], cell[1] + 1))))
            elif li % 2 == 0 and col % 4 == 2 and ch == "-":
                a = (col // 4, height - 1 - li // 2)
                b.links.add(frozenset((a, (a[0] + 1, a[1]))))
            elif li % 2 == 1 and col % 4 == 0 and ch == "|":
                a = (col // 4, height - 1 - li // 2)
                b.links.add(frozenset((a, (a[0], a[1] - 1))))
    b.links = {l for l in b.links if all(c in b.kind for c in l)}
    return b


# --- the rules ---
class Model:
    def __init__(self, board):
        self.b = board
        self.goals = {c for c, k in board.kind.items() if k == "G"}
        self.moves = {}
        for c in board.kind:
            if board.is_point(c):
                for d in board.dirs(c):
                    self.moves[(c, d)] = board.trace(c, d)

    def start(self):
        return (self.b.player,) + tuple(self.b.marbles), 0

    def play(self, state, swipe, log=None):
        """(fitted, outcome, new state); outcome 'won', 'lost' or None."""
        pos, sunk = state
        pos = list(pos)
        d = DIRS[swipe]
        if (pos[0], d) not in self.moves:
            return False, None, state
        filled = {pos[i] for i in range(len(pos)) if sunk >> i & 1}
        lost = False
        m, at = 0, pos[0]
        while True:
            nxt = self.moves.get((at, d))
            if nxt is None:
                # a struck marble without a track in its heading
                if log is not None:
                    log.append(("knocked", m, at, d))
                return True, "lost", (tuple(pos), sunk)
            q, d, bends = nxt
            if log is not None:
                log.append(("roll", m, at, q, bends))
            other = next((i for i in range(len(pos)) if pos[i] == q and not sunk >> i & 1 and i != m), None)
            if other is not None:
                pos[m] = q
                if log is not None:
                    log.append(("strike", m, other, q))
                m, at = other, q
                continue
            if q in self.goals and q not in filled:
                pos[m] = q
                sunk |= 1 << m
                filled.add(q)
                if log is not None:
                    log.append(("sink", m, q))
                break
            if (q, d) in self.moves:
                if log is not None and q in filled:
                    log.append(("over", m, q))
                at = q
                if log is not None and len(self.b.dirs(q)) >= 3:
                    log.append(("junction", m, q))
                continue
            pos[m] = q
            if m != 0 and sunk & 1:
                lost = True
            if log is not None:
                log.append(("rest", m, q))
            break
        n = len(pos)
        if lost:
            return True, "lost", (tuple(pos), sunk)
        if sunk == (1 << n) - 1:
            return True, "won", (tuple(pos), sunk)
        if sunk & 1:
            return True, "lost", (tuple(pos), sunk)
        return True, None, (tuple(pos), sunk)

    def solve(self, limit=20, max_states=200000):
        """Shortest solution, positions seen, first swipes lost at once, number of shortest solutions."""
        start = self.start()
        ways = {start: 1}
        first = {start: None}
        layer = [start]
        seen = {start}
        lost_first = 0
        for s in SWIPES:
            fitted, outcome, _ = self.play(start, s)
            lost_first += outcome == "lost"
        for depth in range(1, limit + 1):
            nxt_layer = {}
            wins = 0
            win_path = None
            for st in layer:
                for s in SWIPES:
                    fitted, outcome, ns = self.play(st, s)
                    if not fitted or outcome == "lost":
                        continue
                    if outcome == "won":
                        wins += ways[st]
                        if win_path is None:
                            win_path = first[st] + [s] if first[st] is not None else [s]
                        continue
                    if ns in seen and ns not in nxt_layer:
                        continue
                    if ns not in nxt_layer:
                        nxt_layer[ns] = 0
                        first[ns] = (first[st] or []) + [s]
                    nxt_layer[ns] += ways[st]
            if wins:
                return win_path, len(seen), lost_first, wins
            if not nxt_layer or len(seen) > max_states:
                return None, len(seen), lost_first, 0
            seen.update(nxt_layer)
            ways = nxt_layer
            layer = list(nxt_layer)
        return None, len(seen), lost_first, 0


# --- proposing boards ---
def random_board(rng, w, h, marbles, goals_extra, density):
    b = Board()
    cells = [(x, y) for x in range(w) for y in range(h)]
    startc = rng.choice(cells)
    nodes = {startc}
    target = max(4, int(len(cells) * density))
    frontier = [startc]
    while len(nodes) < target and frontier:
        c = rng.choice(frontier)
        d = rng.choice(list(DIRS.values()))
        n = (c[0] + d[0], c[1] + d[1])
        if not (0 <= n[0] < w and 0 <= n[1] < h):
            continue
        b.links.add(frozenset((c, n)))
        if n not in nodes:
            nodes.add(n)
            frontier.append(n)
    for c in nodes:
        b.kind[c] = "o"
    # extra links
    for c in nodes:
        for d in ((1, 0), (0, 1)):
            n = (c[0] + d[0], c[1] + d[1])
            if n in nodes and rng.random() < 0.15:
                b.links.add(frozenset((c, n)))
    for c in nodes:
        if len(b.dirs(c)) == 2 and rng.random() < 0.45:
            b.kind[c] = "t"
    return place(b, rng, marbles, goals_extra)


def place(b, rng, marbles, goals_extra):
    pts = [c for c, k in b.kind.items() if k != "t"]
    rng.shuffle(pts)
    need = 2 * (marbles + 1) + goals_extra
    if len(pts) < need:
        return None
    for c in pts[: marbles + 1 + goals_extra]:
        b.kind[c] = "G"
    rest = pts[marbles + 1 + goals_extra:]
    b.player = rest[0]
    b.marbles = rest[1: marbles + 1]
    return b


def mutate(b, rng, w, h):
    b = b.copy()
    r = rng.random()
    cells = list(b.kind)
    if r < 0.25:
        # move a marble, the player or a goal
        pts = [c for c, k in b.kind.items() if k == "o" and c != b.player and c not in b.marbles]
        if not pts:
            return None
        dest = rng.choice(pts)
        who = rng.randrange(len(b.marbles) + 2)
        if who == 0:
            b.player = dest
        elif who <= len(b.marbles):
            b.marbles[who - 1] = dest
        else:
            goals = [c for c, k in b.kind.items() if k == "G"]
            g = rng.choice(goals)
            b.kind[g], b.kind[dest] = "o", "G"
    elif r < 0.5:
        # point <-> track on a two-link cell
        c = rng.choice(cells)
        if b.kind[c] == "t":
            b.kind[c] = "o"
        elif b.kind[c] == "o" and len(b.dirs(c)) == 2 and c != b.player and c not in b.marbles:
            b.kind[c] = "t"
        else:
            return None
    elif r < 0.8:
        # toggle a link between two cells, adding a new point cell when needed
        c = rng.choice(cells)
        d = rng.choice(list(DIRS.values()))
        n = (c[0] + d[0], c[1] + d[1])
        if not (0 <= n[0] < w and 0 <= n[1] < h):
            return None
        link = frozenset((c, n))
        if link in b.links:
            b.links.discard(link)
            for e in (c, n):
                if not b.dirs(e) and e != b.player and e not in b.marbles and b.kind.get(e) != "G":
                    del b.kind[e]
        else:
            b.links.add(link)
            if n not in b.kind:
                b.kind[n] = "o"
    else:
        # swap kinds of a goal and a point
        goals = [c for c, k in b.kind.items() if k == "G"]
        pts = [c for c, k in b.kind.items() if k == "o" and c != b.player and c not in b.marbles]
        if not goals or not pts:
            return None
        g, p = rng.choice(goals), rng.choice(pts)
        b.kind[g], b.kind[p] = "o", "G"
    # drop track cells left with fewer links
    return b if b.valid() else None


def canonical(b):
    x0, y0, w, h = b.bounds()
    forms = []
    for fx in (1, -1):
        for fy in (1, -1):
            def t(c):
                return ((c[0] - x0) * fx + (w if fx < 0 else 0), (c[1] - y0) * fy + (h if fy < 0 else 0))
            kinds = tuple(sorted((t(c), k) for c, k in b.kind.items()))
            links = tuple(sorted(tuple(sorted(t(c) for c in l)) for l in b.links))
            forms.append((kinds, links, t(b.player), tuple(sorted(t(c) for c in b.marbles))))
    return min(forms)


def features(b, solution):
    m = Model(b)
    st = m.start()
    f = collections.Counter()
    for s in solution:
        log = []
        _, _, st = m.play(st, s, log)
        chain = 0
        for e in log:
            f[e[0]] += 1
            if e[0] == "roll" and e[4]:
                f["bend"] += 1
            if e[0] == "strike":
                chain += 1
        f["maxchain"] = max(f["maxchain"], chain)
    return f


def knocks_first(m):
    """Whether some first swipe knocks a marble off the track."""
    for s in SWIPES:
        log = []
        m.play(m.start(), s, log)
        if any(e[0] == "knocked" for e in log):
            return True
    return False


def score(b, plan):
    m = Model(b)
    sol, positions, lost_first, ways = m.solve(limit=plan["length"] + 1, max_states=plan.get("states", 20000))
    if sol is None:
        return None, None
    f = features(b, sol)
    L = len(sol)
    s = -3 * abs(L - plan["length"])
    if L < plan["length"]:
        s -= 3 * (plan["length"] - L)
    s += min(f["strike"], 2 * plan["marbles"]) * 0.3
    for need in plan["needs"]:
        if need == "trap" and lost_first == 0:
            s -= 4
        if need == "knock" and not knocks_first(m):
            s -= 4
        if need == "junction" and f["junction"] == 0:
            s -= 4
        if need == "bend" and f["bend"] == 0:
            s -= 4
        if need == "over" and f["over"] == 0:
            s -= 4
        if need == "chain" and f["maxchain"] < 2:
            s -= 4
        if need == "nobend" and f["bend"] > 0:
            s -= 4
        if need == "nostrike" and f["strike"] > 0:
            s -= 4
        if need == "unique" and ways > 1:
            s -= 2
    # fewer shortest solutions means a sharper puzzle
    s -= 0.2 * min(ways, 10)
    # prefer tidy boards
    s -= 0.02 * len(b.kind)
    return s, (sol, positions, lost_first, ways)


def propose(plan, seed):
    rng = random.Random(seed)
    w, h = plan["w"], plan["h"]
    best, best_score, best_info = None, None, None
    if plan.get("from"):
        # Start from a board already found, so that big boards need not be met by chance.
        best = read_drawing(Path(plan["from"]).read_text())
        best_score, best_info = score(best, plan)
        if best_score is None:
            return None
    for attempt in range(0 if best else 3000):
        b = random_board(rng, w, h, plan["marbles"], plan["spare"], plan["density"] + rng.uniform(-0.1, 0.25))
        if b is None or not b.valid():
            continue
        sc, info = score(b, plan)
        if sc is not None:
            best, best_score, best_info = b, sc, info
            break
    if best is None:
        return None
    stale = 0
    for it in range(plan["iterations"]):
        nb = mutate(best, rng, w, h)
        if nb is None:
            continue
        sc, info = score(nb, plan)
        if sc is None:
            continue
        if sc >= best_score:
            stale = 0 if sc > best_score else stale + 1
            best, best_score, best_info = nb, sc, info
        if best_score >= -0.02 * len(best.kind) - 0.2 + 0.3 * plan["marbles"] and len(best_info[0]) == plan["length"] and it > 200:
            break
    return prune(best, best_score, best_info, plan, rng)


def drop_idle_parts(b):
    """Removes the pieces of track that no marble and no goal stands on: nothing can reach them."""
    b = b.copy()
    left = set(b.kind)
    while left:
        piece, todo = set(), [left.pop()]
        while todo:
            c = todo.pop()
            piece.add(c)
            for d in b.dirs(c):
                n = (c[0] + d[0], c[1] + d[1])
                if n in left:
                    left.discard(n)
                    todo.append(n)
        if not any(c == b.player or c in b.marbles or b.kind[c] == "G" for c in piece):
            for c in piece:
                del b.kind[c]
            b.links = {l for l in b.links if not (l & piece)}
    return b


def prune(b, sc, info, plan, rng):
    """Drops links and cells that the puzzle does without, so that the board shows only what matters."""
    b = drop_idle_parts(b)
    changed = True
    while changed:
        changed = False
        links = sorted(b.links, key=lambda l: sorted(l))
        rng.shuffle(links)
        for link in links:
            nb = b.copy()
            nb.links.discard(link)
            for e in link:
                if not nb.dirs(e) and e != nb.player and e not in nb.marbles and nb.kind.get(e) != "G":
                    del nb.kind[e]
            if not nb.valid():
                continue
            nsc, ninfo = score(nb, plan)
            if nsc is not None and nsc >= sc and len(ninfo[0]) == len(info[0]):
                b, sc, info, changed = nb, nsc, ninfo, True
    return b, sc, info


def plan_line(line):
    parts = line.split()
    return {
        "name": parts[0], "length": int(parts[1]), "marbles": int(parts[2]), "w": int(parts[3]),
        "h": int(parts[4]), "needs": [n for n in parts[5].split(",") if n != "-"],
        "iterations": int(parts[6]), "spare": int(parts[7]) if len(parts) > 7 else 0,
        "density": float(parts[8]) if len(parts) > 8 else 0.6,
        "states": int(parts[9]) if len(parts) > 9 else 20000,
        "from": parts[10] if len(parts) > 10 else None,
    }


def _propose_job(args):
    plan, seed = args
    r = propose(plan, seed)
    if r is None:
        return plan, None
    b, sc, info = r
    return plan, (b.draw(), sc, info)


def main(argv):
    if len(argv) >= 2 and argv[0] == "solve":
        for path in argv[1:]:
            b = read_drawing(Path(path).read_text())
            sol, positions, lost, ways = Model(b).solve()
            print(Path(path).stem, len(sol) if sol else "-", ", ".join(sol or []), positions, lost, ways)
        return 0
    if len(argv) >= 3 and argv[0] == "propose":
        plans = [plan_line(l) for l in Path(argv[1]).read_text().splitlines() if l.strip() and not l.startswith("#")]
        out = Path(argv[2])
        out.mkdir(parents=True, exist_ok=True)
        seeds = int(argv[3]) if len(argv) > 3 else 3
        jobs = [(p, zlib.crc32(p["name"].encode()) % 100000 * 10 + k) for p in plans for k in range(seeds)]
        with multiprocessing.Pool(6) as pool:
            for plan, r in pool.imap_unordered(_propose_job, jobs):
                if r is None:
                    print(plan["name"], "nothing", flush=True)
                    continue
                text, sc, (sol, positions, lost, ways) = r
                k = 0
                while (out / f"{plan['name']}.{k}.txt").exists():
                    k += 1
                (out / f"{plan['name']}.{k}.txt").write_text(
                    f"# score {sc:.2f} length {len(sol)} positions {positions} lost {lost} ways {ways}\n"
                    f"# {', '.join(sol)}\n" + text)
                print(plan["name"], k, len(sol), f"{sc:.2f}", flush=True)
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
