"""Slot 3, the vending machine and its key panel."""
import artkit as K
from artkit import f, glow, OUTLINE, soft_shadow, spot_cone, spot_lamp, Svg, symbol, vignette
from storage_shell import concrete_room, crate, F, gem, out


# ---------------------------------------------------------------- slot 3: the vending machine
VM = (600, 180, 480, 700)   # x, y, w, h
PANEL = (950, 250, 110, 370)  # the button column (panel sprites go here)


def vending_machine(s):
    x, y, w, h = VM
    soft_shadow(s, x + w / 2 + 10, y + h + 6, w * 0.62, 18, 0.7)
    s.rect(x, y, w, h, s.lg([(0, "#5a161c"), (0.5, "#8a2228"), (1, "#420e12")], "0%", "0%", "100%", "0%", gid="vmbody"), rx=12, stroke=OUTLINE, sw=4)
    s.rect(x + 16, y + 16, w - 32, 40, "#3a0c10", rx=6)
    K.glyph_row(s, x + 60, y + 36, w - 120, 22, "#ffd8a0", seed=21, sw=4)
    glow(s, "vmsign", x + w / 2, y + 36, 200, "#ff9060", 0.18)
    # display window with drinks on three shelves
    dx, dy, dw, dh = x + 24, y + 72, 300, 420
    s.rect(dx, dy, dw, dh, s.lg([(0, "#1e2a3c"), (1, "#0c121c")], gid="vmwin"), stroke=OUTLINE, sw=3)
    glow(s, "vminside", dx + dw / 2, dy + 40, 260, "#d8f0ff", 0.22)
    cols = ["#3a8ad0", "#4ac06a", "#e0a030", "#d04a6a", "#8a6ad0"]
    for r in range(3):
        sy = dy + 130 + r * 135
        s.rect(dx + 6, sy, dw - 12, 8, "#4a5668")
        for c in range(5):
            bx = dx + 24 + c * 56
            col = cols[(c + r * 2) % 5]
            s.rect(bx, sy - 90, 30, 90, col, rx=8, stroke=OUTLINE, sw=1.5, fill_opacity=0.9)
            s.rect(bx + 8, sy - 104, 14, 16, "#d0d4dc", rx=3, stroke=OUTLINE, sw=1.2)
            s.rect(bx + 4, sy - 60, 22, 26, "#fff", fill_opacity=0.55)
            s.line(bx + 6, sy - 84, bx + 6, sy - 10, "#fff", 2, stroke_opacity=0.5)
    s.line(dx + 20, dy + 10, dx + 120, dy + dh - 10, "#ffffff", 6, stroke_opacity=0.06)
    # button column background (the panel sprite sits on it)
    px, py, pw, ph = PANEL
    s.rect(px - 8, py - 8, pw + 16, ph + 16, "#2a0a0c", rx=6, stroke=OUTLINE, sw=2)
    s.rect(px, py, pw, ph, "#151518", rx=4)
    # coin slot and return button
    s.rect(px + 20, py + ph + 30, 70, 60, s.lg([(0, "#c0c8d4"), (1, "#5a6274")], gid="slotp"), rx=6, stroke=OUTLINE, sw=2)
    s.rect(px + 50, py + ph + 40, 10, 36, "#05060a", rx=3)
    s.circle(px + 55, py + ph + 130, 18, s.lg([(0, "#c0c8d4"), (1, "#5a6274")], gid="retb"), stroke=OUTLINE, sw=2)
    s.circle(px + 55, py + ph + 130, 10, "#8a1e24")
    # return tray
    s.rect(px + 10, py + ph + 170, 90, 56, "#0a0a0e", rx=8, stroke="#8d99ab", sw=3)
    # outlet
    s.rect(x + 40, y + h - 150, 270, 100, "#0a0a0e", rx=8, stroke="#8d99ab", sw=4)
    s.rect(x + 46, y + h - 144, 258, 40, s.lg([(0, "#3a404c"), (1, "#1a1e26")], gid="flap"), rx=4)
    s.rect(x, y + h - 30, w, 30, "#3a0c10", rx=6, stroke=OUTLINE, sw=2)


