"""The glass lily, "Flower and Butterfly" in "2nd Exhibition Hall 2": the Butterfly
set on the empty pin flies off as the lily opens; a white flash, and the Mirror
shard drops where it sat and bounces once. See docs/museum/second.md."""
import museum_items
from kit import art, comp, local, obj

FLOOR = "second"
CELL = "Hall 2"
VIEW = "Flower and Butterfly"
FLIGHT_END = (600, 180)  # design px: off to the upper left, out of the close-up


def place(f):
    pic = f.picture_path(CELL)
    a = "second"
    # The butterfly on the pin: its place (where the shard appears) and its open wings, which
    # the flying butterfly (folded wings) takes over as it leaves.
    rest = f.add(CELL, obj("Butterfly On Pin", at=(1070, 560), active=False, children=[
        {"name": "Wings", "pos": [0, 0, 0], "sprite": {"image": art(a, "butterfly_rest.svg"), "size": [200, 160],
                                                      "order": 6}}]), saved=True)
    wings = rest + "/Wings"
    f.saved.append(wings)
    closed = f.add(CELL, obj("Lily Closed", at=(934, 355), image=art(a, "lily_closed.svg"), wh=(96, 190), order=5),
                   saved=True)
    flying = f.add(CELL, obj("Butterfly Flying", at=(1070, 560), image=art(a, "butterfly_flying.svg"), wh=(80, 60),
                             order=7, active=False, comps=[comp("OnEnableObjectOnOff", offObjects=[wings])]),
                   saved=True)
    shard = f.add(CELL, obj("Mirror Shard", at=(1075, 574), image=art(a, "mirror_shard.svg"), wh=(50, 60), order=7,
                            active=False, click=(90, 90),
                            comps=[comp("GetItem", sfxNumber=3, **museum_items.fields("Mirror shard"))]), saved=True)
    # Behind the close-up's way in (z 1): in the hall a click zooms, in the close-up it is the lily.
    f.add(CELL, obj("Lily", at=(1000, 500), z=1, click=(380, 380), comps=[comp(
        "FlowerAndButterfly", nowPosition=VIEW, itemString="Butterfly",
        screenshotIcons=["Main Camera/Camera Icon", "Main Camera/Album Icon"],
        butterflys=[rest, closed, flying], butterflyTargetPos=local(*FLIGHT_END), flyTime=1.6,
        delayTime1=0.8, delyaTime2=0.5, mirrorShard=shard, mirrorShardDropTime1=0.45, mirrorShardDropTime2=0.3,
        sfxNumber=86, hitSfx="audio/named/butterfly_strike.ogg", textNumber=331)]))
