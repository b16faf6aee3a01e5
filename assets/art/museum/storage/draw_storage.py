"""Writes the storage room's SVG art (backgrounds and sprites) into this folder.

Run: python3 assets/art/museum/storage/draw_storage.py
Where things stand: docs/museum/layout/storage.md (written from layout.json); what they are:
docs/museum/storage.md. One module per view: storage_back (slot 0 and the
talking board), storage_elevator (slot 1), storage_clock (slot 2 and its close-ups), storage_vending
(slot 3), storage_world (the diorama box's inside); storage_shell holds what they share.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, HERE)

import storage_back  # noqa: E402
import storage_shell  # noqa: E402
import storage_clock  # noqa: E402
import storage_elevator  # noqa: E402
import storage_vending  # noqa: E402
import storage_world  # noqa: E402


def build():
    storage_elevator.storage_slot1()
    storage_elevator.elevator_sprites()
    storage_back.storage_slot0()
    storage_clock.storage_slot2()
    storage_vending.storage_slot3()
    storage_world.box_hole_cell()
    storage_world.world_inside_box_cell()
    storage_back.whizzer_board_cell()
    storage_clock.drawer_door_cell()
    storage_clock.door_lock_cell()
    storage_shell.F.write_layout()


if __name__ == "__main__":
    build()
