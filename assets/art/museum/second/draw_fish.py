"""The fish exhibit's pour, open mouth and the Knife's inventory picture,
called from draw_second.py's slot 1. Coordinates are the slot 1 picture's."""
from artkit import GOLD

# Where the pour is drawn: inside the "Fish Tape" close-up (x 1091..1710, y 222..571), left
# of the fish's mouth and below the photo icons, which cover the close-up's top-left corner.
COFFEE_BOX = (1096, 262, 150, 140)
MOUTH_TIP = (1204, 380)  # where the stream goes in, between the lips when the jaw is down


def coffee_frames(F):
    for i in range(3):
        def cf(s, i=i):
            # a paper cup of coffee tipping towards the mouth; the stream reaches it in frame 2
            cx, cy = 1142, 300
            tilt = 35 + i * 25
            s.g("rotate(%d %d %d)" % (tilt, cx, cy))
            s.poly([(cx - 22, cy - 30), (cx + 22, cy - 30), (cx + 16, cy + 26), (cx - 16, cy + 26)],
                   s.lg([(0, "#f6f1e6"), (1, "#c8bca8")], "0%", "0%", "100%", "0%"), "#4a4038", 2)
            s.rect(cx - 18, cy - 8, 36, 14, "#b8863a", op=0.9)          # the sleeve
            s.rect(cx - 24, cy - 34, 48, 7, "#e6dccb", "#4a4038", 1.5, rx=3)
            s.ellipse(cx, cy - 31, 20, 3, "#3a1e0c")                     # coffee at the rim
            s.end()
            # the stream from the lip, longer in each frame
            lip = (1170, 292 + i * 6)
            reach = [0.45, 0.75, 1.0][i]
            ex = lip[0] + (MOUTH_TIP[0] - lip[0]) * reach
            ey = lip[1] + (MOUTH_TIP[1] - lip[1]) * reach
            d = "M%d %d Q%d %d %d %d" % (lip[0], lip[1], lip[0] + 22, lip[1] + 10, ex, ey)
            s.path(d, None, "#3a1e0c", 7)
            s.path(d, None, "#8a5a34", 2.5, op=0.8)
            if i == 2:
                s.circle(MOUTH_TIP[0] - 4, MOUTH_TIP[1] + 3, 3, "#3a1e0c", op=0.8)
                s.circle(MOUTH_TIP[0] + 6, MOUTH_TIP[1] + 6, 2, "#3a1e0c", op=0.7)
            # steam over the cup
            for k in range(2):
                s.path("M%d %d q-8 -10 0 -20 q8 -10 0 -20" % (1128 + k * 16, 274 - i * 4), None, "#ffffff", 3, op=0.3)
        F.sprite("fish_coffee_%d" % i, cf, COFFEE_BOX,
                 "`coffee` frame %d of the pour: a paper cup of coffee tips, the stream reaches the mouth" % i,
                 shown=False)


def mouth_inside(F):
    def cavity(s):
        # dark inside of the mouth, hidden by the jaw until it drops
        s.path("M1196 373 Q1220 374 1243 377 Q1222 386 1206 392 Q1198 384 1196 373 Z", "#2a0e0e")
        s.path("M1204 380 q12 3 26 0", None, "#6a2a2a", 2, op=0.8)
    F.sprite("fish_mouth_inside", cavity, (1192, 368, 56, 30),
             "the dark inside of the mouth, behind the jaw (shows when the jaw drops)")


def knife_icon(F):
    def icon(s):
        # the Knife for the inventory: drawn across its square so it reads at small size
        s.g("rotate(-40 60 60)")
        s.path("M4 64 L72 52 Q92 50 96 60 L6 72 Z", s.lg([(0, "#f4f6fa"), (1, "#8a94a6")]), "#1a2028", 3)
        s.rect(88, 50, 30, 16, "#4a2c1a", "#120a06", 3, rx=5)
        s.circle(98, 58, 2.5, GOLD[1]); s.circle(109, 58, 2.5, GOLD[1])
        s.path("M30 68 q4 10 -2 18 q-6 -5 -4 -16", "#8a0a08", op=0.85)
        s.end()
    F.sprite("item_knife", icon, (0, 0, 120, 120), "the Knife's inventory picture (not placed in the view)", shown=False)


def scene_notes(F):
    F.note("In the game (tools/scenes/exhibits/second_fish.py): the fish is \"Second Floor/Slot 1/Picture/Fish\" "
           "(saved; hidden once the scene has played) and the Knife \"Second Floor/Slot 1/Picture/Fish Knife\". "
           "The bloody pattern is **\"Second Floor/Slot 1/Picture/Fish Rotor Hint\"**: a saved object, hidden until "
           "the fish is gone and shown for good from then on. It is the rotor hint's trigger object: the fourth "
           "floor's `FishTapePatternRotorHint` goes on it (a component added to it from that floor's generator module), "
           "and its shown flag, kept in the save slot, is the sign that the pattern can have been seen.")
