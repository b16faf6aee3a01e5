"""Small drawing kit for the upper floors of the museum.

Every picture is plain SVG text: gradients in percent or user-space pixels,
no filters, masks, patterns or <use>, so SDL2_image and librsvg agree.
Backgrounds are 1920 x 1080 design pixels. A sprite is drawn in the
background's own coordinates and saved with a viewBox cut round it, so the
layout doc can give its centre in the background.
"""
import math
import os

_HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.environ.get("MUSEUM_ART", os.path.normpath(os.path.join(_HERE, "..")))
DOCS = os.environ.get("MUSEUM_DOCS", os.path.normpath(os.path.join(_HERE, "..", "..", "..", "..", "docs", "museum")))
PREVIEW = os.environ.get("MUSEUM_PREVIEW", "/tmp/museum-preview")


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


class Svg:
    """One picture: defs plus body, written back to front."""

    def __init__(self, tag):
        self.tag = tag
        self.defs = []
        self.body = []
        self.n = 0

    # ---- gradients -------------------------------------------------
    def _id(self, kind):
        self.n += 1
        return "%s%s%d" % (self.tag, kind, self.n)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=100):
        """Bounding-box linear gradient; coordinates in percent."""
        gid = self._id("l")
        s = "".join(self._stop(o, c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % gid

    def linu(self, stops, x1, y1, x2, y2):
        """User-space linear gradient in pixels."""
        gid = self._id("u")
        s = "".join(self._stop(o, c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % gid

    def rad(self, cx, cy, r, stops):
        """User-space radial gradient in pixels."""
        gid = self._id("r")
        s = "".join(self._stop(o, c) for o, c in stops)
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), s))
        return "url(#%s)" % gid

    @staticmethod
    def _stop(o, c):
        if isinstance(c, tuple):
            return '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c[0], f(c[1]) if c[1] >= 0.1 else "%.3f" % c[1])
        return '<stop offset="%s" stop-color="%s"/>' % (f(o), c)

    # ---- shapes ----------------------------------------------------
    def add(self, s):
        self.body.append(s)

    @staticmethod
    def _style(fill, stroke, sw, op, extra):
        a = ' fill="%s"' % fill if fill is not None else ' fill="none"'
        if stroke:
            a += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
        if op is not None and op < 1:
            a += ' opacity="%s"' % (("%.3f" % op).rstrip("0").rstrip(".") or "0")
        return a + extra

    def rect(self, x, y, w, h, fill, stroke=None, sw=1, rx=0, op=None, extra=""):
        r = ' rx="%s"' % f(rx) if rx else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (f(x), f(y), f(w), f(h), r, self._style(fill, stroke, sw, op, extra)))

    def circle(self, cx, cy, r, fill, stroke=None, sw=1, op=None, extra=""):
        self.add('<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), self._style(fill, stroke, sw, op, extra)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=1, op=None, extra=""):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), self._style(fill, stroke, sw, op, extra)))

    def path(self, d, fill, stroke=None, sw=1, op=None, extra=""):
        self.add('<path d="%s"%s/>' % (d, self._style(fill, stroke, sw, op, extra)))

    def poly(self, pts, fill, stroke=None, sw=1, op=None, extra=""):
        p = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        self.add('<polygon points="%s"%s/>' % (p, self._style(fill, stroke, sw, op, extra)))

    def line(self, x1, y1, x2, y2, stroke, sw=2, op=None, cap="round"):
        o = ' opacity="%s"' % f(op) if op is not None and op < 1 else ""
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="%s"%s/>'
                 % (f(x1), f(y1), f(x2), f(y2), stroke, f(sw), cap, o))

    def stroke(self, d, color, sw=3, op=None):
        o = ' opacity="%s"' % f(op) if op is not None and op < 1 else ""
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s/>'
                 % (d, color, f(sw), o))

    def group(self, transform):
        self.add('<g transform="%s">' % transform)

    def end(self):
        self.add("</g>")

    # ---- output ----------------------------------------------------
    def text(self, w, h, box=None):
        if box is None:
            box = (0, 0, w, h)
        x, y, bw, bh = box
        inner = "\n".join(self.body)
        if x or y:
            inner = '<g transform="translate(%s,%s)">\n%s\n</g>' % (f(-x), f(-y), inner)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n<defs>\n%s\n</defs>\n%s\n</svg>\n'
                % (f(bw), f(bh), f(bw), f(bh), "\n".join(self.defs), inner))


