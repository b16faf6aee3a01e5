"""The haunted doll of "Haunted Doll Room". Ruby, Sapphire and Moonstone go
into the red, blue and white sockets ("Haunted Doll Jewel"); the third opens
the case: the view goes to "Haunted Doll" and the front glass swings open.
The Knife used on the doll plays its scene; it leaves small bloody
footprints to the elevator, the owl in the sheep's throat ("Sheep's Mouth")
and the carving knife in the wax figure's coat."""
import kit
from kit import art, comp
from exhibits import third_wax

FLOOR = "third"
CELL = "Haunted Doll Room"
JEWEL_VIEW = "Haunted Doll Jewel"
DOLL_VIEW = "Haunted Doll"
SOCKETS = [("Ruby", (760, 858)), ("Sapphire", (840, 858)), ("Moonstone", (920, 858))]
FOOTPRINTS = [(1025, 935), (1175, 895), (1325, 855)]
OWL = "Sheep Mouth Hint"   # in the throat, on the "Sheep's Mouth" picture
GLASS_SOUND = 93           # a little door or lock slides open


def place(f):
    pic = f.picture_path(CELL)
    jewel_way = f.find_child(CELL, JEWEL_VIEW)
    doll_way = f.find_child(CELL, DOLL_VIEW)
    assert jewel_way is not None and doll_way is not None, "the layout lost the case's ways in"
    rest = f.add(CELL, kit.obj("Doll", at=(840, 650), image=art("third", "doll_0.svg"), wh=(200, 300), order=4),
                 saved=True)
    scene_doll = kit.obj("Doll Scene", at=(840, 650), image=art("third", "doll_1.svg"), wh=(200, 300), order=4,
                         active=False, children=[
                             {"name": "Pupils", "pos": [0, 194, 0],
                              "sprite": kit.sprite(art("third", "doll_pupil_0.svg"), 44, 22, 5)},
                             {"name": "Pupils After", "pos": [0, 194, 0], "active": False,
                              "sprite": kit.sprite(art("third", "doll_pupil_1.svg"), 44, 22, 5)}])
    scene_path = f.add(CELL, scene_doll, saved=True)
    pupils = [scene_path + "/Pupils", scene_path + "/Pupils After"]
    f.saved.extend(pupils)
    changed = f.add(CELL, kit.obj("Doll Changed", at=(840, 650), image=art("third", "doll_2.svg"), wh=(200, 300),
                                  order=4, active=False), saved=True)
    closed = f.add(CELL, kit.obj("Case Glass", at=(840, 554), image=art("third", "case_glass_closed.svg"),
                                 wh=(348, 480), order=6), saved=True)
    opened = f.add(CELL, kit.obj("Case Glass Open", at=(615, 554), image=art("third", "case_glass_open.svg"),
                                 wh=(118, 480), order=6, active=False), saved=True)
    plaque = f.add(CELL, kit.obj("Case Plaque", at=(840, 930), image=art("third", "case_plaque.svg"), wh=(144, 30),
                                 order=7), saved=True)
    jewels = []
    for i, (item, at) in enumerate(SOCKETS):
        jewels.append(f.add(CELL, kit.obj("Jewel %d" % i, at=at, image=art("third", "jewel_%d.svg" % i), wh=(32, 36),
                                          order=7, active=False), saved=True))
    manager = f.add(CELL, kit.obj("Jewel Sockets", comps=[comp(
        "HauntedDollJewelManager", jewels=jewels, caseFrontGlass=[closed, opened], caseFrontGlassMoveTime=0.9,
        caseFrontGlassSfxNumber=GLASS_SOUND, zooms=[pic + "/" + JEWEL_VIEW, pic + "/" + DOLL_VIEW],
        caseFrontGlassText=plaque)]))
    # The sockets answer inside their close-up; they lie behind its way in (z 1).
    for i, (item, at) in enumerate(SOCKETS):
        f.add(CELL, kit.obj("Socket %d" % i, at=at, click=(50, 50), z=1, comps=[comp(
            "HauntedDollJewel", manager=manager, nowPosition=JEWEL_VIEW, itemStrings=[item], jewels=[jewels[i]])]))
    prints = [f.add(CELL, kit.obj("Footprint %d" % i, at=at, image=art("third", "footprint_%d.svg" % i), wh=(110, 110),
                                  order=3, active=False), saved=True) for i, at in enumerate(FOOTPRINTS)]
    owl = f.add("Sheep's Mouth", kit.obj(OWL, at=(985, 580), image=art("third", "sheep_mouth_hint.svg"), wh=(210, 200),
                                         order=3, active=False), saved=True)
    f.add(CELL, kit.obj("Doll Click", at=(840, 650), click=(200, 300), z=1, comps=[comp(
        "HauntedDoll", nowPosition=DOLL_VIEW, itemString="Knife",
        screenshotIcons=["Main Camera/Album Icon", "Main Camera/Camera Icon"], caseFrontGlass=[closed, plaque],
        dolls=[rest, scene_path, changed], pupil=pupils, pupilMoveTime=1.2, pupilDelayTime=0.7, beforeMouseTime=0.9,
        lightDelayTime1=0.6, lightDelayTime2=0.5, lightDelayTime3=1.3, sfxClip1="audio/named/light_on.ogg",
        sfxClip2="audio/named/light_off.ogg", waxFigureKnife=third_wax.path(f, third_wax.KNIFE),
        failText="@haunted.fail", sheepMouthHint=owl, footprints=prints)]))
