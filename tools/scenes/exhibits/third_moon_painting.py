"""The moon rabbit painting at the end of the 3rd corridor ("Moon Painting"): the
Full moon fills the round gap in its sky and the painting gives the Moonstone
straight into the inventory (refused, and kept for another try, while every slot
is full)."""
import kit
import museum_items
from kit import comp

FLOOR = "third"
CELL = "Moon Painting"
VIEW = "Moon Painting"


def place(f):
    pic = f.picture_path(CELL)
    moon = f.add(CELL, kit.obj("Painted Moon", at=(1106, 316), image=kit.art("third", "painted_moon.svg"),
                               wh=(300, 300), order=3, active=False), saved=True)
    sky = pic + "/Empty Sky"
    stone = museum_items.fields("Moonstone")
    f.add(CELL, kit.obj("Empty Sky", at=(1106, 316), click=(200, 200), z=1, comps=[
        comp("MoonRabbitPainting", nowPosition=VIEW, needItemString="Full moon", itemName=stone["itemName"],
             itemImage=stone["itemImage"], onObjects=[moon], offObjects=[sky])]), saved=True)