# ---------------------------------------------------------------------------
# Layout doc collector and the files of one floor
# ---------------------------------------------------------------------------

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
    shown = (px - 840 / s, py - 565 / s, px + 1080 / s, py + 515 / s)
    return s, mx, my, shown


class Floor:
    """Collects the views and sprites of one folder, writes files and doc."""

    def __init__(self, folder, title, intro):
        self.folder = folder
        self.title = title
        self.intro = intro
        self.views = []
        self.cur = None
        self.previews = []

    def view(self, name, file, kind, cell, sees):
        self.cur = dict(name=name, file=file, kind=kind, cell=cell, sees=sees,
                        hots=[], sprites=[], zooms=[], notes=[])
        self.views.append(self.cur)
        return self.cur

    def hot(self, what, cx, cy, w, h, leads="—"):
        self.cur["hots"].append((what, cx, cy, w, h, leads))

    def zoom(self, viewname, cx, cy, w, h, what, scale=None, focus_y=None):
        """A close-up clicked at (cx, cy); focus_y frames it on another height of the picture."""
        s, mx, my, shown = zoom_framing(cx, cy if focus_y is None else focus_y, w, h, scale)
        self.cur["zooms"].append((viewname, what, cx, cy, w, h, s, mx, my, shown))
        self.cur["hots"].append((what, cx, cy, w, h, '"%s" (zoom)' % viewname))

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
            fh.write(svg.text(1920, 1080))
        self.cur["bgsvg"] = svg

    def sprite(self, name, draw, box, what, shown=True):
        """draw(svg) paints in background coordinates inside box (x, y, w, h)."""
        s = Svg("s" + name.replace("_", ""))
        draw(s)
        path = os.path.join(OUT, self.folder, name + ".svg")
        with open(path, "w") as fh:
            fh.write(s.text(box[2], box[3], box))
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
            parts = [bg.text(1920, 1080)]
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

    def write_doc(self, path, extra=""):
        L = ["# %s" % self.title, "", self.intro, ""]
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
                for (what, cx, cy, w, h, leads) in v["hots"]:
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


# ---------------------------------------------------------------------------
# Shared scenery
# ---------------------------------------------------------------------------

PALETTES = {
    # wall top, wall bottom, wainscot top, wainscot bottom, floor far, floor near, trim, glow
    "second": ("#141d27", "#223140", "#2b2422", "#191413", "#1c1614", "#37281f", "#56687a", "#9fc0e8"),
    "third": ("#17152a", "#28253f", "#2a2130", "#18131c", "#1b1519", "#33252c", "#6a6488", "#b7a8ff"),
    "cctv": ("#121819", "#202a2b", "#1f2526", "#141819", "#181c1e", "#2b3235", "#4f6064", "#a9e0d8"),
    "fourth": ("#111a22", "#1e2c37", "#1d2328", "#12171b", "#171c21", "#2a333b", "#51626e", "#a8d2ff"),
    "screens": ("#0d1220", "#1b2338", "#1f1a1e", "#120f12", "#151114", "#2a1f1c", "#6a5a48", "#ffd89a"),
}

WARM = "#ffd9a0"
MOON = "#dfe9ff"
GOLD = ("#f0d08a", "#c8963f", "#7a531c")


