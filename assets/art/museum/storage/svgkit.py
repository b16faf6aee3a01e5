"""Small kit for writing the museum's night-time SVG art by code.

Every picture is plain SVG that both librsvg and SDL2_image's own rasteriser
draw alike: no filters, no <use>, no masks, no patterns, no group opacity;
gradients are userSpaceOnUse pixels or bounding-box percentages.
The floor scripts (storage/draw_storage.py, first/draw_first.py) import it.
"""
import math

OUTLINE = "#0b0a0d"

# night palette shared by every floor (see docs/museum/style.md)
PAL = {
    "wall_top": "#151b28", "wall_mid": "#222b3c", "wall_low": "#1b2231",
    "wains_top": "#2a211f", "wains_low": "#1a1414", "rail": "#4a3526", "rail_hi": "#8a6a4c",
    "floor_far": "#1d1615", "floor_near": "#35261f",
    "concrete_top": "#1a1f27", "concrete_low": "#242a33",
    "moon": "#dfe9ff", "moonlight": "#c8d8ff", "sky_top": "#0d1633", "sky_low": "#2a3f6e",
    "warm": "#ffd9a0", "warm_hot": "#fff1d0", "spot": "#ffe7b8",
    "brass_hi": "#fff0b0", "brass": "#e0aa45", "brass_lo": "#8a5a1c",
    "wood_hi": "#5a3d28", "wood": "#45301f", "wood_lo": "#2c1c12",
    "steel_hi": "#8d99ab", "steel": "#566175", "steel_lo": "#2b3240",
}


def f(v):
    """Compact number formatting."""
    if isinstance(v, str):
        return v
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v)))
    return (" " + " ".join(out)) if out else ""


class SVG:
    def __init__(self, w=1920, h=1080):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.ids = set()
        self.stack = []

    # ---- gradients -------------------------------------------------
    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            o = '<stop offset="%s" stop-color="%s"' % (f(off), col)
            if op is not None:
                o += ' stop-opacity="%s"' % f(op)
            out.append(o + "/>")
        return "".join(out)

    def lg(self, gid, stops, x1="0%", y1="0%", x2="0%", y2="100%", user=False):
        """Linear gradient. Bounding-box percent by default, or pixels with user=True."""
        if gid in self.ids:
            return "url(#%s)" % gid
        self.ids.add(gid)
        u = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), u, self._stops(stops)))
        return "url(#%s)" % gid

    def rg(self, gid, stops, cx="50%", cy="50%", r="50%", user=False, fx=None, fy=None):
        if gid in self.ids:
            return "url(#%s)" % gid
        self.ids.add(gid)
        u = ' gradientUnits="userSpaceOnUse"' if user else ""
        fxy = ""
        if fx is not None:
            fxy = ' fx="%s" fy="%s"' % (f(fx), f(fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), fxy, u, self._stops(stops)))
        return "url(#%s)" % gid

    # ---- shapes ----------------------------------------------------
    def add(self, s):
        self.body.append(s)

    def comment(self, s):
        self.body.append("<!-- %s -->" % s)

    def rect(self, x, y, w, h, fill="none", **kw):
        self.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>' % (f(x), f(y), f(w), f(h), fill, attrs(kw)))

    def circle(self, cx, cy, r, fill="none", **kw):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (f(cx), f(cy), f(r), fill, attrs(kw)))

    def ellipse(self, cx, cy, rx, ry, fill="none", **kw):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), fill, attrs(kw)))

    def path(self, d, fill="none", **kw):
        self.add('<path d="%s" fill="%s"%s/>' % (d, fill, attrs(kw)))

    def poly(self, pts, fill="none", **kw):
        d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + " Z"
        self.path(d, fill, **kw)

    def line(self, x1, y1, x2, y2, stroke, sw=2, **kw):
        self.add('<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s"%s/>' % (f(x1), f(y1), f(x2), f(y2), stroke, f(sw), attrs(kw)))

    def g(self, transform=None):
        self.stack.append(len(self.body))
        self.add('<g%s>' % ((' transform="%s"' % transform) if transform else ""))

    def end(self):
        self.stack.pop()
        self.add("</g>")

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n<defs>\n%s\n</defs>\n%s\n</svg>\n'
                % (f(self.w), f(self.h), f(self.w), f(self.h), "\n".join(self.defs), "\n".join(self.body)))

    def save(self, path):
        with open(path, "w") as fh:
            fh.write(self.text())


