"""The shadow hall, "2nd Exhibition Hall 1": the lamp's broken cord in "Lamp Eletric
Wire" shocks until the Electrical tape mends it; then the cut-out table opens
"Shadow Exhibit1", where dragging moves the lamp's pool of light over the four
shadows on the wall (moon, star, fish, heart: the doll cupboard's answer). The
easy-mode button (shown by the washbasin mirror, hidden by the doll cupboard)
shows a card with the shadows, and on a second press lights the whole wall.
Every picture, the cord's click area and the light's start are where the art
draws them (second/layout.json)."""
import art_layout
from kit import art, comp, local, obj, size, sprite

FLOOR = "second"
CELL = "Hall 1"
HALL = "2nd Exhibition Hall 1"
WIRE_VIEW = "Lamp Eletric Wire"
SHADOW_VIEW = "Shadow Exhibit1"
SHOCK_FRAMES = 4
# The easy mode's holder and button (the washbasin mirror shows the button, the doll cupboard hides it).
GIVE_UP_HOLDER = "Second Floor/Hall 1/Picture/Exhibit Light/Give Up Button"
EASY_MODE_BUTTON = GIVE_UP_HOLDER + "/Easy Mode"
PICTURE = "second/hall1.svg"
LIGHT_GROWTH = (0.5, 0.6)            # the light's starting scale and its growth time
ZOOM = art_layout.frame(PICTURE, SHADOW_VIEW)[2]   # the close-up's scale of the hall's picture, as the art frames it
# The light on the close-up's screen, in world units from its centre: at the zoom focus, where
# the player looks (the drag's own defaults, 480, -671, would put it in the lower right corner).
LIGHT_ON_SCREEN = (-240, -50)
# The light's range (its local place on the picture), so that the wall fills the view from the
# moon to the heart: x from the moon (px 400) to 1310 (px; the heart at 1460 is in the light), y
# from px 604 to 275 (the window's edges then reach the wall's, x 120..1640, y 86..776).
LIGHT_RANGE = dict(minX=-1120, maxX=700, minY=-128, maxY=530)
BUTTON_ON_SCREEN = (1640, 140)       # design px of the screen: the easy-mode button, left of the items
CARD_ON_SCREEN = (1400, 150)         # the hint card beside it, drawn twice its art's size
CARD_SCALE = 2


def drawn(file):
    """(centre, size) of one of the hall's sprites."""
    return art_layout.sprite(PICTURE, file)


WALL = drawn("shadow_lit.svg")       # the shadow wall's centre and size: the give-up lights all of it


def offset(at, parent):
    """Design point `at` in the local units of an object placed at design point `parent`."""
    a, p = local(*at), local(*parent)
    return [round(a[0] - p[0], 2), round(a[1] - p[1], 2), 0]


def on_light(screen):
    """The local place, on the light, of a point of the close-up's screen. The close-up keeps the
    light at the screen point (xOffset, yOffset) world units from the screen's centre."""
    from_centre = local(*screen)
    dx, dy = from_centre[0] - LIGHT_ON_SCREEN[0], from_centre[1] - LIGHT_ON_SCREEN[1]
    return [round(dx / ZOOM, 2), round(dy / ZOOM, 2), 0]


