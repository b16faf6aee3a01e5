"""The moon rabbit painting at the end of the 3rd corridor ("Moon Painting"): the
Full moon fills the round gap in its sky and the painting gives the Moonstone
straight into the inventory (refused, and kept for another try, while every slot
is full)."""
import art_layout
import kit
import museum_items
from kit import comp

FLOOR = "third"
CELL = "Moon Painting"
VIEW = "Moon Painting"
PICTURE = "third/moon_painting.svg"


def place(f):
    pic = f.picture_path(CELL)
    moon = f.add(CELL, kit.drawn_obj("Painted Moon", PICTURE, "painted_moon.svg", 3, active=False), saved=True)
    sky = pic + "/Empty Sky"
    stone = museum_items.fields("Moonstone")
    sky_area = art_layout.way(PICTURE, "Empty Sky")
    f.add(CELL, kit.obj("Empty Sky", at=sky_area["at"], click=sky_area["size"], z=1, comps=[
        comp("MoonRabbitPainting", nowPosition=VIEW, needItemString="Full moon", itemName=stone["itemName"],
             itemImage=stone["itemImage"], onObjects=[moon], offObjects=[sky])]), saved=True)
