#!/usr/bin/env python3
"""Writes the museum's scene files from tools/scenes/museum_layout.py:

  assets/scenes/game.json            the game's scene: the museum
  assets/scenes/museum.json          joins the parts below with "include"
  assets/scenes/museum/ui.json       camera, interface, hub, sound, saving, options, album
  assets/scenes/museum/screens.json  the language screen and the title screen
  assets/scenes/museum/<floor>.json  every cell of a floor with its picture and ways in
  assets/scenes/museum/views.json    every named view with its cell, parent and way in (for tests)
  assets/scenes/save_layout.json     how save slots find their objects (save_layout.py)

Run: python3 tools/scenes/build_museum.py   (edit the layout, not the output)
     python3 tools/scenes/build_museum.py --check   (writes nothing; fails naming each
     committed file that differs from what its sources make: the test command runs it)
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import art_layout  # noqa: E402
import museum_layout as L  # noqa: E402
import art_layout  # noqa: E402

OUT = os.path.join(ROOT, "assets", "scenes")

from kit import CELL_W, CELL_H, LANGUAGES, drawn, local, rel, size, sprite, comp  # noqa: E402
import museum_items  # noqa: E402
import exhibits  # noqa: E402
import save_layout  # noqa: E402
sys.path.insert(0, art_layout.ART)
from artkit.layout import MESSAGE_LINE_Y  # noqa: E402
import inventory  # noqa: E402

SAVE_LAYOUT = "save_layout.json"



def art(floor, file):
    folder = L.FLOORS[floor]["art"]
    return "art/museum/" + (file if "/" in file else folder + "/" + file)


# ---- the floors ----------------------------------------------------------

class Floor:
    """One floor's cells, built from the layout, plus what other files need
    from it: its background list, Back list, saved objects and views."""

    def __init__(self, key):
        self.key = key
        self.meta = L.FLOORS[key]
        self.root = self.meta["title"]
        self.cells = {}       # object name -> cell object
        self.pictures = {}    # object name -> picture object
        self.cell_info = {}   # object name -> (view, col, row)
        self.backdrops = {}   # index -> picture path
        self.back_list = {}   # index -> object path
        self.saved = []       # paths of objects a puzzle switches
        self.gated = []       # ways the puzzles open later (the test switch shows them)
        self.replaced = []    # ways the test switch hides (a gated way takes their place)
        self.views = []       # named views for the walk test
        for floor, name, view, col, row, file, index in L.CELLS:
            if floor != key:
                continue
            # Clipped to its picture, so that nothing of a view (a sky sliding in, a sun set
            # behind a hill) shows in the view next to it; a close-up enlarges the box with it.
            pic = {"name": "Picture", "sprite": {"image": art(key, file), "size": [CELL_W, CELL_H], "order": 0},
                   "clip": [CELL_W, CELL_H], "children": []}
            cell = {"name": name, "pos": [CELL_W * col, CELL_H * row, 0], "children": [pic]}
            self.cells[name] = cell
            self.pictures[name] = pic
            self.cell_info[name] = (view, col, row)
            if index is not None:
                self.backdrops[index] = self.picture_path(name)

    def picture_path(self, cell):
        return "%s/%s/Picture" % (self.root, cell)

    def add(self, cell, obj, saved=False):
        self.pictures[cell]["children"].append(obj)
        path = "%s/%s" % (self.picture_path(cell), obj["name"])
        if saved:
            self.saved.append(path)
        return path

    def find_child(self, cell, name):
        for o in self.pictures[cell]["children"]:
            if o["name"] == name:
                return o
        return None

    def entry(self, e):
        """One way into a view: a click area on the host cell's picture."""
        depth = 1 if e["parent"] and self.cell_info[e["cell"]][0] != e["parent"] else 0
        if e["kind"] == "zoom":
            mx, my, s = e["frame"]
            c = comp("CameraZoom", backGround=self.picture_path(e["cell"]), nowPosition=e["parent"],
                     changePosition=e["view"], moveX=mx, moveY=my, zoomX=s, zoomY=s,
                     arrowNuber_Bottom1_Middle2_Top3_None4=1)
        else:
            dx, dy = e["step"]
            c = comp("CameraMove", nowPosition=e["parent"], changePosition=e["view"], moveX=dx, moveY=dy,
                     Arrow_Bottom1_Middle2_Top3_None4=1 if e["view"] else 2)
            if e["long_fade"]:
                c["fadeTime"] = 0.5
        if e.get("gated"):
            depth -= 0.5  # when shown, it wins over the way it replaces
        obj = self.find_child(e["cell"], e["name"])
        if obj is None:
            p = local(*e["at"])
            # Ways in inside a close-up lie behind the click area of the close-up itself, which is
            # off while it is shown: in the main view the close-up's own click wins.
            obj = {"name": e["name"], "pos": [p[0], p[1], depth], "click": {"size": size(*e["size"])},
                   "components": []}
            if e["gated"]:
                obj["active"] = False
            path = self.add(e["cell"], obj, saved=e["gated"])
            if e["gated"]:
                self.gated.append(path)
            if e.get("replaces"):
                self.replaced.append("%s/%s" % (self.picture_path(e["cell"]), e["replaces"]))
        else:
            path = "%s/%s" % (self.picture_path(e["cell"]), e["name"])
        obj["components"].append(c)
        if e["kind"] == "zoom":
            self.back_list[e["index"]] = path
        return path


def build_floor(key):
    f = Floor(key)
    for e in L.ENTRIES[key]:
        path = f.entry(e)
        if e["view"]:
            view, col, row = f.cell_info[e["cell"]]
            if e["kind"] == "move":
                cell = [col + e["step"][0], row + e["step"][1]]
            else:
                cell = [col, row]
            f.views.append({"view": e["view"], "parent": e["parent"], "entry": path, "cell": cell,
                            "kind": e["kind"], "gated": e["gated"], "floor": key})
    for tag, cell, at, sz in [L.save_point(key)] if key in L.SAVE_POINTS else []:
        p = local(*at)
        f.add(cell, {"name": "Guest Book", "pos": [p[0], p[1], 1], "click": {"size": size(*sz)},
                     "components": [comp("SaveData", nowPosition=tag)]})
    for floor, cell, at, sz, rows, gated in L.stairs():
        if floor != key:
            continue
        p = local(*at)
        name = "Stairs Up" if rows > 0 else "Stairs Down"
        obj = {"name": name, "pos": [p[0], p[1], 0], "click": {"size": size(*sz)},
               "components": [comp("StairTransition", moveY=rows, sfxNumber=85, sfxDelayTime1=0.2,
                                   sfxDelayTime2=0.1)]}
        if gated:
            obj["active"] = False
        path = f.add(cell, obj, saved=gated)
        if gated:
            f.gated.append(path)
    for floor, index, name, cell, shown in L.BACK_EVENTS:
        if floor != key:
            continue
        obj = {"name": name}
        if name in L.BACK_EVENT_ART:
            file, at, sz = L.back_event_art(name)
            p = local(*at)
            obj["pos"] = [p[0], p[1], 0]
            obj["sprite"] = sprite("art/museum/" + file, sz[0], sz[1], 5)
        if not shown:
            obj["active"] = False
        f.back_list[index] = f.add(cell, obj, saved=True)
    FLOOR_EXTRAS.get(key, lambda f: None)(f)
    exhibits.place(f)
    f.saved.extend(p for p in f.replaced if p not in f.saved)
    return f


