"""Writes the first room, a small test scene (tests/fixtures/first_room.json), from
design-pixel positions. Run: python3 tools/scenes/build_first_room.py"""
import json
import os
def W(x, y): return [round((x-960)*2,1), round((540-y)*2,1)]
def S(w, h): return [w*2, h*2]
def sprite(img, w, h, order, **kw):
    d = {"image": img, "size": S(w, h), "order": order}; d.update(kw); return d
def obj(name, img, cx, cy, w, h, order, comps=None, click=True, children=None, active=True, z=0):
    p = W(cx, cy); o = {"name": name, "pos": [p[0], p[1], z], "sprite": sprite(img, w, h, order)}
    if not active: o["active"] = False
    if click: o["click"] = {"size": S(w, h)}
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o
full = S(1920, 1080)
def overlay(name, img, order, color=None, click=True):
    o = {"name": name, "active": False, "pos": [0, 0, 10], "sprite": {"image": img, "size": full, "order": order}}
    if color: o["sprite"]["color"] = color
    if click: o["click"] = {"size": full}
    return o
ui = []
ui.append({"name": "Message", "pos": [0, -740, 10], "text": {"size": 40, "box": [3300, 240], "order": 500, "color": "#f3ead8", "backing": "#0a0c14a0"}})
ui.append({"name": "Item Name", "pos": [1150, -980, 10], "text": {"size": 30, "box": [1200, 120], "order": 500, "align": "right", "color": "#e8d9a8"}})
ui.append({"name": "Middle Text", "pos": [0, 0, 10], "text": {"size": 56, "box": [3000, 600], "order": 850, "color": [1, 1, 1, 0]}})
ui.append({"name": "End Text", "pos": [0, 0, 10], "text": {"size": 56, "box": [3000, 600], "order": 850, "color": [1, 1, 1, 0]}})
ui.append(overlay("Fade", "art/ui/black.svg", 900))
ui.append(overlay("White Fade", "art/ui/white.svg", 900))
ui.append(overlay("Red Fade", "art/ui/red.svg", 900))
ui.append(overlay("Clear Flash", "art/ui/white.svg", 880, click=False))
ui.append(overlay("Clear Flash Dark", "art/ui/white.svg", 880, click=False))
ui.append({"name": "Blink", "pos": [0, 0, 10], "children": [overlay("Frame %d" % i, "art/ui/blink_%d.svg" % i, 940, click=False) for i in range(5)]})
ui.append({"name": "Screen Blink", "pos": [0, 0, 10], "children": [overlay("Frame %d" % i, "art/ui/screen_blink_%d.svg" % i, 945, click=False) for i in range(5)]})
# the player's own thought bubble, lower left of the screen
sb = W(330, 780)
ui.append({"name": "Self Bubble", "active": False, "pos": [sb[0], sb[1], 10], "sprite": sprite("art/ui/bubble_self.svg", 420, 300, 800),
           "children": [{"name": n, "active": False, "pos": [2, 16, 0], "sprite": sprite("art/ui/bubble_pic_%s.svg" % n.lower(), 160, 160, 801)}
                        for n in ["Question", "Dark", "Heavy"]]})
camera = {"name": "Main Camera", "pos": [0, 0, -10],
          "components": [{"type": "Camera"}, {"type": "CameraResolution"}], "children": ui}
gm = {"name": "GameManager", "components": [{"type": "GameManager",
      "text": "Main Camera/Message", "itemText": "Main Camera/Item Name", "middleText": "Main Camera/Middle Text",
      "endText": "Main Camera/End Text", "clearTexts": "@clear",
      "fade": "Main Camera/Fade", "whiteFade": "Main Camera/White Fade", "redFade": "Main Camera/Red Fade",
      "gameClearFade": "Main Camera/Clear Flash", "gameClearFade_Dark": "Main Camera/Clear Flash Dark",
      "blinkEffect": ["Main Camera/Blink/Frame %d" % i for i in range(5)],
      "screenBlinkEffect": ["Main Camera/Screen Blink/Frame %d" % i for i in range(5)],
      "selfBubble": "Main Camera/Self Bubble",
      "selfBubbleImages": ["Main Camera/Self Bubble/%s" % n for n in ["Question", "Dark", "Heavy"]],
      "steamManager": "steamManager", "saveNumber": 1}]}
audio = {"name": "AudioManager", "components": [{"type": "AudioManager", "sfxRoot": "AudioManager/SFX",
         "uiSfxRoot": "AudioManager/UI SFX", "bgmRoot": "AudioManager/BGM"}],
         "children": [{"name": "SFX"}, {"name": "UI SFX"}, {"name": "BGM"}]}
def act(**kw):
    d = {"type": "DemoAction"}; d.update(kw); return d
def comp(kind, **kw):
    d = {"type": kind}; d.update(kw); return d
