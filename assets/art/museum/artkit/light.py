"""Light and shade: contact shadows, glows, light pools, spotlights, moonlit
windows and the vignette every view ends with."""
from .canvas import f
from .palette import PAL, OUTLINE, WARM

def soft_shadow(s, cx, cy, rx, ry, alpha=0.5, steps=4):
    """Contact shadow: stacked ellipses at low opacity (no blur filter)."""
    for i in range(steps):
        k = 1 - i / steps
        s.ellipse(cx, cy, rx * (0.55 + 0.45 * k), ry * (0.55 + 0.45 * k), "#000", fill_opacity=alpha / steps)


def glow(s, gid, cx, cy, r, color, alpha):
    s.circle(cx, cy, r, s.rg([(0, color, alpha), (0.45, color, alpha * 0.35), (1, color, 0)], cx, cy, r, user=True, gid=gid))


def pool(s, gid, cx, cy, rx, ry, color, alpha):
    """Elliptical light pool on a floor or wall."""
    s.ellipse(cx, cy, rx, ry, s.rg([(0, color, alpha), (0.6, color, alpha * 0.35), (1, color, 0)], gid=gid))


def spot_cone(s, gid, x_top, y_top, w_top, x_bot, y_bot, w_bot, color=PAL["spot"], alpha=0.16):
    """A ceiling spotlight beam: a trapezoid fading downwards, with the pool at its foot."""
    s.poly([(x_top - w_top / 2, y_top), (x_top + w_top / 2, y_top), (x_bot + w_bot / 2, y_bot), (x_bot - w_bot / 2, y_bot)],
           s.lg([(0, color, alpha), (1, color, alpha * 0.15)], x_top, y_top, x_top, y_bot, user=True, gid=gid))
    pool(s, gid + "p", x_bot, y_bot, w_bot * 0.62, w_bot * 0.12, color, alpha * 1.6)


def spot_lamp(s, x, y, gid):
    """The small ceiling spotlight can."""
    s.rect(x - 3, y - 30, 6, 22, "#2a2f3a", stroke=OUTLINE, sw=1.5)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x - 16), f(y - 10), f(x + 16), f(y - 10), f(x + 22), f(y + 14), f(x - 22), f(y + 14)),
           s.lg([(0, "#4b5263"), (1, "#1d212b")], gid=gid), stroke=OUTLINE, sw=2)
    s.ellipse(x, y + 14, 20, 5, PAL["warm_hot"], fill_opacity=0.9)
    glow(s, gid + "g", x, y + 16, 46, PAL["warm"], 0.35)


def wall_glow(s, x, y, r, color=WARM, op=0.18):
    s.circle(x, y, r, s.rg([(0, color, op), (1, color, 0)], x, y, r, user=True))


def spot(s, x, top, bottom, width, color=WARM, op=0.16, pool=True):
    """Ceiling spotlight: lamp can, cone, pool on the floor."""
    s.poly([(x - 14, top + 10), (x + 14, top + 10), (x + width / 2, bottom), (x - width / 2, bottom)],
           s.lg([(0, color, op), (1, color, 0.01)]))
    if pool:
        s.ellipse(x, bottom, width * 0.55, width * 0.09, s.rg([(0, color, op * 1.6), (1, color, 0)], x, bottom, width * 0.55, user=True))
    s.rect(x - 16, top - 16, 32, 26, "#2a2c33", "#0a0a0e", 2, rx=4)
    s.ellipse(x, top + 10, 12, 4, "#fff2cc")


def moon_beam(s, x, y, w, h, floor_y=830, lean=260, op=0.14):
    """Cold moonlight from a window falling onto the floor."""
    s.poly([(x, y + h), (x + w, y + h), (x + w + lean + 200, 1080), (x + lean - 40, 1080)],
           s.lg([(0, "#c8d8ff", op), (1, "#c8d8ff", 0.02)]))


def moon_window(s, x, y, w, h, gid="win", moon=(0.3, 0.28), beam_to=None, frame="#3a2a1e", panes=(2, 2)):
    """Tall window with a night sky and moon; optional moonlight beam onto the floor (list of 4 points)."""
    s.rect(x - 10, y - 10, w + 20, h + 20, frame, stroke=OUTLINE, sw=4)
    s.rect(x, y, w, h, s.lg([(0, PAL["sky_top"]), (1, PAL["sky_low"])], gid=gid + "sky"))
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
        s.rect(x + w * i / cols - 5, y, 10, h, frame, stroke=OUTLINE, sw=2)
    for j in range(1, rows):
        s.rect(x, y + h * j / rows - 5, w, 10, frame, stroke=OUTLINE, sw=2)
    s.rect(x - 24, y + h + 8, w + 48, 16, "#4a3526", stroke=OUTLINE, sw=3)
    if beam_to:
        s.poly(beam_to, s.lg([(0, PAL["moonlight"], 0.16), (1, PAL["moonlight"], 0.03)], "0%", "0%", "60%", "100%", gid=gid + "beam"))


def window(s, x, y, w, h, moon=(0.3, 0.3), clouds=True, frame="#3b2c22", bars=True):
    """Tall moonlit window with a sill; the moon is placed by fraction."""
    s.rect(x - 14, y - 14, w + 28, h + 28, frame, "#0c0908", 3)
    s.rect(x, y, w, h, s.lg([(0, "#0b1430"), (0.7, "#22386a"), (1, "#2e4a80")]))
    mx, my = x + w * moon[0], y + h * moon[1]
    s.circle(mx, my, w * 0.42, s.rg([(0, "#dfe9ff", 0.45), (1, "#dfe9ff", 0)], mx, my, w * 0.42, user=True))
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


# The vignette: clear in the middle, darkening towards the corners. The storage
# room and the first floor centre it on the picture; the upper floors' is a
# little lower and tighter (centre x, centre y, radius, clear part of the radius).
VIGNETTES = {
    "storage": lambda s: (s.w / 2, s.h / 2, s.w * 0.62, 0.62),
    "hall": lambda s: (960, 560, 1150, 0.6),
}


def vignette(s, alpha=0.55, style="hall"):
    cx, cy, r, clear = VIGNETTES[style](s)
    s.rect(0, 0, s.w, s.h, s.rg([(0, "#000000", 0), (clear, "#000000", 0), (1, "#000000", alpha)], cx, cy, r, user=True))