def place(f):
    pic = f.picture_path(CELL)
    a = "second"

    # ---- the cord: bare or taped; the taped cord lights the lamp's beam across the wall.
    lamp = f.find_child(CELL, "Lamp")
    assert lamp is not None, "the layout lost the hall's lamp"
    beam_at, beam_wh = drawn("hall1_lamp_on.svg")
    beam = {"name": "Beam", "active": False, "pos": offset(beam_at, drawn("hall1_lamp.svg")[0]),
            "sprite": sprite(art(a, "hall1_lamp_on.svg"), *beam_wh, 4)}
    lamp.setdefault("children", []).append(beam)
    f.saved.append(pic + "/Lamp/Beam")
    bare_at, bare_wh = drawn("wire_bare.svg")
    bare = f.add(CELL, obj("Wire Bare", at=bare_at, image=art(a, "wire_bare.svg"), wh=bare_wh, order=5), saved=True)
    mended_at, mended_wh = drawn("wire_mended.svg")
    mended = f.add(CELL, obj("Wire Mended", at=mended_at, image=art(a, "wire_mended.svg"), wh=mended_wh, order=5,
                             active=False, comps=[comp("OnEnableObjectOnOff", onObjects=[pic + "/Lamp/Beam"])]),
                   saved=True)
    # The shock's frames flash and go: never saved.
    shocks = []
    for i in range(SHOCK_FRAMES):
        file = "wire_shock_%d.svg" % i
        at, wh = drawn(file)
        shocks.append(f.add(CELL, obj("Shock %d" % i, at=at, image=art(a, file), wh=wh, order=7, active=False)))
    # Behind the close-up's way in (z 1): in the hall a click zooms, in the close-up it touches the cord.
    cord = art_layout.way(PICTURE, "Lamp Cord")
    f.add(CELL, obj("Wire", at=cord["at"], z=1, click=cord["size"], comps=[comp(
        "ElectricWire", nowPosition=WIRE_VIEW, itemString="Electrical tape", electricWire=[bare, mended],
        electric=shocks, electricTime=0.08, sfxClip="audio/named/electric_shock.ogg", textNumber=330)]))

    # ---- the light: its glow grows when it first appears, and the give-up puts it out.
    light = f.find_child(CELL, "Exhibit Light")
    shadows = f.find_child(CELL, "Exhibit Shadows")
    holder = f.find_child(CELL, "Give Up Button")
    assert light and shadows and holder, "the layout lost the shadow exhibit's back events"
    # The light starts where its glow is drawn: the view opens framed on it.
    light_at, glow_wh = drawn("shadow_light.svg")
    lp = local(*light_at)
    light["pos"] = [lp[0], lp[1], 0]
    s0, grow = LIGHT_GROWTH
    light["children"] = [{"name": "Glow", "pos": [0, 0, 0], "scale": [s0, s0],
                          "sprite": sprite(art(a, "shadow_light.svg"), *glow_wh, 5)}]
    light["components"] = [comp("LightSizeUp", lightObj=pic + "/Exhibit Light/Glow", targetScaleX=1, targetScaleY=1,
                                scaleChangeTime=grow)]
    glow = pic + "/Exhibit Light/Glow"
    f.saved.append(glow)

    # ---- dragging: a click area over the whole wall, behind everything else of the close-up.
    (wx, wy), (ww, wh) = WALL
    shadows_at = drawn("shadow_symbols.svg")[0]  # Exhibit Shadows' own place (its back event's art)
    drag = offset((wx, wy), shadows_at)
    drag[2] = 2
    lit = pic + "/Exhibit Shadows/Lit Wall"
    f.saved.append(lit)
    shadows["children"] = [{"name": "Lit Wall", "active": False, "pos": offset((wx, wy), shadows_at),
                            "sprite": sprite(art(a, "shadow_lit.svg"), ww, wh, 6)},
                           {"name": "Drag Area", "pos": drag, "click": {"size": [2 * ww, 2 * wh]},
                            "components": [comp("ShadowExhibitDrag", nowPosition=SHADOW_VIEW, backGround=pic,
                                                lightObj=pic + "/Exhibit Light", zoomX=ZOOM, zoomY=ZOOM,
                                                xOffset=LIGHT_ON_SCREEN[0], yOffset=LIGHT_ON_SCREEN[1],
                                                **LIGHT_RANGE)]}]

    # ---- the easy mode. The light stays put on the screen while the wall slides under it, so
    # the button's holder rides on the light (at the picture's scale undone: one unit a world
    # unit), the button and the card stay in the close-up's upper right corner, and Back hides
    # them with the light. The give-up picture lies on the wall, with the shadows.
    pic_holder = f.pictures[CELL]["children"]
    pic_holder.remove(holder)
    old = pic + "/Give Up Button"
    base = GIVE_UP_HOLDER + "/"
    assert base.startswith(pic + "/Exhibit Light/")
    index = next(i for i, p in f.back_list.items() if p == old)
    f.back_list[index] = base.rstrip("/")
    holder["pos"] = on_light(BUTTON_ON_SCREEN)
    holder["scale"] = [1 / ZOOM, 1 / ZOOM]
    cx, cy = CARD_ON_SCREEN
    bx, by = BUTTON_ON_SCREEN
    cw, ch = drawn("shadow_hint.svg")[1]
    button_wh = drawn("shadow_giveup_button.svg")[1]
    holder["children"] = [
        {"name": "Hint Card", "active": False, "pos": [2 * (cx - bx), -2 * (cy - by), 0],
         "sprite": sprite(art(a, "shadow_hint.svg"), CARD_SCALE * cw, CARD_SCALE * ch, 8)},
        {"name": "Easy Mode", "active": False, "pos": [0, 0, 0],
         "sprite": sprite(art(a, "shadow_giveup_button.svg"), *button_wh, 8), "click": {"size": size(*button_wh)},
         "components": [comp("ShadowExhibitEazyMode", shadow=base + "Hint Card", giveUpOnObject=lit,
                             giveUpOffObject=glow, text1="@shadow.hint", text2="@shadow.give_up")]},
    ]
    light["children"].append(holder)
    f.saved.extend(base + n for n in ("Hint Card", "Easy Mode"))

    # The close-up's look (the lamp put out of sight, the light, the shadows, the button's holder)
    # is the Back table's to undo, not puzzle state: a game quit inside the close-up continues in
    # the hall as it looks from afar. What the puzzle changes inside them is saved on its own.
    for p in (pic + "/Lamp", pic + "/Exhibit Light", pic + "/Exhibit Shadows", old):
        f.saved.remove(p)

    # ---- the cut-out table opens the close-up only with the lamp lit.
    table = f.find_child(CELL, SHADOW_VIEW)
    assert table is not None, "the layout lost the shadow exhibit's way in"
    # For the walk test: the way in opens once the cord is mended, which the test switch does.
    next(v for v in f.views if v["view"] == SHADOW_VIEW)["needs"] = mended
    f.gated.append(mended)
    f.replaced.append(bare)
    table["components"] = [comp(
        "ZoomShadowExhibit1", nowPosition=HALL, changePosition=SHADOW_VIEW, backGround=pic, zoomX=ZOOM, zoomY=ZOOM,
        xOffset=LIGHT_ON_SCREEN[0], yOffset=LIGHT_ON_SCREEN[1], lamp=pic + "/Lamp", exhibitLight=pic + "/Exhibit Light",
        electricWire=mended,
        exhibitZoomShadows=[pic + "/Exhibit Shadows"], giveUpButton=GIVE_UP_HOLDER, textNumber=9)]
