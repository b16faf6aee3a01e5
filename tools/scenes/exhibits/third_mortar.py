"""The rabbit and its mortar on the moon ("Rabbit Mortar"). The first click slides
the power plug out beside the mortar (a pick-up; the mortar waits until it is
taken). A Coffee bean dropped in is ground by a click and comes out as Ground
coffee on the dish. After the sheep's mouth is solved a sheep stands beside the
mortar; clicking it shows the card in its wool, and the next click slides the
Key card out. Places, sizes and the click areas of the mortar and the sheep are
the art's (third/layout.json, Moon)."""
import art_layout
import kit
import museum_items
from kit import comp

FLOOR = "third"
CELL = "Moon"
VIEW = "Rabbit Mortar"
PICTURE = "third/moon.svg"
PAW = art_layout.point(PICTURE, "Rabbit Paw")   # the pestle swings about it
SHEEP_AT = art_layout.sprite(PICTURE, "moon_sheep.svg")[0]   # standing out on the plain
SHEEP_SCALE = 0.6        # its picture is drawn larger than the close-up can show
GROUND_Y = 752           # where the plain hides a sheep coming up
RISE = 220               # world units a sheep travels coming up
SHEEP_START_Y = 38       # the local height a sheep comes up from (its frame is set for it)
# The card as drawn about a sheep at its picture's size: its edge in the wool, and slid out.
CARD_EDGE_AT = art_layout.sprite(PICTURE, "key_card_0.svg")[0]
CARD_OUT_AT = art_layout.sprite(PICTURE, "key_card_1.svg")[0]

MORTAR = "Mortar"
RISING = "Sheep Pit/Rise/Sheep Rising"   # the sheep of the solved mouth, coming up
STANDING = "Sheep Standing"              # ... and standing there afterwards


def sheep_sprite(order):
    return kit.drawn_sprite(PICTURE, "moon_sheep.svg", order)


def scaled():
    return [SHEEP_SCALE, SHEEP_SCALE, 1]