# ---- exhibits' fixed pieces that other systems drive ---------------------

def storage_extras(f):
    # The lift of the arrival: the cage door drawn closed and the same door
    # raised, the two elevator leaves, and the wall in front of them.
    lift = [
        ("Cage Door Closed", "cage_door.svg", True),
        ("Cage Door Raised", "cage_door.svg", False),
        ("Lift Door Left", "elevator_door_left.svg", True),
        ("Lift Door Right", "elevator_door_right.svg", True),
        ("Lift Frame", "elevator_frame.svg", True),
    ]
    points = art_layout.points("storage/slot1.svg")
    for order, (name, file, shown) in enumerate(lift):
        p = local(*points.get(name, (960, 540)))   # the frame covers the whole picture
        obj = {"name": name, "pos": [p[0], p[1], 0], "sprite": drawn(art("storage", file), 2 + order)}
        if not shown:
            obj["active"] = False
        f.add("Slot 1", obj)
    p = local(*art_layout.point("storage/slot2.svg", "Stair Door Closed"))
    f.add("Slot 2", {"name": "Stair Door Closed", "pos": [p[0], p[1], 0],
                     "sprite": drawn(art("storage", "stair_door_closed.svg"), 2)}, saved=True)
    p = local(*art_layout.point("storage/slot2.svg", "Stair Door Open"))
    f.add("Slot 2", {"name": "Stair Door Open", "active": False, "pos": [p[0], p[1], 0],
                     "sprite": drawn(art("storage", "stair_door_open.svg"), 2)}, saved=True)


def third_extras(f):
    # The elevator: its doors hang from a holder at the doorway centre, one
    # local unit a design pixel, as the ride moves them.
    doors = {"name": "Doors", "pos": local(900, 560) + [0], "scale": [2, 2], "children": [
        {"name": "Passenger", "active": False, "pos": [0, -45, 0],
         "sprite": {"image": art("third", "elevator_character.svg"), "size": [220, 450], "order": 1}},
        {"name": "Cage Door", "pos": [0, -4, 0],
         "sprite": {"image": art("third", "elevator_cage_door.svg"), "size": [670, 662], "order": 2}},
        {"name": "Header", "pos": [0, 450, 0],
         "sprite": {"image": art("third", "elevator_header.svg"), "size": [810, 220], "order": 3}},
        {"name": "Left Door", "pos": [-167.5, 0, 0],
         "sprite": {"image": art("third", "elevator_door_left.svg"), "size": [335, 680], "order": 4}},
        {"name": "Right Door", "pos": [167.5, 0, 0],
         "sprite": {"image": art("third", "elevator_door_right.svg"), "size": [335, 680], "order": 4}},
    ]}
    f.add("Elevator", doors)
    for name, file, at, sz, shown in [
        ("Dial Needle", "elevator_dial_needle.svg", (870, 182), (100, 64), True),
        ("Light 3", "elevator_light_3.svg", (740, 165), (80, 80), True),
        ("Light 4", "elevator_light_4.svg", (1060, 165), (80, 80), False),
        ("Reader Red", "elevator_reader_red.svg", (1390, 530), (36, 36), True),
        ("Reader Green", "elevator_reader_green.svg", (1420, 530), (36, 36), False),
    ]:
        p = local(*at)
        obj = {"name": name, "pos": [p[0], p[1], 0], "sprite": sprite(art("third", file), sz[0], sz[1], 5)}
        if not shown:
            obj["active"] = False
        f.add("Elevator", obj)
    for name, file, at, shown in [("Red", "reader_red.svg", (740, 300), True),
                                  ("Green", "reader_green.svg", (940, 300), False)]:
        p = local(*at)
        obj = {"name": name, "pos": [p[0], p[1], 0], "sprite": sprite(art("third", file), 180, 180, 5)}
        if not shown:
            obj["active"] = False
        f.add("Card Reader", obj)
    el = "Third Floor/Elevator/Picture"
    p = local(840, 540)
    f.add("Card Reader", {"name": "Card Slot", "pos": [p[0], p[1], 0], "click": {"size": size(460, 120)},
                          "components": [comp("ElevatorManager", nowPosition="Elevator Security Card Reader",
                                              itemString="Key card", skipButton="Main Camera/Skip",
                                              cardReaderlights=["Third Floor/Card Reader/Picture/Red",
                                                                "Third Floor/Card Reader/Picture/Green",
                                                                el + "/Reader Red", el + "/Reader Green"],
                                              elevatorDoors=[el + "/Doors/Left Door", el + "/Doors/Right Door"],
                                              cageDoor=el + "/Doors/Cage Door", character=el + "/Doors/Passenger")]})


def fourth_extras(f):
    for name, file, shown in [("Maintenance Door Shut", "cctv_door_closed.svg", True),
                              ("Maintenance Door Opened", "cctv_door_open.svg", False)]:
        at, wh = art_layout.sprite("cctv/cctv_room.svg", file)
        p = local(*at)
        obj = {"name": name, "pos": [p[0], p[1], 0], "sprite": sprite(art("fourth", "cctv/" + file), *wh, 2)}
        if not shown:
            obj["active"] = False
        f.add("CCTV Room", obj, saved=True)


FLOOR_EXTRAS = {"storage": storage_extras, "third": third_extras, "fourth": fourth_extras}


# ---- interface, hub and managers ----------------------------------------

def overlay(name, image, order, color=None, click=True):
    o = {"name": name, "active": False, "pos": [0, 0, 10], "sprite": {"image": image, "size": [CELL_W, CELL_H],
                                                                     "order": order}}
    if color:
        o["sprite"]["color"] = color
    if click:
        o["click"] = {"size": [CELL_W, CELL_H]}
    return o


def arrow(name, image, at, sz, comps):
    return {"name": name, "pos": [at[0], at[1], 0],
            "sprite": sprite(image, sz[0], sz[1], 800, color=[1, 1, 1, 0]),
            "click": {"size": size(sz[0] + 40, sz[1] + 40), "enabled": False}, "components": comps}


def icon(name, image, at, comps, active=False):
    p = local(*at)
    o = {"name": name, "pos": [p[0], p[1], 10], "sprite": sprite(image, 110, 110, 650),
         "click": {"size": size(110, 110)}, "components": comps}
    if not active:
        o["active"] = False
    return o


