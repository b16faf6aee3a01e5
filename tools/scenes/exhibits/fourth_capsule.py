"""The capsule in the alcove of 4th floor slot 3, shown in the dark museum in
place of the curtains, and the ending it starts: the dark with the capsule's
cues and four lines, the hospital room seen through opening eyelids between
three more lines, then the final picture with the clear text. The ending
scene and the final picture are the two cells right of slot 3."""
import art_layout
from kit import art, comp, drawn, local, size

FLOOR = "fourth"
CELL = "Slot 3"
PICTURE = "fourth/slot3.svg"
CURTAINS = art_layout.sprite(PICTURE, "alcove_curtains.svg")
GLASS = art_layout.sprite(PICTURE, "capsule.svg")
SLEEPER = art_layout.sprite(PICTURE, "capsule_human.svg")
CAPSULE_CLICK = art_layout.way(PICTURE, "Capsule")
LIDS = [art_layout.sprite("fourth/ending_scene.svg", "eyelid_%s.svg" % k)[1] for k in ("top", "bottom")]
ENDING = "Ending Scene"
FINAL = "Final Picture"
LID_OPEN = 1100   # world units a lid travels from shut to fully open (past the screen's edge)

# What the ending scene hides: the interface the player no longer uses.
CLEAR_OFF = ["Main Camera/Inventory", "Main Camera/Options Icon", "Main Camera/Album Icon",
             "Main Camera/Camera Icon", "Main Camera/Hot Spot Button", "Main Camera/Arrows"]


def place(f):
    pic = f.picture_path(CELL)
    f.add(CELL, {"name": "Alcove Curtains", "pos": local(*CURTAINS[0]) + [0],
                 "sprite": {"image": art("fourth", "alcove_curtains.svg"), "size": size(*CURTAINS[1]), "order": 5}},
          saved=True)
    eye = f.picture_path(ENDING) + "/Eye Effect"
    ending = comp("CapsuleEnding", fadeInTime=2.0, fadeAfterDelay=1.0,
                  sfx0="audio/named/ending_capsule_open.ogg", sfx1="audio/named/ending_capsule_close.ogg",
                  sfx2="audio/named/ending_heartbeat.ogg", sfx3="audio/named/ending_awakening.ogg",
                  sfx0AfterDelay=2.2, sfx1AfterDelay=1.8, sfx2AfterDelay=3.0,
                  text0="@ending.line0", text1="@ending.line1", text2="@ending.line2", text3="@ending.line3",
                  textAfterDelay0=1.0, sfx3AfterDelay=0.8, clearOffObjects=CLEAR_OFF,
                  screenshot=f.picture_path(FINAL) + "/Sunrise", eyeOpeningEffectParent=eye,
                  topMask=eye + "/Top Mask", bottomMask=eye + "/Bottom Mask", maskMaxScale=3500, maskMaxY=-900,
                  text4="@ending.line4", text5="@ending.line5", text6="@ending.line6", endingMusic=3,
                  endTextBreaks=0)  # the text object itself stands in the picture's band
    assert tuple(CAPSULE_CLICK["at"]) == GLASS[0], "the capsule's click area is not centred on its glass"
    f.add(CELL, {"name": "Capsule", "active": False, "children": [
        {"name": "Capsule Glass", "pos": local(*GLASS[0]) + [0],
         "sprite": {"image": art("fourth", "capsule.svg"), "size": size(*GLASS[1]), "order": 5},
         "click": {"size": size(*CAPSULE_CLICK["size"])}, "components": [ending]},
        {"name": "Sleeper", "pos": local(*SLEEPER[0]) + [0],
         "sprite": {"image": art("fourth", "capsule_human.svg"), "size": size(*SLEEPER[1]), "order": 6},
         "components": [comp("CapsuleHuman", moveY=14, moveTime=2.4)]}]}, saved=True)
    # The eyelids over the hospital room: black lids that part from the middle.
    f.add(ENDING, {"name": "Eye Effect", "active": False, "pos": [0, 0, -5],
                   "components": [comp("EyeLids", topMask=eye + "/Top Mask", bottomMask=eye + "/Bottom Mask",
                                       topLid=eye + "/Top Lid", bottomLid=eye + "/Bottom Lid", maskMaxScale=3500,
                                       openY=LID_OPEN)],
                   "children": [
                       {"name": "Top Mask"}, {"name": "Bottom Mask"},
                       {"name": "Top Lid", "pos": [0, 1080, 0],
                        "sprite": {"image": art("fourth", "eyelid_top.svg"), "size": size(*LIDS[0]), "order": 30}},
                       {"name": "Bottom Lid", "pos": [0, -1080, 0],
                        "sprite": {"image": art("fourth", "eyelid_bottom.svg"), "size": size(*LIDS[1]), "order": 30}}]})
    f.add(FINAL, {"name": "Sunrise", "active": False,
                  "sprite": drawn(art("fourth", "final_picture.svg"), 1)})
