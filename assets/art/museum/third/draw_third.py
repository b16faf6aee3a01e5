"""Third floor: four main views, the moon painting, the elevator and its card
reader, the doll-shelf signpost, the sheep's mouth and the five rooms.
Run: python3 draw_third.py

One module per view family: third_views (slots 0 to 3), third_moon (the painting,
the night sky, the moon and the sheep's mouth), third_elevator (the elevator and
its card reader), third_dolls (the signpost, the doll hall and the haunted doll
room), third_wax_hall (the wax figures); third_shell holds the floor's collector
F and what the views share."""
import os
import sys
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, HERE)
from artkit import DOCS  # noqa: E402
from third_shell import F, TEAR_DIGITS  # noqa: E402
import third_dolls  # noqa: E402
import third_elevator  # noqa: E402
import third_moon  # noqa: E402
import third_views  # noqa: E402
import third_wax_hall  # noqa: E402


def main():
    third_views.slot0(); third_views.slot1(); third_views.slot2(); third_views.slot3()
    third_moon.moon_painting(); third_elevator.elevator(); third_elevator.card_reader()
    third_dolls.signpost(); third_moon.sheep_mouth()
    third_dolls.hall1(); third_wax_hall.hall2()
    third_moon.night_sky(); third_moon.moon(); third_dolls.doll_room()
    F.write_doc(os.path.join(DOCS, "third.md"),
                "## Hints and answers drawn here\n\n"
                "- Crater route and true crater: the Moon view's craters and the chart of \"Moon Number Hint\" (digits 1–7 and a ring).\n"
                "- Wax-figure poses: the photo in hall 2 (see its note).\n"
                "- Tear marks of the plush doll: digits %s (laptop password).\n"
                "- Doll shelf rule: the signpost; eye types 1–4 as listed.\n"
                "- Jewel sockets: red, blue, white rings for Ruby, Sapphire, Moonstone.\n\n"
                "Written by `assets/art/museum/third/draw_third.py` from the same data as `third/layout.json`, which the scenes read. Regenerate everything: `python3 tools/regenerate.py`.\n" % TEAR_DIGITS,
                numbers=False)
    return F.preview()


if __name__ == "__main__":
    for p in main():
        print(p)
