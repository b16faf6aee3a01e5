"""The electric stove in the staff-only room: the Power plug goes into its wire
("Electric Stove Electric Wire") and a click on the plug switches it on; the Pot goes
on the stove and the Water into the pot ("Electric Stove"). Once the pot has water
and the stove is lit, in either order, the Hot water can be taken."""
import museum_items
from kit import art, art_obj, comp, obj

FLOOR = "first"
CELL = "Staff Only Room"
WIRE_VIEW = "Electric Stove Electric Wire"
STOVE_VIEW = "Electric Stove"



def place(f):
    pic = f.picture_path(CELL)
    lit = pic + "/Stove Lit"
    hot = lit + "/Hot Water"
    # The wire: the cord's bare end, the plug in the socket, the plug's lamp when switched on.
    # The bare end is the wire's state until it is switched on; the plug covers its copper.
    bare = f.add(CELL, obj("Stove Wire Bare", at=(306, 815), children=[
        {"name": "Copper", "pos": [0, 0, 0],
         "sprite": {"image": art("first", "stove_wire_bare.svg"), "size": [80, 60], "order": 4}}]), saved=True)
    f.saved.append(bare + "/Copper")
    plug = f.add(CELL, art_obj("first", "Plug In Socket", (287, 842), "power_plug_socket.svg", (110, 80), 5, active=False,
                                  comps=[comp("OnEnableObjectOnOff", offObjects=[bare + "/Copper"])]), saved=True)
    # Switching on comes back to the room by itself: the lamp turns the wire's way in on again.
    lamp = f.add(CELL, art_obj("first", "Plug Lamp", (260, 836), "power_plug_lamp.svg", (40, 40), 6, active=False,
                                  comps=[comp("OnEnableColliderOn",
                                              colliderObject=pic + "/Electric Stove Electric Wire")]), saved=True)
    # The stove: unlit (the picture itself) or lit; its knob and pilot lamp off or on.
    unlit = f.add(CELL, obj("Stove Unlit", at=(440, 636)), saved=True)
    f.add(CELL, art_obj("first", "Stove Lit", (440, 636), "stove_lit.svg", (220, 60), 4, active=False, children=[
        dict(obj("Hot Water", click=(200, 150), active=False,
                 comps=[comp("GetItem", sfxNumber=3, offObjects=[pic + "/Stove Pot", pic + "/Stove Water"],
                             **museum_items.fields("Hot water"))],
                 children=[{"name": "Steam", "pos": [0, 130, 0],
                            "sprite": {"image": art("first", "stove_steam.svg"), "size": [320, 180], "order": 7}}]),
             pos=[0, 102, -1])]), saved=True)
    f.saved.append(hot)
    knob_off = f.add(CELL, art_obj("first", "Stove Knob Off", (400, 700), "stove_knob_off.svg", (80, 50), 5), saved=True)
    knob_on = f.add(CELL, art_obj("first", "Stove Knob On", (400, 700), "stove_knob_on.svg", (80, 50), 5, active=False),
                    saved=True)
    pot = f.add(CELL, art_obj("first", "Stove Pot", (440, 590), "stove_pot.svg", (200, 130), 5, active=False), saved=True)
    water = f.add(CELL, art_obj("first", "Stove Water", (440, 590), "stove_pot_water.svg", (200, 130), 6, active=False,
                                   comps=[comp("OnEnableObjectOnOff", onObjects=[hot])]), saved=True)
    # The click areas lie behind the ways in, which are off inside their close-ups.
    f.add(CELL, obj("Wire", at=(270, 842), z=1, click=(130, 100), comps=[comp(
        "AuthorizedPersonnelOnlyElectricWire", nowPosition=WIRE_VIEW, itemString="Power plug", textNumber=10,
        electricWires=[bare, lamp], powerPlug=plug, electricStoveLights=[unlit, lit], electricStoveLightTime=1.0,
        electricStoveZooms=[knob_off, knob_on])]))
    f.add(CELL, obj("Stove", at=(440, 650), z=1, click=(220, 200), comps=[
        comp("ElectricStove", nowPosition=STOVE_VIEW, waterPar=pot, water=water, text="@stove_no_pot"),
        comp("UseItem", nowPosition=STOVE_VIEW, itemString="Pot", trueOnObjects=[pot])]))
