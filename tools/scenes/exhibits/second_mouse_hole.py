"""The mouse hole in the wainscot of second-floor slot 2 ("2nd Floor Mouse Hole").

The first click on the hole prints message 5 and the player holds out a hand.
Given the Cheese, the hand holds it; a click on the hole then reaches in: the
mouse takes the cheese and leaves the Coffee bean in the mouth of the hole.
A click on the hand with nothing it takes pulls it back out, and the hole
answers again. Taking the bean ends the exchange: the hand is withdrawn, the
mouse's glinting eyes are gone and the hole answers no more.
The held-out hand is the close-up's look, not puzzle state: Back withdraws it
(the cheese stays in it, which is saved) and a game quit with it held out
continues with it withdrawn, so the hole's next click holds it out again.
Click areas, nearest first: the bean, the hole, the hand, all behind the
close-up's way in. The pictures and the hole's click area are where the art
draws them (second/layout.json).
"""
import art_layout
import museum_items
from kit import art, comp, local, obj, sprite

FLOOR = "second"
CELL = "Slot 2"
VIEW = "2nd Floor Mouse Hole"

PICTURE = "second/slot2.svg"
HOLE = art_layout.way(PICTURE, "Mouse Hole")
# The hand is shown at half the size it is drawn, with the tip of its forefinger at the hole's
# edge when held out and inside the hole when it reaches in.
HAND_SCALE = 0.5
FINGERTIP_OUT = (1231.5, 822)
FINGERTIP_IN = (1209.5, 812)
BEAN_CLICK = (60, 44)
HAND_CLICK = (240, 200)
BACK_INDEX = 14  # the hand's place in the Back arrow's second-floor list (its row hides it)


def drawn(file):
    """(centre, size) of one of the slot's sprites."""
    return art_layout.sprite(PICTURE, file)


def hand_at(fingertip):
    """The hand's centre that puts its drawn fingertip, at HAND_SCALE, on design point `fingertip`."""
    (cx, cy), _ = drawn("mouse_hand.svg")
    tx, ty = art_layout.point(PICTURE, "Mouse Hand Fingertip")
    at = (fingertip[0] - HAND_SCALE * (tx - cx), fingertip[1] - HAND_SCALE * (ty - cy))
    return tuple(int(v) if float(v).is_integer() else v for v in at)


def picture(file, order):
    """A clickable object's picture, as its child: a click area with a picture of its own would
    win over the close-up's way in, whose click area has none."""
    _, wh = drawn(file)
    return {"name": "Picture", "pos": [0, 0, 0], "sprite": sprite(art("second", file), wh[0], wh[1], order)}


def place(f):
    pic = f.picture_path(CELL)
    hand = pic + "/Mouse Hand"
    hole = pic + "/Mouse Hole"
    cheese = hand + "/Cheese In Hand"
    eyes_at, eyes_wh = drawn("mouse_eyes.svg")
    eyes = f.add(CELL, obj("Mouse Eyes", at=eyes_at, image=art("second", "mouse_eyes.svg"), wh=eyes_wh, order=4),
                 saved=True)
    bean = f.add(CELL, obj("Coffee Bean", at=drawn("mouse_bean.svg")[0], active=False, click=BEAN_CLICK, z=0.8,
                           comps=[comp("GetItem", sfxNumber=3, offObjects=[eyes, hand, hole],
                                       **museum_items.fields("Coffee bean"))],
                           children=[picture("mouse_bean.svg", 5)]), saved=True)
    hand_out, hand_in = hand_at(FINGERTIP_OUT), hand_at(FINGERTIP_IN)
    f.add(CELL, obj("Mouse Hole", at=HOLE["at"], click=HOLE["size"], z=0.9, comps=[
        comp("MouseHole", nowPosition=VIEW, cheese=cheese, reward=bean, hand=hand, reachPosition=local(*hand_in)),
        # After the hole's own answer, so that the first click only prints its message.
        comp("OnClickObjectOnOff", activeOnObjects=[hand]),
    ]), saved=True)
    f.add(CELL, obj("Mouse Hand", at=hand_out, active=False, click=HAND_CLICK, z=1, scale=[HAND_SCALE, HAND_SCALE],
                    comps=[comp("MouseHoleHand", nowPosition=VIEW, mouseHole=hole,
                                itemStrings=["Cheese", ""], item=[cheese], outPosition=local(*hand_out))],
                    children=[picture("mouse_hand.svg", 8),
                              dict(picture("mouse_hand_cheese.svg", 9), name="Cheese In Hand", active=False)]))
    assert BACK_INDEX not in f.back_list, "the second floor's Back list already uses %d" % BACK_INDEX
    f.back_list[BACK_INDEX] = hand
    f.saved.append(cheese)
