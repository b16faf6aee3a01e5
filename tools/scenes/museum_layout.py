"""The museum's layout as plain data: every camera cell with its picture, and
every way into a close-up. tools/scenes/build_museum.py turns it into the
scene files under assets/scenes/museum/.

Units: clickable centres and sizes are design pixels of the view's 1920 x 1080
picture (x right, y down), copied from docs/museum/*.md. Zoom framings are the
background's local offset in world units and its scale, as the docs give
them. Cells are (column, row) of the camera grid: the centre of a cell is
world (3840 * column, 2160 * row).
"""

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


def zoom(view, cell, at, size, frame, index, parent="", gated=False, name=None, replaces=None):
    """A close-up made by enlarging the cell's picture: `frame` is
    (moveX, moveY, scale); `index` is the Back list entry whose click area
    Back turns on again; `parent` the view the click is made in."""
    return dict(kind="zoom", view=view, cell=cell, at=at, size=size, frame=frame, index=index,
                parent=parent, gated=gated, name=name or view, replaces=replaces)


def move(view, cell, at, size, step, parent="", long_fade=False, gated=False, name=None, replaces=None):
    """A camera step of `step` cells to another cell, clicked in `parent`."""
    return dict(kind="move", view=view, cell=cell, at=at, size=size, step=step, parent=parent,
                long_fade=long_fade, gated=gated, name=name or view, replaces=replaces)