def room(s, pal, horizon=820, wains=600, ceiling=54, floor_boards=True, tiles=False):
    wt, wb, at, ab, ff, fn, trim, glow = PALETTES[pal]
    s.rect(0, 0, 1920, horizon, s.lin([(0, wt), (0.65, wb), (1, wt)]))
    # faint wall panel stripes, drawn (no patterns)
    for x in range(0, 1920, 48):
        s.rect(x, ceiling, 24, wains - ceiling, "#ffffff", op=0.018)
    s.rect(0, 0, 1920, ceiling - 8, "#0c1017")
    s.rect(0, ceiling - 8, 1920, 8, trim, op=0.8)
    s.rect(0, ceiling, 1920, 6, "#080a10")
    if wains:
        s.rect(0, wains, 1920, horizon - wains, s.lin([(0, at), (1, ab)]))
        s.rect(0, wains - 8, 1920, 14, "#3e2f27")
        s.rect(0, wains - 8, 1920, 3, "#8a6a4c", op=0.5)
        step = 190
        for x in range(20, 1920, step):
            s.rect(x, wains + 28, step - 30, horizon - wains - 56, None, "#0b0909", 4, rx=4)
            s.rect(x + 2, wains + 30, step - 30, horizon - wains - 56, None, "#6a5444", 1.5, rx=4, op=0.45)
    s.rect(0, horizon - 6, 1920, 12, "#120e0d")
    s.rect(0, horizon, 1920, 1080 - horizon, s.lin([(0, ff), (1, fn)]))
    if floor_boards:
        for i in range(-12, 13):
            x0 = 960 + i * 95
            x1 = 960 + i * 330
            s.line(x0, horizon, x1, 1080, "#000000", 2, op=0.35)
        for k, y in enumerate([850, 895, 960, 1045]):
            s.line(0, y, 1920, y, "#000000", 1.5, op=0.25)
    if tiles:
        for i in range(-10, 11):
            s.line(960 + i * 110, horizon, 960 + i * 300, 1080, "#ffffff", 1.2, op=0.05)
        for y in [855, 905, 975, 1065]:
            s.line(0, y, 1920, y, "#ffffff", 1.2, op=0.05)


def vignette(s, strength=0.55):
    s.rect(0, 0, 1920, 1080, s.rad(960, 560, 1150, [(0, ("#000000", 0)), (0.6, ("#000000", 0.0)), (1, ("#000000", strength))]))


def window(s, x, y, w, h, moon=(0.3, 0.3), clouds=True, frame="#3b2c22", bars=True):
    """Tall moonlit window with a sill; the moon is placed by fraction."""
    s.rect(x - 14, y - 14, w + 28, h + 28, frame, "#0c0908", 3)
    s.rect(x, y, w, h, s.lin([(0, "#0b1430"), (0.7, "#22386a"), (1, "#2e4a80")]))
    mx, my = x + w * moon[0], y + h * moon[1]
    s.circle(mx, my, w * 0.42, s.rad(mx, my, w * 0.42, [(0, ("#dfe9ff", 0.45)), (1, ("#dfe9ff", 0))]))
    s.circle(mx, my, w * 0.13, "#f1f4ff")
    s.circle(mx - w * 0.04, my - w * 0.02, w * 0.025, "#cfd6ea")
    s.circle(mx + w * 0.035, my + w * 0.04, w * 0.018, "#cfd6ea")
    for i in range(9):
        sx = x + ((i * 137) % 97) / 97.0 * w
        sy = y + ((i * 71) % 53) / 53.0 * h * 0.6
        s.circle(sx, sy, 1.6, "#ffffff", op=0.8)
    if clouds:
        s.ellipse(x + w * 0.65, y + h * 0.45, w * 0.3, 10, "#5a6c96", op=0.35)
        s.ellipse(x + w * 0.3, y + h * 0.52, w * 0.25, 8, "#5a6c96", op=0.3)
    # rooftops far away
    s.path("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        f(x), f(y + h), f(x), f(y + h * 0.8), f(x + w * 0.2), f(y + h * 0.8), f(x + w * 0.2), f(y + h * 0.72),
        f(x + w * 0.55), f(y + h * 0.72), f(x + w * 0.55), f(y + h * 0.84), f(x + w), f(y + h)), "#0a0f1e")
    if bars:
        s.rect(x + w / 2 - 5, y, 10, h, frame)
        s.rect(x, y + h * 0.5 - 5, w, 10, frame)
    s.rect(x, y, w, h, None, "#000000", 4, op=0.6)
    s.rect(x - 28, y + h + 8, w + 56, 18, "#4a3526", "#120c0a", 2)


