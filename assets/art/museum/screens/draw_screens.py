"""The first-run language screen and the title screen.
Run: python3 draw_screens.py"""
import math
import os
import sys
sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artkit import DOCS, f, Floor, GOLD, Svg, vignette  # noqa: E402

F = Floor("screens", "Language and title screens",
          "The two screens left of the first floor on camera row 0: the first-run language screen (cell (−2, 0), world "
          "(−7680, 0)) and the title screen (cell (−1, 0), world (−3840, 0)). No letters are drawn: the game writes every "
          "language name, the title and the button labels in its own font over the plates.")

LANG_COLS = [520, 960, 1400]
LANG_ROWS = [300, 410, 520, 630, 740]
TITLE_TEXT = (960, 450)   # where the game writes the title, between the crest and the plates


def night_facade(s, dim=1.0):
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#050a1c"), (0.6, "#16224a"), (1, "#24305a")]))
    for i in range(140):
        s.circle((i * 353) % 1920, (i * 197) % 620, 1 + (i % 3) * 0.7, "#ffffff", op=(0.25 + (i % 5) * 0.12) * dim)
    s.circle(1560, 200, 200, s.rg([(0, "#dfe9ff", 0.35), (1, "#dfe9ff", 0)], 1560, 200, 200, user=True))
    s.circle(1560, 200, 64, "#f1f4ff")
    s.circle(1540, 190, 12, "#cfd6ea"); s.circle(1580, 220, 8, "#cfd6ea")
    # the museum against the sky
    s.poly([(300, 560), (960, 380), (1620, 560)], "#0a0e1c")
    s.rect(340, 560, 1240, 380, "#0e1428")
    for i in range(7):
        s.rect(380 + i * 170, 580, 44, 360, "#141c34")
    for i in range(6):
        x = 450 + i * 170
        s.rect(x, 620, 70, 130, "#ffd9a0" if i in (1, 4) else "#0a0e1c", "#141c34", 3, rx=35, op=0.8 if i in (1, 4) else 1)
    s.rect(300, 940, 1320, 30, "#0a0e1c")
    s.rect(0, 960, 1920, 120, "#05070e")


def emblem(s, cx, cy, r):
    """The game's crest: a crescent moon holding a key inside a laurel ring, no letters."""
    s.circle(cx, cy, r * 1.45, s.rg([(0, "#ffd9a0", 0.25), (1, "#ffd9a0", 0)], cx, cy, r * 1.45, user=True))
    s.circle(cx, cy, r, s.lg([(0, "#1a2240"), (1, "#0a0e1c")]), GOLD[1], r * 0.06)
    s.circle(cx, cy, r * 0.88, None, GOLD[0], r * 0.015, op=0.7)
    for side in (-1, 1):
        for k in range(9):
            a = math.radians(200 + k * 16) if side < 0 else math.radians(-20 - k * 16)
            lx, ly = cx + r * 0.78 * math.cos(a), cy - r * 0.78 * math.sin(a)
            s.ellipse(lx, ly, r * 0.05, r * 0.11, GOLD[1], "#3a2a10", 1,
                      transform="rotate(%d %s %s)" % (-math.degrees(a) + 90 + side * 30, f(lx), f(ly)))
    s.path("M%s %s a%s %s 0 1 0 %s %s a%s %s 0 1 1 %s %s Z" % (
        f(cx + r * 0.12), f(cy - r * 0.55), f(r * 0.56), f(r * 0.56), f(0), f(r * 1.1), f(r * 0.44), f(r * 0.44), f(0), f(-r * 1.1)),
        s.lg([(0, "#fff4d0"), (1, "#d8c8a0")], "0%", "0%", "100%", "100%"), "#6a5a3a", 2)
    kx, ky = cx + r * 0.1, cy
    s.circle(kx, ky - r * 0.3, r * 0.13, None, GOLD[0], r * 0.05)
    s.rect(kx - r * 0.03, ky - r * 0.18, r * 0.06, r * 0.6, GOLD[0])
    s.rect(kx, ky + r * 0.28, r * 0.14, r * 0.05, GOLD[0])
    s.rect(kx, ky + r * 0.18, r * 0.1, r * 0.05, GOLD[0])
    for k in range(5):
        a = math.radians(90 + (k - 2) * 22)
        s.circle(cx + r * 1.15 * math.cos(a), cy - r * 1.15 * math.sin(a), r * 0.035, "#fff4d0")


def plate(s, cx, cy, w, h, hi=False):
    s.rect(cx - w / 2 + 4, cy - h / 2 + 6, w, h, "#000000", op=0.4, rx=h / 2)
    s.rect(cx - w / 2, cy - h / 2, w, h, s.lg([(0, "#2a3450" if not hi else "#3a4870"), (1, "#141a2c")]), GOLD[1], 3, rx=h / 2)
    s.rect(cx - w / 2 + 8, cy - h / 2 + 8, w - 16, h - 16, None, GOLD[0], 1.2, rx=h / 2 - 8, op=0.5)
    s.circle(cx - w / 2 + h / 2, cy, 5, GOLD[0], op=0.8)
    s.circle(cx + w / 2 - h / 2, cy, 5, GOLD[0], op=0.8)


