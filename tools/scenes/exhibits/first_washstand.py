"""The washstand under the lounge mirror ("Washstand"): the tap brings a finger out
of the drain and sends it back; with the tap running, the Ring goes on the finger,
which sinks, and an arm rises from the drain holding the Sapphire. Once the sapphire
is taken the arm sinks back."""
import art_layout
import museum_items
from kit import art, comp, local, obj

FLOOR = "first"
CELL = "Staff Lounge"
VIEW = "Washstand"

# The fingers and the arm hang from a holder below the drain: in its frame (world units,
# y up) the arm waits at height 136, the depth the washstand's arm sinks to; the basin's
# front is drawn over them so they seem to pass through the drain.
PICTURE = "first/staff_lounge.svg"
HOLDER = art_layout.point(PICTURE, "Drain Holder")
FINGER_IN, FINGER_OUT, FINGER_OUT_TURN = [0, 656], [0, 836], -8
ARM_UP = [0, 736]


def place(f):
    pic = f.picture_path(CELL)
    drain = pic + "/Drain"
    tap = pic + "/Tap"
    at = art_layout.points(PICTURE)
    closed = f.add(CELL, obj("Tap Closed", at=at["Tap"], image=art("first", "tap_closed.svg"),
                             order=6), saved=True)
    opened = f.add(CELL, obj("Tap Open", at=at["Tap"], image=art("first", "tap_open.svg"),
                             order=6, active=False), saved=True)

    def finger(name, pos, turn, ring, active):
        o = {"name": name, "pos": pos + [0], "rot": turn,
             "sprite": {"image": art("first", "drain_finger.svg"), "size": [80, 180], "order": 4},
             "children": [{"name": ring, "active": False, "pos": [0, 10, 0],
                           "sprite": {"image": art("first", "drain_ring.svg"), "size": [60, 28], "order": 5}}]}
        if not active:
            o["active"] = False
        return o

    arm_sprite = {"image": art("first", "drain_arm.svg"), "size": [240, 600], "order": 4}
    sapphire = dict(obj("Sapphire", image=art("first", "sapphire.svg"), order=5, click=(70, 70),
                        comps=[comp("GetItem", sfxNumber=3, offObjects=[drain + "/Arm"],
                                    onObjects=[drain + "/Arm Sinking"], **museum_items.fields("Sapphire"))]),
                    pos=[8, 220, 0])
    f.add(CELL, obj("Drain", at=HOLDER, children=[
        finger("Finger In", FINGER_IN, 0, "Ring Going In", True),
        finger("Finger Out", FINGER_OUT, FINGER_OUT_TURN, "Ring On Finger", False),
        {"name": "Arm", "active": False, "pos": ARM_UP + [0], "sprite": arm_sprite, "children": [sapphire]},
        {"name": "Arm Sinking", "active": False, "pos": ARM_UP + [0], "sprite": dict(arm_sprite),
         "components": [comp("GoInArm", faucet=tap, mirrorZoom=pic + "/Washbasin Mirror", delayTime=0.3,
                             armMoveTime=1.2)]},
    ]))
    f.saved.extend(drain + "/" + p for p in ["Finger In", "Finger Out", "Finger In/Ring Going In",
                                             "Finger Out/Ring On Finger", "Arm", "Arm/Sapphire", "Arm Sinking"])
    # The basin's front and the drain, over the finger and the arm.
    f.add(CELL, obj("Basin Front", at=at["Basin Front"], image=art("first", "washbasin_front.svg"), order=8))
    # The tap's click takes the tap and the drain; it lies behind the way in, off inside the close-up.
    tap_click = art_layout.way(PICTURE, "Tap")
    f.add(CELL, obj("Tap", at=tap_click["at"], z=1, click=tap_click["size"], comps=[comp(
        "WashstandFaucet", nowPosition=VIEW, faucetClose=closed, faucetOpen=opened,
        fingerGoIn=drain + "/Finger In", fingerComeOut=drain + "/Finger Out", moveTime=0.6,
        goInTargetPos=FINGER_IN, goInTargetRotZ=0, comeOutTargetPos=FINGER_OUT, comeOutTargetRotZ=FINGER_OUT_TURN,
        rings=[drain + "/Finger In/Ring Going In", drain + "/Finger Out/Ring On Finger"],
        onRingDelyaTime=0.4, beforeArmDelayTime=0.6, arm=drain + "/Arm", sapphire=drain + "/Arm/Sapphire",
        armMoveTime=1.5, mirrorZoom=pic + "/Washbasin Mirror")]))
