"""A floor's views while they are drawn: each view's picture, click areas,
close-ups and sprites, written as the floor's art files, its layout data
(<floor>/layout.json, which the scene generator reads) and its layout doc."""
import json
import os
import re

from .canvas import Svg, f

_HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.environ.get("MUSEUM_ART", os.path.normpath(os.path.join(_HERE, "..")))
DOCS = os.environ.get("MUSEUM_DOCS", os.path.normpath(os.path.join(_HERE, "..", "..", "..", "..", "docs", "museum")))
PREVIEW = os.environ.get("MUSEUM_PREVIEW", "/tmp/museum-preview")
# The screen's message line: the centre of its text, in design px (the Back arrow sits below
# it). A picture that leaves a strip for it (the sheep's mouth) draws the strip here.
MESSAGE_LINE_Y = 910


def zoom_framing(cx, cy, w, h, scale=None):
    """CameraZoom framing that centres design point (cx, cy) at the game's
    zoom focus (local -240, -50 world units = 120 px left, 25 px below the
    screen centre), clamped so the enlarged picture still covers the screen.
    Returns (scale, moveX, moveY, (x0, y0, x1, y1) shown in design px)."""
    if scale is None:
        scale = min(1560.0 / w, 930.0 / h)
        scale = max(2.0, min(4.0, round(scale * 4) / 4.0))
    s = scale
    px = min(max(cx, 840.0 / s), 1920 - 1080.0 / s)
    py = min(max(cy, 565.0 / s), 1080 - 515.0 / s)
    lx, ly = (px - 960) * 2, (540 - py) * 2
    mx, my = -240 - s * lx, -50 - s * ly
    return s, mx, my, _shown(s, px, py)


def _shown(s, px, py):
    return (px - 840 / s, py - 565 / s, px + 1080 / s, py + 515 / s)


def zoom_shown(scale, mx, my):
    """The part of the background (x0, y0, x1, y1 in design px) that fills the
    screen in a close-up framed at this scale and local move (the inverse of
    zoom_framing)."""
    return _shown(scale, 960 + (-240 - mx) / (2.0 * scale), 540 + (50 + my) / (2.0 * scale))


def drawn_answer(folder, name):
    """An answer another floor's art recorded as it drew its hint (that floor's
    layout.json under OUT: tools/regenerate.py draws the floors in order), for
    a hint of it drawn again here."""
    with open(os.path.join(OUT, folder, "layout.json")) as fh:
        return json.load(fh)["answers"][name]["value"]


def num(v):
    """A whole number as an int (2, not 2.0), else as it is."""
    return int(v) if float(v).is_integer() else v


def nums(vs):
    return [num(v) for v in vs]


def layout_text(data):
    """Layout data as reviewable JSON: one key a line, number pairs on one line."""
    text = json.dumps(data, indent=1, ensure_ascii=False)
    text = re.sub(r"\[\s+([-\d.,\s]+?)\s+\]", lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text)
    return text + "\n"