def moon_beam(s, x, y, w, h, floor_y=830, lean=260, op=0.14):
    """Cold moonlight from a window falling onto the floor."""
    s.poly([(x, y + h), (x + w, y + h), (x + w + lean + 200, 1080), (x + lean - 40, 1080)],
           s.lin([(0, ("#c8d8ff", op)), (1, ("#c8d8ff", 0.02))]))


def spot(s, x, top, bottom, width, color=WARM, op=0.16, pool=True):
    """Ceiling spotlight: lamp can, cone, pool on the floor."""
    s.poly([(x - 14, top + 10), (x + 14, top + 10), (x + width / 2, bottom), (x - width / 2, bottom)],
           s.lin([(0, (color, op)), (1, (color, 0.01))]))
    if pool:
        s.ellipse(x, bottom, width * 0.55, width * 0.09, s.rad(x, bottom, width * 0.55, [(0, (color, op * 1.6)), (1, (color, 0))]))
    s.rect(x - 16, top - 16, 32, 26, "#2a2c33", "#0a0a0e", 2, rx=4)
    s.ellipse(x, top + 10, 12, 4, "#fff2cc")


def wall_glow(s, x, y, r, color=WARM, op=0.18):
    s.circle(x, y, r, s.rad(x, y, r, [(0, (color, op)), (1, (color, 0))]))


def frame(s, x, y, w, h, border=22, inner="#1a1f2a"):
    """Gilded picture frame; returns the inner rectangle."""
    s.rect(x + 8, y + 10, w, h, "#000000", op=0.35)
    s.rect(x, y, w, h, s.lin([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])], 0, 0, 100, 100), "#3a2a10", 2)
    s.rect(x + border * 0.35, y + border * 0.35, w - border * 0.7, h - border * 0.7, None, "#fff0c0", 1.5, op=0.5)
    s.rect(x + border, y + border, w - 2 * border, h - 2 * border, inner, "#2a1c08", 3)
    return (x + border, y + border, w - 2 * border, h - 2 * border)


def plinth(s, cx, top, w, h, color=("#cfd2d8", "#8d929c", "#5b606a")):
    """Marble plinth: a cap, a shaft, a base; top surface at y = top."""
    s.ellipse(cx, top + h + 6, w * 0.7, 14, "#000000", op=0.35)
    s.rect(cx - w / 2 - 10, top, w + 20, 18, s.lin([(0, color[0]), (1, color[1])]), "#1b1d22", 2)
    s.rect(cx - w / 2, top + 18, w, h - 40, s.lin([(0, color[1]), (0.35, color[0]), (1, color[2])], 0, 0, 100, 0), "#1b1d22", 2)
    s.rect(cx - w / 2 - 14, top + h - 22, w + 28, 22, s.lin([(0, color[1]), (1, color[2])]), "#1b1d22", 2)
    s.line(cx - w * 0.2, top + 30, cx - w * 0.05, top + h - 40, "#ffffff", 1.2, op=0.25)


def table(s, x, top, w, h, wood=("#6a4a30", "#3a281a")):
    """Display table with a top board at y = top and four legs."""
    s.ellipse(x + w / 2, top + h + 8, w * 0.55, 16, "#000000", op=0.35)
    s.rect(x, top, w, 22, s.lin([(0, wood[0]), (1, wood[1])]), "#140d08", 2)
    s.rect(x + 10, top + 22, w - 20, 26, wood[1], "#140d08", 2)
    for lx in (x + 22, x + w - 40):
        s.rect(lx, top + 48, 18, h - 48, s.lin([(0, wood[0]), (1, wood[1])], 0, 0, 100, 0), "#140d08", 2)


def case(s, x, y, w, h):
    """Glass case pane: faint tint and highlights (drawn over its contents)."""
    s.rect(x, y, w, h, "#bcd8ff", op=0.07)
    s.rect(x, y, w, h, None, "#cfe4ff", 2, op=0.45)
    s.poly([(x + w * 0.1, y), (x + w * 0.22, y), (x + w * 0.05, y + h * 0.5), (x, y + h * 0.5), (x, y + h * 0.2)], "#ffffff", op=0.08)
    s.line(x + w * 0.8, y + 10, x + w * 0.92, y + h * 0.3, "#ffffff", 2, op=0.15)