# ---- reusable pieces ----------------------------------------------

def soft_shadow(s, cx, cy, rx, ry, alpha=0.5, steps=4):
    """Contact shadow: stacked ellipses at low opacity (no blur filter)."""
    for i in range(steps):
        k = 1 - i / steps
        s.ellipse(cx, cy, rx * (0.55 + 0.45 * k), ry * (0.55 + 0.45 * k), "#000", fill_opacity=alpha / steps)


def glow(s, gid, cx, cy, r, color, alpha):
    s.circle(cx, cy, r, s.rg(gid, [(0, color, alpha), (0.45, color, alpha * 0.35), (1, color, 0)], cx, cy, r, user=True))


def pool(s, gid, cx, cy, rx, ry, color, alpha):
    """Elliptical light pool on a floor or wall."""
    s.ellipse(cx, cy, rx, ry, s.rg(gid, [(0, color, alpha), (0.6, color, alpha * 0.35), (1, color, 0)]))


def spot_cone(s, gid, x_top, y_top, w_top, x_bot, y_bot, w_bot, color=PAL["spot"], alpha=0.16):
    """A ceiling spotlight beam: a trapezoid fading downwards, with the pool at its foot."""
    s.poly([(x_top - w_top / 2, y_top), (x_top + w_top / 2, y_top), (x_bot + w_bot / 2, y_bot), (x_bot - w_bot / 2, y_bot)],
           s.lg(gid, [(0, color, alpha), (1, color, alpha * 0.15)], x_top, y_top, x_top, y_bot, user=True))
    pool(s, gid + "p", x_bot, y_bot, w_bot * 0.62, w_bot * 0.12, color, alpha * 1.6)


def spot_lamp(s, x, y, gid):
    """The small ceiling spotlight can."""
    s.rect(x - 3, y - 30, 6, 22, "#2a2f3a", stroke=OUTLINE, stroke_width=1.5)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x - 16), f(y - 10), f(x + 16), f(y - 10), f(x + 22), f(y + 14), f(x - 22), f(y + 14)),
           s.lg(gid, [(0, "#4b5263"), (1, "#1d212b")]), stroke=OUTLINE, stroke_width=2)
    s.ellipse(x, y + 14, 20, 5, PAL["warm_hot"], fill_opacity=0.9)
    glow(s, gid + "g", x, y + 16, 46, PAL["warm"], 0.35)


def vignette(s, gid="vign", alpha=0.55):
    s.rect(0, 0, s.w, s.h, s.rg(gid, [(0, "#000", 0), (0.62, "#000", 0), (1, "#000", alpha)], s.w / 2, s.h / 2, s.w * 0.62, user=True))


def plank_floor(s, y0, y1, vx=960, vy=None, n=30, color="#0d0909", gid="floor", top=PAL["floor_far"], low=PAL["floor_near"]):
    s.rect(0, y0, s.w, y1 - y0, s.lg(gid, [(0, top), (1, low)]))
    if vy is None:
        vy = y0 - 700
    for i in range(-n, n + 1):
        xb = vx + i * 190
        # line from vanishing point through the floor band
        t0 = (y0 - vy) / (y1 - vy)
        xa = vx + (xb - vx) * t0
        s.line(xa, y0, xb, y1, color, 3, stroke_opacity=0.6)
    # cross joints, sparse
    for j, yy in enumerate([y0 + (y1 - y0) * t for t in (0.18, 0.42, 0.72)]):
        s.line(0, yy, s.w, yy, color, 2, stroke_opacity=0.35)


