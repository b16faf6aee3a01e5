"""The museum's layout as plain data: every camera cell with its picture, and
every way into a view. tools/scenes/build_museum.py turns it into the scene
files under assets/scenes/museum/.

This file holds the camera grid and what leads where: cells are (column, row)
of the grid (the centre of a cell is world (3840 * column, 2160 * row)), and a
way names the view it opens, the cell whose picture it is clicked on, its
Back list index and camera step. Where a way is clicked and how a close-up is
framed are the art's: each floor's draw script records them while it draws
(assets/art/museum/<folder>/layout.json, read through art_layout.py), and
resolve() below puts them into every way as `at`, `size` and `frame`.
"""
import art_layout
from kit import svg_size

# Floors, each one scene file. `backdrops` names the hub's background list of
# the floor, `back_list` the Back arrow's object list, `save_list` the data
# manager's list (0..3) that holds the floor's switchable objects.
FLOORS = {
    "storage": dict(title="Storage Room", art="storage", backdrops="backGround_StorageRoom",
                    back_list="storageRoomObjects", save_list=0),
    "first": dict(title="First Floor", art="first", backdrops="backGround_1stFloor",
                  back_list="exhibition1stFloorObjects", save_list=0),
    "second": dict(title="Second Floor", art="second", backdrops="backGround_2ndFloor",
                   back_list="exhibition2ndFloorObjects", save_list=1),
    "third": dict(title="Third Floor", art="third", backdrops="backGround_3rdFloor",
                  back_list="exhibition3rdFloorObjects", save_list=2),
    "fourth": dict(title="Fourth Floor", art="fourth", backdrops="backGround_4rdFloor",
                   back_list="exhibition4rdFloorObjects", save_list=3),
}

