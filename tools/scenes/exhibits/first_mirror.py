"""The washbasin mirror in the staff lounge ("Washbasin Mirror"): fogged until the
Towel wipes it; then the scene plays in it (the reflection turns into a pale face
between three blinks, a ghost and a daffodil come, a white flash) and leaves the
mirror broken and one of the eggs on the shelf beside it cracked. A click on the
cracked egg looks closely at the shelf and opens the egg's score (the clock's
second melody)."""
import art_layout
from kit import art, comp, local, obj
from exhibits.second_shadow import EASY_MODE_BUTTON

FLOOR = "first"
CELL = "Staff Lounge"
VIEW = "Washbasin Mirror"
PICTURE = "first/staff_lounge.svg"
_glass = art_layout.way(PICTURE, "Mirror Glass")
MIRROR, GLASS = tuple(_glass["at"]), tuple(_glass["size"])
EGG = art_layout.point(PICTURE, "Egg")

# The close look at the egg shelf: focus on the shelf, enlarged.
SHELF_AT, SHELF_SCALE = art_layout.point(PICTURE, "Egg Shelf"), 3.2


def framing(at, s):
    return -240 - 2 * s * (at[0] - 960), -50 + 2 * s * (at[1] - 540)


def place(f):
    pic = f.picture_path(CELL)
    mirror_way = pic + "/Washbasin Mirror"
    washstand_way = pic + "/Washstand"
    glass_click = pic + "/Mirror Glass"
    score = pic + "/Egg Score"

    def glass(name, image, active=False, children=None):
        return obj(name, at=MIRROR, image=art("first", image), wh=GLASS, order=3, active=active, children=children)

    fogged = f.add(CELL, glass("Mirror Fogged", "mirror_fogged.svg", active=True), saved=True)
    clear = pic + "/Mirror Clear"
    faces = [clear + "/Face Reflection", clear + "/Face Other", clear + "/Face Last"]
    daffodil = clear + "/Daffodil"
    kids = [{"name": "Face Reflection", "pos": [0, 0, 0],
             "sprite": {"image": art("first", "mirror_face_reflection.svg"), "size": [520, 680], "order": 4}}]
    for name, image in (("Face Other", "mirror_face_other.svg"), ("Face Last", "mirror_face_last.svg")):
        kids.append({"name": name, "active": False, "pos": [0, 0, 0],
                     "sprite": {"image": art("first", image), "size": [520, 680], "order": 4}})
    kids.append({"name": "Daffodil", "active": False, "pos": [-180, -190, 0],
                 "sprite": {"image": art("third", "daffodil.svg"), "size": [128, 300], "order": 6}})
    f.add(CELL, glass("Mirror Clear", "mirror_glass.svg", children=kids), saved=True)
    f.saved.extend(faces + [daffodil])
    broken = f.add(CELL, glass("Mirror Broken", "mirror_broken.svg"), saved=True)

    # The eggs on the shelf: one stays whole; the other cracks when the mirror breaks.
    f.add(CELL, obj("Egg Plain", at=art_layout.point(PICTURE, "Egg Plain"), image=art("first", "egg_whole.svg"), order=4))
    eggs = [f.add(CELL, obj("Egg Whole", at=EGG, image=art("first", "egg_whole.svg"), order=4),
                  saved=True),
            f.add(CELL, obj("Egg Cracked", at=EGG, image=art("first", "egg_cracked.svg"), order=4,
                            active=False), saved=True)]
    # The cracked egg's click looks at the shelf with the score open, from the lounge, the
    # mirror or the washstand; the mirror's own click stays off there (its way in turns it on).
    mx, my = framing(SHELF_AT, SHELF_SCALE)

    def shelf_zoom(from_view, on=(), off=()):
        return comp("CameraZoom", backGround=pic, nowPosition=from_view, changePosition=VIEW, colliderOff=False,
                    moveX=mx, moveY=my, zoomX=SHELF_SCALE, zoomY=SHELF_SCALE,
                    arrowNuber_Bottom1_Middle2_Top3_None4=1, onObjects=[score],
                    colliderOnObjects=list(on), colliderOffObjects=[mirror_way, glass_click] + list(off))

    egg_zooms = [f.add(CELL, obj("Egg Zoom Whole", at=EGG), saved=True),
                 f.add(CELL, obj("Egg Zoom Cracked", at=EGG, click=(70, 80), active=False,
                                 comps=[shelf_zoom(CELL), shelf_zoom(VIEW),
                                        shelf_zoom("Washstand", on=[washstand_way])]), saved=True)]
    # The score: over the shelf's close look, closed by a click on it or by Back.
    paper = f.find_child(CELL, "Egg Score")
    p = local(*SHELF_AT)
    k = 1.5 / SHELF_SCALE
    paper["pos"] = [p[0], p[1], -2]
    paper["scale"] = [k, k]
    paper["sprite"]["order"] = 40
    paper["click"] = {"size": list(paper["sprite"]["size"])}
    paper.setdefault("components", []).append(
        comp("PaperZoomToggle", on=False, zoomPapaer=score, offArrowNumber_1Bottom_2Middle_3Top_4None=1))

    # The mirror's way in turns the glass's click on (the shelf's close look leaves it off).
    way = f.find_child(CELL, "Washbasin Mirror")
    for c in way["components"]:
        if c["type"] == "CameraZoom":
            c.setdefault("colliderOnObjects", []).append(glass_click)

    f.add(CELL, obj("Mirror Glass", at=MIRROR, z=1, click=GLASS, comps=[comp(
        "WashbasinMirror", nowPosition=VIEW, itemString="Towel", textNumber=12,
        screenshotIcons=["Main Camera/Camera Icon", "Main Camera/Album Icon"],
        mirrors=[fogged, clear, broken], faces=faces, ghost=pic + "/Mirror Ghost", daffodil=daffodil,
        eggs=eggs, eggZooms=egg_zooms,
        shadowExhibitEazyModeButton=EASY_MODE_BUTTON,
        blinkEffect=["Main Camera/Blink/Frame %d" % i for i in range(5)],
        delayTime1=0.8, faceFadeTime=1.0, firstFaceDelyaTime=0.8, faceDelyaTime=0.5,
        scaleTime1=0.25, blinkTime1=0.5, closedHold1=0.3,
        scaleTime2=0.2, blinkTime2=0.4, closedHold2=0.3,
        scaleTime3=0.2, blinkTime3=0.4, closedHold3=0.8,
        delayTime2=0.6, delayTime3=0.5,
        ghostFadeTime=1.5, ghostSfxDelayTime=0.2, ghostSFx="audio/named/mirror_ghost.ogg", delayTime4=0.8,
        daffodilFadeTime=1.0, delayTime5=1.0,
        fadeInTime=0.3, fadeDelayTime=0.5, fadeOutTime=0.8)]))
