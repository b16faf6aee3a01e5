"""The museum's colours (docs/museum/style.md): the night palette of the
storage room and the first floor, the wall colours of each upper floor, and
the shared lights."""

OUTLINE = "#0b0a0d"

PAL = {
    "wall_top": "#151b28", "wall_mid": "#222b3c", "wall_low": "#1b2231",
    "wains_top": "#2a211f", "wains_low": "#1a1414", "rail": "#4a3526", "rail_hi": "#8a6a4c",
    "floor_far": "#1d1615", "floor_near": "#35261f",
    "concrete_top": "#1a1f27", "concrete_low": "#242a33",
    "moon": "#dfe9ff", "moonlight": "#c8d8ff", "sky_top": "#0d1633", "sky_low": "#2a3f6e",
    "warm": "#ffd9a0", "warm_hot": "#fff1d0", "spot": "#ffe7b8",
    "brass_hi": "#fff0b0", "brass": "#e0aa45", "brass_lo": "#8a5a1c",
    "wood_hi": "#5a3d28", "wood": "#45301f", "wood_lo": "#2c1c12",
    "steel_hi": "#8d99ab", "steel": "#566175", "steel_lo": "#2b3240",
}

# The upper floors' rooms: wall top, wall bottom, wainscot top, wainscot
# bottom, floor far, floor near, trim, glow.
PALETTES = {
    "second": ("#141d27", "#223140", "#2b2422", "#191413", "#1c1614", "#37281f", "#56687a", "#9fc0e8"),
    "third": ("#17152a", "#28253f", "#2a2130", "#18131c", "#1b1519", "#33252c", "#6a6488", "#b7a8ff"),
    "cctv": ("#121819", "#202a2b", "#1f2526", "#141819", "#181c1e", "#2b3235", "#4f6064", "#a9e0d8"),
    "fourth": ("#111a22", "#1e2c37", "#1d2328", "#12171b", "#171c21", "#2a333b", "#51626e", "#a8d2ff"),
    "screens": ("#0d1220", "#1b2338", "#1f1a1e", "#120f12", "#151114", "#2a1f1c", "#6a5a48", "#ffd89a"),
}

WARM = PAL["warm"]
MOON = PAL["moon"]
GOLD = ("#f0d08a", "#c8963f", "#7a531c")
