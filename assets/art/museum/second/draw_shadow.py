"""The shadow hall's give-up picture: the whole wall lit evenly by the lamp,
with the four shadows standing out sharp. Called from draw_second.py's hall1()."""
from artkit import WARM


def lit_wall(F, shadow_symbol, symbols):
    def lit(s):
        # The lamp's light spread over the whole wall (x 120..1640, y 86..776) ...
        s.rect(120, 86, 1520, 690, s.lg([(0, WARM, 0.30), (0.5, WARM, 0.42), (1, WARM, 0.30)], "0%", "0%", "100%", "0%"))
        # ... brightest around each shadow, which it throws crisp and dark.
        for kind, cx, cy in symbols:
            s.circle(cx, cy, 190, s.rg([(0, WARM, 0.55), (0.7, WARM, 0.18), (1, WARM, 0)], cx, cy, 190, user=True))
        for kind, cx, cy in symbols:
            shadow_symbol(s, kind, cx, cy, color="#05050a", op=0.92)
    F.sprite("shadow_lit", lit, (120, 86, 1520, 690),
             "the easy mode's give-up: the whole wall lit and the four shadows sharp (shown instead of the movable light)",
             shown=False)
    F.note("In the game the close-up keeps the light at the zoom focus (the drag's offsets -240, -50; range x -1120..700, "
           "y -128..530, so the view runs from the moon to the heart inside the wall), and the easy-mode button and its card "
           "(drawn twice its size) ride on the light in the view's upper right corner (screen 1640, 140 and 1400, 150): "
           "their places above are where they are drawn. The give-up picture lies on the wall with the shadows, and the "
           "give-up hides the light's glow (tools/scenes/exhibits/second_shadow.py).")
