"""The electric stove in the staff-only room: the Power plug goes into its wire
("Electric Stove Electric Wire") and a click on the plug switches it on; the Pot goes
on the stove and the Water into the pot ("Electric Stove"). Once the pot has water
and the stove is lit, in either order, the Hot water can be taken."""
import art_layout
import museum_items
from kit import art, art_obj, comp, obj

FLOOR = "first"
CELL = "Staff Only Room"
WIRE_VIEW = "Electric Stove Electric Wire"
STOVE_VIEW = "Electric Stove"
PICTURE = "first/apo_room.svg"


def place(f):
    pic = f.picture_path(CELL)
    at = art_layout.points(PICTURE)
    lit = pic + "/Stove Lit"
    hot = lit + "/Hot Water"
    # The wire: the cord's bare end, the plug in the socket, the plug's lamp when switched on.
    # The bare end is the wire's state until it is switched on; the plug covers its copper.
    bare = f.add(CELL, obj("Stove Wire Bare", at=at["Stove Wire Bare"], children=[
        {"name": "Copper", "pos": [0, 0, 0],
         "sprite": {"image": art("first", "stove_wire_bare.svg"), "size": [80, 60], "order": 4}}]), saved=True)
    f.saved.append(bare + "/Copper")
    plug = f.add(CELL, art_obj("first", "Plug In Socket", at["Plug In Socket"], "power_plug_socket.svg", 5, active=False,
                                  comps=[comp("OnEnableObjectOnOff", offObjects=[bare + "/Copper"])]), saved=True)
    # Switching on comes back to the room by itself: the lamp turns the wire's way in on again.
    lamp = f.add(CELL, art_obj("first", "Plug Lamp", at["Plug Lamp"], "power_plug_lamp.svg", 6, active=False,
                                  comps=[comp("OnEnableColliderOn",
                                              colliderObject=pic + "/Electric Stove Electric Wire")]), saved=True)
    # The stove: unlit (the picture itself) or lit; its knob and pilot lamp off or on.
    unlit = f.add(CELL, obj("Stove Unlit", at=at["Stove Ring"]), saved=True)
    f.add(CELL, art_obj("first", "Stove Lit", at["Stove Ring"], "stove_lit.svg", 4, active=False, children=[
        dict(obj("Hot Water", click=(200, 150), active=False,
                 comps=[comp("GetItem", sfxNumber=3, offObjects=[pic + "/Stove Pot", pic + "/Stove Water"],
                             **museum_items.fields("Hot water"))],
                 children=[{"name": "Steam", "pos": [0, 130, 0],
                            "sprite": {"image": art("first", "stove_steam.svg"), "size": [320, 180], "order": 7}}]),
             pos=[0, 102, -1])]), saved=True)
    f.saved.append(hot)
    knob_off = f.add(CELL, art_obj("first", "Stove Knob Off", at["Stove Knob"], "stove_knob_off.svg", 5), saved=True)
    knob_on = f.add(CELL, art_obj("first", "Stove Knob On", at["Stove Knob"], "stove_knob_on.svg", 5, active=False),
                    saved=True)
    pot = f.add(CELL, art_obj("first", "Stove Pot", at["Stove Pot"], "stove_pot.svg", 5, active=False), saved=True)
    water = f.add(CELL, art_obj("first", "Stove Water", at["Stove Pot"], "stove_pot_water.svg", 6, active=False,
                                   comps=[comp("OnEnableObjectOnOff", onObjects=[hot])]), saved=True)
    # The click areas lie behind the ways in, which are off inside their close-ups.
    wire, stove = art_layout.way(PICTURE, "Wire"), art_layout.way(PICTURE, "Stove")
    f.add(CELL, obj("Wire", at=wire["at"], z=1, click=wire["size"], comps=[comp(
        "AuthorizedPersonnelOnlyElectricWire", nowPosition=WIRE_VIEW, itemString="Power plug", textNumber=10,
        electricWires=[bare, lamp], powerPlug=plug, electricStoveLights=[unlit, lit], electricStoveLightTime=1.0,
        electricStoveZooms=[knob_off, knob_on])]))
    f.add(CELL, obj("Stove", at=stove["at"], z=1, click=stove["size"], comps=[
        comp("ElectricStove", nowPosition=STOVE_VIEW, waterPar=pot, water=water, text="@stove_no_pot"),
        comp("UseItem", nowPosition=STOVE_VIEW, itemString="Pot", trueOnObjects=[pot])]))
