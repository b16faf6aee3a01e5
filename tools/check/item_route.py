#!/usr/bin/env python3
"""Proves from the game's own data that the item chain has no dead end.

It reads the museum's scene files (assets/scenes/museum/*.json and their
views.json), the item table (tools/scenes/museum_items.py) and the design of
the chain, docs/walkthrough.md: the route (its numbered steps and the item
counts in brackets), the item ledger and the hint table. Then:

  - every item has a source in the scene (a pick-up or an exchange that gives
    it) in a view its ledger row names, and a consumer (a component that takes
    it) in every view its row names as consumers, unless its row says it has
    no further use; a view the ledger names must exist;
  - along the route each item is got before it is used (the same step only
    for the items the dependency check names so);
  - replaying the ledger's gains, uses and retirements, the player never holds
    more than the inventory's ten items, no exchange hands over an item with
    ten held, and the counts (and names) in the route's brackets agree;
  - every lock's hint is seen at or before the step that solves it.

An optional use ("46 or 54") is replayed both ways; a bracket then gives the
range "[3-4]", and the items of only one way stand in parentheses.

Faults go to stdout, one a line, each naming the item (or lock) and the step;
then one summary line. Exit status 0 without faults, 1 otherwise.

Usage: python3 tools/check/item_route.py [--scenes DIR] [--walkthrough FILE]
"""
import argparse
import glob
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "scenes"))
import museum_items  # noqa: E402

SLOTS = 10  # the inventory's size
STRIP = museum_items.image_path("")  # an item's picture path is STRIP + key
PICKUP = "GetItem"
RETIRE = "RemoveItem"
# Components whose code names the item they take (their k... constants), where the scene data
# does not; with the field that must be true for the component to take it (None: always).
TAKES_BY_CODE = {
    "Bust": (["Gold bead"], None),
    "RoseGlassBottle": (["Water"], None),
    "ElectricStove": (["Water"], None),
    "WashstandFaucet": (["Ring"], None),
    "EggCup": (["Egg", "Spoon"], None),
    "ShelfSlot": (["Teddy bear"], "teddyBearSlolt"),
}
DASH = "\u2013"


# ---- the scene ---------------------------------------------------------------------------

def load_scenes(folder):
    """{file name: parsed scene} for every scene file of the museum (views.json apart)."""
    out = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
        name = os.path.basename(path)
        if name != "views.json":
            with open(path, encoding="utf-8") as f:
                out[name] = json.load(f)
    return out


def load_views(folder):
    with open(os.path.join(folder, "views.json"), encoding="utf-8") as f:
        return json.load(f)["views"]


def item_keys():
    return [k for k, _, _ in museum_items.ITEMS]


def strings_to_keys():
    return {"@" + s: k for k, s, _ in museum_items.ITEMS}


def scene_uses(scenes, views):
    """Every component that gives, takes or retires an item, as
    (kind, item key, component type, object path, set of views it acts in);
    kind is "pickup", "exchange", "take" or "retire"."""
    keys = set(item_keys())
    named = strings_to_keys()
    by_cell = {}
    for v in views:
        by_cell.setdefault(tuple(v["cell"]), set()).add(v["view"])
    out = []

    def items_in(value):
        if isinstance(value, str):
            return [value] if value in keys else []
        if isinstance(value, list):
            return [k for v in value for k in items_in(v)]
        return []

    def given(c):
        image = c.get("itemImage")
        if isinstance(image, str) and image.startswith(STRIP):
            return image[len(STRIP):]
        return named.get(c.get("itemName"))

    def walk(o, path, cell):
        path = path + "/" + o.get("name", "")
        comps = o.get("components", [])
        here = {c["nowPosition"] for c in comps if c.get("nowPosition")}
        for c in comps:
            t = c.get("type", "")
            if c.get("nowPosition"):
                acts = {c["nowPosition"]}
            elif here:
                acts = here
            else:
                acts = by_cell.get(cell, set()) | {""}
            if t == RETIRE:
                for k in items_in(c.get("itemString")):
                    out.append(("retire", k, t, path[1:], acts))
                continue
            if "itemImage" in c and isinstance(c["itemImage"], str):
                k = given(c)
                if k:
                    out.append(("pickup" if t == PICKUP else "exchange", k, t, path[1:], acts))
            for f, v in c.items():
                if f not in ("itemImage", "itemName"):
                    for k in items_in(v):
                        out.append(("take", k, t, path[1:], acts))
            code, flag = TAKES_BY_CODE.get(t, ([], None))
            for k in code if flag is None or c.get(flag) else []:
                out.append(("take", k, t, path[1:], acts))
        for ch in o.get("children", []):
            walk(ch, path, cell)

    for scene in scenes.values():
        for floor in scene.get("objects", []):
            for cell_obj in floor.get("children", []):
                p = cell_obj.get("pos", [0, 0, 0])
                cell = (round(p[0] / 3840), round(p[1] / 2160))
                walk(cell_obj, "/" + floor.get("name", ""), cell)
    return out


