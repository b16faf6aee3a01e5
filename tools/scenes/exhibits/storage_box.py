"""The diorama box in storage slot 0 and the little world inside it.

Slot 0: the box (closed, then opened with the Eyepiece on its velvet). The
box hole's close-up: the peephole, which lets the player in with the
Magnifying glass. "World Inside The Box": the sky, sun and cloud behind the
painted landscape, the actors in front of it and the shade over everything.

Every actor lives in the frame of the world's picture (design pixels through
kit.local), except where a routine places an object relative to another one:
the rain hangs under the cloud, the poops sit on the sheep's heads, the
cabbage falls into the basket, the acorn in the paws is the squirrel's, and
the owl carries the squirrels (and the robbed squirrel its acorn). The places
the routines fix land on this art: the sheep eats from (862.5, 748), the
owl's acorn and the poop land on the spot at (980, 795), the owl leaves to
(590, -100) above the top edge, the night sky comes down from (840, -276).
"""
import art_layout
import kit
import museum_items
from kit import local, sprite, comp

FLOOR = "storage"

WORLD = "World Inside The Box"
HOLE = "Storage Room Close Box Hole"
ART = "storage"
SLOT0, HOLE_PICTURE, WORLD_PICTURE = "storage/slot0.svg", "storage/box_hole.svg", "storage/world_box.svg"
ACORN = kit.drawn_size(kit.art("storage", "world_acorn_hanging.svg"))   # hung from its top


def img(file):
    return kit.art(ART, file)


def rel(dx, dy):
    """A design-pixel offset inside a parent -> world units (y up)."""
    return [round(2 * dx, 2), round(-2 * dy, 2), 0]