# Camera cells: (floor, object name, view name or None for a main view,
# column, row, picture file in the floor's art folder (or "folder/file"),
# index in the floor's background list or None).
CELLS = [
    # Storage room, row -1.
    ("storage", "Slot 0", None, 0, -1, "slot0.svg", 0),
    ("storage", "Slot 1", None, 1, -1, "slot1.svg", 1),
    ("storage", "Slot 2", None, 2, -1, "slot2.svg", 2),
    ("storage", "Slot 3", None, 3, -1, "slot3.svg", 3),
    ("storage", "Clock Drawer Door", "Grandfather Clock Drawer Door", 4, -1, "clock_drawer_door.svg", None),
    ("storage", "Whizzer Board", "Whizzer Board", 5, -1, "whizzer_board.svg", None),
    ("storage", "Box Hole", "Storage Room Close Box Hole", 6, -1, "box_hole.svg", None),
    ("storage", "World Inside The Box", "World Inside The Box", 7, -1, "world_box.svg", None),
    ("storage", "Door Lock", "Door Lock", 8, -1, "door_lock.svg", None),
    # First floor, row 0, and its rooms on row -2.
    ("first", "Slot 0", None, 0, 0, "slot0.svg", 0),
    ("first", "Slot 1", None, 1, 0, "slot1.svg", 1),
    ("first", "Slot 2", None, 2, 0, "slot2.svg", 2),
    ("first", "Slot 3", None, 3, 0, "slot3.svg", 3),
    ("first", "Dress Painting", "Dress Painting", 5, 0, "dress_painting.svg", None),
    ("first", "Floor Guide Map", "Floor Guide Map", 6, 0, "floor_guide_map.svg", None),
    ("first", "Loupe Box", "Loupe Box", 7, 0, "loupe_box.svg", None),
    ("first", "Bacchus Signpost", "Bacchus Signpost", 8, 0, "bacchus_signpost.svg", None),
    ("first", "Hall 1", "1st Exhibition Hall 1", 0, -2, "hall1.svg", 4),
    ("first", "Hall 2", "1st Exhibition Hall 2", 1, -2, "hall2.svg", 5),
    ("first", "Staff Lounge", "Staff Lounge", 2, -2, "staff_lounge.svg", 6),
    ("first", "Staff Only Room", "Authorized Personnel Only", 3, -2, "apo_room.svg", 7),
    # Second floor, row 1, and its halls on row -3.
    ("second", "Slot 0", None, 0, 1, "slot0.svg", 0),
    ("second", "Slot 1", None, 1, 1, "slot1.svg", 1),
    ("second", "Slot 2", None, 2, 1, "slot2.svg", 2),
    ("second", "Slot 3", None, 3, 1, "slot3.svg", 3),
    ("second", "Fish Painting", "Coffe Fish Painting Frame", 5, 1, "coffe_fish_painting.svg", None),
    ("second", "Ashtray", "Ashtray", 6, 1, "ashtray.svg", None),
    ("second", "Hall 1", "2nd Exhibition Hall 1", 0, -3, "hall1.svg", 4),
    ("second", "Hall 2", "2nd Exhibition Hall 2", 1, -3, "hall2.svg", 5),
    # Third floor, row 2, its rooms on row -4, and the sheep's mouth on row 1.
    ("third", "Slot 0", None, 0, 2, "slot0.svg", 0),
    ("third", "Slot 1", None, 1, 2, "slot1.svg", 1),
    ("third", "Slot 2", None, 2, 2, "slot2.svg", 2),
    ("third", "Slot 3", None, 3, 2, "slot3.svg", 3),
    ("third", "Moon Painting", "Moon Painting", 5, 2, "moon_painting.svg", None),
    ("third", "Elevator", "Elevator", 6, 2, "elevator.svg", None),
    ("third", "Card Reader", "Elevator Security Card Reader", 7, 2, "card_reader.svg", None),
    ("third", "Doll Signpost", "Doll Sorting Signpost", 8, 2, "doll_signpost.svg", None),
    ("third", "Sheep's Mouth", "Sheep's Mouth", 7, 1, "sheep_mouth.svg", None),
    ("third", "Hall 1", "3rd Exhibition Hall 1", 0, -4, "hall1.svg", 4),
    ("third", "Hall 2", "3rd Exhibition Hall 2", 1, -4, "hall2.svg", 5),
    ("third", "Night Sky", "Night Sky", 2, -4, "night_sky.svg", 6),
    ("third", "Moon", "Moon", 3, -4, "moon.svg", 7),
    ("third", "Haunted Doll Room", "Haunted Doll Room", 4, -4, "haunted_doll_room.svg", 8),
    # The CCTV wing, row 3, and the fourth floor, row 4 (with the ending cells).
    ("fourth", "CCTV Room", "CCTV Room", 0, 3, "cctv/cctv_room.svg", None),
    ("fourth", "Bookcase", "Bookcase", 1, 3, "cctv/bookcase.svg", None),
    ("fourth", "Laptop", "Laptop", 2, 3, "cctv/laptop.svg", None),
    ("fourth", "Pattern Rotor Hint", "Pattern Rotor Hint", 3, 3, "cctv/pattern_rotor_hint.svg", None),
    ("fourth", "Maintenance Room Door", "Maintenance Room Door", 4, 3, "cctv/maintenance_door.svg", None),
    ("fourth", "Pattern Rotor", "Pattern Rotor", 5, 3, "cctv/pattern_rotor.svg", None),
    ("fourth", "Slot 0", None, 0, 4, "slot0.svg", 0),
    ("fourth", "Slot 1", None, 1, 4, "slot1.svg", 1),
    ("fourth", "Slot 2", None, 2, 4, "slot2.svg", 2),
    ("fourth", "Slot 3", None, 3, 4, "slot3.svg", 3),
    ("fourth", "Desk Documents", "Desk Documents", 4, 4, "desk_documents.svg", None),
    ("fourth", "Ending Scene", None, 5, 4, "ending_scene.svg", None),
    ("fourth", "Final Picture", None, 6, 4, "final_picture.svg", None),
]