def label(name, at, text_size, box, order, message=None, value=None, color="#f3ead8", font=None, align="center",
          touch_message=None):
    p = local(*at)
    t = {"size": text_size, "box": size(*box), "order": order, "color": color, "align": align}
    if value is not None:
        t["value"] = value
    if font:
        t["font"] = font
    o = {"name": name, "pos": [p[0], p[1], 0], "text": t}
    if message is not None:
        o["components"] = [comp("OptionMessageLabel", textNumber=message)]
        if touch_message is not None:
            o["components"][0]["touchTextNumber"] = touch_message
    return o


# Where everything of the options panel and the About screen stands, in
# design pixels (centres) and sizes. The panel's only layout numbers.
PANEL = {
    "panel": (960, 540, 1500, 900),
    "title": (960, 150), "title_size": 56,
    "close": (1660, 140, 110),
    "section_x": 250, "section_box": (420, 60), "section_size": 34,
    "language_label_y": 228,
    # 15 language buttons: 5 columns, 3 rows, centred on the panel.
    "language_grid": {"x": 960, "y": 292, "cols": 5, "pitch": (248, 80), "button": (236, 68), "text": 22},
    "screen_label_y": 536,
    "screen_row": {"x": 960, "y": 600, "pitch": 248, "button": (236, 68), "text": 22},
    "screen_cover": (960, 578, 1420, 150),
    "sliders": {"y": 690, "pitch": 62, "label_box": (440, 50), "label_size": 30, "track_x": 1040,
                "track": (620, 40), "handle": 60},
    "buttons": {"y": 915, "xs": (610, 960, 1310), "button": (300, 90), "text": 30},
    "confirm": {"box": (800, 400), "question": (960, 470, 700, 160), "yes_x": 800, "no_x": 1120, "y": 600},
    "plate_margin": 22,  # text wraps this far inside a plate's edge (its rim takes 12)
    # The About screen, over the panel.
    "about": {"heading": (960, 230), "heading_size": 40, "lines_y": 300, "line_pitch": 52, "line_size": 28,
              "line_box": 1300, "arrows": (330, 1590, 540, 110), "counter": (960, 830), "back": (960, 915),
              "back_button": (300, 90)},
}

# Screen modes: the number the option file keeps for each (its resolution
# mark), the size asked for, full screen, and the label's message (none:
# the size itself is the label).
SCREEN_MODES = [(-450.5, 1920, 1080, True, 25), (-153.5, 1920, 1080, False, None),
                (76.5, 1600, 900, False, None), (306.5, 1280, 720, False, None)]


def plate_label(text_size, wh, order, message=None, value=None, font=None):
    """The text on a button plate: wraps inside the plate's margin."""
    m = PANEL["plate_margin"]
    t = {"size": text_size, "box": size(wh[0] - 2 * m, wh[1] - 2 * m), "order": order, "color": "#f3ead8"}
    if value is not None:
        t["value"] = value
    if font:
        t["font"] = font
    o = {"name": "Label", "text": t}
    if message is not None:
        o["components"] = [comp("OptionMessageLabel", textNumber=message)]
    return o


def plate_button(name, at, wh, image, order, comps, label_obj, active=True):
    p = local(*at)
    o = {"name": name, "pos": [p[0], p[1], 0], "sprite": sprite(image, wh[0], wh[1], order),
         "click": {"size": size(*wh)}, "components": comps, "children": [label_obj]}
    if not active:
        o["active"] = False
    return o


def language_button_centre(n):
    g = PANEL["language_grid"]
    c, r = n % g["cols"], n // g["cols"]
    return (g["x"] + (c - (g["cols"] - 1) / 2) * g["pitch"][0], g["y"] + r * g["pitch"][1])


def screen_button_centre(i):
    g = PANEL["screen_row"]
    return (g["x"] + (i - (len(SCREEN_MODES) - 1) / 2) * g["pitch"], g["y"])


