"""The telescope in 3rd-floor slot 3 ("Telescope"): its mirror housing gapes open
and the eyepiece shows nothing until the Mirror shard is set; then the eyepiece
leads to "Night Sky" (and on to the moon)."""
import art_layout
import kit
from kit import comp

FLOOR = "third"
CELL = "Slot 3"
VIEW = "Telescope"
MISSING_MESSAGE = 360
PICTURE = "third/slot3.svg"
MIRROR_AT, MIRROR_SIZE = art_layout.sprite(PICTURE, "telescope_mirror.svg")   # set into the open housing
HOUSING = art_layout.way(PICTURE, "Mirror Housing")
EYEPIECE = art_layout.way(PICTURE, "Night Sky")   # the gated way in takes the eyepiece's click area


def place(f):
    pic = f.picture_path(CELL)
    mirror = f.add(CELL, kit.obj("Telescope Mirror", at=MIRROR_AT, image=kit.art("third", "telescope_mirror.svg"),
                                 wh=MIRROR_SIZE, order=6, active=False), saved=True)
    # Behind the gated way to the night sky, which takes the eyepiece once the mirror is in.
    eyepiece = f.add(CELL, kit.obj("Eyepiece Dark", at=EYEPIECE["at"], click=EYEPIECE["size"], z=1, comps=[
        comp("OnClickTextPrint", nowPosition=VIEW, textNumber=MISSING_MESSAGE, textTime=3)]), saved=True)
    housing = pic + "/Mirror Housing"
    f.add(CELL, kit.obj("Mirror Housing", at=HOUSING["at"], click=HOUSING["size"], z=1, comps=[
        comp("UseItem", nowPosition=VIEW, itemString="Mirror shard", trueSoundNumber=5,
             trueOnObjects=[mirror, pic + "/Night Sky"], trueOffObjects=[eyepiece, housing])]), saved=True)