def say(n): return comp("OnClickTextPrint", textNumber=n, textTime=3)
room = {"name": "Room", "components": [comp("StartBGM", bgmNumber=1)], "children": [
    obj("Background", "art/demo/room_bg.svg", 960, 540, 1920, 1080, 0, click=False),
    obj("Curtain", "art/demo/curtain.svg", 490, 371, 260, 520, 2,
        [comp("KeepShakeRotate", startShake=True, smoothStep=True, rotateObject="Room/Curtain", time=2.2, moveZ=1.5), say(107)]),
    obj("Painting", "art/demo/painting.svg", 990, 320, 300, 380, 2,
        [act(action="blink", textNumber=110), act(action="text", textNumber=110)]),
    obj("Medal", "art/demo/medal.svg", 1270, 335, 150, 150, 3,
        [act(action="clear", textNumber=105)]),
    obj("Door", "art/demo/door.svg", 1575, 470, 360, 700, 2,
        [act(action="door", sfxNumber=92), say(106), comp("OnEnterActiveImage", image="Room/Door Glow")]),
    obj("Plinth", "art/demo/plinth.svg", 270, 830, 220, 260, 2, click=False),
    obj("Vase", "art/demo/vase.svg", 270, 600, 160, 260, 3,
        [act(action="shake", x=14, y=4, time=0.5, textNumber=103),
         comp("OnClickSFX", sfxNumber=5, colliderOff=True, colliderOffObject="Room/Vase", colliderOffTimeControl=0.05)]),
    obj("Desk", "art/demo/desk.svg", 990, 885, 800, 300, 4, click=False),
    obj("Lamp", "art/demo/lamp_off.svg", 735, 605, 220, 300, 5,
        [act(action="toggle", targets=["Room/Lamp/Lit", "Room/Lamp Glow"], textNumber=100, sfxNumber=17)],
        children=[{"name": "Lit", "active": False, "pos": [0, 0, 0], "sprite": sprite("art/demo/lamp_on.svg", 220, 300, 6)}]),
    obj("Music Box", "art/demo/music_box.svg", 990, 668, 220, 200, 5,
        [act(action="music", textNumber=104), comp("OnClickSFXCllip", sfx="audio/sfx/sfx_045.ogg")]),
    obj("Locked Box", "art/demo/locked_box.svg", 1235, 683, 260, 180, 5,
        [{"type": "ThoughtSpeechBubble", "itemString": "Small Key", "Bubbles": ["Room/Box Bubble", "Room/Box Bubble/Padlock"]},
         act(action="text", textNumber=111)]),
    obj("Crate", "art/demo/crate.svg", 1560, 905, 320, 260, 5,
        [comp("OnClickMove_ReturnTrip", colliderOff=True, move_SmoothStep=True, moveObject="Room/Crate", moveX=-240, moveTime=0.6,
              SoundNumber1=1, SoundNumber2=1),
         comp("OnClickObjectOnOff", activeOnObjects=["Room/Ticket"], delayTime=0.6), say(101)]),
    # Behind the crate: a ticket that drops, bounces and fades in the first time it shows,
    # and goes up on the shelf when picked.
    obj("Ticket", "art/demo/ticket.svg", 1668, 880, 110, 63, 4,
        [comp("PlacementBounce", colliderOff=True, bounceObject="Room/Ticket", bounceY=120, bounceTime=0.35),
         comp("OnEnableObjectFadeInOut", fadeIn=True, fadeObject="Room/Ticket", fadeTime=0.3),
         comp("OnClickObjectOnOff", activeOffObjects=["Room/Ticket"], sfxNumber=31),
         comp("OnDisableActiveOnOff", onObjects=["Room/Ticket Stub"])], active=False),
    obj("Ticket Stub", "art/demo/ticket.svg", 1215, 233, 70, 40, 3, click=False, active=False),
    # A brass dial on the wall: drag it round, it settles on the nearest eighth.
    obj("Dial", "art/demo/dial.svg", 730, 250, 120, 120, 3,
        [comp("OnDragRotate"), comp("OnDragRotateSort", interval=45, sortTime=0.25, colliderOff=True)]),
    obj("Door Glow", "art/demo/door_glow.svg", 1575, 470, 420, 760, 3, click=False, active=False),
    obj("Lamp Glow", "art/demo/lamp_glow.svg", 793, 671, 700, 600, 20, click=False, active=False),
    {"name": "Box Bubble", "active": False, "pos": W(1420, 480) + [0], "sprite": sprite("art/ui/bubble_object.svg", 420, 300, 800),
     "children": [{"name": "Padlock", "active": False, "pos": [(225-210)*2, (150-130)*2, 0], "sprite": sprite("art/ui/bubble_pic_locked.svg", 160, 160, 801)}]},
    {"name": "Language Button", "pos": W(150, 90) + [0], "sprite": sprite("art/ui/icon_options.svg", 110, 110, 600),
     "click": {"size": S(110, 110)}, "components": [act(action="language", textNumber=108, sfxNumber=11)]},
    {"name": "Sign", "pos": W(960, 60) + [0], "click": {"size": [1400, 120]}, "sprite": sprite("art/ui/white.svg", 700, 56, 590, color=[0.05, 0.06, 0.1, 0.55]),
     "components": [act(action="text", textNumber=109)]},
]}
# ==== Locks and small puzzles (interaction components) ====
# A wall safe with a three-dial lock (3-1-4, the note on its door) and a
# four-piece jigsaw on the floor, each opened as a close-up over the room.
def closeup(name, children):
    return {"name": name, "active": False, "pos": [0, 0, 0], "children": children}