# ---- the walkthrough ---------------------------------------------------------------------

def section(text, heading):
    """The lines of the walkthrough's section that starts with `heading` (up to the next one of its level)."""
    lines = text.split("\n")
    level = heading.split(" ")[0]
    start = next((i for i, l in enumerate(lines) if l.startswith(heading)), None)
    if start is None:
        raise ValueError("the walkthrough has no section %r" % heading)
    out = []
    for l in lines[start + 1:]:
        if re.match(r"#{1,%d} " % len(level), l):
            break
        out.append(l)
    return out


def table(lines):
    rows = []
    for l in lines:
        if l.startswith("|") and not re.match(r"\|\s*-", l):
            rows.append([c.strip() for c in l.strip().strip("|").split("|")])
    return rows[1:]  # the header apart


def steps_of(cell):
    """Step numbers in a ledger cell: "6; 18" -> [[6, 18]], "23-24" -> [[23, 24]],
    "46 or 54" -> [[46], [54]] (alternatives), "50 (from 13)" -> [[50]]."""
    cell = re.sub(r"\(.*?\)", "", cell)
    return [[int(n) for n in re.findall(r"\d+", alt)] for alt in cell.split(" or ")]


def quoted(cell):
    return re.findall(r'"([^"]+)"', cell)


def parse_ledger(text):
    head = section(text, "## 4.")
    rows = []
    for cells in table(head):
        if len(cells) < 6:
            continue
        name, source, got, consumer, used, after = cells[:6]
        key = re.sub(r"\s*\(\d+\)$", "", name)
        rows.append({"name": name, "key": key, "source": quoted(source), "got": steps_of(got)[0][0],
                     "consumer": quoted(consumer), "uses": [u for u in steps_of(used) if u], "after": after})
    m = re.search(r"(\d+) pick-ups of (\d+) item keys", "\n".join(head))
    counts = (int(m.group(1)), int(m.group(2))) if m else None
    return rows, counts


def same_step_items(text):
    """The items the dependency check lets be got and used in one step: "(Paper cup 15, Carving knife 58)"."""
    body = "\n".join(section(text, "### 5.1"))
    m = re.search(r"same\s+step[^(]*\(([^)]*)\)", body)
    if not m:
        return set()
    return {(k.strip(), int(n)) for k, n in re.findall(r"([^,\d]+?)\s+(\d+)", m.group(1))}


def parse_route(text):
    """{step: (text, bracket or None)} of the route's numbered steps."""
    steps = {}
    for l in section(text, "## 2."):
        m = re.match(r"(\d+)\. (.*)", l)
        if m:
            n = int(m.group(1))
            b = re.findall(r"\[([^\]]*)\]", m.group(2))
            steps[n] = (m.group(2), b[-1] if b else None)
    return steps