def zoom(view, cell, index, *, parent="", gated=False, name=None, replaces=None):
    """A close-up made by enlarging the cell's picture, framed as the art
    frames the way into `view`; `index` is the Back list entry whose click
    area Back turns on again; `parent` the view the click is made in."""
    assert isinstance(index, int), "%s: zoom(view, cell, index, ...): its click area and framing come from the art" % view
    return dict(kind="zoom", view=view, cell=cell, index=index,
                parent=parent, gated=gated, name=name or view, replaces=replaces)


def move(view, cell, step, *, parent="", long_fade=False, gated=False, name=None, replaces=None, spot=None):
    """A camera step of `step` cells to another cell, clicked in `parent` on
    the art's way into `view` (or into `spot`, when it stands on another
    way's click area)."""
    return dict(kind="move", view=view, cell=cell, step=step, parent=parent,
                long_fade=long_fade, gated=gated, name=name or view, replaces=replaces, spot=spot)


# Every way into a view, floor by floor. `gated` ways start hidden: the
# puzzles of the exhibits show them (the test switch shows them all, and hides
# the way each of them `replaces` on the same spot).
ENTRIES = {
    "storage": [
        zoom("Doll Cupboard Password", "Slot 0", 0),
        zoom("Doll Cupboard", "Slot 0", 1, gated=True),
        zoom("Storage Room Box", "Slot 0", 2, name="Box Closed"),
        zoom("Storage Room Box", "Slot 0", 3, gated=True, name="Box Open", replaces="Box Closed"),
        move("Storage Room Close Box Hole", "Slot 0", (6, 0), parent="Storage Room Box"),
        move("World Inside The Box", "Box Hole", (1, 0), parent="Storage Room Close Box Hole", gated=True),
        move("Whizzer Board", "Slot 0", (5, 0)),
        zoom("Authorized Personnel Only Hint Poster", "Slot 1", 4),
        zoom("Storage Room Pot", "Slot 2", 5),
        zoom("Grandfather Clock Face", "Slot 2", 6),
        zoom("Grandfather Clock Center", "Slot 2", 7),
        zoom("Grandfather Clock Pendulum", "Slot 2", 11, parent="Grandfather Clock Center"),
        zoom("Grandfather Clock Drawer", "Slot 2", 8),
        move("Grandfather Clock Drawer Door", "Slot 2", (2, 0), parent="Grandfather Clock Drawer", gated=True),
        zoom("Vending Machine Top", "Slot 3", 9),
        zoom("Vending Machine Bottom", "Slot 3", 10),
        move("Door Lock", "Slot 2", (6, 0)),
    ],
    "first": [
        zoom("Authorized Personnel Only Sign", "Slot 0", 0),
        move("Authorized Personnel Only", "Slot 0", (3, -2), long_fade=True, gated=True, replaces="Authorized Personnel Only Sign"),
        zoom("1st Corridor", "Slot 1", 1),
        move("1st Exhibition Hall 1", "Slot 1", (-1, -2), parent="1st Corridor"),
        move("1st Exhibition Hall 2", "Slot 1", (0, -2), parent="1st Corridor"),
        move("Dress Painting", "Slot 1", (4, 0), parent="1st Corridor"),
        zoom("Bust", "Slot 1", 2),
        move("Staff Lounge", "Slot 2", (0, -2), long_fade=True),
        zoom("1st Floor Save", "Slot 2", 3),
        move("Floor Guide Map", "Slot 2", (4, 0)),
        zoom("1st Table 1", "Slot 3", 4),
        zoom("1st Table 2", "Slot 3", 5),
        zoom("Bacchus", "Hall 1", 6, parent="1st Exhibition Hall 1"),
        move("Bacchus Signpost", "Hall 1", (8, 2), parent="1st Exhibition Hall 1"),
        zoom("1st Exhibition Hall 2 Pigeon", "Hall 2", 7, parent="1st Exhibition Hall 2", gated=True),
        zoom("Coffee Dripper User Manual1", "Staff Lounge", 8, parent="Staff Lounge", name="Manual Card"),
        zoom("Coffee Dripper User Manual2", "Staff Lounge", 8, parent="Coffee Dripper", name="Manual Card"),
        zoom("Coffee Dripper", "Staff Lounge", 9, parent="Staff Lounge"),
        zoom("Washbasin Mirror", "Staff Lounge", 10, parent="Staff Lounge"),
        zoom("Washstand", "Staff Lounge", 13, parent="Staff Lounge"),
        zoom("Authorized Personnel Only Table", "Staff Only Room", 14, parent="Authorized Personnel Only"),
        move("Loupe Box", "Staff Only Room", (4, 2), parent="Authorized Personnel Only Table"),
        zoom("Grandfather Clock Time Hint", "Staff Only Room", 15, parent="Authorized Personnel Only"),
        zoom("Skeleton", "Staff Only Room", 16, parent="Authorized Personnel Only"),
        zoom("Electric Stove Electric Wire", "Staff Only Room", 17, parent="Authorized Personnel Only"),
        zoom("Electric Stove", "Staff Only Room", 18, parent="Authorized Personnel Only"),
    ],
    "second": [
        zoom("2nd Corridor", "Slot 1", 0),
        move("2nd Exhibition Hall 1", "Slot 1", (-1, -4), parent="2nd Corridor"),
        move("2nd Exhibition Hall 2", "Slot 1", (0, -4), parent="2nd Corridor"),
        move("Coffe Fish Painting Frame", "Slot 1", (4, 0), parent="2nd Corridor"),
        zoom("Fish Tape", "Slot 1", 1),
        zoom("Fish Tape Pattern Rotor Hint", "Slot 1", 11, gated=True, replaces="Fish Tape"),
        zoom("2nd Floor Save", "Slot 2", 2),
        zoom("2nd Floor Mouse Hole", "Slot 2", 3),
        zoom("2nd Table 1", "Slot 3", 4),
        zoom("2nd Table 2", "Slot 3", 5),
        move("Ashtray", "Slot 3", (3, 0), parent="2nd Table 2", gated=True),
        zoom("Lamp Eletric Wire", "Hall 1", 6, parent="2nd Exhibition Hall 1"),
        # Framed at the light's start on the wall, as the shadow exhibit's own zoom does.
        zoom("Shadow Exhibit1", "Hall 1", 7, parent="2nd Exhibition Hall 1"),
        zoom("Flower and Butterfly", "Hall 2", 10, parent="2nd Exhibition Hall 2"),
    ],
    "third": [
        zoom("3rd Corridor", "Slot 1", 0),
        move("3rd Exhibition Hall 1", "Slot 1", (-1, -6), parent="3rd Corridor"),
        move("3rd Exhibition Hall 2", "Slot 1", (0, -6), parent="3rd Corridor"),
        move("Moon Painting", "Slot 1", (4, 0), parent="3rd Corridor"),
        zoom("Moon Number Hint", "Slot 1", 1),
        zoom("3rd Floor Save", "Slot 2", 2),
        zoom("Do Not Enter", "Slot 2", 3),
        move("Haunted Doll Room", "Slot 2", (2, -6), long_fade=True, gated=True, replaces="Do Not Enter"),
        zoom("3rd Table", "Slot 3", 4),
        zoom("Egg Cup", "Slot 3", 5, parent="3rd Table"),
        zoom("Egg Cup", "Slot 3", 16, parent="3rd Table", gated=True, name="Egg Cup Cracked", replaces="Egg Cup"),
        zoom("Telescope", "Slot 3", 6),
        move("Night Sky", "Slot 3", (-1, -6), parent="Telescope", gated=True),
        zoom("Night Sky Moon", "Night Sky", 7, parent="Night Sky"),
        move("Moon", "Night Sky", (1, 0), parent="Night Sky Moon", name="Moon Disc"),
        zoom("Rabbit Mortar", "Moon", 10, parent="Moon"),
        zoom("Rabbit Mortar", "Moon", 14, parent="Moon", gated=True, name="Rabbit Mortar Risen", replaces="Rabbit Mortar"),
        move("Sheep's Mouth", "Moon", (4, 5), parent="Rabbit Mortar"),
        zoom("Doll Sorting Shelf", "Hall 1", 11, parent="3rd Exhibition Hall 1"),
        move("Doll Sorting Signpost", "Hall 1", (8, 6), parent="3rd Exhibition Hall 1"),
        # The doll sits on the cabinet at (1300, 200), above what the shelf close-up shows: its
        # way in is the doll's feet, where they hang into the close-up.
        zoom("Unique Plush Doll", "Hall 1", 12, parent="Doll Sorting Shelf", gated=True),
        zoom("Wax Figure Body Knife", "Hall 2", 13, parent="3rd Exhibition Hall 2"),
        zoom("Wax Figure Monocle", "Hall 2", 15, parent="3rd Exhibition Hall 2"),
        zoom("Haunted Doll", "Haunted Doll Room", 8, parent="Haunted Doll Room", gated=True),
        zoom("Haunted Doll Jewel", "Haunted Doll Room", 9, parent="Haunted Doll Room"),
        move("Elevator", "Haunted Doll Room", (2, 6), parent="Haunted Doll Room"),
        move("Elevator Security Card Reader", "Elevator", (1, 0), parent="Elevator"),
    ],
    "fourth": [
        move("Bookcase", "CCTV Room", (1, 0), parent="CCTV Room"),
        move("Laptop", "CCTV Room", (2, 0), parent="CCTV Room"),
        move("Pattern Rotor Hint", "CCTV Room", (3, 0), parent="CCTV Room"),
        move("Maintenance Room Door", "CCTV Room", (4, 0), parent="CCTV Room", name="Maintenance Door Closed"),
        move("Pattern Rotor", "Maintenance Room Door", (1, 0), parent="Maintenance Room Door"),
        # Through the opened maintenance door to the top of the stairs, and back.
        move("", "CCTV Room", (0, 1), parent="CCTV Room", gated=True, name="Maintenance Door Open",
             replaces="Maintenance Door Closed", spot="Maintenance Room Door"),
        move("CCTV Room", "Slot 0", (0, -1), name="Door To CCTV"),
        zoom("4rd Floor Save", "Slot 0", 0),
        zoom("4th Floor Desk", "Slot 0", 2),
        move("Desk Documents", "Slot 0", (4, 0), parent="4th Floor Desk"),
        zoom("4th Floor Flower Pot", "Slot 1", 5),
        zoom("Elixir Compounding Station", "Slot 1", 9),
        zoom("Investigation Board", "Slot 2", 6),
        zoom("Whiteboard", "Slot 2", 7),
    ],
}