def language():
    F.view("Language screen", "language.svg", "screen", "cell (−2, 0), world (−7680, 0); the camera's start",
           "The museum at night, dimmed behind a dark panel that holds fifteen language plates in three columns of five "
           "and a confirm plate below them; a small crest above.")
    s = Svg(tag="bsl")
    night_facade(s, 0.7)
    s.rect(0, 0, 1920, 1080, "#000000", op=0.45)
    s.rect(250, 150, 1420, 820, "#000000", op=0.35, rx=30)
    s.rect(240, 140, 1420, 820, s.lg([(0, "#101830", 0.92), (1, "#080c18", 0.92)]), GOLD[1], 3, rx=30)
    s.rect(256, 156, 1388, 788, None, GOLD[0], 1.2, rx=24, op=0.4)
    emblem(s, 960, 210, 44)
    F.save_bg(s)
    n = 0
    for r, y in enumerate(LANG_ROWS):
        for c, x in enumerate(LANG_COLS):
            F.hot("language %d plate (`ChangeLanguage` %d; `DoubleClickToSelectInitialLanguage`)" % (n, n), x, y, 380, 80, "—",
                  name="Language %d" % n)
            n += 1
    F.sprite("lang_button", lambda s: plate(s, 960, 520, 380, 80), (766, 476, 392, 92), "the plain plate of one language; place one copy at each centre listed above (language n at column n mod 3, row n div 3)")
    F.sprite("lang_button_selected", lambda s: plate(s, 960, 520, 380, 80, True), (766, 476, 392, 92), "the plate of the chosen language (lighter), optional", shown=False)

    def check(s):
        s.circle(360, 300, 26, GOLD[1], "#3a2a10", 2)
        s.path("M346 300 l10 10 l20 -22", None, "#10182a", 6)
    F.copies("lang_button", [(x, y) for y in LANG_ROWS for x in LANG_COLS if (x, y) != (960, 520)])
    F.sprite("lang_check", check, (330, 270, 60, 60), "check mark shown left of the chosen plate, as drawn beside language 0's")
    F.sprite("lang_confirm", lambda s: plate(s, 960, 870, 360, 84, True), (776, 824, 372, 96), "the confirm plate (`StartLanguageExit`)")
    F.hot("confirm plate (`StartLanguageExit`)", 960, 870, 360, 84, "title screen (CameraMove 1, 0)", name="Confirm")
    F.note("Language order: 0 English, 1 Korean, 2 Japanese, 3 Simplified Chinese, 4 Traditional Chinese, 5 Spanish, 6 French, 7 German, 8 Italian, 9 Brazilian Portuguese, 10 Russian, 11 Polish, 12 Turkish, 13 Vietnamese, 14 Thai — filled left to right, top to bottom. Plate text area about 300 × 50 px.")


def title():
    F.view("Title screen", "title.svg", "screen", "cell (−1, 0), world (−3840, 0)",
           "The museum under the full moon with two warm windows lit, the game's crest large above it, and two plates "
           "below for Play and Quit. The options gear from the interface set sits in the top left.")
    s = Svg(tag="bst")
    night_facade(s)
    s.rect(0, 0, 1920, 1080, s.rg([(0, "#000000", 0), (1, "#000000", 0.45)], 960, 300, 900, user=True))
    emblem(s, 960, 250, 130)
    vignette(s, 0.5)
    F.save_bg(s)
    F.point("Title Text", *TITLE_TEXT)
    F.note("Title text: the game writes \"Nocturne\" centred at (%d, %d), cap height about 90 px, between the crest and the plates." % TITLE_TEXT)
    F.sprite("button_play", lambda s: plate(s, 960, 620, 420, 96), (744, 566, 432, 108), "Play plate (`GamePlay`); label written by the game")
    F.sprite("button_quit", lambda s: plate(s, 960, 750, 420, 96), (744, 696, 432, 108), "Quit plate (`GameQuit`); label written by the game")
    F.hot("Play", 960, 620, 420, 96, "continue, or the new game", name="Play")
    F.hot("Quit", 960, 750, 420, 96, "quits", name="Quit")
    F.hot("options icon (assets/art/ui/icon_options.svg)", 80, 70, 110, 110, "options panel", name="Options")

    def fade(s):
        s.rect(0, 0, 1920, 1080, "#000000")
    F.sprite("menu_fade", fade, (0, 0, 1920, 1080), "`menuFade`: black cover the title fades out of when it opens (tinted/faded by the game)", shown=False)


def main():
    language(); title()
    F.write_doc(os.path.join(DOCS, "screens.md"),
                "Written by `assets/art/museum/screens/draw_screens.py` from the same data as `screens/layout.json`, which the scenes read. Regenerate everything: `python3 tools/regenerate.py`.\n", numbers=False)
    return F.preview()


if __name__ == "__main__":
    for p in main():
        print(p)
