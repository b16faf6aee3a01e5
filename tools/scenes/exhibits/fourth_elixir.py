"""The elixir compounding station ("Elixir Compounding Station", 4th floor
slot 1): the Cabinet key opens the cabinet of eight ingredient bottles; each
bottle dragged over the flask lets a drop of its colour fall in. The last five
drops in the order of the clear LEDs (6, 5, 7, 1, 4) make the elixir, and the
game saves. Drinking it leaves the fourth floor in the dark: the door to the
CCTV wing slams shut, the guest book's candle goes out, and the curtains of
slot 3 are gone, showing the capsule."""
import art_layout
from kit import art, CELL_H, CELL_W, comp, local, size
from exhibits.fourth_whiteboard import picture_apart

FLOOR = "fourth"
CELL = "Slot 1"
VIEW = "Elixir Compounding Station"
PICTURE = "fourth/slot1.svg"
DOOR_PICTURE = "fourth/slot0.svg"

RECIPE = art_layout.answer(FLOOR, "elixir recipe")   # the clear LEDs' colours and the elixir cards
FLASK = art_layout.point(PICTURE, "Flask")   # the flask's centre, design px: the drop target
DROP_AREA = (90, 110)       # half width and height around it, design px of the close-up's picture
ZOOM = art_layout.frame(PICTURE, VIEW)[2]    # a design px is 2 * ZOOM world units in the close-up
BOTTLES = [art_layout.sprite(PICTURE, "ingredient_%d.svg" % n) for n in range(8)]   # (centre, size)


def drawn(name, file, order, picture=PICTURE, z=0, active=True, **extra):
    """An object showing one of the picture's sprites where the art drew it."""
    at, wh = art_layout.sprite(picture, file)
    o = {"name": name}
    if not active:
        o["active"] = False
    o.update({"pos": local(*at) + [z], "sprite": {"image": art("fourth", file), "size": size(*wh), "order": order}})
    o.update(extra)
    return o


# The dark museum: over the four main views and the desk (cells 0..4 of the row).
DARK_CELLS = 5


def place(f):
    pic = f.picture_path(CELL)
    station = pic + "/Elixir Station"
    bottles = station + "/Ingredients"
    kids = []
    for n, (_, wh) in enumerate(BOTTLES):
        kids.append(picture_apart(drawn(
            "Ingredient %d" % n, "ingredient_%d.svg" % n, 6, z=1, click={"size": size(wh[0] + 24, wh[1] + 10)},
            components=[comp("ElixirIngredient", manager=station, nowPosition=VIEW, ingredientNumber=n,
                             sortOrder=6, dragSortOrder=9)])))
    fp = local(*FLASK)
    manager = comp("ElixirCompoundingManager", answerOrder=RECIPE, compoundingBottle=station + "/Flask",
                   dropRangeX=2 * ZOOM * DROP_AREA[0], dropRangeY=2 * ZOOM * DROP_AREA[1], ingredientReturnTime=0.3,
                   dropWater=station + "/Drop", dropWaterDelay=0.1, dropWaterTime=0.35,
                   dropWaterSFX="audio/named/elixir_drop.ogg",
                   elixirs=[station + "/Flask Empty", station + "/Elixir Made"])
    f.add(CELL, {"name": "Elixir Station", "components": [manager], "children": [
        {"name": "Flask", "pos": [fp[0], fp[1], 0]},
        drawn("Flask Empty", "elixir_empty.svg", 5),
        drawn("Elixir Made", "elixir_done.svg", 5, active=False),
        drawn("Drop", "elixir_drop.svg", 7, active=False),
        {"name": "Ingredients", "active": False, "children": kids},
        # Drinking: the flask takes the click once the elixir glows in it.
        {"name": "Drink", "pos": [fp[0], fp[1], 0.5], "click": {"size": size(200, 200)},
         "components": [comp("Elixir", nowPosition=VIEW, elixirImage=station + "/Elixir Made",
                             roomDoors=["Fourth Floor/Slot 0/Picture/Door To CCTV",
                                        "Fourth Floor/Slot 0/Picture/Lab Door Shut"],
                             saves=["Fourth Floor/Slot 0/Picture/Save Candle",
                                    "Fourth Floor/Slot 0/Picture/Save Candle Dark"],
                             pots=["Fourth Floor/Slot 3/Picture/Alcove Curtains", "Fourth Floor/Slot 3/Picture/Capsule"],
                             blur="Fourth Floor/Dark Museum/Dizzy Haze",
                             blurAnimation="Fourth Floor/Dark Museum/Night Haze",
                             lightOffShadow="Fourth Floor/Dark Museum/Night Shade",
                             fadeInTime=1.5, gulpSfxBeforeDelayTime=0.5, gulpSfx="audio/named/elixir_gulp.ogg",
                             gulpSfxDelay1=0.7, gulpSfxDelay2=0.7, gulpSfxAfterDelay=1.2,
                             text0="@elixir.narration0", text1="@elixir.narration1", text2="@elixir.narration2",
                             text1AfterDelay=0.5, blinkOpenTime1=0.8, blinkOpenScaleTime1=0.4, blinkOpenDelayTime1=1.0,
                             blinkCloseScaleTime1=0.4, blinkCloseTime1=0.8, blinkCloseDelayTime1=0.6,
                             text2AfterDelay=0.4, doorCloseSfx="audio/named/door_slam.ogg", doorCloseSfxDelay=2.2,
                             blinkOpenTime2=1.0, blinkOpenScaleTime2=0.5, darkMusic=2)]}]})
    f.saved.extend([station + "/" + n for n in ("Flask Empty", "Elixir Made", "Ingredients")])
    closed = pic + "/Cabinet Closed"
    opened = f.add(CELL, drawn("Cabinet Open", "cabinet_open.svg", 4, active=False), saved=True)
    cabinet = drawn("Cabinet Closed", "cabinet_closed.svg", 7, z=1)
    cabinet["click"] = {"size": cabinet["sprite"]["size"]}
    f.add(CELL, picture_apart(dict(cabinet, components=[comp("UseItem", nowPosition=VIEW, itemString="Cabinet key", trueSoundNumber=4,
                                     trueOnObjects=[opened, bottles], trueOffObjects=[closed], falseTextNumber=483)])),
          saved=True)
    dark_forms(f)


