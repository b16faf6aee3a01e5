"""Where things stand in the museum's pictures, as the art scripts drew them.

Each floor's draw script (assets/art/museum/<folder>/draw_<folder>.py) writes
assets/art/museum/<folder>/layout.json beside its SVGs: for every picture
file, the ways into other views (click centre and size in design pixels, and
for a close-up its CameraZoom framing), its sprites (centre, size) and named
points. The scene generator and the exhibit modules read positions from it by
name, so a thing moved in its art script moves with its click area and its
close-up when everything is regenerated (python3 tools/regenerate.py).

A picture is named by its path under assets/art/museum/ ("storage/slot3.svg").
"""
import functools
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "art", "museum")


@functools.lru_cache(maxsize=None)
def _data(folder):
    with open(os.path.join(ART, folder, "layout.json")) as fh:
        return json.load(fh)


def _floor(folder):
    return _data(folder)["views"]


def _view(picture):
    folder, file = picture.split("/")
    views = _floor(folder)
    if file not in views:
        raise KeyError("%s: no view drawn for this picture in %s/layout.json" % (picture, folder))
    return views[file]


def _get(picture, kind, name):
    items = _view(picture)[kind]
    if name not in items:
        raise KeyError("%s: no %s named %r in its layout.json (has: %s)" % (picture, kind[:-1], name, ", ".join(sorted(items))))
    return items[name]


def way(picture, name):
    """The click area of the way from `picture` into view `name` (or a named
    click area): {"at": [x, y], "size": [w, h]} plus "zoom": {"scale", "move"}
    for a close-up."""
    return _get(picture, "ways", name)


def frame(picture, name):
    """The CameraZoom framing of close-up `name`: (moveX, moveY, scale)."""
    z = way(picture, name).get("zoom")
    if z is None:
        raise KeyError("%s: the way into %r is not a close-up" % (picture, name))
    return (z["move"][0], z["move"][1], z["scale"])


def screen_centre(picture, name):
    """The point of `picture` (design px) that close-up `name` shows at the
    middle of the screen: where a picture held up to fill the close-up goes."""
    mx, my, s = frame(picture, name)
    return tuple(whole(v) for v in (960 - mx / (2.0 * s), 540 + my / (2.0 * s)))


def whole(v):
    """A number as the layout data writes it: 2, not 2.0."""
    return int(v) if float(v).is_integer() else v


def points(picture):
    """Every named point of the picture: name -> [x, y]."""
    return _view(picture)["points"]


def point(picture, name):
    """A named point of the picture, (x, y) in design pixels."""
    return tuple(_get(picture, "points", name))


def sprite(picture, file):
    """A sprite drawn for `picture`: (centre (x, y), size (w, h)) in design pixels."""
    s = _get(picture, "sprites", file)
    return tuple(s["at"]), tuple(s["size"])


def answer(folder, name):
    """A puzzle's answer as the art of floor `folder` draws its hint (the code
    on a notice, a melody on a score card, an order on a card): the value the
    lock is set to."""
    answers = _data(folder).get("answers", {})
    if name not in answers:
        raise KeyError("%s/layout.json: no answer named %r drawn (has: %s)" % (folder, name, ", ".join(sorted(answers))))
    return answers[name]["value"]
