"""The glass lily, "Flower and Butterfly" in "2nd Exhibition Hall 2": the Butterfly
set on the empty pin flies off as the lily opens; a white flash, and the Mirror
shard drops where it sat and bounces once. Its pieces, the lily's click area and
the end of the flight are where the art draws them (second/layout.json)."""
import art_layout
import museum_items
from kit import art, comp, local, obj, size

FLOOR = "second"
CELL = "Hall 2"
VIEW = "Flower and Butterfly"
PICTURE = "second/hall2.svg"
SHARD_CLICK = (90, 90)


def drawn(file):
    """(centre, size) of one of the hall's sprites."""
    return art_layout.sprite(PICTURE, file)


def place(f):
    pic = f.picture_path(CELL)
    a = "second"
    # The butterfly on the pin: its place (where the shard appears) and its open wings, which
    # the flying butterfly (folded wings) takes over as it leaves.
    rest_at, rest_wh = drawn("butterfly_rest.svg")
    rest = f.add(CELL, obj("Butterfly On Pin", at=rest_at, active=False, children=[
        {"name": "Wings", "pos": [0, 0, 0], "sprite": {"image": art(a, "butterfly_rest.svg"), "size": size(*rest_wh),
                                                      "order": 6}}]), saved=True)
    wings = rest + "/Wings"
    f.saved.append(wings)
    closed_at, closed_wh = drawn("lily_closed.svg")
    closed = f.add(CELL, obj("Lily Closed", at=closed_at, image=art(a, "lily_closed.svg"), wh=closed_wh, order=5),
                   saved=True)
    flying_at, flying_wh = drawn("butterfly_flying.svg")
    flying = f.add(CELL, obj("Butterfly Flying", at=flying_at, image=art(a, "butterfly_flying.svg"), wh=flying_wh,
                             order=7, active=False, comps=[comp("OnEnableObjectOnOff", offObjects=[wings])]),
                   saved=True)
    shard_at, shard_wh = drawn("mirror_shard.svg")
    shard = f.add(CELL, obj("Mirror Shard", at=shard_at, image=art(a, "mirror_shard.svg"), wh=shard_wh, order=7,
                            active=False, click=SHARD_CLICK,
                            comps=[comp("GetItem", sfxNumber=3, **museum_items.fields("Mirror shard"))]), saved=True)
    # Behind the close-up's way in (z 1): in the hall a click zooms, in the close-up it is the lily.
    lily = art_layout.way(PICTURE, "Lily")
    f.add(CELL, obj("Lily", at=lily["at"], z=1, click=lily["size"], comps=[comp(
        "FlowerAndButterfly", nowPosition=VIEW, itemString="Butterfly",
        screenshotIcons=["Main Camera/Camera Icon", "Main Camera/Album Icon"],
        butterflys=[rest, closed, flying],
        butterflyTargetPos=local(*art_layout.point(PICTURE, "Butterfly Flight End")), flyTime=1.6,
        delayTime1=0.8, delyaTime2=0.5, mirrorShard=shard, mirrorShardDropTime1=0.45, mirrorShardDropTime2=0.3,
        sfxNumber=86, hitSfx="audio/named/butterfly_strike.ogg", textNumber=331)]))