class Floor:
    """Collects the views and sprites of one folder, writes files and doc."""

    def __init__(self, folder, title, intro):
        self.folder = folder
        self.title = title
        self.intro = intro
        self.views = []
        self.cur = None
        self.previews = []
        self.answers = {}

    def view(self, name, file, kind="", cell="", sees=""):
        self.cur = dict(name=name, file=file, kind=kind, cell=cell, sees=sees,
                        hots=[], sprites=[], zooms=[], notes=[])
        self.views.append(self.cur)
        return self.cur

    def hot(self, what, cx, cy, w, h, leads="—", name=None):
        """A click area; `name` keys it in the layout data (by default the view
        it leads to, when `leads` starts with that view's name in quotes)."""
        if name is None:
            m = re.match(r'"([^"]+)"', leads)
            name = m.group(1) if m else None
        self.cur["hots"].append((what, cx, cy, w, h, leads, name))
        if name is not None:
            self.cur.setdefault("ways", {}).setdefault(name, {"at": [cx, cy], "size": [w, h]})

    def point(self, name, x, y):
        """A named place in the view's picture that the scene needs (a sprite's
        anchor, a hinge, where an object starts)."""
        self.cur.setdefault("points", {})[name] = [x, y]

    def answer(self, name, value, what):
        """A puzzle's answer as this floor's art draws its hint (a code, an
        order, a pattern), with where it is drawn in `what`; the scene module
        that sets the lock reads it by name, so the hint and the lock cannot
        drift apart. Drawn twice, it must be the same. Returns the value."""
        a = self.answers.setdefault(name, {"value": value, "what": what})
        assert a["value"] == value, "answer %r drawn as %r and as %r" % (name, a["value"], value)
        return value

    def zoom(self, viewname, cx, cy, w, h, what, scale=None, focus_y=None, focus_x=None):
        """A close-up clicked at (cx, cy); focus_x / focus_y frame it on another point of the picture."""
        s, mx, my, shown = zoom_framing(cx if focus_x is None else focus_x, cy if focus_y is None else focus_y, w, h, scale)
        self.cur["zooms"].append((viewname, what, cx, cy, w, h, s, mx, my, shown))
        self.hot(what, cx, cy, w, h, '"%s" (zoom)' % viewname)
        self.cur["ways"][viewname]["zoom"] = {"scale": num(s), "move": [round(mx), round(my)]}

    def copies(self, name, centres):
        """Preview only: show extra copies of sprite `name` at these centres."""
        self.cur.setdefault("copies", []).append((name + ".svg", centres))

    def note(self, text):
        self.cur["notes"].append(text)

    # ---- files ------------------------------------------------------
    def save_bg(self, svg):
        path = os.path.join(OUT, self.folder, self.cur["file"])
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(svg.text())
        self.cur["bgsvg"] = svg

    def sprite(self, name, draw, box, what, shown=True):
        """draw(svg) paints in background coordinates inside box (x, y, w, h)."""
        s = Svg(tag="s" + name.replace("_", ""))
        draw(s)
        path = os.path.join(OUT, self.folder, name + ".svg")
        with open(path, "w") as fh:
            fh.write(s.text(box))
        x, y, w, h = box
        self.cur["sprites"].append((name + ".svg", x + w / 2.0, y + h / 2.0, w, h, what, shown, s))

    def preview(self):
        """Composite of each view (background plus the sprites shown at the
        start) for looking at; written outside the repo."""
        os.makedirs(PREVIEW, exist_ok=True)
        out = []
        for v in self.views:
            bg = v.get("bgsvg")
            if bg is None:
                continue
            body = []
            defs = list(bg.defs)
            body.append("\n".join(bg.body))
            for (_, cx, cy, w, h, _, shown, s) in v["sprites"]:
                if shown:
                    defs += s.defs
                    body += s.body
            for (name, centres) in v.get("copies", []):
                for (fn, cx, cy, w, h, _, _, s) in v["sprites"]:
                    if fn == name:
                        defs += s.defs
                        for (px, py) in centres:
                            body.append('<g transform="translate(%s,%s)">' % (f(px - cx), f(py - cy)))
                            body += s.body
                            body.append("</g>")
            txt = ('<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 1920 1080">\n<defs>%s</defs>\n%s\n</svg>'
                   % ("\n".join(defs), "\n".join(body)))
            p = os.path.join(PREVIEW, "%s_%s" % (self.folder, v["file"]))
            with open(p, "w") as fh:
                fh.write(txt)
            out.append(p)
        return out

    def layout(self):
        """The floor's layout as plain data: per picture file, the ways into
        other views (click centre, size, zoom framing), every click area (with
        the way it keys, if any), the sprites (centre, size, shown at the
        start) and named points."""
        views = {}
        for v in self.views:
            views[v["file"]] = {
                "view": v["name"],
                "ways": {k: dict(w, at=nums(w["at"]), size=nums(w["size"])) for k, w in v.get("ways", {}).items()},
                "hots": [dict({"what": what, "at": nums((cx, cy)), "size": nums((w, h)), "leads": leads},
                              **({} if name is None else {"way": name}))
                         for (what, cx, cy, w, h, leads, name) in v["hots"]],
                "sprites": {fn: {"at": nums((cx, cy)), "size": nums((w, h)), "shown": shown}
                            for (fn, cx, cy, w, h, _, shown, _) in v["sprites"]},
                "points": {k: nums(p) for k, p in v.get("points", {}).items()},
            }
        data = {"floor": self.folder, "title": self.title}
        if self.answers:
            data["answers"] = self.answers
        data["views"] = views
        return data

    def write_layout(self):
        path = os.path.join(OUT, self.folder, "layout.json")
        with open(path, "w") as fh:
            fh.write(layout_text(self.layout()))

    def write_doc(self, path, extra="", numbers=True):
        """The floor's page. With numbers=False it keeps to what the player sees
        and the rules, and points to the generated page of its numbers."""
        self.write_layout()
        L = ["# %s" % self.title, "", self.intro, ""]
        if not numbers:
            return self._write_prose(path, L, extra)
        L.append("Coordinates are design pixels of the 1920 x 1080 background (x right, y down, origin top-left). "
                 "A sprite's centre is given in its background's pixels; its own file has a viewBox of its size. "
                 "Zoom framing: `zoomX` = `zoomY` = scale, `moveX`/`moveY` = the background's local offset in world units "
                 "(2 world units per design pixel, y up), which puts the framed point at the zoom focus (−240, −50); "
                 "`shown` is the part of the background that then fills the screen. The strip x > 1750 stays plain for the inventory bar.")
        L.append("")
        for v in self.views:
            L.append("## %s — `%s`" % (v["name"], v["file"]))
            L.append("")
            L.append("%s, %s. %s" % (v["kind"], v["cell"], v["sees"]))
            L.append("")
            if v["hots"]:
                L.append("| Clickable | Centre | Size | Leads to |")
                L.append("|---|---|---|---|")
                for (what, cx, cy, w, h, leads, _) in v["hots"]:
                    L.append("| %s | (%d, %d) | %d x %d | %s |" % (what, cx, cy, w, h, leads))
                L.append("")
            if v["zooms"]:
                L.append("| Zoom view | Scale | moveX, moveY | Shown (x0, y0 – x1, y1) |")
                L.append("|---|---|---|---|")
                for (vn, what, cx, cy, w, h, s, mx, my, sh) in v["zooms"]:
                    L.append("| \"%s\" | %s | %d, %d | %d, %d – %d, %d |" % (vn, f(s), mx, my, sh[0], sh[1], sh[2], sh[3]))
                L.append("")
            if v["sprites"]:
                L.append("| Sprite | Centre | Size | What | At start |")
                L.append("|---|---|---|---|---|")
                for (fn, cx, cy, w, h, what, shown, _) in v["sprites"]:
                    L.append("| `%s` | (%s, %s) | %s x %s | %s | %s |" % (fn, f(cx), f(cy), f(w), f(h), what, "shown" if shown else "hidden"))
                L.append("")
            for n in v["notes"]:
                L.append("- " + n)
            if v["notes"]:
                L.append("")
        L.append(extra)
        with open(path, "w") as fh:
            fh.write("\n".join(L).rstrip() + "\n")

    def _write_prose(self, path, L, extra):
        L += ["Where each thing stands (click areas, close-up framings, sprites and points, in design pixels): "
              "[layout/%s.md](layout/%s.md), written from the same layout data." % (self.folder, self.folder), ""]
        for v in self.views:
            L += ["## %s — `%s`" % (v["name"], v["file"]), "", "%s, %s. %s" % (v["kind"], v["cell"], v["sees"]), ""]
            if v["hots"]:
                L += ["| Clickable | Leads to |", "|---|---|"]
                L += ["| %s | %s |" % (what, leads) for (what, _, _, _, _, leads, _) in v["hots"]] + [""]
            if v["sprites"]:
                L += ["| Sprite | What | At start |", "|---|---|---|"]
                L += ["| `%s` | %s | %s |" % (fn, what, "shown" if shown else "hidden")
                      for (fn, _, _, _, _, what, shown, _) in v["sprites"]] + [""]
            L += ["- " + n for n in v["notes"]] + ([""] if v["notes"] else [])
        L.append(extra)
        with open(path, "w") as fh:
            fh.write("\n".join(L).rstrip() + "\n")
