#!/usr/bin/env python3
"""Draws the About window's picture (118 x 129) as SVG on standard output.

Sand grains under a magnifying glass: a sample of sand fills the picture, and the lens shows
the same grains three times larger, with a millimetre scale laid on them. The grains are
packed by a seeded random generator, so every run draws the same picture; redraw.sh turns the
SVG into about.ppm.
"""

import random

import grains

WIDTH, HEIGHT = 118, 129
LENS_X, LENS_Y, LENS_R = 50, 52, 39  # centre and inner radius of the lens, px
ZOOM = 3.0

rng = random.Random(1977)


def sand(packed):
    shades = ("grainDry", "grainDry", "grainDry", "grainRed", "grainGrey", "grainWet")
    return "\n".join(grains.ellipse(rng, x, y, r, rng.choice(shades), 0.3) for x, y, r in packed)


def main():
    packed = grains.pack(rng, (-4, -4, WIDTH + 4, HEIGHT + 4), 3.2, 0.6, 30000, gap=0.25)
    layer = sand(packed)
    zoom = f"translate({LENS_X} {LENS_Y}) scale({ZOOM}) translate({-LENS_X} {-LENS_Y})"
    ticks = "".join(
        f"M{LENS_X - 27 + 3 * i},{LENS_Y + 22} v{-6 if i % 5 == 0 else -3.5} "
        for i in range(0, 16))
    print(f"""<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}"
     viewBox="0 0 {WIDTH} {HEIGHT}">
<defs>
  {grains.shade_defs()}
  <clipPath id="lens"><circle cx="{LENS_X}" cy="{LENS_Y}" r="{LENS_R}"/></clipPath>
  <radialGradient id="glass" cx="0.35" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.28"/>
    <stop offset="0.6" stop-color="#ffffff" stop-opacity="0.0"/>
    <stop offset="1" stop-color="#0a2a4a" stop-opacity="0.35"/>
  </radialGradient>
  <linearGradient id="rim" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#f4f6f8"/>
    <stop offset="0.45" stop-color="#8c96a0"/>
    <stop offset="1" stop-color="#2e343a"/>
  </linearGradient>
  <linearGradient id="grip" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#a2561f"/>
    <stop offset="0.4" stop-color="#6e3312"/>
    <stop offset="1" stop-color="#3a1806"/>
  </linearGradient>
  <filter id="blur"><feGaussianBlur stdDeviation="0.5"/></filter>
  <filter id="shadow" x="-20%" y="-20%" width="140%" height="140%">
    <feGaussianBlur stdDeviation="2.2"/>
  </filter>
</defs>
<rect width="{WIDTH}" height="{HEIGHT}" fill="#6e5030"/>
<g filter="url(#blur)">{layer}</g>
<rect width="{WIDTH}" height="{HEIGHT}" fill="#3b2a14" opacity="0.18"/>
<!-- the glass's shadow on the sand -->
<circle cx="{LENS_X + 5}" cy="{LENS_Y + 6}" r="{LENS_R + 5}" fill="#000000" opacity="0.35"
        filter="url(#shadow)"/>
<path d="M{LENS_X + 33},{LENS_Y + 33} L112,124" stroke="#000000" stroke-width="13"
      opacity="0.3" stroke-linecap="round" filter="url(#shadow)"/>
<!-- handle -->
<g transform="rotate(-45 {LENS_X} {LENS_Y})">
  <rect x="{LENS_X - 4}" y="{LENS_Y + LENS_R + 2}" width="8" height="9" fill="url(#rim)"/>
  <rect x="{LENS_X - 5.5}" y="{LENS_Y + LENS_R + 11}" width="11" height="38" rx="5"
        fill="url(#grip)" stroke="#2a1204" stroke-width="0.8"/>
  <path d="M{LENS_X - 2.5},{LENS_Y + LENS_R + 14} v32" stroke="#d08a4e" stroke-width="1.2"
        opacity="0.7" stroke-linecap="round"/>
</g>
<!-- the magnified grains -->
<g clip-path="url(#lens)">
  <rect width="{WIDTH}" height="{HEIGHT}" fill="#6e5030"/>
  <g transform="{zoom}">{layer}</g>
  <path d="M{LENS_X - 27},{LENS_Y + 22} H{LENS_X + 18} {ticks}" stroke="#101010"
        stroke-width="1" fill="none" opacity="0.8"/>
  <text x="{LENS_X + 20}" y="{LENS_Y + 22}" font-family="Liberation Sans" font-size="6"
        fill="#101010" opacity="0.85">мм</text>
  <circle cx="{LENS_X}" cy="{LENS_Y}" r="{LENS_R}" fill="url(#glass)"/>
  <path d="M{LENS_X - 28},{LENS_Y - 12} A30,30 0 0 1 {LENS_X - 8},{LENS_Y - 30}"
        stroke="#ffffff" stroke-width="3" opacity="0.55" fill="none" stroke-linecap="round"/>
</g>
<!-- rim -->
<circle cx="{LENS_X}" cy="{LENS_Y}" r="{LENS_R + 2.5}" fill="none" stroke="url(#rim)"
        stroke-width="5"/>
<circle cx="{LENS_X}" cy="{LENS_Y}" r="{LENS_R + 5}" fill="none" stroke="#1e2226"
        stroke-width="0.8"/>
<circle cx="{LENS_X}" cy="{LENS_Y}" r="{LENS_R}" fill="none" stroke="#1e2226"
        stroke-width="0.8"/>
</svg>""")


if __name__ == "__main__":
    main()