def tile_floor(s, y0, y1, vx=960, vy=None, n=14, gid="tiles", a="#2a2a31", b="#1c1c22", line="#0c0c10"):
    """Marble-like chequered floor in perspective (drawn as quads)."""
    if vy is None:
        vy = y0 - 800
    s.rect(0, y0, s.w, y1 - y0, s.lg(gid, [(0, b), (1, a)]))
    rows = [y0]
    yy = y0
    step = 26
    while yy < y1:
        yy += step
        step *= 1.45
        rows.append(min(yy, y1 + 400))
    cols = list(range(-n, n + 1))

    def xat(xb, y):
        t = (y - vy) / (y1 - vy)
        return vx + (xb - vx) * t
    for r in range(len(rows) - 1):
        for c in cols:
            if (r + c) % 2:
                continue
            xb0, xb1 = vx + c * 170, vx + (c + 1) * 170
            pts = [(xat(xb0, rows[r]), rows[r]), (xat(xb1, rows[r]), rows[r]), (xat(xb1, rows[r + 1]), rows[r + 1]), (xat(xb0, rows[r + 1]), rows[r + 1])]
            if max(p[0] for p in pts) < -50 or min(p[0] for p in pts) > s.w + 50:
                continue
            s.poly(pts, "#ffffff", fill_opacity=0.045)
    for c in cols:
        xb = vx + c * 170
        s.line(xat(xb, y0), y0, xat(xb, y1 + 400), y1 + 400, line, 1.5, stroke_opacity=0.5)
    for y in rows[1:]:
        if y < y1:
            s.line(0, y, s.w, y, line, 1.5, stroke_opacity=0.5)


def wainscot(s, y0, y1, gid="wains", panel_w=170, gap=22, x0=0, x1=None):
    x1 = s.w if x1 is None else x1
    s.rect(x0, y0, x1 - x0, y1 - y0, s.lg(gid, [(0, PAL["wains_top"]), (1, PAL["wains_low"])]))
    s.rect(x0, y0 - 8, x1 - x0, 14, PAL["rail"])
    s.rect(x0, y0 - 8, x1 - x0, 3, PAL["rail_hi"], fill_opacity=0.6)
    x = x0 + gap
    while x + panel_w <= x1:
        s.rect(x, y0 + 24, panel_w, y1 - y0 - 52, "none", rx=4, stroke="#0e0b0b", stroke_width=4)
        s.rect(x + 2, y0 + 26, panel_w, y1 - y0 - 52, "none", rx=4, stroke="#5a4434", stroke_width=1.5, stroke_opacity=0.6)
        x += panel_w + gap
    s.rect(x0, y1 - 12, x1 - x0, 14, "#2a1e17")
    s.rect(x0, y1 - 12, x1 - x0, 3, "#6e5240", fill_opacity=0.7)
    s.rect(x0, y1, x1 - x0, 4, "#0a0708")


def wall(s, y1, gid="wall", top=PAL["wall_top"], mid=PAL["wall_mid"], low=PAL["wall_low"], stripes=True):
    s.rect(0, 0, s.w, y1, s.lg(gid, [(0, top), (0.6, mid), (1, low)]))
    if stripes:
        for x in range(0, s.w, 48):
            s.rect(x, 0, 24, y1, "#ffffff", fill_opacity=0.022)
            s.rect(x + 23, 0, 2, y1, "#000", fill_opacity=0.12)


def cornice(s, y=46):
    s.rect(0, 0, s.w, y, "#10141d")
    s.rect(0, y, s.w, 8, "#3a4558")
    s.rect(0, y + 8, s.w, 6, "#0b0e15")


