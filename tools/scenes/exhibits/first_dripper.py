"""The coffee dripper in the staff lounge ("Coffee Dripper"): the paper cup, the
coffee filter and the ground coffee go in, then the hot water brews the Coffee.
The manual card beside it shows that order (its close-ups are ways in of the layout)."""
import art_layout
import museum_items
from kit import art, art_obj, comp, obj

FLOOR = "first"
CELL = "Staff Lounge"
VIEW = "Coffee Dripper"
PICTURE = "first/staff_lounge.svg"


def place(f):
    pic = f.picture_path(CELL)
    at = art_layout.points(PICTURE)
    cup = f.add(CELL, art_obj("first", "Dripper Cup", at["Dripper Cup"], "paper_cup.svg", 5, active=False), saved=True)
    filt = f.add(CELL, art_obj("first", "Dripper Filter", at["Dripper Filter"], "coffee_filter.svg", 6, active=False), saved=True)
    grounds = f.add(CELL, art_obj("first", "Dripper Grounds", at["Dripper Grounds"], "ground_coffee_in_filter.svg", 7, active=False),
                    saved=True)
    pour = pic + "/Dripper Pour"
    f.add(CELL, obj("Dripper Pour", at=at["Dripper Pour"], active=False,
                    comps=[comp("CoffeeLiquid", liquids=[pour + "/Stream A", pour + "/Stream B"], time=0.12)],
                    children=[
                        {"name": "Stream A", "pos": [0, 0, 0],
                         "sprite": {"image": art("first", "coffee_stream.svg"), "size": [24, 160], "order": 6}},
                        {"name": "Stream B", "active": False, "pos": [0, 0, 0],
                         "sprite": {"image": art("first", "coffee_stream_b.svg"), "size": [24, 160], "order": 6}},
                    ]), saved=True)
    f.saved.extend([pour + "/Stream A", pour + "/Stream B"])
    # The dripper's own click area lies behind the way in, which is off inside the close-up.
    dripper = art_layout.way(PICTURE, "Dripper")
    f.add(CELL, obj("Dripper", at=dripper["at"], z=1, click=dripper["size"],
                    comps=[comp("CoffeeDripper", nowPosition=VIEW,
                                itemStrings=["Paper cup", "Coffee filter", "Ground coffee", "Hot water"],
                                paperCup=cup, coffeeFilter=filt, groundCoffee=grounds,
                                coffee=pic + "/Coffee", coffeeLiquid=pour)]))
    f.add(CELL, obj("Coffee", at=at["Coffee"], image=art("first", "coffee.svg"), order=6, active=False,
                    click=(80, 90), comps=[comp("GetItem", sfxNumber=3, **museum_items.fields("Coffee"))]),
          saved=True)
