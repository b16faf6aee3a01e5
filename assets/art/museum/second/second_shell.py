"""The second floor's collector F, which every view module records into, and the floor sign
the views share."""
from artkit import Floor


F = Floor("second", "Second floor",
          "The second floor (camera row 1, y 2160) and its two halls (row −3). Night palette of the museum with a "
          "cool teal-blue wall; exhibits sit in warm spotlights.")


def floor_sign(s, cx, cy, dots):
    """Floor plate: a pictogram of stacked floors with the current one lit."""
    s.rect(cx - 60, cy - 34, 120, 68, "#1d2a36", "#0a0d12", 2, rx=8)
    for i in range(4):
        c = "#f0d08a" if i == dots - 1 else "#5a6a7a"
        s.rect(cx - 36, cy + 20 - i * 14, 72, 9, c, rx=2)