def options_panel(langs):
    """The options panel: languages, screen modes, volumes, About, quit and reset."""
    P = "Main Camera/Options"
    L_ = PANEL
    px, py, pw, ph = L_["panel"]
    kids = [
        # The backdrop takes every click that misses the panel's buttons; its
        # colour is the blur material's (cleared when the panel opens), so
        # the shade under it dims the game.
        {"name": "Backdrop", "sprite": sprite("art/ui/album/backdrop.svg", 1920, 1080, 950, color=[0, 0, 0, 0]),
         "click": {"size": [CELL_W, CELL_H]}},
        {"name": "Shade", "sprite": sprite("art/ui/album/backdrop.svg", 1920, 1080, 950, color=[0, 0, 0, 0.6])},
        {"name": "Panel", "pos": local(px, py) + [0], "sprite": sprite("art/ui/options/panel.svg", pw, ph, 951)},
        label("Title", L_["title"], L_["title_size"], (900, 80), 953, message=22),
    ]

    def section(name, y, message):
        box = L_["section_box"]
        return label(name, (L_["section_x"] + box[0] / 2, y), L_["section_size"], box, 953, message=message,
                     align="left")

    kids.append(section("Language Label", L_["language_label_y"], 23))
    g = L_["language_grid"]
    for n in range(LANGUAGES):
        kids.append(plate_button("Language %d" % n, language_button_centre(n), g["button"],
                                 "art/ui/options/language_button.svg", 952,
                                 [comp("ChangeLanguage", check=P + "/Language Check", languageNumber=n)],
                                 dict(plate_label(g["text"], g["button"], 954, value=langs[n][1], font=langs[n][0]),
                                      name="Name")))
    kids.append({"name": "Language Check", "pos": local(*language_button_centre(0)) + [0],
                 "sprite": sprite("art/ui/options/check.svg", g["button"][0], g["button"][1], 955)})
    # Screen modes (desktop build). The option file keeps each mode's number,
    # not where its button stands.
    kids.append(section("Screen Label", L_["screen_label_y"], 24))
    g = L_["screen_row"]
    for i, (mark, w, h, full, msg) in enumerate(SCREEN_MODES):
        kids.append(plate_button("Screen %d" % i, screen_button_centre(i), g["button"],
                                 "art/ui/options/language_button.svg", 952,
                                 [comp("ChangeResolution", steamManager="steamManager", check=P + "/Screen Check",
                                       resolutionX=w, resolutionY=h, fullScreen=full, resolutionPosX=mark)],
                                 dict(plate_label(g["text"], g["button"], 954, message=msg,
                                                  value=None if msg else "%d x %d" % (w, h)), name="Name")))
    kids.append({"name": "Screen Check", "pos": local(*screen_button_centre(1)) + [0],
                 "sprite": sprite("art/ui/options/check.svg", g["button"][0], g["button"][1], 955)})
    cx, cy, cw, ch = L_["screen_cover"]
    kids.append({"name": "Screen Cover", "pos": local(cx, cy) + [0],
                 "sprite": sprite("art/ui/options/screen_cover.svg", cw, ch, 956), "click": {"size": size(cw, ch)},
                 "components": [comp("ChangeResolutionCover", steamManager="steamManager")],
                 "children": [dict(label("Note", (960, 540), 30, (cw - 80, ch - 40), 957, message=647,
                                         color="#b8c2d8"), pos=[0, 0, 0])]})
    kids.append({"name": "Volume", "components": [comp("AudioVolumeUI")]})
    sl = L_["sliders"]
    for i, (name, vol, msg) in enumerate([("Master", "master", 26), ("Music", "bgm", 27), ("Effects", "sfx", 28)]):
        y = sl["y"] + sl["pitch"] * i
        box = sl["label_box"]
        kids.append(label(name + " Label", (L_["section_x"] + box[0] / 2, y), sl["label_size"], box, 953,
                          message=msg, align="left"))
        p = local(sl["track_x"], y)
        tw, th = sl["track"]
        kids.append({"name": name, "pos": [p[0], p[1], 0],
                     "sprite": sprite("art/ui/options/slider_track.svg", tw, th, 952),
                     "click": {"size": size(tw, sl["handle"] - 10)},
                     "components": [comp("OptionSlider", listener=P + "/Volume", volume=vol,
                                         handle=P + "/%s/Handle" % name)],
                     "children": [{"name": "Handle", "pos": [tw - 20, 0, 0],
                                   "sprite": sprite("art/ui/options/slider_handle.svg", sl["handle"], sl["handle"],
                                                    953)}]})
    b = L_["buttons"]
    for name, x, msg, comps in [
        ("About Button", b["xs"][0], 29, [comp("AboutButton", about=P + "/About")]),
        ("Quit Button", b["xs"][1], 30, [comp("Option_GameExit_Reset_Button", sure=P + "/Quit Box",
                                              Yes=P + "/Quit Box/Yes", No=P + "/Quit Box/No")]),
        ("Reset Button", b["xs"][2], 31, [comp("Option_GameExit_Reset_Button", sure=P + "/Reset Box",
                                               Yes=P + "/Reset Box/Yes", No=P + "/Reset Box/No")]),
    ]:
        kids.append(plate_button(name, (x, b["y"]), b["button"], "art/ui/options/button.svg", 952, comps,
                                 plate_label(b["text"], b["button"], 954, message=msg)))
    cf = L_["confirm"]
    for box, question, yes_kind in [("Quit Box", 32, "exit"), ("Reset Box", 33, "reset")]:
        def button(name, x, msg, c):
            p = local(x, cf["y"])
            return {"name": name, "pos": [p[0], p[1] - local(0, 540)[1], 0],
                    "sprite": sprite("art/ui/options/button.svg", b["button"][0], b["button"][1], 961),
                    "click": {"size": size(*b["button"])}, "components": [c],
                    "children": [plate_label(b["text"], b["button"], 962, message=msg)]}
        qx, qy, qw, qh = cf["question"]
        kids.append({"name": box, "active": False, "pos": [0, 0, -1],
                     "sprite": sprite("art/ui/options/confirm_box.svg", cf["box"][0], cf["box"][1], 960),
                     "click": {"size": size(*cf["box"])},
                     "children": [
                         dict(label("Question", (qx, qy), 32, (qw, qh), 962, message=question),
                              pos=[0, local(qx, qy)[1], 0]),
                         button("Yes", cf["yes_x"], 34, comp("Option_GameExit_Reset_Yes_Button", **{yes_kind: True})),
                         button("No", cf["no_x"], 35, comp("Option_GameExit_Reset_No_Button", sure=P + "/" + box,
                                                           Yes=P + "/%s/Yes" % box, No=P + "/%s/No" % box)),
                     ]})
    kids.append(close_button("Close", 953, [comp("OptionExit", option=P, exitSure=P + "/Quit Box",
                                                 resetSure=P + "/Reset Box")]))
    kids.append(about_screen(P + "/About"))
    return {"name": "Options", "active": False, "pos": [0, 0, 5], "children": kids}


def close_button(name, order, comps):
    x, y, d = PANEL["close"]
    p = local(x, y)
    return {"name": name, "pos": [p[0], p[1], 0], "sprite": sprite("art/ui/options/close.svg", d, d, order),
            "click": {"size": size(d, d)}, "components": comps}


# The About screen's pages: a heading (message) and lines, each a message or
# a fixed text (names of works and licences are not translated).
ABOUT_PAGES = [
    (640, [645, 646, "", 648]),
    (641, ["Noto Sans — SIL Open Font License 1.1",
           "Noto Sans CJK — SIL Open Font License 1.1",
           "TLWG Loma — GNU GPL 2 or later, with font exception",
           "", 642, "FluidR3_GM sound font (Frank Wen) — MIT License"]),
    (643, ["SDL2, SDL2_image, SDL2_ttf, SDL2_mixer — zlib License",
           "FreeType — FreeType License (FTL)",
           "HarfBuzz — MIT License",
           "nlohmann/json — MIT License",
           "libpng — libpng License",
           "zlib — zlib License",
           "libogg, libvorbis — BSD 3-Clause License",
           "", 649]),
]


def arrow_button(name, image, at, d, comps):
    return {"name": name, "pos": local(*at) + [0], "sprite": sprite(image, d, d, 973),
            "click": {"size": size(d + 40, d + 40)}, "components": comps}


def about_screen(path):
    """Who made the game and whose fonts, sound font and libraries it uses."""
    A = PANEL["about"]
    px, py, pw, ph = PANEL["panel"]
    pages = []
    for k, (heading, lines) in enumerate(ABOUT_PAGES):
        kids = [label("Heading", A["heading"], A["heading_size"], (A["line_box"], 70), 974, message=heading,
                      color="#e8d9a8")]
        for i, line in enumerate(lines):
            if line == "":
                continue
            at = (960, A["lines_y"] + A["line_pitch"] * i)
            if isinstance(line, int):
                kids.append(label("Line %d" % i, at, A["line_size"], (A["line_box"], A["line_pitch"]), 974,
                                  message=line))
            else:
                kids.append(label("Line %d" % i, at, A["line_size"], (A["line_box"], A["line_pitch"]), 974,
                                  value=line, font="en"))
        pages.append({"name": "Page %d" % (k + 1), "active": k == 0, "children": kids})
    lx, rx, ay, d = A["arrows"]
    ba = A["back_button"]
    kids = [
        {"name": "Backdrop", "sprite": sprite("art/ui/album/backdrop.svg", 1920, 1080, 970, color=[0, 0, 0, 0.5]),
         "click": {"size": [CELL_W, CELL_H]}},
        {"name": "Panel", "pos": local(px, py) + [0], "sprite": sprite("art/ui/options/panel.svg", pw, ph, 971)},
        label("Title", PANEL["title"], PANEL["title_size"], (900, 80), 973, message=29),
    ] + pages + [
        arrow_button("Previous", "art/ui/album/arrow_left.svg", (lx, ay), d, [comp("AboutButton", about=path, step=-1)]),
        arrow_button("Next", "art/ui/album/arrow_right.svg", (rx, ay), d, [comp("AboutButton", about=path, step=1)]),
        label("Counter", A["counter"], 26, (200, 50), 973, value="1 / %d" % len(ABOUT_PAGES), color="#b8c2d8"),
        plate_button("Back", A["back"], ba, "art/ui/options/button.svg", 972,
                     [comp("AboutButton", about=path, close=True)], plate_label(30, ba, 974, message=644)),
        close_button("Close", 973, [comp("AboutButton", about=path, close=True)]),
    ]
    return {"name": "About", "active": False, "pos": [0, 0, -2], "children": kids,
            "components": [comp("AboutScreen", pages=[path + "/Page %d" % (k + 1) for k in range(len(ABOUT_PAGES))],
                                previous=path + "/Previous", next=path + "/Next", counter=path + "/Counter")]}