def door(s, x, y, w, h, color=("#4a3426", "#2a1d15"), handle="right", glyph=True, light=None):
    """Panelled door in a frame; optional cold light under it."""
    s.rect(x - 18, y - 18, w + 36, h + 18, "#2c211a", "#0c0806", 3)
    s.rect(x, y, w, h, s.lin([(0, color[0]), (1, color[1])], 0, 0, 100, 0), "#0c0806", 3)
    pw = (w - 60) / 2
    for px in (x + 20, x + 40 + pw):
        s.rect(px, y + 30, pw, h * 0.38, None, "#100a07", 3, rx=3)
        s.rect(px, y + 60 + h * 0.38, pw, h * 0.45, None, "#100a07", 3, rx=3)
        s.rect(px + 2, y + 32, pw, h * 0.38, None, "#7a5a40", 1, rx=3, op=0.5)
    hx = x + w - 28 if handle == "right" else x + 28
    s.circle(hx, y + h * 0.55, 9, s.lin([(0, GOLD[0]), (1, GOLD[2])]), "#2a1c08", 1.5)
    if light:
        s.rect(x, y + h - 4, w, 4, light, op=0.6)


def glyph_plate(s, cx, cy, w, h, color="#d8c8a0", bg="#1c1a18", n=3, seed=1):
    """A little label plate with abstract glyph strokes (never letters)."""
    s.rect(cx - w / 2, cy - h / 2, w, h, bg, "#8a7450", 1.5, rx=3)
    rows = max(1, int(h / 14) - 1)
    for r in range(min(n, rows)):
        yy = cy - h / 2 + 10 + r * (h - 20) / max(1, min(n, rows) - 1 if min(n, rows) > 1 else 1)
        xx = cx - w / 2 + 10
        k = seed * 7 + r * 3
        while xx < cx + w / 2 - 14:
            seg = 6 + (k * 13) % 14
            s.line(xx, yy, min(xx + seg, cx + w / 2 - 10), yy, color, 2.2, op=0.8)
            xx += seg + 5
            k += 5


def sign(s, cx, cy, w, h, icon=None, color="#e8dcc0", bg="#233040"):
    """Wall sign: dark plate, pictogram drawn by icon(s, cx, cy, size) and glyph bars."""
    s.rect(cx - w / 2 + 4, cy - h / 2 + 6, w, h, "#000000", op=0.35)
    s.rect(cx - w / 2, cy - h / 2, w, h, bg, "#0a0d12", 2, rx=8)
    s.rect(cx - w / 2 + 6, cy - h / 2 + 6, w - 12, h - 12, None, color, 1.5, rx=5, op=0.5)
    if icon:
        icon(s, cx - w / 2 + h / 2, cy, h * 0.6, color)
        x0 = cx - w / 2 + h + 4
    else:
        x0 = cx - w / 2 + 16
    for i, ln in enumerate((0.75, 0.5)):
        yy = cy - h * 0.12 + i * h * 0.26
        s.line(x0, yy, x0 + (cx + w / 2 - 18 - x0) * ln, yy, color, 3, op=0.8)


def stanchion(s, x, floor_y, h=120):
    s.ellipse(x, floor_y, 22, 7, "#000000", op=0.4)
    s.ellipse(x, floor_y - 4, 18, 6, "#b8893a", "#3a2a10", 1.5)
    s.rect(x - 4, floor_y - h, 8, h - 4, s.lin([(0, GOLD[0]), (1, GOLD[2])], 0, 0, 100, 0))
    s.circle(x, floor_y - h - 4, 9, GOLD[1], "#3a2a10", 1.5)


def rope(s, x1, x2, y, sag=26):
    s.path("M%s %s Q%s %s %s %s" % (f(x1), f(y), f((x1 + x2) / 2), f(y + sag * 2), f(x2), f(y)), None, "#7a1d22", 7)
    s.path("M%s %s Q%s %s %s %s" % (f(x1), f(y - 2), f((x1 + x2) / 2), f(y + sag * 2 - 2), f(x2), f(y - 2)), None, "#c0454a", 2, op=0.6)