def vend_panel(n):
    px, py, pw, ph = PANEL
    s = Svg(pw, ph)
    s.rect(0, 0, pw, ph, "#151518", rx=4)
    if n == 0:   # no token: a slow amber "insert" arrow lit
        for i in range(5):
            s.rect(20, 30 + i * 64, 70, 40, "#24242a", rx=6, stroke="#3a3a44", sw=2)
        s.path("M55 300 l-18 -22 h12 v-30 h12 v30 h12 Z", "#ffb040")
        glow(s, "p0g", 55, 280, 50, "#ffb040", 0.4)
    elif n in (1, 2):   # drink buttons: one water button, or three juice buttons
        cols = ["#3a8ad0"] if n == 1 else ["#4ac06a", "#7ad04a", "#2a9a5a"]
        for i, col in enumerate(cols):
            cy = 60 + i * 90
            s.rect(15, cy - 30, 80, 60, "#24242a", rx=8, stroke=OUTLINE, sw=2)
            s.rect(30, cy - 18, 50, 36, col, rx=10, stroke=OUTLINE, sw=2)
            glow(s, "p%dg%d" % (n, i), 55, cy, 46, col, 0.45)
            s.path("M48 %s q7 -12 14 0 q0 10 -7 10 q-7 0 -7 -10 Z" % f(cy - 2), "#fff", fill_opacity=0.8)
    else:   # the rune keys: 12 keys in two columns
        for i in range(12):
            c, r = i % 2, i // 2
            kx, ky = 8 + c * 52, 12 + r * 59
            s.rect(kx, ky, 44, 48, s.lg([(0, "#e8e4da"), (1, "#a8a498")], gid="rk"), rx=5, stroke=OUTLINE, sw=2)
            K.rune(s, i, kx + 10, ky + 12, 24, "#1a1410", sw=3)
    out(s, "vending_panel_%d.svg" % n)


