"""Writes the second floor's SVG art (four main views, the corridor's painting, the ashtray
close-up and the two exhibition halls, with their sprites), its layout.json and its doc page.

Run: python3 assets/art/museum/second/draw_second.py
Drawn with the museum kit (../artkit). One module per view family: second_views (slots 0, 2
and 3), second_fish_plaque (slot 1: the corridor and the fish), second_cells (the painting and
the ashtray close-up), second_halls (both exhibition halls); second_shell holds what they share.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, HERE)

from artkit import DOCS  # noqa: E402
import second_cells  # noqa: E402
import second_fish_plaque  # noqa: E402
import second_halls  # noqa: E402
from second_shell import F  # noqa: E402
import second_views  # noqa: E402


def main():
    second_views.slot0()
    second_fish_plaque.slot1()
    second_views.slot2()
    second_views.slot3()
    second_cells.painting()
    second_cells.ashtray()
    second_halls.hall1()
    second_halls.hall2()
    F.write_doc(os.path.join(DOCS, "second.md"),
                "## Stairs and digits\n\n"
                "- Stairs: slot 2 holds both staircases (up to the 3rd floor's slot 2, down to the 1st floor's slot 2).\n"
                "- Digits drawn: only the six numbers of the ashtray note.\n\n"
                "Written by `assets/art/museum/second/draw_second.py` from the same data as `second/layout.json`, which the scenes read. Regenerate everything: `python3 tools/regenerate.py`.\n",
                numbers=False)
    return F.preview()


if __name__ == "__main__":
    for p in main():
        print(p)