# Save points: the guest book inside each floor's save close-up (the close-up's
# view and the cell); the art's "Save Point" click area.
SAVE_POINTS = {
    "first": ("1st Floor Save", "Slot 2"),
    "second": ("2nd Floor Save", "Slot 2"),
    "third": ("3rd Floor Save", "Slot 2"),
    "fourth": ("4rd Floor Save", "Slot 0"),
}

# Staircases: (floor, cell, rows up (+) or down (-), gated); each stands on the
# art's "Stairs Up" or "Stairs Down" click area of the cell.
STAIRS = [
    ("storage", "Slot 2", 1, True),   # behind the keypad door
    ("first", "Slot 2", -1, False),
    ("first", "Slot 2", 1, False),
    ("second", "Slot 2", 1, False),
    ("second", "Slot 2", -1, False),
    ("third", "Slot 2", -1, False),
]

# Objects the Back table switches that are scene events of the exhibits,
# not ways into views: (floor, index, name, cell, shown at start).
BACK_EVENTS = [
    ("storage", 12, "Pigeon On The Pipe", "Slot 0", True),
    ("storage", 13, "Pigeon On The Ledge", "Slot 0", False),
    ("first", 11, "Mirror Ghost", "Staff Lounge", False),
    ("first", 12, "Egg Score", "Staff Lounge", False),
    ("first", 19, "Stove State Before", "Staff Only Room", True),
    ("first", 20, "Stove State After", "Staff Only Room", False),
    ("first", 21, "Bacchus Afterwards", "Hall 1", False),
    ("second", 8, "Lamp", "Hall 1", True),
    ("second", 9, "Exhibit Light", "Hall 1", False),
    ("second", 12, "Exhibit Shadows", "Hall 1", False),
    ("second", 13, "Give Up Button", "Hall 1", False),
    ("third", 17, "Shelf Afterwards", "Hall 1", False),
    ("third", 18, "Doll Afterwards", "Haunted Doll Room", False),
    ("fourth", 1, "Save Afterwards", "Slot 0", False),
    ("fourth", 3, "Desk State Before", "Slot 0", True),
    ("fourth", 4, "Desk State After", "Slot 0", False),
    ("fourth", 8, "Whiteboard Afterwards", "Slot 2", False),
]

