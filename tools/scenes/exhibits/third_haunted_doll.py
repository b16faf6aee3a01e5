"""The haunted doll of "Haunted Doll Room". Ruby, Sapphire and Moonstone go
into the red, blue and white sockets ("Haunted Doll Jewel"); the third opens
the case: the view goes to "Haunted Doll" and the front glass swings open.
The Knife used on the doll plays its scene; it leaves small bloody
footprints to the elevator, the owl in the sheep's throat ("Sheep's Mouth")
and the carving knife in the wax figure's coat. Places, sizes and the sockets' click
areas are the art's (third/layout.json)."""
import art_layout
import kit
import museum_layout
from kit import comp
from exhibits import third_wax

FLOOR = "third"
CELL = "Haunted Doll Room"
JEWEL_VIEW = "Haunted Doll Jewel"
DOLL_VIEW = "Haunted Doll"
PICTURE = "third/haunted_doll_room.svg"
JEWELS = ["Ruby", "Sapphire", "Moonstone"]   # socket by socket: the red, blue and white rings
OWL = "Sheep Mouth Hint"   # in the throat, on the "Sheep's Mouth" picture
GLASS_SOUND = 93           # a little door or lock slides open


def place(f):
    pic = f.picture_path(CELL)
    jewel_way = f.find_child(CELL, JEWEL_VIEW)
    doll_way = f.find_child(CELL, DOLL_VIEW)
    assert jewel_way is not None and doll_way is not None, "the layout lost the case's ways in"
    rest = f.add(CELL, kit.drawn_obj("Doll", PICTURE, "doll_0.svg", 4), saved=True)
    doll_at, doll_wh = art_layout.sprite(PICTURE, "doll_1.svg")
    eyes = kit.rel(*(p - d for p, d in zip(art_layout.sprite(PICTURE, "doll_pupil_0.svg")[0], doll_at)))
    scene_doll = kit.drawn_obj("Doll Scene", PICTURE, "doll_1.svg", 4, active=False, children=[
        {"name": "Pupils", "pos": eyes, "sprite": kit.drawn_sprite(PICTURE, "doll_pupil_0.svg", 5)},
        {"name": "Pupils After", "pos": eyes, "active": False,
         "sprite": kit.drawn_sprite(PICTURE, "doll_pupil_1.svg", 5)}])
    scene_path = f.add(CELL, scene_doll, saved=True)
    pupils = [scene_path + "/Pupils", scene_path + "/Pupils After"]
    f.saved.extend(pupils)
    changed = f.add(CELL, kit.drawn_obj("Doll Changed", PICTURE, "doll_2.svg", 4, active=False), saved=True)
    closed = f.add(CELL, kit.drawn_obj("Case Glass", PICTURE, "case_glass_closed.svg", 6), saved=True)
    opened = f.add(CELL, kit.drawn_obj("Case Glass Open", PICTURE, "case_glass_open.svg", 6, active=False), saved=True)
    plaque = f.add(CELL, kit.drawn_obj("Case Plaque", PICTURE, "case_plaque.svg", 7), saved=True)
    jewels = [f.add(CELL, kit.drawn_obj("Jewel %d" % i, PICTURE, "jewel_%d.svg" % i, 7, active=False), saved=True)
              for i in range(len(JEWELS))]
    manager = f.add(CELL, kit.obj("Jewel Sockets", comps=[comp(
        "HauntedDollJewelManager", jewels=jewels, caseFrontGlass=[closed, opened], caseFrontGlassMoveTime=0.9,
        caseFrontGlassSfxNumber=GLASS_SOUND, zooms=[pic + "/" + JEWEL_VIEW, pic + "/" + DOLL_VIEW],
        caseFrontGlassText=plaque)]))
    # The sockets answer inside their close-up; they lie behind its way in (z 1).
    for i, item in enumerate(JEWELS):
        socket = art_layout.way(PICTURE, "Socket %d" % i)
        f.add(CELL, kit.obj("Socket %d" % i, at=socket["at"], click=socket["size"], z=1, comps=[comp(
            "HauntedDollJewel", manager=manager, nowPosition=JEWEL_VIEW, itemStrings=[item], jewels=[jewels[i]])]))
    prints = [f.add(CELL, kit.drawn_obj("Footprint %d" % i, PICTURE, "footprint_%d.svg" % i, 3, active=False), saved=True)
              for i in range(3)]
    owl = f.add("Sheep's Mouth", kit.drawn_obj(OWL, museum_layout.picture(FLOOR, "Sheep's Mouth"), "sheep_mouth_hint.svg", 3,
                                               active=False), saved=True)
    f.add(CELL, kit.obj("Doll Click", at=doll_at, click=doll_wh, z=1, comps=[comp(
        "HauntedDoll", nowPosition=DOLL_VIEW, itemString="Knife",
        screenshotIcons=["Main Camera/Album Icon", "Main Camera/Camera Icon"], caseFrontGlass=[closed, plaque],
        dolls=[rest, scene_path, changed], pupil=pupils, pupilMoveTime=1.2, pupilDelayTime=0.7, beforeMouseTime=0.9,
        lightDelayTime1=0.6, lightDelayTime2=0.5, lightDelayTime3=1.3, sfxClip1="audio/named/light_on.ogg",
        sfxClip2="audio/named/light_off.ogg", waxFigureKnife=third_wax.path(f, third_wax.KNIFE),
        failText="@haunted.fail", sheepMouthHint=owl, footprints=prints)]))