def album_panels():
    """The photo album and its drawing panel, laid out as the album fixture does, with art."""
    A = "Album"
    album = {"name": "Album Panel", "active": False, "pos": [0, 0, 4], "children": [
        {"name": "Backdrop", "sprite": sprite("art/ui/album/backdrop.svg", 1920, 1080, 955, color=[0, 0, 0, 0.75]),
         "click": {"size": [CELL_W, CELL_H]}},
        {"name": "Frame", "sprite": sprite("art/ui/album/panel.svg", 1800, 1000, 956)},
        {"name": "Photo", "sprite": {"size": [1680, 1030], "order": 960}, "click": {"size": [1680, 1030]},
         "components": [comp("AlbumPhotoClick", manager=A)]},
        {"name": "Photo Draw", "sprite": {"size": [1680, 1030], "order": 961}},
        {"name": "Counter", "pos": [0, -880, 0], "text": {"size": 36, "order": 962, "color": "#f3ead8"}},
        {"name": "Prev", "pos": [-1250, 0, 0], "sprite": sprite("art/ui/album/arrow_left.svg", 110, 110, 962),
         "click": {"size": [240, 240]}, "components": [comp("AlbumArrow", manager=A, left=True)]},
        {"name": "Next", "pos": [1250, 0, 0], "sprite": sprite("art/ui/album/arrow_right.svg", 110, 110, 962),
         "click": {"size": [240, 240]}, "components": [comp("AlbumArrow", manager=A, right=True)]},
        {"name": "Delete", "pos": [700, -880, 0], "sprite": sprite("art/ui/album/delete.svg", 110, 110, 962),
         "click": {"size": [240, 240]}, "components": [comp("AlbumDelete", manager=A)]},
        {"name": "Close", "pos": [1620, 880, 0], "sprite": sprite("art/ui/album/close.svg", 110, 110, 962),
         "click": {"size": [240, 240]}, "components": [comp("AlbumCloseButton", manager=A)]},
    ]}
    zoom = {"name": "Zoom Panel", "active": False, "pos": [0, 0, 3], "children": [
        {"name": "Frame", "sprite": sprite("art/ui/album/zoom_panel.svg", 1840, 1060, 965),
         "click": {"size": [CELL_W, CELL_H]}},
        {"name": "Photo", "pos": [100, 0, 0], "sprite": {"size": [3020, 1850], "order": 970}},
        {"name": "Draw", "pos": [100, 0, 0], "sprite": {"size": [3020, 1850], "order": 971}},
        {"name": "Area", "pos": [100, 0, 0], "sprite": {"order": 972, "color": [1, 1, 1, 0]},
         "click": {"size": [3020, 1850]}, "components": [comp("AlbumDrawArea", manager=A)]},
        {"name": "Pen", "pos": [-1700, 500, 0], "sprite": sprite("art/ui/album/pen.svg", 110, 110, 974),
         "click": {"size": [240, 240]}, "components": [comp("AlbumDrawButton", manager=A)]},
        {"name": "Eraser", "pos": [-1700, 200, 0], "sprite": sprite("art/ui/album/eraser.svg", 110, 110, 974),
         "click": {"size": [240, 240]}, "components": [comp("AlbumEraseButton", manager=A)]},
        {"name": "Clear", "pos": [-1700, -100, 0], "sprite": sprite("art/ui/album/clear_all.svg", 110, 110, 974),
         "click": {"size": [240, 240]}, "components": [comp("AlbumClearAllButton", manager=A)]},
        {"name": "Pen Shadow", "active": False, "pos": [-1700, 500, 0],
         "sprite": sprite("art/ui/album/tool_shadow.svg", 150, 150, 973)},
        {"name": "Eraser Shadow", "active": False, "pos": [-1700, 200, 0],
         "sprite": sprite("art/ui/album/tool_shadow.svg", 150, 150, 973)},
        {"name": "Close", "pos": [1700, 900, 0], "sprite": sprite("art/ui/album/close.svg", 110, 110, 974),
         "click": {"size": [240, 240]}, "components": [comp("ZoomCloseButton", manager=A)]},
    ]}
    return album, zoom


HOT_SPOT_MARKS = 32   # rings of the hot-spot display: more than any view has click areas
HOT_SPOTS = "Main Camera/Hot Spots"
HOT_SPOT_BUTTON = "Main Camera/Hot Spot Button"
HOT_SPOT_MARK_PATHS = [HOT_SPOTS + "/Mark %d" % i for i in range(HOT_SPOT_MARKS)]


def hot_spots():
    """The hot-spot rings (held Space, or the touch button) and the hand cursor's watcher."""
    return {"name": "Hot Spots", "pos": [0, 0, 10],
            "components": [comp("HotSpotDisplay", marks=HOT_SPOT_MARK_PATHS),
                           comp("PointerCursor", steamManager="steamManager")],
            "children": [{"name": "Mark %d" % i, "active": False,
                          "sprite": sprite("art/ui/hot_spot.svg", 80, 80, 450)} for i in range(HOT_SPOT_MARKS)]}