# Sprites of the back events with art: name -> (file, the picture whose art
# places it). Its centre is the art's sprite of that file, or the picture's
# point of the event's name; its size is the art's. The shadow exhibit's light
# and easy-mode holder get theirs from exhibits/second_shadow.py.
BACK_EVENT_ART = {
    "Pigeon On The Pipe": ("storage/pigeon_perched.svg", "storage/slot0.svg"),
    "Pigeon On The Ledge": ("storage/pigeon_perched.svg", "storage/slot0.svg"),
    "Mirror Ghost": ("first/mirror_ghost.svg", "first/staff_lounge.svg"),
    "Egg Score": ("first/egg_score.svg", "first/staff_lounge.svg"),
    "Lamp": ("second/hall1_lamp.svg", "second/hall1.svg"),
    "Exhibit Shadows": ("second/shadow_symbols.svg", "second/hall1.svg"),
}

LONG_FADE_VIEWS = ["Staff Lounge", "Authorized Personnel Only", "Haunted Doll Room"]


def picture(floor, cell):
    """The picture of a floor's cell, as a path under assets/art/museum/."""
    for f, name, _, _, _, file, _ in CELLS:
        if f == floor and name == cell:
            return file if "/" in file else FLOORS[floor]["art"] + "/" + file
    raise KeyError("%s has no cell %r" % (floor, cell))