def parse_bracket(b):
    """"5" -> (5, 5, None, None); "4-5: a, b, (c)" -> (4, 5, [a, b], [c])."""
    m = re.match(r"\s*(\d+)(?:\s*[" + DASH + r"-]\s*(\d+))?\s*(?::\s*(.*))?$", b)
    if not m:
        return None
    low = int(m.group(1))
    high = int(m.group(2)) if m.group(2) else low
    if m.group(3) is None:
        return low, high, None, None
    names = [n.strip() for n in m.group(3).split(",") if n.strip()]
    sure = [n for n in names if not n.startswith("(")]
    maybe = [n.strip("()") for n in names if n.startswith("(")]
    return low, high, sure, maybe


def parse_hints(text):
    """[(lock, hint step, solved step)] of the hint table: "30 (note) + 25 (board)" needs both,
    "53 (...) or 63 (...)" either; a lock solved over "41-42" is solved from its first step."""
    out = []
    for cells in table(section(text, "### 5.2")):
        if len(cells) < 3:
            continue
        lock, hint, solved = cells[:3]

        def first(part):
            n = re.search(r"\d+", part)
            return int(n.group()) if n else None

        alts = []
        for alt in hint.split(" or "):
            need = [first(p) for p in alt.split(" + ")]
            if None not in need:
                alts.append(max(need))
        s = first(solved)
        out.append((lock, min(alts) if alts else None, s))
    return out


# ---- the replay --------------------------------------------------------------------------

def leaves_at(row, rows, uses):
    """The step after which the row's item is no longer held, for one choice of its uses (None: kept)."""
    after = row["after"]
    m = re.search(r"retired with the ([\w ]+)", after)
    if m:
        other = [r for r in rows if r["key"].lower() == m.group(1).strip().lower()]
        return other[0]["got"] if other else uses[-1]
    if after.startswith("stays"):
        return None
    return uses[-1]


def replay(rows, steps, choice):
    """Held items (row indices) after each step, for a choice of alternative uses per row."""
    leaves = {i: leaves_at(r, rows, (r["uses"] or [[r["got"]]])[choice.get(i, 0)]) for i, r in enumerate(rows)}
    return {s: [i for i, r in enumerate(rows) if r["got"] <= s and (leaves[i] is None or leaves[i] > s)]
            for s in steps}


def every_way(rows, steps):
    """The replay for every combination of the optional uses ("46 or 54")."""
    choices = [{}]
    for i, r in enumerate(rows):
        if len(r["uses"]) > 1:
            choices = [{**c, i: a} for c in choices for a in range(len(r["uses"]))]
    return [replay(rows, sorted(steps), c) for c in choices]


def name_matches(name, key):
    n, k = name.lower(), key.lower()
    return n == k or k.endswith(" " + n)


def span(low, high):
    return "%d" % low if low == high else "%d%s%d" % (low, DASH, high)


# ---- the checks --------------------------------------------------------------------------
# Each takes the parsed data (a dict) and returns its faults.

def check_item_table(d):
    faults = []
    rows, keys, unused = d["rows"], item_keys(), set(museum_items.NOT_IN_MUSEUM)
    in_ledger = {r["key"] for r in rows}
    for k in keys:
        if k not in in_ledger and k not in unused:
            faults.append("%s: an item of tools/scenes/museum_items.py with no row in the ledger" % k)
    for r in rows:
        if r["key"] not in keys:
            faults.append("%s (got at step %d): not an item of tools/scenes/museum_items.py" % (r["name"], r["got"]))
    for kind, k, t, path, _ in d["uses"]:
        if k in unused:
            faults.append("%s: kept only for old saves, yet %s of '%s' %s it"
                          % (k, t, path, "gives" if kind in ("pickup", "exchange") else "takes"))
    if d["counts"] and d["counts"] != (len(rows), len(in_ledger)):
        faults.append("the ledger says %d pick-ups of %d item keys; its rows hold %d of %d"
                      % (d["counts"] + (len(rows), len(in_ledger))))
    return faults


