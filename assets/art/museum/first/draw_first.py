"""Writes the first floor's SVG art (main views, close-up cells, the four rooms and their sprites).

Run: python3 assets/art/museum/first/draw_first.py
Where things stand: docs/museum/layout/first.md (written from layout.json); what they are:
docs/museum/first.md. Drawn with the museum kit (../artkit). One module per
view family: first_views (slots 0 to 3), first_cells (the close-up cells), first_halls (both
exhibition halls), first_lounge (the staff lounge), first_apo (the staff-only room); first_shell
holds what they share.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, HERE)

import first_apo  # noqa: E402
import first_shell  # noqa: E402
import first_cells  # noqa: E402
import first_halls  # noqa: E402
import first_lounge  # noqa: E402
import first_views  # noqa: E402


def build():
    first_views.first_slot0()
    first_views.first_slot1()
    first_views.first_slot2()
    first_views.first_slot3()
    first_cells.floor_guide_map()
    first_cells.dress_painting()
    first_cells.bacchus_signpost()
    first_cells.loupe_box()
    first_halls.hall1()
    first_halls.hall2()
    first_lounge.staff_lounge()
    first_apo.apo_room()
    first_lounge.lounge_exhibit_sprites()
    first_apo.stove_sprites()
    first_shell.F.write_layout()


if __name__ == "__main__":
    build()