def resolve():
    """Every way gets its click area (`at`, `size`) and a close-up its
    `frame` (moveX, moveY, scale) from the art's layout data."""
    for floor, entries in ENTRIES.items():
        for e in entries:
            pic = picture(floor, e["cell"])
            w = art_layout.way(pic, e.get("spot") or e["view"])
            e["at"], e["size"] = tuple(w["at"]), tuple(w["size"])
            if e["kind"] == "zoom":
                e["frame"] = art_layout.frame(pic, e["view"])


def save_point(floor):
    """(view, cell, centre, size) of the floor's guest book."""
    view, cell = SAVE_POINTS[floor]
    w = art_layout.way(picture(floor, cell), "Save Point")
    return view, cell, tuple(w["at"]), tuple(w["size"])


def stairs():
    """(floor, cell, centre, size, rows, gated) of every staircase."""
    out = []
    for floor, cell, rows, gated in STAIRS:
        w = art_layout.way(picture(floor, cell), "Stairs Up" if rows > 0 else "Stairs Down")
        out.append((floor, cell, tuple(w["at"]), tuple(w["size"]), rows, gated))
    return out


def back_event_art(name):
    """(file, centre, size) of a back event's sprite: where the picture's art
    names a point after the event (a sprite shown in several places), else
    the art's own sprite of that file."""
    file, pic = BACK_EVENT_ART[name]
    points = art_layout.points(pic)
    if name in points:
        w, h = svg_size("art/museum/" + file)
        return file, tuple(points[name]), (round(w), round(h))
    return (file,) + art_layout.sprite(pic, file.split("/")[1])


resolve()
