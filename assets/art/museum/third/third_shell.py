"""The third floor's collector F and what several of its views share: the crater table of the
moon (drawn on the moon and on the chart of slot 1), the plush doll's tear digits and the ghosts."""
from artkit import Floor, f

F = Floor("third", "Third floor",
          "The third floor (camera row 2, y 4320), its rooms on row −4, the elevator cells and the sheep's mouth "
          "(a third-floor exhibit whose cell lies on row 1). A violet night palette: this is the floor of the moon.")

# crater centres of the "Moon" view; index = `craters` entry. 0..6 is the carrier's route, 12 the shallow mortar.
CRATERS = [(300, 640), (600, 545), (900, 640), (1180, 560), (1060, 790), (720, 790), (380, 860),
           (840, 930), (1260, 920), (520, 700), (1000, 480), (160, 770), (1480, 780)]
TRUE_CRATER = F.answer("true crater", 9, "the crater ringed in red on the astronomer's chart (slot 1): the monocle goes into it on the Moon")
TEAR_DIGITS = "2719"


def ghost(s, cx, cy, k=1.0, op=0.8):
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s l%s %s l%s %s l%s %s l%s %s l%s %s l%s %s Z" % (
        f(cx - 50 * k), f(cy + 70 * k), f(cx - 60 * k), f(cy - 60 * k), f(cx), f(cy - 80 * k), f(cx + 60 * k), f(cy - 60 * k),
        f(cx + 50 * k), f(cy + 70 * k), f(-16 * k), f(-14 * k), f(-17 * k), f(14 * k), f(-17 * k), f(-14 * k), f(-17 * k), f(14 * k),
        f(-17 * k), f(-14 * k), f(-16 * k), f(14 * k)), s.lg([(0, "#eef2ff", op), (1, "#c8d0f0", op * 0.3)]))
    s.ellipse(cx - 18 * k, cy - 30 * k, 8 * k, 12 * k, "#0a0c18")
    s.ellipse(cx + 18 * k, cy - 30 * k, 8 * k, 12 * k, "#0a0c18")
    s.ellipse(cx, cy + 4 * k, 9 * k, 13 * k, "#0a0c18", op=0.8)


def slot_ghost(name, cx, cy, what, click, leads, shown=True):
    """A ghost drawn about (cx, cy) and its click area, which is the sprite's box."""
    box = (cx - 70, cy - 90, 140, 170)
    F.sprite(name, lambda s: ghost(s, cx, cy), box, what, shown)
    F.hot(click, box[0] + box[2] / 2, box[1] + box[3] / 2, box[2], box[3], leads)
