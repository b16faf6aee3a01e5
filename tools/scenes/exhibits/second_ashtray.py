"""The glass ashtray on "2nd Table 2" (second-floor slot 3).

The Cigarette butt drops into it and a flame flares up and dies down; from
then on a click on the ashtray looks at it from above ("Ashtray", three cells
to the right), where the heat has opened a burnt note with 3 11 7 1 9 5.
The component opens the close-up itself once the butt lies in it; the
layout's way into "Ashtray" on the same spot is shown only by the test switch. Centres and sizes are those of docs/museum/second.md, slot 3.
"""
from kit import art, comp, local, obj

FLOOR = "second"
CELL = "Slot 3"
VIEW = "2nd Table 2"
CLOSE_UP = "Ashtray"
EMPTY_MESSAGE = 300

BUTT = (1370, 539)
BUTT_FROM_Y = 470                  # it drops in from above the ashtray
FLAME = (1370, 520)                # the flame's centre at full size
FLAME_BASE_Y = 546                 # it grows from the ashtray's bowl
FLAME_SMALL = 0.1


def flame_centre(scale):
    return local(FLAME[0], FLAME_BASE_Y - (FLAME_BASE_Y - FLAME[1]) * scale)


def place(f):
    butt = f.add(CELL, obj("Ashtray Butt", at=BUTT, image=art("second", "ashtray_butt.svg"), wh=(52, 26), order=6,
                           active=False), saved=True)
    fire = f.add(CELL, obj("Ashtray Fire", at=FLAME, image=art("second", "ashtray_fire.svg"), wh=(120, 120), order=7,
                           active=False))
    # The ashtray's own click area lies behind the table's way in (off inside the close-up) and
    # behind the layout's way into "Ashtray", which only the test switch shows.
    f.add(CELL, obj("Ashtray Glass", at=(1370, 570), z=1, click=(140, 80), comps=[comp(
        "Ashtray", nowPosition=VIEW, itemString="Cigarette butt", emptyTextNumber=EMPTY_MESSAGE,
        cigaretteButt=butt, cigaretteButtStartPos=local(*BUTT)[1] + 2 * (BUTT[1] - BUTT_FROM_Y),
        cigaretteButtTargetPos=local(*BUTT)[1], cigaretteDelayTime=0.3, cigaretteMoveTime=0.35,
        fire=fire, fireStartPos=flame_centre(FLAME_SMALL), fireTargetPos=flame_centre(1),
        fireStartScale=[FLAME_SMALL, FLAME_SMALL], fireTargetScale=[1, 1],
        fireOnTime=0.35, fireDelayTime=0.6, fireOffTime=0.8, fireSfxNumber=95,
        changeNowPosition=CLOSE_UP)]))
    # The close-up from above: the six numbers on the burnt note (their own picture).
    f.add(CLOSE_UP, obj("Note Numbers", at=(850, 505), image=art("second", "ashtray_note_numbers.svg"), wh=(540, 250),
                        order=3))