def bench(s, x, y, w):
    s.ellipse(x + w / 2, y + 70, w * 0.55, 12, "#000000", op=0.4)
    s.rect(x, y, w, 18, s.lin([(0, "#3d4552"), (1, "#232830")]), "#0c0e12", 2, rx=4)
    for lx in (x + 20, x + w - 36):
        s.rect(lx, y + 18, 16, 50, "#1a1d22", "#0c0e12", 1.5)


def stairs(s, x, w, up=True, top=330, bottom=820, n=9, rail="#8a6a4c"):
    """A staircase seen through an arch: up = steps rising away, else going down."""
    s.rect(x - 20, top - 40, w + 40, bottom - top + 40, "#2a211b", "#0c0806", 3)
    s.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        f(x - 20), f(bottom), f(x - 20), f(top + 60), f(x + w / 2), f(top - 80), f(x + w + 20), f(top + 60), f(x + w + 20), f(bottom)), "#2a211b")
    s.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
        f(x), f(bottom), f(x), f(top + 70), f(x + w / 2), f(top - 50), f(x + w), f(top + 70), f(x + w), f(bottom)), "#0b0d14")
    for i in range(n):
        t = i / float(n)
        if up:
            yy = bottom - t * (bottom - top - 40)
            hh = (bottom - top) / n
            c = 0.22 - t * 0.18
            s.rect(x + 8 + t * 30, yy - hh, w - 16 - t * 60, hh * 0.55, "#6a5648", op=max(0.05, c + 0.1))
            s.rect(x + 8 + t * 30, yy - hh * 0.45, w - 16 - t * 60, hh * 0.45, "#2e241f", op=max(0.05, c + 0.25))
        else:
            yy = bottom - (1 - t) * 150
            s.rect(x + 12 + t * 10, yy, w - 24 - t * 20, 16, "#4a3c34", op=0.5 - t * 0.45)
    s.line(x + 10, bottom - 10, x + 10 + (40 if up else 0), top + 120, rail, 6, op=0.8)
    s.line(x + w - 10, bottom - 10, x + w - 10 - (40 if up else 0), top + 120, rail, 6, op=0.8)


def arrow_icon(up):
    def ic(s, cx, cy, size, color):
        d = size * 0.35
        if up:
            s.poly([(cx, cy - d), (cx + d, cy + d * 0.4), (cx - d, cy + d * 0.4)], color)
        else:
            s.poly([(cx, cy + d), (cx + d, cy - d * 0.4), (cx - d, cy - d * 0.4)], color)
    return ic


def stairs_icon(s, cx, cy, size, color):
    d = size / 4
    pts = [(cx - 2 * d, cy + 2 * d)]
    for i in range(4):
        pts += [(cx - 2 * d + i * d, cy + 2 * d - (i + 1) * d), (cx - 2 * d + (i + 1) * d, cy + 2 * d - (i + 1) * d)]
    pts += [(cx + 2 * d, cy + 2 * d)]
    s.poly(pts, color)


# digit shapes (used only where a hint shows digits); stroke paths in a 0..1 box
DIGITS = {
    "0": "M0.5 0 C0.05 0 0.05 1 0.5 1 C0.95 1 0.95 0 0.5 0 Z",
    "1": "M0.3 0.18 L0.55 0 L0.55 1 M0.3 1 L0.8 1",
    "2": "M0.12 0.22 C0.2 -0.06 0.9 -0.06 0.86 0.3 C0.82 0.55 0.3 0.7 0.1 1 L0.9 1",
    "3": "M0.15 0.1 C0.5 -0.08 0.95 0.08 0.8 0.3 C0.7 0.45 0.45 0.47 0.4 0.48 C0.95 0.5 0.95 1.05 0.15 0.92",
    "4": "M0.7 1 L0.7 0 L0.08 0.7 L0.95 0.7",
    "5": "M0.85 0 L0.2 0 L0.15 0.45 C0.5 0.3 0.92 0.45 0.88 0.72 C0.82 1.05 0.3 1.05 0.12 0.88",
    "6": "M0.8 0.06 C0.3 -0.05 0.1 0.4 0.12 0.68 C0.15 1.05 0.88 1.05 0.86 0.66 C0.84 0.35 0.3 0.35 0.14 0.62",
    "7": "M0.1 0 L0.9 0 L0.4 1",
    "8": "M0.5 0.47 C0.1 0.4 0.12 0 0.5 0 C0.88 0 0.9 0.4 0.5 0.47 C0.05 0.55 0.08 1 0.5 1 C0.92 1 0.95 0.55 0.5 0.47 Z",
    "9": "M0.86 0.36 C0.8 0.65 0.15 0.65 0.14 0.34 C0.14 -0.04 0.86 -0.04 0.86 0.36 C0.88 0.7 0.6 1 0.2 0.96",
}


