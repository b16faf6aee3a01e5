"""The laboratory exhibits' own pictures on the fourth floor: the unlit LED
sockets, the elixir card's close-up, the dark forms of the museum (the door
slammed shut, the shades over the floor) and the ending's eyelids.
Called by draw_fourth.py; each picture is listed under the view it belongs to."""
DROP = ["#aa00ff", "#ffaaff", "#7b7b7b", "#ffaa00", "#00aa00", "#ffff00", "#0000ff", "#ff0000"]   # ingredient 0..7
RECIPE = [6, 5, 7, 1, 4]   # the elixir's ingredients in order: the clear LEDs and the cards show it


def _under(F, file):
    F.cur = next(v for v in F.views if v["file"] == file)


def slot0_dark(F):
    _under(F, "slot0.svg")

    def door(s):
        s.rect(150, 255, 220, 570, s.lg([(0, "#20262c"), (1, "#0c1014")], "0%", "0%", "100%", "0%"), "#050708", 4, rx=4)
        s.rect(170, 280, 180, 520, "none", "#2e363e", 3, op=0.8)
        s.rect(140, 500, 240, 36, s.lg([(0, "#3a4048"), (1, "#1a1e22")]), "#050708", 2, rx=4)
        s.circle(330, 560, 12, "#4a5058", "#050708", 2)
        s.line(150, 830, 370, 830, "#000000", 6, op=0.7)
    F.sprite("lab_door_shut", door, (140, 245, 240, 590),
             "the steel door slammed shut in the dark museum (`roomDoors[1]`); its click says it will not open", shown=False)


def slot1_leds(F):
    _under(F, "slot1.svg")

    def led_off(s):
        s.circle(560, 700, 9, "#1c1c1c", "#050505", 2)
        s.circle(557, 697, 3, "#3a3a3a")
    F.sprite("led_off", led_off, (544, 684, 32, 32), "an unlit LED socket; seven along the strip, under the places", shown=True)


def slot2_card(F):
    _under(F, "slot2.svg")

    def card(s):
        s.rect(4, 4, 412, 252, "#efe6cc", "#6a5a3a", 4, rx=6)
        s.rect(20, 20, 380, 220, "none", "#b8a884", 2, rx=4, op=0.7)
        for i, ing in enumerate(RECIPE):
            x = 70 + i * 70
            s.circle(x, 120, 26, DROP[ing], "#1a1a1a", 2)
            s.circle(x - 8, 112, 7, "#ffffff", op=0.45)
            s.path("M%d 180 l0 26 M%d 206 l-6 -8 M%d 206 l6 -8" % (x, x, x), "none", "#6a5a3a", 2)
            for d in range(i + 1):
                s.circle(x - (i * 5) + d * 10, 222, 3, "#6a5a3a")
        s.path("M60 60 q150 -30 300 0", "none", "#6a5a3a", 2, op=0.5)
    F.sprite("elixir_hint_zoom", card, (0, 0, 420, 260),
             "the first elixir card held close (`ElixirHintZoom`): five drops in order, blue, yellow, red, pink, green, "
             "each with its count of dots; a click anywhere puts it back", shown=False)


def dark_museum(F):
    _under(F, "slot3.svg")

    def shade(s):
        s.rect(0, 0, 1920, 1080, "#050a1c", op=0.58)
    F.sprite("night_shade", shade, (0, 0, 1920, 1080),
             "the dark museum's shade over the floor's views (`lightOffShadow`), stretched over five cells", shown=False)

    def haze(s):
        for i in range(5):
            cx = 192 + i * 384
            s.ellipse(cx, 540, 260, 700, s.rg([(0, "#000000", 0.0), (0.6, "#000000", 0.0), (1, "#000000", 0.5)], cx, 540, 520, user=True))
            s.ellipse(cx, 300, 90, 60, s.rg([(0, "#8aa8ff", 0.10), (1, "#8aa8ff", 0)], cx, 300, 90, user=True))
    F.sprite("night_haze", haze, (0, 0, 1920, 1080),
             "the moonlit haze of the dark museum (`blurAnimation`): a pale glow high in each view and dark edges", shown=False)

    def dizzy(s):
        s.rect(0, 0, 1920, 1080, "#2a1030", op=0.35)
        for i in range(10):
            cx = 96 + i * 192
            s.circle(cx, 540 + (80 if i % 2 else -80), 260, s.rg([(0, "#ff8ad8", 0.18), (1, "#ff8ad8", 0)], cx, 540, 260, user=True))
    F.sprite("dizzy_haze", dizzy, (0, 0, 1920, 1080),
             "the elixir's dizziness (`blur`): a pink haze over everything while the eyes fight to stay open", shown=False)


def ending_lids(F):
    _under(F, "ending_scene.svg")

    def lid(s, top):
        # The lid's edge: an arc that leaves an almond between the two lids as they part.
        if top:
            s.path("M0 0 L1920 0 L1920 1200 Q960 960 0 1200 Z", "#000000")
            s.path("M0 1200 Q960 960 1920 1200", "none", "#1a0e0e", 24, op=0.8)
        else:
            s.path("M0 1200 L1920 1200 L1920 0 Q960 240 0 0 Z", "#000000")
            s.path("M0 0 Q960 240 1920 0", "none", "#1a0e0e", 24, op=0.8)
    F.sprite("eyelid_top", lambda s: lid(s, True), (0, 0, 1920, 1200),
             "the upper eyelid of the waking (`EyeLids.topLid`), 1920 x 1200, its lower edge an arc; shut it covers the "
             "screen's upper half and more", shown=False)
    F.sprite("eyelid_bottom", lambda s: lid(s, False), (0, 0, 1920, 1200),
             "the lower eyelid (`EyeLids.bottomLid`), the upper one mirrored", shown=False)


def draw(F):
    slot0_dark(F)
    slot1_leds(F)
    slot2_card(F)
    dark_museum(F)
    ending_lids(F)