# Every way into a view, floor by floor. `gated` ways start hidden: the
# puzzles of the exhibits show them (the test switch shows them all, and hides
# the way each of them `replaces` on the same spot).
ENTRIES = {
    "storage": [
        zoom("Doll Cupboard Password", "Slot 0", (420, 748), (250, 80), (3540, 1406, 3.5), 0),
        zoom("Doll Cupboard", "Slot 0", (420, 480), (380, 460), (1152, 18, 1.6), 1, gated=True),
        zoom("Storage Room Box", "Slot 0", (948, 600), (280, 190), (-165.5, 260, 3), 2, name="Box Closed"),
        zoom("Storage Room Box", "Slot 0", (948, 600), (280, 190), (-165.5, 260, 3), 3, gated=True, name="Box Open",
             replaces="Box Closed"),
        move("Storage Room Close Box Hole", "Slot 0", (948, 620), (60, 60), (6, 0), parent="Storage Room Box"),
        move("World Inside The Box", "Box Hole", (840, 540), (450, 450), (1, 0),
             parent="Storage Room Close Box Hole", gated=True),
        move("Whizzer Board", "Slot 0", (1470, 470), (340, 220), (5, 0)),
        zoom("Authorized Personnel Only Hint Poster", "Slot 1", (1420, 430), (200, 270), (-3157, -717, 3.2), 4),
        zoom("Storage Room Pot", "Slot 2", (235, 440), (330, 140), (3720, -470, 3), 5),
        zoom("Grandfather Clock Face", "Slot 2", (1140, 330), (224, 224), (-1680, -1730, 4), 6),
        zoom("Grandfather Clock Center", "Slot 2", (1140, 616), (200, 316), (-1392, 330, 3.2), 7),
        zoom("Grandfather Clock Pendulum", "Slot 2", (1140, 638), (68, 68), (-2400, 1150, 6), 11,
             parent="Grandfather Clock Center"),
        zoom("Grandfather Clock Drawer", "Slot 2", (1140, 846), (208, 66), (-1680, 2400, 4), 8),
        move("Grandfather Clock Drawer Door", "Slot 2", (1140, 866), (206, 66), (2, 0),
             parent="Grandfather Clock Drawer", gated=True),
        zoom("Vending Machine Top", "Slot 3", (840, 420), (480, 480), (0, -530, 2), 9),
        zoom("Vending Machine Bottom", "Slot 3", (840, 780), (480, 200), (360, 1100, 2.5), 10),
        move("Door Lock", "Slot 2", (860, 555), (68, 110), (6, 0)),
    ],
    "first": [
        zoom("Authorized Personnel Only Sign", "Slot 0", (840, 530), (280, 540), (200, -358, 2.2), 0),
        move("Authorized Personnel Only", "Slot 0", (840, 530), (280, 540), (3, -2), long_fade=True, gated=True,
             replaces="Authorized Personnel Only Sign"),
        zoom("1st Corridor", "Slot 1", (760, 500), (400, 600), (560, -130, 2), 1),
        move("1st Exhibition Hall 1", "Slot 1", (640, 545), (80, 340), (-1, -2), parent="1st Corridor"),
        move("1st Exhibition Hall 2", "Slot 1", (880, 545), (80, 340), (0, -2), parent="1st Corridor"),
        move("Dress Painting", "Slot 1", (760, 472), (60, 80), (4, 0), parent="1st Corridor"),
        zoom("Bust", "Slot 1", (1350, 470), (180, 260), (-2268, -414, 2.6), 2),
        move("Staff Lounge", "Slot 2", (260, 550), (240, 500), (0, -2), long_fade=True),
        zoom("1st Floor Save", "Slot 2", (1000, 660), (500, 200), (-440, 250, 2.5), 3),
        move("Floor Guide Map", "Slot 2", (1230, 440), (160, 120), (4, 0)),
        zoom("1st Table 1", "Slot 3", (560, 600), (340, 280), (2160, 70, 3), 4),
        zoom("1st Table 2", "Slot 3", (1220, 560), (340, 360), (-1800, 70, 3), 5),
        zoom("Bacchus", "Hall 1", (840, 470), (640, 420), (240, -410, 2), 6, parent="1st Exhibition Hall 1"),
        move("Bacchus Signpost", "Hall 1", (1460, 490), (220, 150), (8, 2), parent="1st Exhibition Hall 1"),
        zoom("1st Exhibition Hall 2 Pigeon", "Hall 2", (1300, 600), (360, 90), (-2280, 310, 3), 7,
             parent="1st Exhibition Hall 2", gated=True),
        zoom("Coffee Dripper User Manual1", "Staff Lounge", (520, 612), (150, 100), (5040, 814, 6), 8,
             parent="Staff Lounge", name="Manual Card"),
        zoom("Coffee Dripper User Manual2", "Staff Lounge", (520, 612), (150, 100), (5040, 814, 6), 8,
             parent="Coffee Dripper", name="Manual Card"),
        zoom("Coffee Dripper", "Staff Lounge", (665, 584), (160, 260), (1530, 213, 3), 9, parent="Staff Lounge"),
        zoom("Washbasin Mirror", "Staff Lounge", (1330, 360), (260, 340), (-1597, -524, 2.0), 10,
             parent="Staff Lounge"),
        zoom("Washstand", "Staff Lounge", (1330, 613), (360, 164), (-2312, 510, 2.8), 13, parent="Staff Lounge"),
        zoom("Authorized Personnel Only Table", "Staff Only Room", (820, 690), (480, 120), (460, 450, 2.5), 14,
             parent="Authorized Personnel Only"),
        move("Loupe Box", "Staff Only Room", (820, 655), (200, 70), (4, 2),
             parent="Authorized Personnel Only Table"),
        zoom("Grandfather Clock Time Hint", "Staff Only Room", (1180, 300), (240, 260), (-1824, -1778, 3.6), 15,
             parent="Authorized Personnel Only"),
        zoom("Skeleton", "Staff Only Room", (1480, 500), (200, 700), (-2944, -622, 2.6), 16,
             parent="Authorized Personnel Only"),
        zoom("Electric Stove Electric Wire", "Staff Only Room", (270, 845), (130, 100), (4590, 2050, 3.5), 17,
             parent="Authorized Personnel Only"),
        zoom("Electric Stove", "Staff Only Room", (440, 680), (220, 280), (2360, 750, 2.5), 18,
             parent="Authorized Personnel Only"),
    ],
    "second": [
        zoom("2nd Corridor", "Slot 1", (770, 480), (420, 600), (520, -290, 2), 0),
        move("2nd Exhibition Hall 1", "Slot 1", (636, 585), (64, 230), (-1, -4), parent="2nd Corridor"),
        move("2nd Exhibition Hall 2", "Slot 1", (904, 585), (64, 230), (0, -4), parent="2nd Corridor"),
        move("Coffe Fish Painting Frame", "Slot 1", (770, 445), (80, 66), (4, 0), parent="2nd Corridor"),
        zoom("Fish Tape", "Slot 1", (1362, 372), (440, 240), (-2732, -887, 3.1), 1),
        zoom("Fish Tape Pattern Rotor Hint", "Slot 1", (1362, 372), (440, 240), (-2732, -887, 3.1), 11,
             gated=True, replaces="Fish Tape"),
        zoom("2nd Floor Save", "Slot 2", (960, 680), (280, 420), (-240, 580, 2.2), 2),
        zoom("2nd Floor Mouse Hole", "Slot 2", (1200, 795), (120, 70), (-2160, 1990, 4), 3),
        zoom("2nd Table 1", "Slot 3", (510, 630), (520, 250), (2460, 490, 3), 4),
        zoom("2nd Table 2", "Slot 3", (1250, 630), (520, 250), (-1980, 490, 3), 5),
        move("Ashtray", "Slot 3", (1370, 570), (140, 80), (3, 0), parent="2nd Table 2", gated=True),
        zoom("Lamp Eletric Wire", "Hall 1", (436, 955), (200, 100), (3952, 3240, 4), 6,
             parent="2nd Exhibition Hall 1"),
        # Framed at the light's start on the wall, as the shadow exhibit's own zoom does.
        zoom("Shadow Exhibit1", "Hall 1", (900, 840), (560, 180), (240, -710, 3), 7,
             parent="2nd Exhibition Hall 1"),
        zoom("Flower and Butterfly", "Hall 2", (934, 520), (420, 420), (-123, -140, 2.2), 10,
             parent="2nd Exhibition Hall 2"),
    ],
    "third": [
        zoom("3rd Corridor", "Slot 1", (730, 480), (420, 600), (680, -290, 2), 0),
        move("3rd Exhibition Hall 1", "Slot 1", (596, 585), (64, 230), (-1, -6), parent="3rd Corridor"),
        move("3rd Exhibition Hall 2", "Slot 1", (864, 585), (64, 230), (0, -6), parent="3rd Corridor"),
        move("Moon Painting", "Slot 1", (730, 445), (80, 66), (4, 0), parent="3rd Corridor"),
        zoom("Moon Number Hint", "Slot 1", (1370, 380), (380, 360), (-2290, -850, 2.5), 1),
        zoom("3rd Floor Save", "Slot 2", (760, 680), (280, 420), (660, 580, 2.2), 2),
        zoom("Do Not Enter", "Slot 2", (1330, 530), (360, 620), (-1720, -90, 2), 3),
        move("Haunted Doll Room", "Slot 2", (1330, 535), (300, 570), (2, -6), long_fade=True, gated=True,
             replaces="Do Not Enter"),
        zoom("3rd Table", "Slot 3", (470, 739), (500, 300), (1720, 746, 2), 4),
        zoom("Egg Cup", "Slot 3", (470, 690), (120, 110), (3680, 1310, 4), 5, parent="3rd Table"),
        zoom("Egg Cup", "Slot 3", (470, 690), (120, 110), (3680, 1310, 4), 16, parent="3rd Table",
             gated=True, name="Egg Cup Cracked", replaces="Egg Cup"),
        zoom("Telescope", "Slot 3", (1340, 600), (460, 300), (-2520, 310, 3), 6),
        move("Night Sky", "Slot 3", (1190, 690), (70, 60), (-1, -6), parent="Telescope", gated=True),
        zoom("Night Sky Moon", "Night Sky", (1040, 420), (240, 240), (-880, -1010, 4), 7, parent="Night Sky"),
        move("Moon", "Night Sky", (1040, 420), (220, 220), (1, 0), parent="Night Sky Moon", name="Moon Disc"),
        zoom("Rabbit Mortar", "Moon", (1540, 740), (360, 320), (-3720, 1150, 3), 10, parent="Moon"),
        zoom("Rabbit Mortar", "Moon", (1540, 740), (360, 320), (-3720, 1150, 3), 14, parent="Moon",
             gated=True, name="Rabbit Mortar Risen", replaces="Rabbit Mortar"),
        move("Sheep's Mouth", "Moon", (1580, 720), (120, 120), (4, 5), parent="Rabbit Mortar"),
        zoom("Doll Sorting Shelf", "Hall 1", (840, 590), (1100, 620), (167.5, 119, 1.7), 11,
             parent="3rd Exhibition Hall 1"),
        move("Doll Sorting Signpost", "Hall 1", (220, 545), (210, 160), (8, 6), parent="3rd Exhibition Hall 1"),
        # The doll sits on the cabinet at (1300, 200), above what the shelf close-up shows: its
        # way in is the doll's feet, where they hang into the close-up.
        zoom("Unique Plush Doll", "Hall 1", (1300, 290), (140, 60), (-2960, -2770, 4), 12,
             parent="Doll Sorting Shelf", gated=True),
        zoom("Wax Figure Body Knife", "Hall 2", (1100, 560), (200, 200), (-1360, 110, 4), 13,
             parent="3rd Exhibition Hall 2"),
        zoom("Wax Figure Monocle", "Hall 2", (760, 420), (200, 200), (1360, -1010, 4), 15,
             parent="3rd Exhibition Hall 2"),
        zoom("Haunted Doll", "Haunted Doll Room", (840, 636), (400, 420), (240, 574, 2), 8,
             parent="Haunted Doll Room", gated=True),
        zoom("Haunted Doll Jewel", "Haunted Doll Room", (840, 858), (300, 90), (720, 2494, 4), 9,
             parent="Haunted Doll Room"),
        move("Elevator", "Haunted Doll Room", (1570, 540), (340, 580), (2, 6), parent="Haunted Doll Room"),
        move("Elevator Security Card Reader", "Elevator", (1405, 575), (110, 170), (1, 0), parent="Elevator"),
    ],
    "fourth": [
        move("Bookcase", "CCTV Room", (330, 510), (420, 620), (1, 0), parent="CCTV Room"),
        move("Laptop", "CCTV Room", (1410, 560), (200, 170), (2, 0), parent="CCTV Room"),
        move("Pattern Rotor Hint", "CCTV Room", (765, 265), (250, 190), (3, 0), parent="CCTV Room"),
        move("Maintenance Room Door", "CCTV Room", (1630, 525), (180, 590), (4, 0), parent="CCTV Room",
             name="Maintenance Door Closed"),
        move("Pattern Rotor", "Maintenance Room Door", (1410, 510), (260, 260), (1, 0),
             parent="Maintenance Room Door"),
        # Through the opened maintenance door to the top of the stairs, and back.
        move("", "CCTV Room", (1630, 525), (180, 590), (0, 1), parent="CCTV Room", gated=True,
             name="Maintenance Door Open", replaces="Maintenance Door Closed"),
        move("CCTV Room", "Slot 0", (260, 540), (220, 570), (0, -1), name="Door To CCTV"),
        zoom("4rd Floor Save", "Slot 0", (720, 680), (280, 420), (840, 580, 2.2), 0),
        zoom("4th Floor Desk", "Slot 0", (1340, 640), (560, 260), (-2330, 500, 2.8), 2),
        move("Desk Documents", "Slot 0", (1250, 640), (260, 40), (4, 0), parent="4th Floor Desk"),
        zoom("4th Floor Flower Pot", "Slot 1", (560, 600), (620, 220), (1760, 250, 2.5), 5),
        zoom("Elixir Compounding Station", "Slot 1", (1320, 470), (560, 480), (-1680, -330, 2), 9),
        zoom("Investigation Board", "Slot 2", (300, 410), (380, 440), (1920, -570, 2), 6),
        zoom("Whiteboard", "Slot 2", (980, 450), (940, 620), (-312, -374, 1.8), 7),
    ],
}

