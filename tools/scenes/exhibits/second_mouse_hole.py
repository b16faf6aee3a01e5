"""The mouse hole in the wainscot of second-floor slot 2 ("2nd Floor Mouse Hole").

The first click on the hole prints message 5 and the player holds out a hand.
Given the Cheese, the hand holds it; a click on the hole then reaches in: the
mouse takes the cheese and leaves the Coffee bean in the mouth of the hole.
A click on the hand with nothing it takes pulls it back out, and the hole
answers again. Taking the bean ends the exchange: the hand is withdrawn, the
mouse's glinting eyes are gone and the hole answers no more.
Click areas, nearest first: the bean, the hole, the hand, all behind the
close-up's way in. Centres and sizes are those of docs/museum/second.md, slot 2.
"""
import museum_items
from kit import art, comp, local, obj, sprite

FLOOR = "second"
CELL = "Slot 2"
VIEW = "2nd Floor Mouse Hole"

# The hand is drawn at (1365, 920), fingertip at (1228, 826); it is shown at half that size,
# with the fingertip at the hole's edge when held out and inside the hole when it reaches in.
HAND_SCALE = 0.5
HAND_OUT = (1300, 869)
HAND_IN = (1278, 859)
HOLE = (1200, 800)
BEAN = (1200, 810)


def picture(file, wh, order):
    """A clickable object's picture, as its child: a click area with a picture of its own would
    win over the close-up's way in, whose click area has none."""
    return {"name": "Picture", "pos": [0, 0, 0], "sprite": sprite(art("second", file), wh[0], wh[1], order)}


def place(f):
    pic = f.picture_path(CELL)
    hand = pic + "/Mouse Hand"
    hole = pic + "/Mouse Hole"
    cheese = hand + "/Cheese In Hand"
    eyes = f.add(CELL, obj("Mouse Eyes", at=(1200, 802), image=art("second", "mouse_eyes.svg"), wh=(32, 28), order=4),
                 saved=True)
    bean = f.add(CELL, obj("Coffee Bean", at=BEAN, active=False, click=(60, 44), z=0.8,
                           comps=[comp("GetItem", sfxNumber=3, offObjects=[eyes, hand, hole],
                                       **museum_items.fields("Coffee bean"))],
                           children=[picture("mouse_bean.svg", (24, 20), 5)]), saved=True)
    f.add(CELL, obj("Mouse Hole", at=HOLE, click=(70, 50), z=0.9, comps=[
        comp("MouseHole", nowPosition=VIEW, cheese=cheese, reward=bean, hand=hand, reachPosition=local(*HAND_IN)),
        # After the hole's own answer, so that the first click only prints its message.
        comp("OnClickObjectOnOff", activeOnObjects=[hand]),
    ]), saved=True)
    f.add(CELL, obj("Mouse Hand", at=HAND_OUT, active=False, click=(240, 200), z=1, scale=[HAND_SCALE, HAND_SCALE],
                    comps=[comp("MouseHoleHand", nowPosition=VIEW, mouseHole=hole,
                                itemStrings=["Cheese", ""], item=[cheese], outPosition=local(*HAND_OUT))],
                    children=[picture("mouse_hand.svg", (290, 260), 8),
                              dict(picture("mouse_hand_cheese.svg", (290, 260), 9), name="Cheese In Hand",
                                   active=False)]), saved=True)
    f.saved.append(cheese)