def build_ui(floors, langs):
    ui = [
        {"name": "Message", "pos": local(960, MESSAGE_LINE_Y) + [10],
         "text": {"size": 40, "box": [3300, 240], "order": 500, "color": "#f3ead8", "backing": "#0a0c14a0"}},
        {"name": "Item Name", "pos": [1020, -980, 10], "text": {"size": 30, "box": [1200, 120], "order": 500,
                                                                "align": "right", "color": "#e8d9a8"}},
        # Narration stays readable over the eyelids of the screen blinks (945).
        {"name": "Middle Text", "pos": [0, 0, 10], "text": {"size": 56, "box": [3000, 600], "order": 950,
                                                            "color": [1, 1, 1, 0]}},
        # The clear text, in the final picture's dark band at its foot (y 900..1080).
        {"name": "End Text", "pos": local(960, 990) + [10], "text": {"size": 56, "box": [3000, 360], "order": 950,
                                                                     "color": [1, 1, 1, 0]}},
        # How to skip the introduction, small and dim under its captions.
        {"name": "Intro Hint", "active": False, "pos": local(960, 1020) + [10],
         "text": {"size": 24, "box": [2400, 80], "order": 910, "color": "#8a90a0", "shadow": False}},
        overlay("Fade", "art/ui/black.svg", 900),
        overlay("White Fade", "art/ui/white.svg", 900),
        overlay("Red Fade", "art/ui/red.svg", 900),
        overlay("Clear Flash", "art/ui/white.svg", 880, click=False),
        overlay("Clear Flash Dark", "art/ui/white.svg", 880, color=[0, 0, 0, 1], click=False),
        overlay("Camera Flash", "art/ui/white.svg", 990, click=False),
        {"name": "Blink", "pos": [0, 0, 10], "children": [
            overlay("Frame %d" % i, "art/ui/blink_%d.svg" % i, 940, click=False) for i in range(5)]},
        {"name": "Screen Blink", "pos": [0, 0, 10], "children": [
            overlay("Frame %d" % i, "art/ui/screen_blink_%d.svg" % i, 945, click=False) for i in range(5)]},
        dict({"name": "Self Bubble", "active": False, "pos": local(330, 780) + [10],
              "sprite": sprite("art/ui/bubble_self.svg", 420, 300, 800),
              "children": [{"name": n, "active": False, "pos": [2, 16, 0],
                            "sprite": sprite("art/ui/bubble_pic_%s.svg" % n.lower(), 160, 160, 801)}
                           for n in ["Question", "Dark", "Heavy"]]}),
        {"name": "Arrows", "pos": [0, 0, 10], "children": [
            arrow("Top", "art/ui/arrow_top.svg", local(960, 65), (150, 110),
                  [comp("ScreenArrow_Top", longFadePlace=L.LONG_FADE_VIEWS)]),
            arrow("Back", "art/ui/arrow_back.svg", local(960, 1015), (150, 110),
                  [dict(comp("ScreenArrow_Bottom", longFadePlace=L.LONG_FADE_VIEWS,
                             elevatorManager="Third Floor/Card Reader/Picture/Card Slot",
                             screenshotAlbumPanel="Main Camera/Album Panel"),
                        **{f.meta["back_list"]: back_list(f) for f in floors.values()})]),
            arrow("Left", "art/ui/arrow_left.svg", local(70, 540), (110, 150),
                  [comp("ScreenArrow_Left", smoothMove=200, RightArrow="Main Camera/Arrows/Right")]),
            arrow("Right", "art/ui/arrow_right.svg", local(1680, 540), (110, 150),
                  [comp("ScreenArrow_Right", smoothMove=200, leftArrow="Main Camera/Arrows/Left")]),
            arrow("Scroll Left", "art/ui/scroll_left.svg", local(80, 540), (90, 130),
                  [comp("ScreenArrowScroll_Left", scrollShadow="Scroll Shadow", moveSpeed=-1920,
                        anotherArrow="Main Camera/Arrows/Scroll Right")]),
            arrow("Scroll Right", "art/ui/scroll_right.svg", local(1690, 540), (90, 130),
                  [comp("ScreenArrowScroll_Right", scrollShadow="Scroll Shadow", moveSpeed=1920,
                        anotherArrow="Main Camera/Arrows/Scroll Left")]),
        ]},
        dict({"name": "Skip", "active": False, "pos": [1150, -880, 10],
              "sprite": sprite("art/ui/skip_button.svg", 180, 80, 961), "click": {"size": [360, 160]},
              "components": [comp("ElevatorSkipButton", manager="Third Floor/Card Reader/Picture/Card Slot",
                                  shadow="Main Camera/Skip/Armed",
                                  text1="@polish.skip_again", touchText1="@touch.skip_again",
                                  text2="@polish.ride_skipped")],
              "children": [{"name": "Armed", "active": False, "sprite": sprite("art/ui/skip_armed.svg", 210, 110, 960)}]}),
        inventory.inventory(),
        icon("Options Icon", "art/ui/icon_options.svg", (80, 70),
             [comp("OptionIcon", option="Main Camera/Options", optionBackground="Main Camera/Options/Backdrop")]),
        icon("Album Icon", "art/ui/icon_album.svg", (200, 70), [comp("AlbumIcon", manager="Album")]),
        icon("Camera Icon", "art/ui/icon_camera.svg", (320, 70), [comp("CameraIcon", manager="Album")]),
        # The touch build's way to the hot spots, in the corner that the message line and the arrows leave free.
        icon("Hot Spot Button", "art/ui/icon_hot_spots.svg", (80, 1000),
             [comp("HotSpotButton", display=HOT_SPOTS, steamManager="steamManager", showTime=3)]),
        hot_spots(),
        options_panel(langs),
    ]
    ui.extend(album_panels())
    # Everything the camera carries is interface: photos leave it out.
    camera = {"name": "Main Camera", "pos": [-7680, 0, -1000], "interface": True,
              "components": [comp("Camera"), comp("CameraResolution")], "children": ui}
    hub = comp("GameManager", text="Main Camera/Message", itemText="Main Camera/Item Name",
               middleText="Main Camera/Middle Text", endText="Main Camera/End Text", clearTexts="@clear",
               fade="Main Camera/Fade", whiteFade="Main Camera/White Fade", redFade="Main Camera/Red Fade",
               gameClearFade="Main Camera/Clear Flash", gameClearFade_Dark="Main Camera/Clear Flash Dark",
               blinkEffect=["Main Camera/Blink/Frame %d" % i for i in range(5)],
               screenBlinkEffect=["Main Camera/Screen Blink/Frame %d" % i for i in range(5)],
               selfBubble="Main Camera/Self Bubble",
               selfBubbleImages=["Main Camera/Self Bubble/%s" % n for n in ["Question", "Dark", "Heavy"]],
               steamManager="steamManager", saveNumber=1, scrollShadow="Scroll Shadow",
               screenArrow=["Main Camera/Arrows/" + n for n in
                            ["Top", "Back", "Left", "Right", "Scroll Left", "Scroll Right"]],
               inventorys=["Main Camera/Inventory/Strip/Slot %d" % i for i in range(10)],
               inventorys_choise=["Main Camera/Inventory/Strip/Slot %d Selected" % i for i in range(10)],
               inventoryMove="Main Camera/Inventory/Strip",
               inventoryArrows=["Main Camera/Inventory/To Page 2", "Main Camera/Inventory/To Page 1"])
    for f in floors.values():
        hub[f.meta["backdrops"]] = [f.backdrops[i] for i in range(len(f.backdrops))]
    saved = saved_lists(floors)
    data = comp("DataManager", languageCheck="Main Camera/Options/Language Check",
                resolutionCheck="Main Camera/Options/Screen Check", steamManager="steamManager",
                languageButtons=["Main Camera/Options/Language %d" % n for n in range(LANGUAGES)],
                resolutionButtons=["Main Camera/Options/Screen %d" % i for i in range(len(SCREEN_MODES))],
                materSlider="Main Camera/Options/Master", bgmSlider="Main Camera/Options/Music",
                sfxSlider="Main Camera/Options/Effects",
                itemImage=saved["itemImages"], inventoryArrow="Main Camera/Inventory/To Page 2",
                saveLayout="scenes/" + SAVE_LAYOUT,
                **{"onOffObjects%d" % i: saved["objectActive%d" % i] for i in range(4)})
    album, zoom = "Main Camera/Album Panel", "Main Camera/Zoom Panel"
    manager = comp("ScreenshotAlbumManager", albumPanel=album, photoRenderer=album + "/Photo",
                   albumDrawRenderer=album + "/Photo Draw", counterText=album + "/Counter",
                   zoomPanel=zoom, zoomPhotoRenderer=zoom + "/Photo", zoomDrawRenderer=zoom + "/Draw",
                   drawArea=zoom + "/Area", drawShadow=zoom + "/Pen Shadow", eraseShadow=zoom + "/Eraser Shadow",
                   hideBeforeCapture=["Main Camera/Options Icon", "Main Camera/Album Icon", "Main Camera/Camera Icon",
                                      "Main Camera/Inventory", "Main Camera/Arrows", HOT_SPOT_BUTTON]
                   + HOT_SPOT_MARK_PATHS,
                   capsureSfx=17, deleteSfx=31, cameraLight="Main Camera/Camera Flash", flashFadeTime=0.5)
    # The test switch: ways that the puzzles open later. Nothing in the game shows it.
    gated = [p for f in floors.values() for p in f.gated]
    debug = {"name": "Test Switch", "active": False,
             "components": [comp("OnEnableObjectOnOff", onObjects=gated,
                                 offObjects=[p for f in floors.values() for p in f.replaced])]}
    objects = [
        camera,
        {"name": "GameManager", "components": [hub]},
        {"name": "AudioManager", "components": [comp("AudioManager", sfxRoot="AudioManager/SFX",
                                                     uiSfxRoot="AudioManager/UI SFX", bgmRoot="AudioManager/BGM")],
         "children": [{"name": "SFX"}, {"name": "UI SFX"}, {"name": "BGM"}]},
        {"name": "DataManager", "components": [data]},
        {"name": "Album", "components": [manager]},
        {"name": "steamManager"},
        {"name": "Click Ripple", "interface": True, "components": [comp("MainCamera", clickEffect="Click Ripple/Ring")],
         "children": [{"name": "Ring", "active": False,
                       "sprite": {"image": "art/ui/click_ripple.svg", "size": [16, 16], "order": 990}}]},
        {"name": "Scroll Shadow"},
        keys_object(),
        debug,
    ]
    return {"comment": "The interface over every view, the hub and the managers. Generated by "
                       "tools/scenes/build_museum.py: edit the layout, not this file.", "objects": objects}


