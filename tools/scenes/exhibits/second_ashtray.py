"""The glass ashtray on "2nd Table 2" (second-floor slot 3).

The Cigarette butt drops into it and a flame flares up and dies down; from
then on a click on the ashtray looks at it from above ("Ashtray", three cells
to the right), where the heat has opened a burnt note with 3 11 7 1 9 5.
The component opens the close-up itself once the butt lies in it; the
layout's way into "Ashtray" on the same spot is shown only by the test switch.
The butt, the flame, the ashtray's click area and the note are where the art
draws them.
"""
import art_layout
from kit import art, comp, local, obj

FLOOR = "second"
CELL = "Slot 3"
VIEW = "2nd Table 2"
CLOSE_UP = "Ashtray"
EMPTY_MESSAGE = 300
PICTURE = "second/slot3.svg"

BUTT, BUTT_WH = art_layout.sprite(PICTURE, "ashtray_butt.svg")
BUTT_FROM_Y = 470                  # it drops in from above the ashtray
FLAME, FLAME_WH = art_layout.sprite(PICTURE, "ashtray_fire.svg")   # the flame at full size
FLAME_BASE_Y = art_layout.point(PICTURE, "Ashtray Flame Base")[1]  # it grows from the ashtray's bowl
FLAME_SMALL = 0.1


def flame_centre(scale):
    return local(FLAME[0], FLAME_BASE_Y - (FLAME_BASE_Y - FLAME[1]) * scale)


def place(f):
    butt = f.add(CELL, obj("Ashtray Butt", at=BUTT, image=art("second", "ashtray_butt.svg"), wh=BUTT_WH, order=6,
                           active=False), saved=True)
    fire = f.add(CELL, obj("Ashtray Fire", at=FLAME, image=art("second", "ashtray_fire.svg"), wh=FLAME_WH, order=7,
                           active=False))
    # The ashtray's own click area lies behind the table's way in (off inside the close-up) and
    # behind the layout's way into "Ashtray", which only the test switch shows.
    glass = art_layout.way(PICTURE, "Ashtray")
    f.add(CELL, obj("Ashtray Glass", at=glass["at"], z=1, click=glass["size"], comps=[comp(
        "Ashtray", nowPosition=VIEW, itemString="Cigarette butt", emptyTextNumber=EMPTY_MESSAGE,
        cigaretteButt=butt, cigaretteButtStartPos=local(*BUTT)[1] + 2 * (BUTT[1] - BUTT_FROM_Y),
        cigaretteButtTargetPos=local(*BUTT)[1], cigaretteDelayTime=0.3, cigaretteMoveTime=0.35,
        fire=fire, fireStartPos=flame_centre(FLAME_SMALL), fireTargetPos=flame_centre(1),
        fireStartScale=[FLAME_SMALL, FLAME_SMALL], fireTargetScale=[1, 1],
        fireOnTime=0.35, fireDelayTime=0.6, fireOffTime=0.8, fireSfxNumber=95,
        changeNowPosition=CLOSE_UP)]))
    # The close-up from above: the six numbers on the burnt note (their own picture).
    at, wh = art_layout.sprite("second/ashtray.svg", "ashtray_note_numbers.svg")
    f.add(CLOSE_UP, obj("Note Numbers", at=at, image=art("second", "ashtray_note_numbers.svg"), wh=wh, order=3))
