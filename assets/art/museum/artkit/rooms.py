"""Room shells: walls, wainscots, floors, doors, staircases."""
from .canvas import f
from .palette import PAL, PALETTES, OUTLINE, GOLD

def plank_floor(s, y0, y1, vx=960, vy=None, n=30, color="#0d0909", gid="floor", top=PAL["floor_far"], low=PAL["floor_near"]):
    s.rect(0, y0, s.w, y1 - y0, s.lg([(0, top), (1, low)], gid=gid))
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
    s.rect(0, y0, s.w, y1 - y0, s.lg([(0, b), (1, a)], gid=gid))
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
    s.rect(x0, y0, x1 - x0, y1 - y0, s.lg([(0, PAL["wains_top"]), (1, PAL["wains_low"])], gid=gid))
    s.rect(x0, y0 - 8, x1 - x0, 14, PAL["rail"])
    s.rect(x0, y0 - 8, x1 - x0, 3, PAL["rail_hi"], fill_opacity=0.6)
    x = x0 + gap
    while x + panel_w <= x1:
        s.rect(x, y0 + 24, panel_w, y1 - y0 - 52, "none", rx=4, stroke="#0e0b0b", sw=4)
        s.rect(x + 2, y0 + 26, panel_w, y1 - y0 - 52, "none", rx=4, stroke="#5a4434", sw=1.5, stroke_opacity=0.6)
        x += panel_w + gap
    s.rect(x0, y1 - 12, x1 - x0, 14, "#2a1e17")
    s.rect(x0, y1 - 12, x1 - x0, 3, "#6e5240", fill_opacity=0.7)
    s.rect(x0, y1, x1 - x0, 4, "#0a0708")


def wall(s, y1, gid="wall", top=PAL["wall_top"], mid=PAL["wall_mid"], low=PAL["wall_low"], stripes=True):
    s.rect(0, 0, s.w, y1, s.lg([(0, top), (0.6, mid), (1, low)], gid=gid))
    if stripes:
        for x in range(0, s.w, 48):
            s.rect(x, 0, 24, y1, "#ffffff", fill_opacity=0.022)
            s.rect(x + 23, 0, 2, y1, "#000", fill_opacity=0.12)


def cornice(s, y=46):
    s.rect(0, 0, s.w, y, "#10141d")
    s.rect(0, y, s.w, 8, "#3a4558")
    s.rect(0, y + 8, s.w, 6, "#0b0e15")


def room(s, pal, horizon=820, wains=600, ceiling=54, floor_boards=True, tiles=False):
    wt, wb, at, ab, ff, fn, trim, glow = PALETTES[pal]
    s.rect(0, 0, 1920, horizon, s.lg([(0, wt), (0.65, wb), (1, wt)]))
    # faint wall panel stripes, drawn (no patterns)
    for x in range(0, 1920, 48):
        s.rect(x, ceiling, 24, wains - ceiling, "#ffffff", op=0.018)
    s.rect(0, 0, 1920, ceiling - 8, "#0c1017")
    s.rect(0, ceiling - 8, 1920, 8, trim, op=0.8)
    s.rect(0, ceiling, 1920, 6, "#080a10")
    if wains:
        s.rect(0, wains, 1920, horizon - wains, s.lg([(0, at), (1, ab)]))
        s.rect(0, wains - 8, 1920, 14, "#3e2f27")
        s.rect(0, wains - 8, 1920, 3, "#8a6a4c", op=0.5)
        step = 190
        for x in range(20, 1920, step):
            s.rect(x, wains + 28, step - 30, horizon - wains - 56, None, "#0b0909", 4, rx=4)
            s.rect(x + 2, wains + 30, step - 30, horizon - wains - 56, None, "#6a5444", 1.5, rx=4, op=0.45)
    s.rect(0, horizon - 6, 1920, 12, "#120e0d")
    s.rect(0, horizon, 1920, 1080 - horizon, s.lg([(0, ff), (1, fn)]))
    if floor_boards:
        for i in range(-12, 13):
            x0 = 960 + i * 95
            x1 = 960 + i * 330
            s.line(x0, horizon, x1, 1080, "#000000", 2, op=0.35, cap="round")
        for k, y in enumerate([850, 895, 960, 1045]):
            s.line(0, y, 1920, y, "#000000", 1.5, op=0.25, cap="round")
    if tiles:
        for i in range(-10, 11):
            s.line(960 + i * 110, horizon, 960 + i * 300, 1080, "#ffffff", 1.2, op=0.05, cap="round")
        for y in [855, 905, 975, 1065]:
            s.line(0, y, 1920, y, "#ffffff", 1.2, op=0.05, cap="round")


def door(s, x, y, w, h, color=("#4a3426", "#2a1d15"), handle="right", glyph=True, light=None):
    """Panelled door in a frame; optional cold light under it."""
    s.rect(x - 18, y - 18, w + 36, h + 18, "#2c211a", "#0c0806", 3)
    s.rect(x, y, w, h, s.lg([(0, color[0]), (1, color[1])], "0%", "0%", "100%", "0%"), "#0c0806", 3)
    pw = (w - 60) / 2
    for px in (x + 20, x + 40 + pw):
        s.rect(px, y + 30, pw, h * 0.38, None, "#100a07", 3, rx=3)
        s.rect(px, y + 60 + h * 0.38, pw, h * 0.45, None, "#100a07", 3, rx=3)
        s.rect(px + 2, y + 32, pw, h * 0.38, None, "#7a5a40", 1, rx=3, op=0.5)
    hx = x + w - 28 if handle == "right" else x + 28
    s.circle(hx, y + h * 0.55, 9, s.lg([(0, GOLD[0]), (1, GOLD[2])]), "#2a1c08", 1.5)
    if light:
        s.rect(x, y + h - 4, w, 4, light, op=0.6)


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
    s.line(x + 10, bottom - 10, x + 10 + (40 if up else 0), top + 120, rail, 6, op=0.8, cap="round")
    s.line(x + w - 10, bottom - 10, x + w - 10 - (40 if up else 0), top + 120, rail, 6, op=0.8, cap="round")