def keys_object():
    """The keys that are not an arrow's: Escape over open panels, Alt+Enter and F11 for full screen."""
    P = "Main Camera/Options"
    return {"name": "Keys", "components": [
        comp("EscapeKey", boxes=[P + "/Quit Box", P + "/Reset Box", "Screens/Title Screen/Quit Box"],
             album="Album", options=P, optionsClose=P + "/Close", titleScreen="Screens/Title Screen",
             titleQuit="Screens/Title Screen"),
        comp("FullScreenKeys", steamManager="steamManager", buttons=[P + "/Screen %d" % i for i in range(4)]),
    ]}


def title_quit_box(T):
    """The Yes/No box that Escape opens on the title screen: quit the game or stay."""
    box = T + "/Quit Box"

    def button(name, x, msg, c):
        p = local(x, 600)
        return {"name": name, "pos": [p[0], p[1] - local(0, 540)[1], 0],
                "sprite": sprite("art/ui/options/button.svg", 300, 110, 961),
                "click": {"size": size(300, 110)}, "components": [c],
                "children": [dict(label("Label", (960, 540), 30, (280, 90), 962, message=msg), pos=[0, 0, 0])]}
    return {"name": "Quit Box", "active": False, "pos": [0, 0, -1],
            "sprite": sprite("art/ui/options/confirm_box.svg", 800, 400, 960),
            "click": {"size": size(800, 400)},
            "children": [
                dict(label("Question", (960, 470), 32, (700, 160), 962, message=32), pos=[0, 140, 0]),
                button("Yes", 800, 34, comp("Option_GameExit_Reset_Yes_Button", exit=True)),
                button("No", 1120, 35, comp("Option_GameExit_Reset_No_Button", sure=box, Yes=box + "/Yes",
                                            No=box + "/No")),
            ]}


def saved_lists(floors):
    """The saved lists by the slot's key of their flags: the four object lists
    (each floor's saved objects in its list, floors in layout order) and the
    item pictures."""
    out = {"objectActive%d" % i: [] for i in range(4)}
    for f in floors.values():
        out["objectActive%d" % f.meta["save_list"]].extend(f.saved)
    out["itemImages"] = [museum_items.image_path(k) for k, _, _ in museum_items.ITEMS]
    return out


def back_list(f):
    n = max(f.back_list) + 1 if f.back_list else 0
    return [f.back_list.get(i) for i in range(n)]


# ---- language and title screens -----------------------------------------