def check_views(d):
    """Every item is given in a view its row names as sources, and taken in every view it names as consumers."""
    faults = []
    view_names = {v["view"] for v in d["views"]}
    for r in d["rows"]:
        k, got = r["key"], r["got"]
        for v in r["source"] + r["consumer"]:
            if v not in view_names:
                faults.append('%s (got at step %d): the ledger names "%s", which is no view of the museum'
                              % (r["name"], got, v))
        gives = [u for u in d["uses"] if u[1] == k and u[0] in ("pickup", "exchange")]
        if not r["source"]:
            faults.append("%s (got at step %d): the ledger names no view it is got in" % (r["name"], got))
        if not gives:
            faults.append("%s (got at step %d): nothing in the scene data gives it" % (r["name"], got))
        elif r["source"] and not any(set(r["source"]) & u[4] for u in gives):
            faults.append("%s (got at step %d): nothing in %s gives it (it is given in %s)"
                          % (r["name"], got, " or ".join('"%s"' % v for v in r["source"]),
                             ", ".join(sorted("'%s'" % u[3] for u in gives))))
        if "no further use" in r["after"] and not r["consumer"]:
            continue
        first_use = min((s for alt in r["uses"] for s in alt), default=got)
        takes = [u for u in d["uses"] if u[1] == k and u[0] == "take"]
        if not r["consumer"]:
            faults.append("%s (used at step %d): the ledger names no view it is used in" % (r["name"], first_use))
        if not takes:
            faults.append("%s (used at step %d): nothing in the scene data takes it" % (r["name"], first_use))
            continue
        for v in r["consumer"]:
            if not any(v in u[4] for u in takes):
                faults.append('%s (used at step %d): nothing in "%s" takes it (it is taken by %s)'
                              % (r["name"], first_use, v, ", ".join(sorted("'%s'" % u[3] for u in takes))))
    return faults


def check_retirements(d):
    """A tool the scene retires is retired, in the ledger, with the item given where it is retired."""
    faults = []
    gives_at = {}
    for kind, k, _, path, _ in d["uses"]:
        if kind in ("pickup", "exchange"):
            gives_at.setdefault(path, set()).add(k)
    for kind, k, _, path, _ in d["uses"]:
        row = next((r for r in d["rows"] if r["key"] == k), None)
        if kind != "retire" or row is None:
            continue
        with_ = {r["key"] for r in d["rows"] if "retired with the " + r["key"].lower() in row["after"].lower()}
        if not with_ & gives_at.get(path, set()):
            faults.append("%s (got at step %d): '%s' retires it, but the ledger does not retire it with %s"
                          % (k, row["got"], path, " or ".join(sorted(gives_at.get(path, {"nothing"})))))
    return faults


def check_order(d):
    """Got before used; in one step only where the dependency check allows it; every step on the route."""
    faults = []
    allowed = same_step_items(d["text"])
    for r in d["rows"]:
        if not r["uses"]:
            faults.append("%s (got at step %d): the ledger gives no step it is used at" % (r["name"], r["got"]))
        for alt in r["uses"]:
            first = min(alt)
            if first < r["got"]:
                faults.append("%s: used at step %d before it is got at step %d" % (r["name"], first, r["got"]))
            elif first == r["got"] and (r["key"], first) not in allowed:
                faults.append("%s: got and used in the same step %d, which the dependency check does not allow"
                              % (r["name"], first))
        for s in [r["got"]] + [s for alt in r["uses"] for s in alt]:
            if s not in d["steps"]:
                faults.append("%s: step %d is no step of the route" % (r["name"], s))
    return faults


