"""The telescope in 3rd-floor slot 3 ("Telescope"): its mirror housing gapes open
and the eyepiece shows nothing until the Mirror shard is set; then the eyepiece
leads to "Night Sky" (and on to the moon)."""
import kit
from kit import comp

FLOOR = "third"
CELL = "Slot 3"
VIEW = "Telescope"
MISSING_MESSAGE = 360
HOUSING = (1487, 557)  # the open end of the tube, which the art draws turned about (1340, 620)


def place(f):
    pic = f.picture_path(CELL)
    mirror = f.add(CELL, kit.obj("Telescope Mirror", at=HOUSING, image=kit.art("third", "telescope_mirror.svg"),
                                 wh=(80, 100), order=6, active=False), saved=True)
    # Behind the gated way to the night sky, which takes the eyepiece once the mirror is in.
    eyepiece = f.add(CELL, kit.obj("Eyepiece Dark", at=(1190, 690), click=(70, 60), z=1, comps=[
        comp("OnClickTextPrint", nowPosition=VIEW, textNumber=MISSING_MESSAGE, textTime=3)]), saved=True)
    housing = pic + "/Mirror Housing"
    f.add(CELL, kit.obj("Mirror Housing", at=HOUSING, click=(100, 100), z=1, comps=[
        comp("UseItem", nowPosition=VIEW, itemString="Mirror shard", trueSoundNumber=5,
             trueOnObjects=[mirror, pic + "/Night Sky"], trueOffObjects=[eyepiece, housing])]), saved=True)
