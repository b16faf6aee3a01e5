"""The museum's drawing kit, shared by every floor's draw script:
the canvas (canvas.py), the colours (palette.py), light and shade (light.py),
room shells (rooms.py), furniture, signs and digits (props.py) and the floor
collector that writes a floor's files and layout (layout.py).

A draw script puts assets/art/museum on its path and imports the names it uses:
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    from artkit import Svg, f, vignette, frame
"""
from .canvas import Svg, f, alpha, attrs, pct  # noqa: F401
from .palette import OUTLINE, PAL, PALETTES, WARM, MOON, GOLD  # noqa: F401
from .light import (soft_shadow, glow, pool, spot_cone, spot_lamp, wall_glow, spot, moon_beam,  # noqa: F401
                    moon_window, window, vignette, VIGNETTES)
from .rooms import plank_floor, tile_floor, wainscot, wall, cornice, room, door, stairs  # noqa: F401
from .props import (frame, plinth, table, case, bench, stanchion, rope, save_point, save_book, save_lamp, save_dark,  # noqa: F401
                    SAVE_BOX, glyph_row, glyph_plate, sign, arrow_icon, stairs_icon, digit, number, rune, bolt, symbol,
                    DIGIT_FONTS, FRAME_STYLES, PLINTH_STYLES, RUNES)
from .layout import OUT, DOCS, PREVIEW, zoom_framing, drawn_answer, Floor  # noqa: F401