def thing(name, at, file=None, wh=None, order=7, active=True, click=None, comps=None, children=None,
          pos=None, euler=None, flip=False, z=0):
    """An object at design point `at` of its cell (or at `pos`, world units inside its parent)."""
    o = {"name": name}
    if not active:
        o["active"] = False
    if pos is not None:
        o["pos"] = pos
    else:
        p = local(*at)
        o["pos"] = [p[0], p[1], z]
    if euler is not None:
        o["euler"] = [0, 0, euler]
    if file:
        o["sprite"] = sprite(img(file), *(wh or kit.drawn_size(img(file))), order)
        if flip:
            o["sprite"]["flipX"] = True
    if click:
        o["click"] = {"size": kit.size(*click)}
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def place(f):
    slot0 = f.picture_path("Slot 0")
    world = f.picture_path(WORLD)
    W = world + "/"

    # ---- slot 0: the box, closed and opened -----------------------------------
    closed = f.add("Slot 0", thing("Diorama Box", art_layout.point(SLOT0, "Diorama Box"), "box_closed.svg",
                                   order=3), saved=True)
    # The eyepiece can be taken only in the box's close-up: its click area lies behind the
    # close-up's own way in, which is off while the close-up is shown.
    pick = comp("GetItem", sfxNumber=3, offObjects=[slot0 + "/Diorama Box Open/Eyepiece"],
                **museum_items.fields("Eyepiece"))
    eyepiece = thing("Eyepiece", None, "eyepiece.svg", order=4, pos=rel(0, -10), children=[
        {"name": "Pick Up", "pos": [0, 0, 1], "click": {"size": kit.size(90, 70)}, "components": [pick]}])
    opened = f.add("Slot 0", thing("Diorama Box Open", art_layout.point(SLOT0, "Diorama Box Open"), "box_open.svg",
                                   order=3, active=False, children=[eyepiece]), saved=True)
    f.saved.extend([opened + "/Eyepiece", opened + "/Eyepiece/Pick Up"])
    for way in ("Box Closed", "Box Open"):
        assert f.find_child("Slot 0", way), "the layout lost the box's way in " + way

    # ---- the box hole: the peephole takes the Magnifying glass ------------------
    peephole = art_layout.way(HOLE_PICTURE, WORLD)
    f.add("Box Hole", thing("Peephole", peephole["at"], click=peephole["size"], comps=[
        comp("MoveWorldInsideTheBox", nowPosition=HOLE, changePosition=WORLD, itemString="Magnifying glass")]))

    # ---- the world inside the box -----------------------------------------------
    mgr = W + "Box World"
    actor = dict(worldInsideTheBoxManager=mgr, nowPosition=WORLD)

    def add(o):
        return f.add(WORLD, o)

    # Behind the landscape: the two skies, the sun and the cloud with its rain.
    add(thing("Day Sky", art_layout.point(WORLD_PICTURE, "Day Sky"), "world_sky_day.svg", order=1))
    add(thing("Night Sky", (840, -276), "world_sky_night.svg", order=2, active=False))
    add(thing("Sun", (1450, 190), "world_sun.svg", order=3, click=(200, 200), comps=[
        comp("WorldInsideTheBoxSun", sunMoveTime=2, skyMoveTime=1.5, skyBounceY=40, skyBounceTime=0.2,
             foxMoveTime=1, boxs=[closed, opened], boxZooms=[slot0 + "/Box Closed", slot0 + "/Box Open"],
             **actor)]))
    rains = [W + "Cloud/Rain %d" % n for n in range(3)]
    # The cloud's click area sits above the sun's (an imageless sprite gives it the higher
    # order), so the cloud can be clicked while it covers the sun.
    cloud_click = {"name": "Cloud Click", "pos": [0, 0, 0], "sprite": {"order": 6},
                   "click": {"size": kit.size(280, 150)},
                   "components": [comp("WorldInsideTheBoxCloud", cloud=W + "Cloud", rains=rains, totalDuration=2,
                                       totalRevolutions=3, sfxClip="audio/named/box_rain.ogg", **actor)]}
    add(thing("Cloud", (980, 190), "world_cloud.svg", order=4, children=[cloud_click] + [
        thing("Rain %d" % n, None, "world_rain_%d.svg" % n, order=6, active=False, pos=rel(0, 350))
        for n in range(3)]))
    add(thing("Front", (960, 540), "world_box_front.svg", order=5))

    # The windmills: the left one blows the cloud over the sun, the right one back.
    for name, side in (("Left Windmill", "left"), ("Right Windmill", "right")):
        sails = [thing("Sails %d" % n, None, "world_sails_%d.svg" % n, order=7, active=n == 0,
                       pos=[0, 0, 0]) for n in range(4)]
        o = thing(name, art_layout.point(WORLD_PICTURE, name), children=sails, comps=[
            comp("WorldInsideTheBoxWindmill", sails=[W + name + "/Sails %d" % n for n in range(4)],
                 totalDuration=1.5, totalRevolutions=2, cloud=W + "Cloud", shadowTime=0.5,
                 **dict(actor, **{side: True}))])
        o["click"] = {"size": kit.size(300, 500), "offset": [0, -200]}
        add(o)

    # The fox on the far hill; its two endings stand where it comes down to.
    add(thing("Fox", (1400, 690), "world_fox_wait.svg", order=7))
    add(thing("Fox Fail", (1400, 770), "world_fox_fail.svg", order=7, active=False))
    add(thing("Fox Clear", (1400, 770), "world_fox_clear.svg", order=7, active=False))

    # The vine grows from its foot on the spot (the holder is scaled, the stalk hangs above it).
    add(thing("Vine", (980, 800), active=False, children=[
        thing("Stalk", None, "world_vine.svg", order=7, pos=rel(0, -280))]))
    add(thing("Spot", (980, 795), "world_spot.svg", order=8, active=False))

    # The sheep's corner.
    add(thing("Breadbasket", (440, 770), "world_breadbasket.svg", order=9, click=(130, 100), comps=[
        comp("WorldInsideTheBoxBreadbasket", cabbageDropTime=0.5, jumpCount=3, jumpY=50, moveTime=1.25, **actor)],
        children=[thing("Cabbage", None, "world_cabbage.svg", order=8, active=False, pos=[0, 132, 0])]))

    def head_poop(offset):
        return thing("Poop On Head", None, "world_poop.svg", order=11, active=False, pos=offset)

    bleat = comp("WorldInsideTheBoxSheep", **actor)
    add(thing("Sheep", (640, 748), "world_sheep_stand.svg", order=10, click=(150, 120),
              comps=[bleat], children=[head_poop([-96, 68, 0])]))
    add(thing("Eating Sheep", (520, 748), "world_sheep_eat.svg", order=10, active=False,
              comps=[comp("WorldInsideTheBoxSheepEat", worldInsideTheBoxManager=mgr, rotateZ=8, rotateTime=0.25)],
              children=[head_poop([-92, 6, 0])]))
    add(thing("Sleeping Sheep", (640, 748), "world_sheep_sleep.svg", order=10, active=False,
              click=(150, 120), comps=[dict(bleat)], children=[head_poop([-80, 32, 0])]))
    add(thing("Fail Sheep", (640, 748), "world_sheep_fail.svg", order=10, active=False))
    add(thing("Poop", (740, 795), "world_poop.svg", order=9, active=False, click=(60, 50), comps=[
        comp("WorldInsideTheBoxSheepPoop", moveY=300, moveTime=0.5, delyaTime=0.3, schaleChangeTime1=0.5,
             schaleChangeTime2=1, **actor)]))

    # The tree's actors: the squirrel starts on the right, under the hanging acorn.
    twig_x, twig_y = art_layout.point(WORLD_PICTURE, "Acorn Twig")
    drop = comp("WorldInsideTheBoxAcorn", dropY1=-618, dropY2=-452, dropTime=0.5, bounceX1=40, bounceY1=80,
                bounceTime1=0.25, bounceX2=50, bounceY2=-250, bounceTime2=0.3, **actor)
    add(thing("Acorn", (twig_x, twig_y + ACORN[1] // 2), "world_acorn_hanging.svg", ACORN, order=9, click=(70, 80),
              comps=[drop]))
    add(thing("Ground Acorn", (978.5, 798.75), "world_acorn.svg", order=9, active=False))
    add(thing("Squirrel", (twig_x, 870), "world_squirrel.svg", order=10, flip=True, click=(110, 110),
              comps=[comp("WorldInsideTheBoxSquirrel", moveX=250, moveTime=1, jumpCount=3, jumpY=30, **actor)],
              children=[thing("Acorn In Paws", None, "world_acorn.svg", order=11, active=False,
                              pos=[83.4, -34.6, 0], euler=-40, flip=True)]))
    add(thing("Dead Squirrel", (twig_x, 870), "world_squirrel_dead.svg", order=10, active=False))
    add(thing("Owl", (1080, 405), "world_owl.svg", order=11))
    # The flying owl carries the squirrel it visits: the dead one 59 px below it, the robbed
    # one 99 px below (where it stood), with the acorn still in its paws.
    add(thing("Flying Owl", (1080, 405), "world_owl_flying.svg", order=12, active=False, children=[
        thing("Carried Squirrel", None, "world_squirrel_dead.svg", order=13, active=False,
              pos=[14, -118, 0], euler=45),
        thing("Robbed Squirrel", None, "world_squirrel_robbed.svg", order=13, active=False,
              pos=[59, -198, 0], children=[
                  thing("Acorn In Claws", None, "world_acorn.svg", order=14, active=False,
                        pos=[-83.4, -34.6, 0], euler=40)])]))

    add(thing("Shade", (960, 540), "world_shade.svg", order=20, active=False))

    add({"name": "Box World", "components": [comp(
        "WorldInsideTheBoxManager",
        sheeps=[W + n for n in ("Sheep", "Eating Sheep", "Sleeping Sheep", "Fail Sheep")],
        squirrels=[W + "Squirrel", W + "Dead Squirrel", W + "Flying Owl/Carried Squirrel",
                   W + "Flying Owl/Robbed Squirrel"],
        cloud=W + "Cloud", cloudImage=W + "Cloud/Cloud Click", sun=W + "Sun", shadow=W + "Shade",
        owls=[W + "Owl", W + "Flying Owl"],
        acorns=[W + "Acorn", W + "Squirrel/Acorn In Paws", W + "Flying Owl/Robbed Squirrel/Acorn In Claws",
                W + "Ground Acorn"],
        spot=W + "Spot", cabbage=W + "Breadbasket/Cabbage",
        sheepPoops=[W + "Poop", W + "Sheep/Poop On Head", W + "Eating Sheep/Poop On Head",
                    W + "Sleeping Sheep/Poop On Head"],
        vine=W + "Vine", skys=[W + "Day Sky", W + "Night Sky"],
        foxs=[W + "Fox", W + "Fox Fail", W + "Fox Clear"])]})