def moon_window(s, x, y, w, h, gid="win", moon=(0.3, 0.28), beam_to=None, frame="#3a2a1e", panes=(2, 2)):
    """Tall window with a night sky and moon; optional moonlight beam onto the floor (list of 4 points)."""
    s.rect(x - 10, y - 10, w + 20, h + 20, frame, stroke=OUTLINE, stroke_width=4)
    s.rect(x, y, w, h, s.lg(gid + "sky", [(0, PAL["sky_top"]), (1, PAL["sky_low"])]))
    mx, my = x + w * moon[0], y + h * moon[1]
    glow(s, gid + "halo", mx, my, min(w, h) * 0.45, PAL["moon"], 0.5)
    s.circle(mx, my, min(w, h) * 0.11, "#f2f5ff")
    s.circle(mx - 6, my - 4, min(w, h) * 0.025, "#d3dbee")
    s.circle(mx + 8, my + 7, min(w, h) * 0.018, "#d3dbee")
    for i, (sx, sy) in enumerate([(0.15, 0.12), (0.7, 0.2), (0.55, 0.45), (0.85, 0.6), (0.25, 0.6), (0.8, 0.08)]):
        s.circle(x + w * sx, y + h * sy, 1.6, "#ffffff", fill_opacity=0.8)
    # distant roofs
    s.path("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        f(x), f(y + h), f(x), f(y + h * 0.82), f(x + w * 0.2), f(y + h * 0.78), f(x + w * 0.35), f(y + h * 0.86),
        f(x + w * 0.6), f(y + h * 0.74), f(x + w), f(y + h * 0.84), f(x + w), f(y + h)), "#0a1020")
    cols, rows = panes
    for i in range(1, cols):
        s.rect(x + w * i / cols - 5, y, 10, h, frame, stroke=OUTLINE, stroke_width=2)
    for j in range(1, rows):
        s.rect(x, y + h * j / rows - 5, w, 10, frame, stroke=OUTLINE, stroke_width=2)
    s.rect(x - 24, y + h + 8, w + 48, 16, "#4a3526", stroke=OUTLINE, stroke_width=3)
    if beam_to:
        s.poly(beam_to, s.lg(gid + "beam", [(0, PAL["moonlight"], 0.16), (1, PAL["moonlight"], 0.03)], "0%", "0%", "60%", "100%"))


def frame(s, x, y, w, h, gid, inner=None, depth=18):
    """Gilded picture frame; returns the canvas rect."""
    gold = s.lg("gold", [(0, PAL["brass_hi"]), (0.45, PAL["brass"]), (1, PAL["brass_lo"])], "0%", "0%", "100%", "100%")
    s.rect(x - 4, y + 8, w + 8, h + 8, "#000", fill_opacity=0.35)
    s.rect(x, y, w, h, gold, stroke=OUTLINE, stroke_width=4)
    s.rect(x + depth * 0.35, y + depth * 0.35, w - depth * 0.7, h - depth * 0.7, "none", stroke="#6e4a18", stroke_width=2)
    s.rect(x + depth, y + depth, w - 2 * depth, h - 2 * depth, inner or "#222", stroke=OUTLINE, stroke_width=3)
    return (x + depth, y + depth, w - 2 * depth, h - 2 * depth)


def plinth(s, cx, ytop, w, h, gid="plinth", light=True):
    top = s.lg(gid + "t", [(0, "#d9d4cc"), (1, "#8f8a84")])
    side = s.lg(gid + "s", [(0, "#bdb7ae"), (0.5, "#8c867e"), (1, "#57534f")], "0%", "0%", "100%", "0%")
    soft_shadow(s, cx + 10, ytop + h, w * 0.7, 18, 0.6)
    s.rect(cx - w / 2 - 8, ytop + h - 24, w + 16, 24, "#6f6a64", stroke=OUTLINE, stroke_width=3)
    s.rect(cx - w / 2, ytop + 16, w, h - 40, side, stroke=OUTLINE, stroke_width=3)
    s.rect(cx - w / 2 - 10, ytop, w + 20, 18, top, stroke=OUTLINE, stroke_width=3)
    s.line(cx - w / 2 + 10, ytop + 26, cx - w / 2 + 10, ytop + h - 30, "#fff", 2, stroke_opacity=0.25)


