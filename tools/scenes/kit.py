"""Small builders shared by the museum generator and its exhibit modules.

Design pixels are those of a view's 1920 x 1080 picture (x right, y down);
world units inside a cell are twice as large, y up, origin at the centre.
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CELL_W, CELL_H = 3840, 2160
LANGUAGES = 15
STRIP = "Main Camera/Inventory/Strip"


def local(x, y):
    """Design pixel of a 1920 x 1080 picture -> world units in the frame of its cell centre."""
    return [round(2 * (x - 960), 2), round(-2 * (y - 540), 2)]


def size(w, h):
    return [w * 2, h * 2]


def sprite(image, w, h, order, **kw):
    d = {"image": image, "size": size(w, h), "order": order}
    d.update(kw)
    return d


def drawn_size(image):
    """The size (w, h) in design pixels a picture under assets/ was drawn at:
    its SVG's viewBox, whole numbers as ints."""
    return tuple(int(v) if float(v).is_integer() else v for v in svg_size(image))


def drawn(image, order, **kw):
    """A sprite of `image` at the size it was drawn at."""
    return sprite(image, *drawn_size(image), order, **kw)


def comp(kind, **fields):
    d = {"type": kind}
    d.update(fields)
    return d


def obj(name, at=None, image=None, wh=None, order=5, click=None, comps=None, active=True, z=0, children=None,
        **extra):
    """A scene object at design point `at`: `image` drawn at `wh` design pixels
    (by default the size it was drawn at), `click` a click-area size in design
    pixels (or True for the sprite's size)."""
    if image and wh is None:
        wh = drawn_size(image)
    o = {"name": name}
    if not active:
        o["active"] = False
    if at is not None:
        p = local(*at)
        o["pos"] = [p[0], p[1], z]
    if image:
        o["sprite"] = sprite(image, wh[0], wh[1], order)
    if click:
        cw, ch = wh if click is True else click
        o["click"] = {"size": size(cw, ch)}
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    o.update(extra)
    return o


def svg_size(path):
    """The width and height of an SVG under assets/ (its viewBox)."""
    with open(os.path.join(ROOT, "assets", path)) as fh:
        text = fh.read(2000)
    m = re.search(r'viewBox="\s*[-\d.]+[ ,]+[-\d.]+[ ,]+([\d.]+)[ ,]+([\d.]+)', text)
    if m:
        return float(m.group(1)), float(m.group(2))
    w = re.search(r'width="([\d.]+)', text)
    h = re.search(r'height="([\d.]+)', text)
    return float(w.group(1)), float(h.group(1))


def art(folder, file):
    """A museum picture: art/museum/<folder>/<file>."""
    return "art/museum/%s/%s" % (folder, file)


def art_obj(folder, name, at, image, order, active=True, **extra):
    """obj() drawn with a museum picture of art/museum/<folder>/, at the size it was drawn at."""
    return obj(name, at=at, image=art(folder, image), order=order, active=active, **extra)


def rel(dx, dy, z=0):
    """A child's place: design pixels from its parent's centre -> local units (x right, y up)."""
    return [2 * dx, -2 * dy, z]


def drawn_sprite(picture, file, order):
    """sprite() of a file the art drew for `picture` ("third/slot3.svg"), at its drawn size."""
    import art_layout
    w, h = art_layout.sprite(picture, file)[1]
    return sprite(art(picture.split("/")[0], file), w, h, order)


def drawn_obj(name, picture, file, order, **extra):
    """obj() showing a sprite of `picture` where and as big as its art drew it."""
    import art_layout
    at, wh = art_layout.sprite(picture, file)
    return obj(name, at=at, image=art(picture.split("/")[0], file), wh=wh, order=order, **extra)


def tenth(v):
    """A drawn measure to a tenth of a design pixel (a whole one as an int), for art whose
    boxes come from curves or angles."""
    r = round(v, 1)
    return int(r) if float(r).is_integer() else r
