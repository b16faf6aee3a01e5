"""The elixir compounding station ("Elixir Compounding Station", 4th floor
slot 1): the Cabinet key opens the cabinet of eight ingredient bottles; each
bottle dragged over the flask lets a drop of its colour fall in. The last five
drops in the order of the clear LEDs (6, 5, 7, 1, 4) make the elixir, and the
game saves. Drinking it leaves the fourth floor in the dark: the door to the
CCTV wing slams shut, the guest book's candle goes out, and the curtains of
slot 3 are gone, showing the capsule."""
from kit import art, comp, local, size
from exhibits.fourth_whiteboard import picture_apart

FLOOR = "fourth"
CELL = "Slot 1"
VIEW = "Elixir Compounding Station"

RECIPE = [6, 5, 7, 1, 4]
FLASK = (1320, 600)         # the flask's centre, design px: the drop target
DROP_AREA = (90, 110)       # half width and height around it, design px of the close-up's picture
ZOOM = 2                    # the station's close-up scale (a design px is 2 * ZOOM world units there)
BOTTLE_WH = (48, 106)


def bottle_place(n):
    return (1120 + (n % 4) * 110, 279 if n < 4 else 419)


# The dark museum: over the four main views and the desk (cells 0..4 of the row).
DARK_CELLS = 5
CELL_W, CELL_H = 3840, 2160
ROW_Y = 8640


def place(f):
    pic = f.picture_path(CELL)
    station = pic + "/Elixir Station"
    bottles = station + "/Ingredients"
    kids = []
    for n in range(8):
        x, y = bottle_place(n)
        p = local(x, y)
        kids.append(picture_apart({"name": "Ingredient %d" % n, "pos": [p[0], p[1], 1],
                     "sprite": {"image": art("fourth", "ingredient_%d.svg" % n), "size": size(*BOTTLE_WH), "order": 6},
                     "click": {"size": size(BOTTLE_WH[0] + 24, BOTTLE_WH[1] + 10)},
                     "components": [comp("ElixirIngredient", manager=station, nowPosition=VIEW, ingredientNumber=n,
                                         sortOrder=6, dragSortOrder=9)]}))
    fp = local(*FLASK)
    drop_at = local(1320, 521)
    manager = comp("ElixirCompoundingManager", answerOrder=RECIPE, compoundingBottle=station + "/Flask",
                   dropRangeX=2 * ZOOM * DROP_AREA[0], dropRangeY=2 * ZOOM * DROP_AREA[1], ingredientReturnTime=0.3,
                   dropWater=station + "/Drop", dropWaterDelay=0.1, dropWaterTime=0.35,
                   dropWaterSFX="audio/named/elixir_drop.ogg",
                   elixirs=[station + "/Flask Empty", station + "/Elixir Made"])
    f.add(CELL, {"name": "Elixir Station", "components": [manager], "children": [
        {"name": "Flask", "pos": [fp[0], fp[1], 0]},
        {"name": "Flask Empty", "pos": local(1320, 640) + [0],
         "sprite": {"image": art("fourth", "elixir_empty.svg"), "size": size(116, 40), "order": 5}},
        {"name": "Elixir Made", "active": False, "pos": local(1320, 600) + [0],
         "sprite": {"image": art("fourth", "elixir_done.svg"), "size": size(220, 220), "order": 5}},
        {"name": "Drop", "active": False, "pos": [drop_at[0], drop_at[1], 0],
         "sprite": {"image": art("fourth", "elixir_drop.svg"), "size": size(32, 50), "order": 7}},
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
    opened = f.add(CELL, {"name": "Cabinet Open", "active": False, "pos": local(1320, 350) + [0],
                          "sprite": {"image": art("fourth", "cabinet_open.svg"), "size": size(604, 264), "order": 4}},
                   saved=True)
    f.add(CELL, picture_apart({"name": "Cabinet Closed", "pos": local(1320, 350) + [1],
                 "sprite": {"image": art("fourth", "cabinet_closed.svg"), "size": size(484, 264), "order": 7},
                 "click": {"size": size(484, 264)},
                 "components": [comp("UseItem", nowPosition=VIEW, itemString="Cabinet key", trueSoundNumber=4,
                                     trueOnObjects=[opened, bottles], trueOffObjects=[closed], falseTextNumber=483)]}),
          saved=True)
    dark_forms(f)


def dark_forms(f):
    """What the elixir switches, outside the station: the door, the candle, and the
    shades over the whole floor (one object over five cells, so it is no cell's)."""
    door = f.find_child("Slot 0", "Door To CCTV")
    if door is not None:
        f.saved.append(f.picture_path("Slot 0") + "/Door To CCTV")
    f.add("Slot 0", {"name": "Lab Door Shut", "active": False, "pos": local(260, 540) + [-1],
                     "sprite": {"image": art("fourth", "lab_door_shut.svg"), "size": size(240, 590), "order": 4},
                     "click": {"size": size(220, 570)},
                     "components": [comp("OnClickTextPrint", nowPosition="", textNumber=484, textTime=3)]}, saved=True)
    for name, file, shown in [("Save Candle", "save_lamp.svg", True), ("Save Candle Dark", "save_dark.svg", False)]:
        o = {"name": name, "pos": local(620, 550) + [0],
             "sprite": {"image": art("fourth", file), "size": size(180, 180), "order": 4}}
        if not shown:
            o["active"] = False
        f.add("Slot 0", o, saved=True)
    x = CELL_W * (DARK_CELLS - 1) / 2
    wh = [CELL_W * DARK_CELLS, CELL_H]
    f.cells["Dark Museum"] = {"name": "Dark Museum", "pos": [x, ROW_Y, 0], "children": [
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