def dark_forms(f):
    """What the elixir switches, outside the station: the door, the candle, and the
    shades over the whole floor (one object over five cells, so it is no cell's)."""
    door = f.find_child("Slot 0", "Door To CCTV")
    if door is not None:
        f.saved.append(f.picture_path("Slot 0") + "/Door To CCTV")
    # The shut door takes the clicks of the way through it.
    way = art_layout.way(DOOR_PICTURE, "CCTV Room")
    f.add("Slot 0", drawn("Lab Door Shut", "lab_door_shut.svg", 4, picture=DOOR_PICTURE, z=-1, active=False,
                          click={"size": size(*way["size"])},
                          components=[comp("OnClickTextPrint", nowPosition="", textNumber=484, textTime=3)]), saved=True)
    for name, file, shown in [("Save Candle", "save_lamp.svg", True), ("Save Candle Dark", "save_dark.svg", False)]:
        o = drawn(name, file, 4, picture=DOOR_PICTURE)
        if not shown:
            o["active"] = False
        f.add("Slot 0", o, saved=True)
    first = f.cells["Slot 0"]["pos"]
    x = first[0] + CELL_W * (DARK_CELLS - 1) / 2
    wh = [CELL_W * DARK_CELLS, CELL_H]
    f.cells["Dark Museum"] = {"name": "Dark Museum", "pos": [x, first[1], 0], "children": [
        {"name": "Dizzy Haze", "active": False,
         "sprite": {"image": art("fourth", "dizzy_haze.svg"), "size": wh, "order": 480}},
        {"name": "Night Shade", "active": False,
         "sprite": {"image": art("fourth", "night_shade.svg"), "size": wh, "order": 470}},
        {"name": "Night Haze", "active": False,
         "sprite": {"image": art("fourth", "night_haze.svg"), "size": wh, "order": 471},
         # A game continued in the dark museum plays its music, not the lit museum's.
         "components": [comp("StartBGM", bgmNumber=2)]}]}
    root = f.root + "/Dark Museum"
    f.saved.extend([root + "/Dizzy Haze", root + "/Night Shade", root + "/Night Haze"])