def glyph_row(s, x, y, w, size, color, seed=1, opacity=0.85, sw=None):
    """Abstract sign glyphs (never letters): small strokes and dots in a row."""
    import random
    rnd = random.Random(seed)
    sw = sw or max(1.5, size * 0.14)
    cx = x
    while cx < x + w - size * 0.6:
        k = rnd.randint(0, 5)
        a = size
        if k == 0:
            d = "M%s %s V%s M%s %s H%s" % (f(cx), f(y - a / 2), f(y + a / 2), f(cx), f(y), f(cx + a * 0.5))
        elif k == 1:
            d = "M%s %s Q%s %s %s %s" % (f(cx), f(y + a / 2), f(cx + a * 0.3), f(y - a * 0.8), f(cx + a * 0.6), f(y + a / 2))
        elif k == 2:
            d = "M%s %s L%s %s L%s %s" % (f(cx), f(y - a / 2), f(cx + a * 0.3), f(y + a / 2), f(cx + a * 0.6), f(y - a / 2))
        elif k == 3:
            d = "M%s %s a%s %s 0 1 0 0.1 0" % (f(cx + a * 0.3), f(y - a * 0.3), f(a * 0.3), f(a * 0.3))
        elif k == 4:
            d = "M%s %s H%s M%s %s H%s" % (f(cx), f(y - a * 0.3), f(cx + a * 0.55), f(cx), f(y + a * 0.3), f(cx + a * 0.55))
        else:
            d = "M%s %s V%s L%s %s" % (f(cx), f(y - a / 2), f(y + a / 2), f(cx + a * 0.5), f(y + a * 0.1))
        s.path(d, "none", stroke=color, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round", stroke_opacity=opacity)
        cx += a * (0.75 + rnd.random() * 0.3)
        if rnd.random() < 0.18:
            cx += a * 0.7


# Stroke digits (used only where a puzzle hint shows digits)
DIGITS = {
    "0": "M0.5 0 C0.1 0 0 0.3 0 0.5 C0 0.7 0.1 1 0.5 1 C0.9 1 1 0.7 1 0.5 C1 0.3 0.9 0 0.5 0 Z",
    "1": "M0.25 0.2 L0.55 0 V1 M0.25 1 H0.85",
    "2": "M0.05 0.22 C0.15 -0.05 0.9 -0.08 0.9 0.3 C0.9 0.55 0.3 0.7 0.05 1 H0.95",
    "3": "M0.08 0.12 C0.3 -0.05 0.9 0 0.88 0.25 C0.86 0.45 0.55 0.47 0.4 0.47 C0.6 0.47 0.95 0.52 0.93 0.75 C0.9 1.05 0.25 1.05 0.05 0.85",
    "4": "M0.7 1 V0 L0 0.68 H1",
    "5": "M0.9 0 H0.15 L0.08 0.45 C0.3 0.35 0.95 0.35 0.93 0.7 C0.9 1.05 0.25 1.05 0.05 0.88",
    "6": "M0.85 0.08 C0.5 -0.08 0.05 0.15 0.05 0.62 C0.05 0.95 0.35 1 0.5 1 C0.8 1 0.95 0.82 0.95 0.66 C0.95 0.45 0.75 0.35 0.5 0.35 C0.3 0.35 0.1 0.45 0.06 0.6",
    "7": "M0.05 0 H0.95 L0.35 1",
    "8": "M0.5 0.47 C0.1 0.45 0.1 0 0.5 0 C0.9 0 0.9 0.45 0.5 0.47 C0.05 0.5 0.05 1 0.5 1 C0.95 1 0.95 0.5 0.5 0.47 Z",
    "9": "M0.94 0.4 C0.9 0.6 0.7 0.65 0.5 0.65 C0.2 0.65 0.05 0.5 0.05 0.33 C0.05 0.1 0.3 0 0.5 0 C0.8 0 0.95 0.2 0.95 0.45 C0.95 0.8 0.7 1.02 0.2 0.95",
}


def digit(s, ch, x, y, h, color, sw=None, opacity=1.0):
    """Draw one digit shape with its top-left at (x, y), height h (width 0.6 h)."""
    w = h * 0.6
    sw = sw or h * 0.12
    d = DIGITS[ch]
    import re
    toks = re.findall(r"[A-Za-z]|-?\d*\.?\d+", d)
    out = []
    i = 0
    mode = None
    coord_toggle = 0
    for t in toks:
        if t.isalpha():
            out.append(t)
            mode = t
            coord_toggle = 0
            continue
        v = float(t)
        if mode in ("H",):
            out.append(f(x + v * w))
        elif mode in ("V",):
            out.append(f(y + v * h))
        else:
            if coord_toggle == 0:
                out.append(f(x + v * w))
            else:
                out.append(f(y + v * h))
            coord_toggle ^= 1
    s.path(" ".join(out), "none", stroke=color, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round", stroke_opacity=opacity)


def number(s, text, x, y, h, color, gap=0.25, sw=None, opacity=1.0):
    cx = x
    for ch in text:
        if ch == " ":
            cx += h * 0.5
            continue
        digit(s, ch, cx, y, h, color, sw, opacity)
        cx += h * (0.6 + gap)
    return cx


# Rune glyphs: the museum's own script, used on the talking board and the vending keys
# in place of letters. Each rune is a path in a 1 x 1 box.
RUNES = [
    "M0.5 0 V1 M0.15 0.3 L0.5 0.55 L0.85 0.3",          # 0 fork
    "M0.2 0 V1 M0.2 0.2 L0.8 0.45 L0.2 0.7",            # 1 flag
    "M0.1 1 L0.5 0 L0.9 1 M0.3 0.55 H0.7",              # 2 peak
    "M0.5 0.5 m-0.4 0 a0.4 0.4 0 1 0 0.8 0 a0.4 0.4 0 1 0 -0.8 0 M0.5 0.1 V0.9",  # 3 eye
    "M0.1 0 L0.9 1 M0.9 0 L0.1 1",                      # 4 cross
    "M0.15 0.1 H0.85 L0.15 0.9 H0.85",                  # 5 zig
    "M0.2 0 V1 H0.8 V0.5 H0.2",                         # 6 seat
    "M0.5 0 L0.9 0.5 L0.5 1 L0.1 0.5 Z",                # 7 diamond
    "M0.15 0.15 Q0.5 -0.1 0.85 0.15 M0.5 0.05 V1 M0.25 0.75 H0.75",  # 8 bell
    "M0.1 0.2 Q0.5 0.9 0.9 0.2 M0.5 0.55 V1",           # 9 cup
    "M0.2 0 V1 M0.8 0 V1 M0.2 0.5 L0.8 0.5 M0.5 0 V0.25",  # 10 gate
    "M0.1 0.8 Q0.3 0 0.5 0.5 Q0.7 1 0.9 0.2",           # 11 wave
]


def rune(s, i, x, y, size, color, sw=None, opacity=1.0):
    import re
    d = RUNES[i]
    toks = re.findall(r"[A-Za-z]|-?\d*\.?\d+", d)
    out = []
    mode = None
    k = 0
    for t in toks:
        if t.isalpha():
            out.append(t)
            mode = t
            k = 0
            continue
        v = float(t)
        if mode == "H":
            out.append(f(x + v * size))
        elif mode == "V":
            out.append(f(y + v * size))
        elif mode in ("a",):
            # rx ry rot large sweep dx dy
            pos = k % 7
            if pos in (0, 1, 5, 6):
                out.append(f(v * size))
            else:
                out.append(f(v))
            k += 1
        elif mode in ("m",):
            out.append(f(v * size))
        else:
            out.append(f((x if k % 2 == 0 else y) + v * size))
            k += 1
    s.path(" ".join(out), "none", stroke=color, stroke_width=sw or size * 0.1, stroke_linecap="round",
           stroke_linejoin="round", stroke_opacity=opacity)


def bolt(s, x, y, r=4):
    s.circle(x, y, r, "#6a7385", stroke=OUTLINE, stroke_width=1.2)
    s.line(x - r * 0.6, y, x + r * 0.6, y, "#2b3240", 1)