# Save points: the guest book inside each floor's save close-up (cell, centre, size).
SAVE_POINTS = {
    "first": ("1st Floor Save", "Slot 2", (1000, 632), (220, 30)),
    "second": ("2nd Floor Save", "Slot 2", (960, 640), (200, 120)),
    "third": ("3rd Floor Save", "Slot 2", (760, 640), (200, 120)),
    "fourth": ("4rd Floor Save", "Slot 0", (720, 640), (200, 120)),
}

# Staircases: (floor, cell, centre, size, rows up (+) or down (-), gated).
STAIRS = [
    ("storage", "Slot 2", (680, 580), (240, 560), 1, True),   # behind the keypad door
    ("first", "Slot 2", (700, 880), (380, 200), -1, False),
    ("first", "Slot 2", (1600, 540), (420, 560), 1, False),
    ("second", "Slot 2", (375, 560), (260, 500), 1, False),
    ("second", "Slot 2", (1465, 600), (240, 420), -1, False),
    ("third", "Slot 2", (335, 600), (240, 420), -1, False),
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

# Sprites of the back events with art: name -> (file, centre, size). The shadow
# exhibit's light and easy-mode holder get theirs from exhibits/second_shadow.py.
BACK_EVENT_ART = {
    "Pigeon On The Pipe": ("storage/pigeon_perched.svg", (1300, 44), (90, 70)),
    "Pigeon On The Ledge": ("storage/pigeon_perched.svg", (1310, 248), (90, 70)),
    "Mirror Ghost": ("first/mirror_ghost.svg", (1330, 370), (200, 280)),
    "Egg Score": ("first/egg_score.svg", (960, 540), (600, 420)),
    "Lamp": ("second/hall1_lamp.svg", (290, 735), (240, 490)),
    "Exhibit Shadows": ("second/shadow_symbols.svg", (930, 390), (1260, 480)),
}

LONG_FADE_VIEWS = ["Staff Lounge", "Authorized Personnel Only", "Haunted Doll Room"]