def back_button(closeup_path):
    return obj("Close", "art/ui/arrow_back.svg", 960, 1015, 150, 110, 406,
               [comp("PaperZoomToggle", on=False, zoomPapaer=closeup_path, offArrowNumber_1Bottom_2Middle_3Top_4None=0, sfxNumber=1)])
SAFE = "Room/Safe Close-up"
dial_x = [810, 960, 1110]
dials = ["%s/Dials/Dial %d" % (SAFE, d) for d in range(3)]
strip = dict(moveY=160, moveTime=0.25, defaultY_up=-800, defaultY_down=800)
safe_children = [
    obj("Panel", "art/demo/safe_panel.svg", 960, 540, 1920, 1080, 404),
    {"name": "Dials", "pos": W(960, 480) + [0], "children": [
        {"name": "Dial %d" % d, "pos": [(x - 960) * 2, -800, 0], "sprite": sprite("art/demo/dial_strip.svg", 90, 880, 402)}
        for d, x in enumerate(dial_x)]},
    back_button(SAFE),
]
for d, x in enumerate(dial_x):
    for up in (True, False):
        me, other = ("Up %d" % d, "Down %d" % d) if up else ("Down %d" % d, "Up %d" % d)
        safe_children.append(obj(me, "art/demo/dial_arrow_%s.svg" % ("up" if up else "down"), x, 408 if up else 552, 80, 52, 406,
            [comp("MatchPasswordArrow_Zoom", up=up, order=d, setArrow="%s/%s" % (SAFE, other), dialNumbers=dials,
                  answer=[3, 1, 4], clear="Room/Safe Opened", **strip),
             comp("OnClickSFX", sfxNumber=33)]))
JIG = "Room/Jigsaw Close-up"
pieces = ["%s/Piece %d" % (JIG, i) for i in range(4)]
spots = [(840, 390), (1080, 390), (840, 570), (1080, 570)]
starts = [(380, 300), (1560, 760), (1500, 330), (420, 770)]
jig_children = [obj("Table", "art/demo/jigsaw_table.svg", 960, 540, 1920, 1080, 400), back_button(JIG),
    {"name": "Solved", "active": False, "children": [
        {"name": "Piece %d" % i, "pos": W(*spots[i]) + [0], "sprite": sprite("art/demo/jigsaw_piece_%d.svg" % i, 300, 240, 410)}
        for i in range(4)]}]
for i in range(4):
    p = obj("Piece %d" % i, "art/demo/jigsaw_piece_%d.svg" % i, starts[i][0], starts[i][1], 300, 240, 410 + i,
        [comp("JigsawPuzzlePiece", pieces=pieces, standardPosition=JIG, clampMinX=-1520, clampMaxX=1480,
              clampMinY=-720, clampMaxY=780, zoomScale=1, layerMin=410, posZMin=0, mobilePosControlX=0, mobilePosControlY=140),
         comp("JigsawPuzzleClear", pieces=pieces, clearX=[W(*sp)[0] for sp in spots], clearY=[W(*sp)[1] for sp in spots],
              gap=40, clearEffect=True, clearOnObejects=[JIG + "/Solved", "Room/Puzzle Box/Done"], clearOffObjects=pieces)])
    p["click"] = {"size": S(240, 180)}
    jig_children.append(p)
room["children"] += [
    obj("Wall Safe", "art/demo/wall_safe.svg", 730, 385, 150, 110, 3,
        [comp("PaperZoomToggle", on=True, zoomPapaer=SAFE, sfxNumber=1)],
        children=[{"name": "Open", "active": False, "pos": [0, 0, 0], "sprite": sprite("art/demo/wall_safe_open.svg", 150, 110, 4)}]),
    obj("Puzzle Box", "art/demo/puzzle_box.svg", 485, 905, 160, 100, 5,
        [comp("PaperZoomToggle", on=True, zoomPapaer=JIG, sfxNumber=1)],
        children=[{"name": "Done", "active": False, "pos": [0, 0, 0], "sprite": sprite("art/demo/puzzle_box_done.svg", 160, 100, 6)}]),
    {"name": "Safe Opened", "active": False, "components": [comp("MatchPasswordClear_Zoom", clearZoomBackGround="Room/Background",
        clearBackGroundX=0, clearBackGroundY=0, clearBackGroundScaleX=1, clearBackGroundScaleY=1, clearArrow_1Up_2Middle_3Down=0,
        clearOnObjects=["Room/Wall Safe/Open"], clearOffObjects=[SAFE], clearCollierOffObjects=["Room/Wall Safe"])]},
    closeup("Safe Close-up", safe_children),
    closeup("Jigsaw Close-up", jig_children),
]
# ==== end of locks and small puzzles ====
scene = {"comment": "The first small room: a curator's office at night. Click things to try the game core.",
         "objects": [camera, gm, audio, {"name": "steamManager"}, room]}
s = json.dumps(scene, indent=1, ensure_ascii=False)
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "fixtures", "first_room.json"), "w").write(s + "\n")