def digit(s, ch, x, y, w, h, color, sw=4, op=None):
    import re
    d = DIGITS[ch]
    out = []
    toks = re.findall(r"[MLCZ]|-?[0-9.]+", d)
    i = 0
    xy = True
    for t in toks:
        if t in "MLCZ":
            out.append(t)
            xy = True
        else:
            v = float(t)
            out.append(f(x + v * w) if xy else f(y + v * h))
            xy = not xy
    s.stroke(" ".join(out), color, sw, op)


def save_point(s, cx, floor_y, pal_glow=WARM):
    """The museum's save point: a visitor book on a brass lectern under a lamp.
    (Drawn into the background; its lit flame is the sprite save_lamp.)"""
    s.ellipse(cx, floor_y, 110, 16, "#000000", op=0.4)
    s.rect(cx - 10, floor_y - 250, 20, 240, s.lin([(0, GOLD[0]), (1, GOLD[2])], 0, 0, 100, 0), "#2a1c08", 1.5)
    s.path("M%s %s L%s %s L%s %s Z" % (f(cx - 70), f(floor_y), f(cx), f(floor_y - 40), f(cx + 70), f(floor_y)), GOLD[2], "#2a1c08", 2)
    s.poly([(cx - 110, floor_y - 250), (cx + 110, floor_y - 250), (cx + 90, floor_y - 300), (cx - 90, floor_y - 300)], "#4a3426", "#140d08", 2)
    s.poly([(cx - 92, floor_y - 262), (cx - 4, floor_y - 258), (cx - 4, floor_y - 298), (cx - 80, floor_y - 296)], "#efe4c8", "#6a5a40", 1.5)
    s.poly([(cx + 92, floor_y - 262), (cx + 4, floor_y - 258), (cx + 4, floor_y - 298), (cx + 80, floor_y - 296)], "#e6dabc", "#6a5a40", 1.5)
    for i in range(4):
        yy = floor_y - 290 + i * 8
        s.line(cx - 78 + i * 2, yy, cx - 14, yy + 1, "#6a5a48", 1.5, op=0.7)
        s.line(cx + 14, yy + 1, cx + 76 - i * 2, yy, "#6a5a48", 1.5, op=0.7)
    s.line(cx + 30, floor_y - 300, cx + 60, floor_y - 330, "#f4f0e0", 3)  # quill
    s.path("M%s %s q14 -30 36 -46 q-4 30 -30 48 z" % (f(cx + 56), f(floor_y - 326)), "#f4f0e0", op=0.9)
    # candle holder at the lectern's left corner (flame = sprite)
    s.rect(cx - 108, floor_y - 318, 16, 20, "#efe6d0", "#6a5a40", 1)
    s.ellipse(cx - 100, floor_y - 298, 16, 5, GOLD[1], "#2a1c08", 1)


def save_lamp(s, cx, floor_y):
    x, y = cx - 100, floor_y - 330
    s.circle(x, y, 90, s.rad(x, y, 90, [(0, (WARM, 0.45)), (1, (WARM, 0))]))
    s.path("M%s %s q-7 -10 0 -24 q7 14 0 24 z" % (f(x), f(y + 12)), "#ffcf6a")
    s.path("M%s %s q-3 -6 0 -12 q3 6 0 12 z" % (f(x), f(y + 10)), "#fff6d8")


def save_dark(s, cx, floor_y):
    x, y = cx - 100, floor_y - 330
    s.path("M%s %s q-4 -10 2 -20 q-6 -8 -2 -18" % (f(x), f(y + 10)), None, "#8a90a0", 2, op=0.6)


SAVE_BOX = lambda cx, fy: (cx - 190, fy - 420, 180, 180)
