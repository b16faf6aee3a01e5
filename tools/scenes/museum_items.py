"""Every item the player can carry: its key (the English name, which is also
the name of its picture under the inventory strip), the string that names it
in every language, and its picture (under assets/). The generator puts one
picture per item on the strip and lists them for the save slot, in this order
(append new items at the end: the save slot keeps them by position)."""
import kit

ITEMS = [
    # Kept from the first builds: the save slot's first three pictures.
    ("Small Key", "item.small_key", "art/items/small_key.svg"),
    ("Staff Card", "item.card", "art/items/card.svg"),
    ("Old Coin", "item.coin", "art/items/coin.svg"),
    # Storage room.
    ("Magnifying glass", "item.magnifying_glass", "art/museum/storage/item_magnifying_glass.svg"),
    ("Pot", "item.pot", "art/museum/storage/item_pot.svg"),
    ("Silver coin", "item.silver_coin", "art/museum/storage/coin_silver.svg"),
    ("Water", "item.water", "art/museum/storage/item_water.svg"),
    ("Eyepiece", "item.eyepiece", "art/museum/storage/eyepiece.svg"),
    ("Chime hammer", "item.chime_hammer", "art/museum/storage/chime_hammer.svg"),
    ("Cheese", "item.cheese", "art/museum/storage/cheese.svg"),
    ("Teddy bear", "item.teddy_bear", "art/museum/storage/teddy_bear.svg"),
    ("Ruby", "item.ruby", "art/museum/storage/ruby.svg"),
    ("Planchette", "item.planchette", "art/museum/first/planchette_small.svg"),
    # First floor.
    ("Feather", "item.feather", "art/museum/first/feather.svg"),
    ("Cigarette butt", "item.cigarette_butt", "art/museum/first/cigarette_butt.svg"),
    ("Gold bead", "item.gold_bead", "art/museum/first/gold_bead.svg"),
    ("Gold coin", "item.gold_coin", "art/museum/storage/coin_gold.svg"),
    ("Flower", "item.flower", "art/museum/first/rose.svg"),
    ("Coffee filter", "item.coffee_filter", "art/museum/first/coffee_filter.svg"),
    ("Staff key", "item.staff_key", "art/museum/first/staff_key.svg"),
    ("Paper cup", "item.paper_cup", "art/museum/first/paper_cup.svg"),
    ("Spoon", "item.spoon", "art/museum/first/spoon.svg"),
    ("Towel", "item.towel", "art/museum/first/towel.svg"),
    ("Electrical tape", "item.electrical_tape", "art/museum/first/electrical_tape.svg"),
    ("Scissors", "item.scissors", "art/museum/first/scissors.svg"),
    ("Egg", "item.egg", "art/museum/first/egg.svg"),
    ("Hot water", "item.hot_water", "art/museum/first/stove_pot_water.svg"),
    ("Coffee", "item.coffee", "art/museum/first/coffee.svg"),
    ("Sapphire", "item.sapphire", "art/museum/first/sapphire.svg"),
    # From the upper floors, taken back down to the first floor.
    ("Ring", "item.ring", "art/museum/third/crater_ring.svg"),
    ("Ground coffee", "item.ground_coffee", "art/museum/first/ground_coffee_in_filter.svg"),
    ("Power plug", "item.power_plug", "art/museum/third/power_plug_0.svg"),
    # Second floor.
    ("Extension cord", "item.extension_cord", "art/museum/second/extension_cord.svg"),
    ("Coffee bean", "item.coffee_bean", "art/museum/second/mouse_bean.svg"),
    ("Mirror shard", "item.mirror_shard", "art/museum/second/mirror_shard.svg"),
    ("Knife", "item.knife", "art/museum/second/item_knife.svg"),
    # Third floor.
    ("Butterfly", "item.butterfly", "art/museum/third/butterfly_rest.svg"),
    ("Monocle", "item.monocle", "art/museum/third/monocle_hanging.svg"),
    ("Full moon", "item.full_moon", "art/museum/third/carrier_stage_7.svg"),
    ("Moonstone", "item.moonstone", "art/museum/third/moonstone.svg"),
    ("Key card", "item.key_card", "art/museum/third/key_card_0.svg"),
    ("Carving knife", "item.carving_knife", "art/museum/third/wax_knife.svg"),
    # Fourth floor.
    ("Cloche key", "item.cloche_key", "art/museum/fourth/key_cloche.svg"),
    ("Cabinet key", "item.cabinet_key", "art/museum/fourth/key_cabinet.svg"),
]

# The first builds' items: their pictures keep their places for old save slots, but the museum
# neither gives nor takes them (tools/check/item_route.py holds it to that).
NOT_IN_MUSEUM = {"Small Key", "Staff Card", "Old Coin"}

ICON = 440  # the largest side of an item picture on the strip, in strip units


def image_path(key):
    return kit.STRIP + "/" + key


def fields(key):
    """GetItem's naming fields for the item `key`."""
    for k, string, _ in ITEMS:
        if k == key:
            return {"itemName": "@" + string, "itemImage": image_path(key)}
    raise KeyError("no item named %r in tools/scenes/museum_items.py" % key)


def strip_pictures():
    out = []
    for key, _, art in ITEMS:
        w, h = kit.svg_size(art)
        s = ICON / max(w, h)
        out.append({"name": key, "active": False, "pos": [0, 0, 0],
                    "sprite": {"image": art, "size": [round(w * s), round(h * s)], "order": 702}})
    return out
