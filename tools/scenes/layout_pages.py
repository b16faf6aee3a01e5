#!/usr/bin/env python3
"""Writes docs/museum/layout/<floor>.md, one page per floor, from the layout data
its draw script records (assets/art/museum/<floor>/layout.json): every view's
click areas (what they are, what they lead to, the way the scenes read them by),
its close-ups' framings, its sprites and its named points. The floor pages
beside it (docs/museum/<floor>.md) keep the prose and point here for the numbers.

Run by python3 tools/regenerate.py (and checked by its --check-art); on its own:
    python3 tools/scenes/layout_pages.py [ART_DIR OUT_DIR]
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ART = os.path.join(ROOT, "assets", "art", "museum")
OUT = os.path.join(ROOT, "docs", "museum", "layout")
sys.path.insert(0, ART)
from artkit.layout import zoom_shown  # noqa: E402


def n(v):
    """A coordinate as the page shows it: whole numbers bare, others to 0.1."""
    v = round(float(v), 1)
    return str(int(v)) if v.is_integer() else str(v)


def pair(p, sep=", "):
    return sep.join(n(v) for v in p)


def cell(text):
    return str(text).replace("|", "\\|").replace("\n", " ")


def table(head, rows):
    if not rows:
        return []
    out = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    out += ["| " + " | ".join(cell(c) for c in row) + " |" for row in rows]
    return out + [""]


def view_lines(file, v):
    lines = ["## %s — `%s`" % (v["view"], file), ""]
    keyed = {h["way"] for h in v["hots"] if "way" in h}
    clicks = [(h["what"], "(%s)" % pair(h["at"]), pair(h["size"], " x "), h["leads"],
               "`%s`" % h["way"] if "way" in h else "—") for h in v["hots"]]
    clicks += [("—", "(%s)" % pair(w["at"]), pair(w["size"], " x "), "—", "`%s`" % name)
               for name, w in v["ways"].items() if name not in keyed]
    lines += table(["Click area", "Centre", "Size", "Leads to", "Way"], clicks)
    zooms = []
    for name, w in v["ways"].items():
        z = w.get("zoom")
        if z:
            x0, y0, x1, y1 = zoom_shown(z["scale"], *z["move"])
            zooms.append(('"%s"' % name, n(z["scale"]), pair(z["move"]), "%s – %s" % (pair((x0, y0)), pair((x1, y1)))))
    lines += table(["Close-up", "Scale", "moveX, moveY", "Shown (x0, y0 – x1, y1)"], zooms)
    lines += table(["Sprite", "Centre", "Size", "At start"],
                   [("`%s`" % fn, "(%s)" % pair(s["at"]), pair(s["size"], " x "), "shown" if s["shown"] else "hidden")
                    for fn, s in v["sprites"].items()])
    lines += table(["Point", "At"], [(name, "(%s)" % pair(p)) for name, p in v["points"].items()])
    if len(lines) == 2:
        lines += ["Nothing recorded.", ""]
    return lines


def page(data):
    floor = data["floor"]
    lines = [
        "# %s: where things stand" % data.get("title", floor), "",
        "Written by `python3 tools/regenerate.py` from `assets/art/museum/%s/layout.json`, the layout data the "
        "floor's draw script records where it draws each thing and the scene generator reads by name "
        "(`tools/scenes/art_layout.py`): change the draw script, never this page. What the player sees and the "
        "rules: [%s.md](../%s.md)." % (floor, floor, floor), "",
        "Design pixels of the 1920 x 1080 background (x right, y down, origin top-left); a sprite is placed by its "
        "centre. **Way** is the name a click area is read by. A close-up is framed by CameraZoom at **Scale** with "
        "the background's local position **moveX, moveY** (world units, y up); **Shown** is the part of the "
        "background that then fills the screen.", "",
    ]
    answers = data.get("answers", {})
    if answers:
        lines += ["## Answers drawn here", "",
                  "The puzzles' answers as this floor's hints draw them; the scenes set each lock from these values.", ""]
        lines += table(["Answer", "Value", "Drawn as"],
                       [("`%s`" % name, json.dumps(a["value"], ensure_ascii=False), a["what"])
                        for name, a in answers.items()])
    for file, v in data["views"].items():
        lines += view_lines(file, v)
    return "\n".join(lines).rstrip() + "\n"


def floors(art):
    """The floor folders under `art` that hold layout data, in name order."""
    return sorted(d for d in os.listdir(art) if os.path.isfile(os.path.join(art, d, "layout.json")))


def write_pages(art=ART, out=OUT):
    """Writes one page per floor into `out`; returns the file names written."""
    os.makedirs(out, exist_ok=True)
    names = []
    for floor in floors(art):
        with open(os.path.join(art, floor, "layout.json")) as fh:
            text = page(json.load(fh))
        name = floor + ".md"
        with open(os.path.join(out, name), "w") as fh:
            fh.write(text)
        names.append(name)
    return names


if __name__ == "__main__":
    write_pages(*sys.argv[1:3])