def place(f):
    pic = f.picture_path(CELL)
    # The pestle in the rabbit's arms, on a holder at the paw.
    pestle = art_layout.sprite(PICTURE, "rabbit_pestle.svg")[0]
    f.add(CELL, kit.obj("Rabbit Arms", at=PAW, children=[
        {"name": "Pestle", "pos": kit.rel(pestle[0] - PAW[0], pestle[1] - PAW[1]),
         "sprite": kit.drawn_sprite(PICTURE, "rabbit_pestle.svg", 5)}]))
    arms = pic + "/Rabbit Arms"
    mortar = pic + "/" + MORTAR
    tucked = f.add(CELL, kit.drawn_obj("Plug Tucked", PICTURE, "power_plug_0.svg", 4), saved=True)
    plug_out = kit.drawn_obj("Plug Out", PICTURE, "power_plug_1.svg", 4, z=0.8, active=False,
                             comps=[comp("MoonMortarPowerPlug", mortar=mortar),
                                    dict(comp("GetItem", sfxNumber=3), **museum_items.fields("Power plug"))])
    # Its click area is the plug's own, off the sprite's centre (the sprite holds the cable too).
    area, (cx, cy) = art_layout.way(PICTURE, "Plug Out"), art_layout.sprite(PICTURE, "power_plug_1.svg")[0]
    plug_out["click"] = {"size": kit.size(*area["size"]), "offset": kit.rel(area["at"][0] - cx, area["at"][1] - cy)[:2]}
    plug = f.add(CELL, plug_out, saved=True)
    bean = f.add(CELL, kit.drawn_obj("Mortar Bean", PICTURE, "mortar_bean.svg", 3, active=False), saved=True)
    moving = f.add(CELL, kit.drawn_obj("Grounds Rising", PICTURE, "mortar_grounds_moving.svg", 6, active=False), saved=True)
    grounds = f.add(CELL, kit.drawn_obj("Ground Coffee", PICTURE, "mortar_grounds.svg", 6, click=(110, 60), z=0.8,
                                        active=False,
                                        comps=[dict(comp("GetItem", sfxNumber=3), **museum_items.fields("Ground coffee"))]),
                    saved=True)
    # The mortar's click takes in the tucked plug beside it; it lies behind the way into the mouth.
    area = art_layout.way(PICTURE, MORTAR)
    f.add(CELL, kit.obj(MORTAR, at=area["at"], click=area["size"], z=1.5, comps=[
        comp("MoonMortarRabbit", nowPosition=VIEW, itemString="Coffee bean", powerPlugs=[tucked, plug],
             coffees=[bean, moving, grounds], moveTime=1.0, rabbitArms=[arms], bodyZ=0, headZ=0, armZ=-12,
             poundCount=4, downTime2=0.18, downDelayTime2=0.3, upTime2=0.4, upDelayTime2=0.15,
             groundCoffeeDelayTime=0.5)]))

    # The sheep. Coming up, it is drawn inside a pit cut off at the plain's edge; its frame puts
    # its standing place RISE above the height it starts from.
    sx, sy = kit.local(*SHEEP_AT)
    pit_top = 600
    pit_y = (pit_top + GROUND_Y) / 2
    px, py = kit.local(SHEEP_AT[0], pit_y)
    rise_y = sy - (SHEEP_START_Y + RISE)   # the Rise frame's origin, world units in the cell
    standing_local = SHEEP_START_Y + RISE
    pit = {"name": "Sheep Pit", "pos": [px, py, 0], "clip": kit.size(260, GROUND_Y - pit_top), "children": [
        {"name": "Rise", "pos": [0, rise_y - py, 0], "children": [
            {"name": "Sheep Rising", "active": False, "pos": [0, SHEEP_START_Y, 0], "scale": scaled(),
             "sprite": sheep_sprite(4)},
            {"name": "Sheep Coming Out", "active": False, "pos": [0, standing_local, 0], "scale": scaled(),
             "sprite": sheep_sprite(4)},
        ]}]}
    f.add(CELL, pit)
    rise = pic + "/Sheep Pit/Rise"
    f.saved.extend([rise + "/Sheep Rising", rise + "/Sheep Coming Out"])
    standing = f.add(CELL, kit.obj(STANDING, at=SHEEP_AT, active=False, scale=scaled(), sprite=sheep_sprite(5)), saved=True)
    # The sheep out, with the card's edge in its wool; the card slides down out of it.
    ex, ey = CARD_EDGE_AT[0] - SHEEP_AT[0], CARD_EDGE_AT[1] - SHEEP_AT[1]
    ox, oy = CARD_OUT_AT[0] - SHEEP_AT[0], CARD_OUT_AT[1] - SHEEP_AT[1]
    out = f.add(CELL, kit.obj("Sheep Out", at=SHEEP_AT, active=False, scale=scaled(), sprite=sheep_sprite(6), children=[
        {"name": "Card Edge", "pos": kit.rel(ex, ey), "sprite": kit.drawn_sprite(PICTURE, "key_card_0.svg", 7)},
        {"name": "Key Card", "active": False, "pos": kit.rel(ox, oy, -0.5), "click": {"size": kit.size(140, 100)},
         "sprite": kit.drawn_sprite(PICTURE, "key_card_1.svg", 7),
         "components": [dict(comp("GetItem", sfxNumber=3), **museum_items.fields("Key card"))]}]), saved=True)
    f.saved.extend([out + "/Card Edge", out + "/Key Card"])
    area = art_layout.way(PICTURE, "Sheep")
    f.add(CELL, kit.obj("Sheep", at=area["at"], click=area["size"], z=1.5, comps=[
        comp("MoonMortarSheep", nowPosition=VIEW, sheeps=[rise + "/Sheep Coming Out", out], sheepMoveTime=0.8,
             keyCards=[out + "/Card Edge", out + "/Key Card", standing], keyCardMoveTime=0.6)]))
