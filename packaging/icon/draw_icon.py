#!/usr/bin/env python3
"""Draws the game's icon, packaging/icon/nocturne.svg, in the museum's night
palette (docs/museum/style.md): a moonlit sky in a rounded square, the
museum's front in blue-grey shadow, and its door lit warm, the one place
that calls to be clicked. The PNG sizes are rasterised from it at build
time (tools/icon/). Run: python3 packaging/icon/draw_icon.py"""
import os

S = 256  # the icon's square side, in its own units
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "nocturne.svg")


def columns():
    out = []
    for i in range(4):
        x = 70 + i * 34
        out.append('<rect x="%d" y="126" width="16" height="76" fill="url(#stone)" stroke="#0b0a0d" stroke-width="2"/>' % x)
        out.append('<rect x="%d" y="120" width="22" height="7" fill="#3a4458" stroke="#0b0a0d" stroke-width="2"/>' % (x - 3))
    return "\n  ".join(out)


def svg():
    return """<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" viewBox="0 0 {s} {s}">
 <defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
   <stop offset="0" stop-color="#0d1633"/><stop offset="1" stop-color="#2a3f6e"/>
  </linearGradient>
  <radialGradient id="halo" cx="0.5" cy="0.5" r="0.5">
   <stop offset="0" stop-color="#dfe9ff" stop-opacity="0.5"/><stop offset="1" stop-color="#dfe9ff" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="stone" x1="0" y1="0" x2="1" y2="0">
   <stop offset="0" stop-color="#566175"/><stop offset="0.5" stop-color="#2b3240"/><stop offset="1" stop-color="#1b2231"/>
  </linearGradient>
  <linearGradient id="front" x1="0" y1="0" x2="0" y2="1">
   <stop offset="0" stop-color="#222b3c"/><stop offset="1" stop-color="#151b28"/>
  </linearGradient>
  <radialGradient id="glow" cx="0.5" cy="0.7" r="0.6">
   <stop offset="0" stop-color="#fff1d0"/><stop offset="0.55" stop-color="#ffd9a0"/><stop offset="1" stop-color="#c9893f"/>
  </radialGradient>
  <radialGradient id="pool" cx="0.5" cy="0.5" r="0.5">
   <stop offset="0" stop-color="#ffd9a0" stop-opacity="0.45"/><stop offset="1" stop-color="#ffd9a0" stop-opacity="0"/>
  </radialGradient>
 </defs>
 <rect x="8" y="8" width="240" height="240" rx="44" fill="url(#sky)" stroke="#0b0a0d" stroke-width="4"/>
 <circle cx="186" cy="62" r="40" fill="url(#halo)"/>
 <circle cx="186" cy="62" r="20" fill="#f2f5ff"/>
 <circle cx="196" cy="55" r="17" fill="#131e3f"/>
 <circle cx="62" cy="48" r="2" fill="#c8d8ff"/><circle cx="100" cy="32" r="1.6" fill="#c8d8ff"/>
 <circle cx="140" cy="54" r="1.4" fill="#c8d8ff"/><circle cx="42" cy="86" r="1.4" fill="#c8d8ff"/>
 <path d="M8 206 H248 V204 A44 44 0 0 1 204 248 H52 A44 44 0 0 1 8 204 Z" fill="#0a1020"/>
 <polygon points="56,118 128,76 200,118" fill="url(#front)" stroke="#0b0a0d" stroke-width="3" stroke-linejoin="round"/>
 <polygon points="84,112 128,88 172,112" fill="#1b2231"/>
 <rect x="54" y="200" width="148" height="10" fill="#2b3240" stroke="#0b0a0d" stroke-width="2"/>
 <rect x="60" y="192" width="136" height="10" fill="#3a4458" stroke="#0b0a0d" stroke-width="2"/>
 {cols}
 <ellipse cx="128" cy="214" rx="38" ry="9" fill="url(#pool)"/>
 <path d="M114 192 V160 A14 14 0 0 1 142 160 V192 Z" fill="url(#glow)" stroke="#0b0a0d" stroke-width="2.5"/>
</svg>
""".format(s=S, cols=columns())


if __name__ == "__main__":
    with open(OUT, "w") as f:
        f.write(svg())