def check_inventory(d):
    """Never more than ten held, and no exchange with ten held. A step's gains are counted before its
    uses, so the count is the most the step can hold."""
    faults = []
    rows = d["rows"]
    exchanges = {u[1] for u in d["uses"] if u[0] == "exchange"}
    for s in sorted(d["steps"]):
        gains = [i for i, r in enumerate(rows) if r["got"] == s]
        for held in d["runs"]:
            at_most = set(held.get(s - 1, [])) | set(gains)
            d["peak"] = max(d["peak"], len(at_most))
            if len(at_most) > SLOTS and gains:  # only a gain can overfill the inventory
                faults.append("step %d: %d items held with %s, more than the inventory's %d"
                              % (s, len(at_most), ", ".join(rows[i]["name"] for i in gains), SLOTS))
            for i in gains:
                if rows[i]["key"] in exchanges and len(at_most - {i}) >= SLOTS:
                    faults.append("step %d: %s is handed over with %d items held"
                                  % (s, rows[i]["name"], len(at_most - {i})))
    return faults


def check_brackets(d):
    """The count (or range) and the names in each step's bracket are what the replay holds after it."""
    faults = []
    rows = d["rows"]
    for s, (_, b) in sorted(d["steps"].items()):
        if b is None:
            continue
        p = parse_bracket(b)
        if p is None:
            faults.append("step %d: the bracket [%s] does not read as a count" % (s, b))
            continue
        low, high, sure, maybe = p
        counts = [len(held[s]) for held in d["runs"]]
        always = set.intersection(*[set(held[s]) for held in d["runs"]])
        some = set().union(*[set(held[s]) for held in d["runs"]]) - always
        if (min(counts), max(counts)) != (low, high):
            faults.append("step %d: the route says [%s] held, the replay holds %s (%s)"
                          % (s, span(low, high), span(min(counts), max(counts)),
                             ", ".join(rows[i]["name"] for i in sorted(always | some))))
        if sure is None:
            continue
        for names, pool, what in ((sure, always, "held"), (maybe, some, "held only one way")):
            left = set(pool)
            for n in names:
                hit = next((i for i in sorted(left) if name_matches(n, rows[i]["key"])), None)
                if hit is None:
                    faults.append("step %d: the route lists %s, which is not %s after it" % (s, n, what))
                else:
                    left.discard(hit)
            for i in sorted(left):
                faults.append("step %d: %s is %s after it, but the route does not list it"
                              % (s, rows[i]["name"], what))
    return faults


def check_hints(d):
    faults = []
    for lock, hint, solved in d["hints"]:
        if hint is None or solved is None:
            faults.append("%s: the hint table gives no step for its hint or its solution" % lock)
        elif hint > solved:
            faults.append("%s: its hint is seen at step %d, after the lock is solved at step %d" % (lock, hint, solved))
        for s in (hint, solved):
            if s is not None and s not in d["steps"]:
                faults.append("%s: step %d is no step of the route" % (lock, s))
    return faults


CHECKS = [check_item_table, check_views, check_retirements, check_order, check_inventory, check_brackets,
          check_hints]


def check(scenes, views, text):
    """All faults of the data (each once), and a summary of what was proved."""
    rows, counts = parse_ledger(text)
    steps = parse_route(text)
    d = {"rows": rows, "counts": counts, "steps": steps, "text": text, "views": views,
         "uses": scene_uses(scenes, views), "hints": parse_hints(text), "runs": every_way(rows, steps), "peak": 0}
    faults = [f for c in CHECKS for f in c(d)]
    summary = ("%d pick-ups of %d items over %d steps, at most %d held, %d locks after their hints"
               % (len(rows), len({r["key"] for r in rows}), max(steps, default=0), d["peak"], len(d["hints"])))
    return list(dict.fromkeys(faults)), summary


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--scenes", default=os.path.join(ROOT, "assets", "scenes", "museum"))
    ap.add_argument("--walkthrough", default=os.path.join(ROOT, "docs", "walkthrough.md"))
    a = ap.parse_args(argv)
    with open(a.walkthrough, encoding="utf-8") as f:
        text = f.read()
    faults, summary = check(load_scenes(a.scenes), load_views(a.scenes), text)
    for f in faults:
        print("item_route: " + f)
    print("item_route: %s: %s" % (summary, "%d faults" % len(faults) if faults else "no dead end"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