def build_screens(langs):
    S = "Screens"
    LANG_PIC, TITLE_PIC = "screens/language.svg", "screens/title.svg"

    def drawn(pic, name, file):
        """(centre, click size, sprite) of a plate the art drew and named."""
        way = art_layout.way(pic, name)
        _, wh = art_layout.sprite(pic, file)
        return local(*way["at"]), way["size"], sprite("art/museum/screens/" + file, *wh, 10)
    check_path = "Main Camera/Options/Language Check"
    option_langs = ["Main Camera/Options/Language %d" % n for n in range(LANGUAGES)]
    lang_kids = [{"name": "Picture", "sprite": {"image": "art/museum/screens/language.svg",
                                                "size": [CELL_W, CELL_H], "order": 0}},
                 label("Heading", (960, 62), 52, (1400, 80), 20, message=50),
                 label("Hint", (960, 1010), 28, (1400, 60), 20, message=52, touch_message=740, color="#b8c2d8")]
    for n in range(LANGUAGES):
        p, click, plate_sprite = drawn(LANG_PIC, "Language %d" % n, "lang_button.svg")
        comps = [comp("ChangeLanguage", check=S + "/Language Screen/Check", languageNumber=n),
                 comp("DoubleClickToSelectInitialLanguage", optionCheck=check_path,
                      optionLanguages=option_langs, menuFade=S + "/Title Screen/Menu Fade")]
        lang_kids.append({"name": "Language %d" % n, "pos": [p[0], p[1], 0],
                          "sprite": plate_sprite, "click": {"size": size(*click)}, "components": comps,
                          "children": [{"name": "Name", "text": {"size": 28, "box": size(280, 60), "order": 12,
                                                                 "color": "#f3ead8", "value": langs[n][1],
                                                                 "font": langs[n][0]}}]})
    # The check stands on the chosen plate; its mark is drawn left of language 0's.
    first = art_layout.way(LANG_PIC, "Language 0")["at"]
    mark_at, mark_wh = art_layout.sprite(LANG_PIC, "lang_check.svg")
    p = local(*first)
    lang_kids.append({"name": "Check", "pos": [p[0], p[1], 0], "children": [
        {"name": "Mark", "pos": rel(mark_at[0] - first[0], mark_at[1] - first[1]),
         "sprite": sprite("art/museum/screens/lang_check.svg", *mark_wh, 13)}]})
    p, click, plate_sprite = drawn(LANG_PIC, "Confirm", "lang_confirm.svg")
    confirm = {"name": "Confirm", "pos": [p[0], p[1], 0], "sprite": plate_sprite, "click": {"size": size(*click)},
               "components": [comp("StartLanguageExit", optionCheck=check_path, optionLanguages=option_langs,
                                   menuFade=S + "/Title Screen/Menu Fade")],
               "children": [dict(label("Label", (960, 540), 36, (340, 70), 12, message=51), pos=[0, 0, 0])]}
    lang_kids.append(confirm)
    language = {"name": "Language Screen", "pos": [-2 * CELL_W, 0, 0], "children": lang_kids,
                "components": [comp("DoesSaveExist", menuFade=S + "/Title Screen/Menu Fade",
                                    steamManager="steamManager")]}

    def plate(name, image, message, comps):
        p, click, plate_sprite = drawn(TITLE_PIC, name, image)
        return {"name": name, "pos": [p[0], p[1], 0], "sprite": plate_sprite,
                "click": {"size": size(*click)}, "components": comps,
                "children": [dict(label("Label", (960, 540), 40, (380, 80), 12, message=message), pos=[0, 0, 0])]}
    lift = "Storage Room/Slot 1/Picture/"
    play = [comp("GamePlay", cageDoors=[lift + "Cage Door Closed", lift + "Cage Door Raised"],
                 elevatorDoors=[lift + "Lift Door Left", lift + "Lift Door Right"],
                 skipHint="Main Camera/Intro Hint", skipHintText="@intro.hint",
                 skipHintTouchText="@intro.hint_touch",
                 onObjects=["Main Camera/Inventory", "Main Camera/Options Icon", "Main Camera/Album Icon",
                            "Main Camera/Camera Icon", HOT_SPOT_BUTTON])]
    options_at = art_layout.way(TITLE_PIC, "Options")["at"]
    title_kids = [
        {"name": "Picture", "sprite": {"image": "art/museum/screens/title.svg", "size": [CELL_W, CELL_H], "order": 0}},
        label("Title", art_layout.point(TITLE_PIC, "Title Text"), 120, (1200, 180), 12, value="Nocturne",
              color="#f6ecd2"),
        plate("Play", "button_play.svg", 48, play),
        plate("Quit", "button_quit.svg", 49, [comp("GameQuit")]),
        dict(icon("Options", "art/ui/icon_options.svg", options_at,
                  [comp("OptionIcon", option="Main Camera/Options", optionBackground="Main Camera/Options/Backdrop")],
                  active=True), pos=local(*options_at) + [0]),
        {"name": "Menu Fade", "active": False,
         "sprite": sprite("art/museum/screens/menu_fade.svg", 1920, 1080, 890),
         "components": [comp("OnEnableObjectFadeInOut", fadeOut=True, fadeObject=S + "/Title Screen/Menu Fade",
                             fadeTime=1.5)]},
        title_quit_box(S + "/Title Screen"),
    ]
    T = S + "/Title Screen"
    title = {"name": "Title Screen", "pos": [-CELL_W, 0, 0], "children": title_kids,
             "components": [comp("StartBGM", bgmNumber=0),
                            # Opened by Escape (the Keys object), as the options panel's Quit opens its box.
                            comp("Option_GameExit_Reset_Button", sure=T + "/Quit Box", Yes=T + "/Quit Box/Yes",
                                 No=T + "/Quit Box/No")]}
    return {"comment": "The first-run language screen and the title screen. Generated by "
                       "tools/scenes/build_museum.py.", "objects": [{"name": S, "children": [language, title]}]}


# ---- writing -------------------------------------------------------------

def languages():
    order = json.load(open(os.path.join(ROOT, "assets/lang/languages.json")))["order"]
    return [(code, json.load(open(os.path.join(ROOT, "assets/lang/%s.json" % code)))["name"]) for code in order]


CHECK = "--check" in sys.argv[1:]
STALE = []  # with --check: the committed files that differ from their sources


def write(path, data):
    text = json.dumps(data, indent=1, ensure_ascii=False) + "\n"
    if CHECK:
        try:
            with open(path, encoding="utf-8") as fh:
                same = fh.read() == text
        except OSError:
            same = False
        if not same:
            STALE.append(os.path.relpath(path, ROOT))
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(text)


def main():
    langs = languages()
    floors = {key: build_floor(key) for key in L.FLOORS}
    # First, so that a saved object gone without an entry stops the run before anything is written.
    layout = save_layout.update(os.path.join(OUT, SAVE_LAYOUT), saved_lists(floors),
                                record_unnamed="--record-unnamed-save-layout" in sys.argv)
    write(os.path.join(OUT, SAVE_LAYOUT), layout)
    write(os.path.join(OUT, "museum/ui.json"), build_ui(floors, langs))
    write(os.path.join(OUT, "museum/screens.json"), build_screens(langs))
    for key, f in floors.items():
        write(os.path.join(OUT, "museum/%s.json" % key),
              {"comment": "%s: every cell with its picture and the ways into its close-ups. Generated by "
                          "tools/scenes/build_museum.py." % f.root,
               "objects": [{"name": f.root, "children": list(f.cells.values())}]})
    write(os.path.join(OUT, "museum.json"),
          {"comment": "The museum. Generated by tools/scenes/build_museum.py.",
           "include": ["museum/%s.json" % k for k in list(L.FLOORS) + ["screens", "ui"]]})
    write(os.path.join(OUT, "game.json"), {"comment": "The game's scene: the museum.", "include": ["museum.json"]})
    views = [v for f in floors.values() for v in f.views]
    write(os.path.join(OUT, "museum/views.json"),
          {"comment": "Every named view: its camera cell, the view it is entered from and the click that "
                      "enters it. Read by the walk test; not a scene file.",
           "test_switch": "Test Switch", "views": views})
    if CHECK:
        for path in STALE:
            print("%s differs from what tools/scenes/build_museum.py makes of its sources: "
                  "run python3 tools/scenes/build_museum.py and commit the result" % path)
        sys.exit(1 if STALE else 0)
    print("museum: %d cells, %d ways in, %d saved objects" % (
        sum(len(f.cells) for f in floors.values()), len(views), sum(len(f.saved) for f in floors.values())))


if __name__ == "__main__":
    main()
