"""The canvas every museum picture is drawn on.

Every picture is plain SVG text that SDL2_image's rasteriser and librsvg draw
alike: no filters, masks, patterns, <use> or group opacity; gradients are in
bounding-box percent or user-space pixels. Coordinates are design pixels
(x right, y down). A canvas is as big as its picture (1920 x 1080 for a
background); a sprite cut out of a background is drawn in the background's
own coordinates and written with `text(box)`, which moves `box` to the
origin.

Shapes take the fill, then the common paint settings by name (stroke, sw =
stroke width, rx, op = whole-element opacity); any other SVG attribute is a
keyword with `_` for `-` (fill_opacity=0.4, stroke_linecap="round",
transform="rotate(30 10 10)").
"""


def f(v):
    """A number as short SVG text (two decimals at most)."""
    if isinstance(v, str):
        return v
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def alpha(v):
    """An opacity: three decimals, so faint glows do not round to nothing."""
    s = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), f(v)))
    return (" " + " ".join(out)) if out else ""


def pct(v):
    """Bounding-box gradient coordinate: a number is percent, a string is kept."""
    return v if isinstance(v, str) else f(v) + "%"


class Svg:
    """One picture: gradient defs plus shapes, painted back to front.
    `tag` prefixes the ids of unnamed gradients, so pictures composed
    together (previews) keep them apart."""

    def __init__(self, w=1920, h=1080, tag=""):
        self.w, self.h = w, h
        self.tag = tag
        self.defs = []
        self.body = []
        self.ids = set()
        self.n = 0

    # ---- gradients -------------------------------------------------
    def _gid(self, gid, kind):
        if gid is None:
            self.n += 1
            gid = "%s%s%d" % (self.tag, kind, self.n)
        return gid

    @staticmethod
    def _stops(stops):
        """Stops are (offset, colour) or (offset, colour, opacity)."""
        out = []
        for s in stops:
            o = '<stop offset="%s" stop-color="%s"' % (f(s[0]), s[1])
            if len(s) > 2:
                o += ' stop-opacity="%s"' % alpha(s[2])
            out.append(o + "/>")
        return "".join(out)

    def lg(self, stops, x1="0%", y1="0%", x2="0%", y2="100%", user=False, gid=None):
        """Linear gradient: bounding-box percent (numbers are percent), or
        pixels with user=True. A named gradient is written once and reused."""
        gid = self._gid(gid, "u" if user else "l")
        if gid not in self.ids:
            self.ids.add(gid)
            if user:
                c, u = (f(x1), f(y1), f(x2), f(y2)), ' gradientUnits="userSpaceOnUse"'
            else:
                c, u = (pct(x1), pct(y1), pct(x2), pct(y2)), ""
            self.defs.append('<linearGradient id="%s"%s x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                             % ((gid, u) + c + (self._stops(stops),)))
        return "url(#%s)" % gid

    def rg(self, stops, cx="50%", cy="50%", r="50%", user=False, fx=None, fy=None, gid=None):
        """Radial gradient, in bounding-box percent or (user=True) pixels."""
        gid = self._gid(gid, "r")
        if gid not in self.ids:
            self.ids.add(gid)
            conv = f if user else pct
            u = ' gradientUnits="userSpaceOnUse"' if user else ""
            fxy = ' fx="%s" fy="%s"' % (conv(fx), conv(fy)) if fx is not None else ""
            self.defs.append('<radialGradient id="%s"%s cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                             % (gid, u, conv(cx), conv(cy), conv(r), fxy, self._stops(stops)))
        return "url(#%s)" % gid

    # ---- shapes ----------------------------------------------------
    def add(self, s):
        self.body.append(s)

    @staticmethod
    def _paint(fill, stroke, sw, op, kw):
        a = ' fill="%s"' % (fill if fill is not None else "none")
        if stroke:
            a += ' stroke="%s" stroke-width="%s"' % (stroke, f(1 if sw is None else sw))
        if op is not None and op < 1:
            a += ' opacity="%s"' % alpha(op)
        return a + attrs(kw)

    def rect(self, x, y, w, h, fill="none", stroke=None, sw=None, rx=None, op=None, **kw):
        r = ' rx="%s"' % f(rx) if rx else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (f(x), f(y), f(w), f(h), r, self._paint(fill, stroke, sw, op, kw)))

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=None, op=None, **kw):
        self.add('<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), self._paint(fill, stroke, sw, op, kw)))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=None, op=None, **kw):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), self._paint(fill, stroke, sw, op, kw)))

    def path(self, d, fill="none", stroke=None, sw=None, op=None, **kw):
        self.add('<path d="%s"%s/>' % (d, self._paint(fill, stroke, sw, op, kw)))

    def poly(self, pts, fill="none", stroke=None, sw=None, op=None, **kw):
        p = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        self.add('<polygon points="%s"%s/>' % (p, self._paint(fill, stroke, sw, op, kw)))

    def line(self, x1, y1, x2, y2, stroke, sw=2, op=None, cap=None, **kw):
        """A straight stroke; cap "round" or "square" (SVG's own default is flat)."""
        c = ' stroke-linecap="%s"' % cap if cap else ""
        o = ' opacity="%s"' % alpha(op) if op is not None and op < 1 else ""
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"%s%s%s/>'
                 % (f(x1), f(y1), f(x2), f(y2), stroke, f(sw), c, o, attrs(kw)))

    def stroke(self, d, color, sw=3, op=None):
        """An open path drawn as a round-ended pen line."""
        o = ' opacity="%s"' % alpha(op) if op is not None and op < 1 else ""
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s/>'
                 % (d, color, f(sw), o))

    def g(self, transform=None):
        self.add('<g%s>' % ((' transform="%s"' % transform) if transform else ""))

    def end(self):
        self.add("</g>")

    # ---- output ----------------------------------------------------
    def text(self, box=None):
        """The SVG file's text; with `box` (x, y, w, h) only that part, moved to the origin."""
        x, y, bw, bh = box if box is not None else (0, 0, self.w, self.h)
        inner = "\n".join(self.body)
        if x or y:
            inner = '<g transform="translate(%s,%s)">\n%s\n</g>' % (f(-x), f(-y), inner)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n<defs>\n%s\n</defs>\n%s\n</svg>\n'
                % (f(bw), f(bh), f(bw), f(bh), "\n".join(self.defs), inner))

    def save(self, path, box=None):
        with open(path, "w") as fh:
            fh.write(self.text(box))