def storage_slot3():
    s = Svg()
    concrete_room(s, window=(1380, 150, 280, 120), beam=[(1380, 270), (1660, 270), (1900, 1080), (1320, 1080)])
    spot_lamp(s, 840, 100, "sp3")
    spot_cone(s, "cone3", 840, 114, 40, 840, 900, 640, alpha=0.1)
    vending_machine(s)
    glow(s, "vmfloor", 840, 880, 380, "#ff7060", 0.08)
    # old exhibition props: a cloth-covered statue, stacked chairs, signage
    s.path("M200 880 q-20 -200 40 -340 q40 -90 90 -40 q60 60 80 160 q20 120 10 220 Z", s.lg([(0, "#8a909c"), (1, "#3a404c")], gid="sheet"), stroke=OUTLINE, sw=3)
    s.path("M250 600 q30 120 10 260 M330 580 q20 150 30 290", "none", stroke="#5a606c", sw=2)
    for i in range(3):
        cy = 560 + i * 30
        s.rect(1240 + i * 6, cy, 180, 14, "#6a4a30", stroke=OUTLINE, sw=2)
    s.rect(1250, 600, 14, 280, "#4a3220", stroke=OUTLINE, sw=2)
    s.rect(1400, 600, 14, 280, "#4a3220", stroke=OUTLINE, sw=2)
    s.rect(1240, 700, 190, 14, "#6a4a30", stroke=OUTLINE, sw=2)
    s.rect(1480, 560, 220, 150, "#2a3a5a", stroke=OUTLINE, sw=3)
    K.glyph_row(s, 1500, 610, 180, 26, "#d8dce6", seed=31, sw=4)
    s.path("M1510 660 h60 l-14 -12 m14 12 l-14 12", "none", stroke="#d8dce6", sw=4)
    s.line(1590, 710, 1590, 880, "#3a3a44", 8)
    crate(s, 1480, 780, 200, 100, "cr31")
    vignette(s, style="storage")
    out(s, "slot3.svg")
    for n in range(4):
        vend_panel(n)
    s = Svg(44, 48)
    s.rect(0, 0, 44, 48, "#ff3030", rx=5, fill_opacity=0.45)
    out(s, "vending_key_light.svg")
    s = Svg(80, 60)   # the water button once pressed: lit up, over panel 1's button
    s.rect(15, 12, 50, 36, "#bfe6ff", rx=10, stroke=OUTLINE, sw=2)
    glow(s, "wbl", 40, 30, 40, "#9ad8ff", 0.7)
    s.path("M33 28 q7 -12 14 0 q0 10 -7 10 q-7 0 -7 -10 Z", "#3a8ad0")
    out(s, "vending_button_lit.svg")
    for name, col in (("silver", ("#f2f4f8", "#8a909c")), ("gold", ("#fff0b0", "#a0701c"))):
        s = Svg(50, 50)
        s.circle(25, 25, 21, s.lg([(0, col[0]), (1, col[1])], "0%", "0%", "100%", "100%", gid="coin"), stroke=OUTLINE, sw=2)
        s.circle(25, 25, 15, "none", stroke=col[1], sw=2)
        symbol(s, "star", 25, 25, 8, col[1])
        out(s, "coin_%s.svg" % name)
    s = Svg(60, 110)
    s.rect(14, 20, 32, 84, s.lg([(0, "#bfe4ff", 0.85), (1, "#4a8ad0", 0.85)], "0%", "0%", "100%", "0%", gid="wb"), rx=10, stroke=OUTLINE, sw=2)
    s.rect(22, 4, 16, 18, "#3a8ad0", rx=3, stroke=OUTLINE, sw=1.5)
    s.rect(16, 52, 28, 24, "#fff", fill_opacity=0.7)
    out(s, "item_water.svg")
    s = Svg(60, 60)
    gem(s, 30, 30, 22, ("#ff8a8a", "#c01a2a", "#5a0a12"), "ruby")
    out(s, "ruby.svg")
    F.view("Slot 3", "slot3.svg")
    px, py, pw, ph = PANEL
    F.point("Vending Panel", px + pw / 2, py + ph / 2)
    F.hot("the water button (panel 1)", px + 55, py + 60, 80, 60, "VendingMachineButton", name="Water Button")
    for k in range(12):
        c, r = k % 2, k // 2
        F.hot("rune key %s (panel 3)" % chr(ord("A") + k), px + 30 + 52 * c, py + 36 + 59 * r, 44, 48,
              "VendingMachineTextButton", name="Rune %s" % chr(ord("A") + k))
    # the slot's lower part: its top edge meets the top close-up's way in
    F.hot("the coin slot", px + 55, py + ph + 66, 70, 48, "VendingMachineCoinSlot", name="Coin Slot")
    F.hot("the return button", px + 55, py + ph + 130, 40, 40, "VendingMachineCoinReturnButton", name="Return Button")
    x, y, w, h = VM
    F.point("Vending Outlet", x + 175, y + h - 80)   # where a bottle lies, under the outlet's flap
    # the tray's holder: tokens start falling 130 world units below it, under the return button
    F.point("Vending Tray Holder", PANEL[0] + PANEL[2] / 2, PANEL[1] + PANEL[3] + 110)
    F.zoom("Vending Machine Top", VM[0] + VM[2] / 2, VM[1] + 240, VM[2], 480, "the machine's buttons", scale=2, focus_x=VM[0] + VM[2] / 2 + 60)
    F.zoom("Vending Machine Bottom", VM[0] + VM[2] / 2, VM[1] + VM[3] - 100, VM[2], 200, "the coin slot and the tray",
           scale=2.5, focus_y=VM[1] + VM[3] - 110)
