#!/usr/bin/env python3
"""Draws the splash picture (450 x 314) as SVG on standard output.

A cross-section of sandy ground in winter: snow on the surface, the frozen layer down to the
frost line, dry sand, the ground-water table and the saturated sand below it with the
filtration flow carrying fine particles away. The program's name and subtitle stand in the
winter sky. The grains are packed by a seeded random generator, so every run draws the same
picture; redraw.sh turns the SVG into splash.ppm.
"""

import math
import random

import grains

WIDTH, HEIGHT = 450, 314
SURFACE = 126  # ground surface, px from the top
FROST_LINE = 176  # lower boundary of the frozen layer
WATER_TABLE = 228  # ground-water level
RULER = 22  # width of the depth ruler on the left edge

rng = random.Random(20070729)
out = []


def emit(text):
    out.append(text)


def surface_y(x):
    """Height of the ground surface under the snow: a gentle swell."""
    return SURFACE + 3.0 * math.sin(x / 53.0) + 1.5 * math.sin(x / 17.0 + 1.0)


def defs():
    emit("""<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#17305c"/>
    <stop offset="0.55" stop-color="#3f6ea8"/>
    <stop offset="1" stop-color="#b7d0e8"/>
  </linearGradient>
  <linearGradient id="snow" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#ffffff"/>
    <stop offset="1" stop-color="#cfe0f0"/>
  </linearGradient>
  <linearGradient id="frozen" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#8c9bab"/>
    <stop offset="1" stop-color="#7a7466"/>
  </linearGradient>
  <linearGradient id="dry" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#7b5a32"/>
    <stop offset="1" stop-color="#6a4a2a"/>
  </linearGradient>
  <linearGradient id="wet" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#2f6fa8"/>
    <stop offset="1" stop-color="#1b4576"/>
  </linearGradient>
{shades}
  <linearGradient id="plate" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.88"/>
    <stop offset="1" stop-color="#e8eef5" stop-opacity="0.88"/>
  </linearGradient>
  <filter id="soft" x="-10%" y="-10%" width="120%" height="120%">
    <feGaussianBlur stdDeviation="1.2"/>
  </filter>
  <filter id="glow" x="-10%" y="-30%" width="120%" height="160%">
    <feGaussianBlur stdDeviation="2.5"/>
  </filter>
  <clipPath id="ground">
    <rect x="0" y="{top}" width="{w}" height="{h}"/>
  </clipPath>
  <marker id="head" viewBox="0 0 10 10" refX="6" refY="5" markerWidth="4" markerHeight="4"
          orient="auto">
    <path d="M0,0 L10,5 L0,10 Z" fill="#e9f6ff"/>
  </marker>
</defs>""".format(top=SURFACE - 8, w=WIDTH, h=HEIGHT, shades=grains.shade_defs()))


def sky():
    emit(f'<rect width="{WIDTH}" height="{SURFACE + 10}" fill="url(#sky)"/>')
    # falling snow: small six-armed flakes and soft dots
    for _ in range(90):
        x, y = rng.uniform(4, WIDTH - 4), rng.uniform(4, SURFACE - 12)
        if (92 < x < 358 and y < 78) or (16 < x < 434 and 74 < y < 116):
            continue  # keep the title and the subtitle clear
        if rng.random() < 0.4:
            r = rng.uniform(2.5, 4.5)
            arms = "".join(
                f"M{x:.1f},{y:.1f} l{r * math.cos(a):.2f},{r * math.sin(a):.2f} "
                for a in (math.pi * k / 3 + 0.3 for k in range(6)))
            emit(f'<path d="{arms}" stroke="#ffffff" stroke-width="0.9" '
                 f'stroke-linecap="round" opacity="0.9"/>')
        else:
            emit(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rng.uniform(0.7, 1.6):.2f}" '
                 f'fill="#ffffff" opacity="{rng.uniform(0.5, 0.95):.2f}"/>')


def layer_backgrounds():
    top = " ".join(f"L{x},{surface_y(x):.1f}" for x in range(0, WIDTH + 1, 6))
    emit(f'<path d="M0,{HEIGHT} {top[1:]} L{WIDTH},{HEIGHT} Z" fill="url(#frozen)"/>')
    emit(f'<rect x="0" y="{FROST_LINE}" width="{WIDTH}" height="{WATER_TABLE - FROST_LINE}" '
         f'fill="url(#dry)"/>')
    emit(f'<rect x="0" y="{WATER_TABLE}" width="{WIDTH}" height="{HEIGHT - WATER_TABLE}" '
         f'fill="url(#wet)"/>')


def pack_grains():
    return grains.pack(rng, (RULER - 4, SURFACE - 2, WIDTH + 4, HEIGHT + 6), 7.5, 1.0, 90000,
                       accept=lambda x, y, r: y - r * 0.3 >= surface_y(x))


def grains_svg(packed):
    emit('<g clip-path="url(#ground)">')
    for x, y, r in packed:
        if y < FROST_LINE:
            fill = "grainIce" if rng.random() < 0.35 else "grainGrey"
        elif y < WATER_TABLE:
            fill = rng.choice(("grainDry", "grainDry", "grainDry", "grainRed", "grainGrey"))
        else:
            fill = rng.choice(("grainWet", "grainWet", "grainRed", "grainGrey"))
        emit(grains.ellipse(rng, x, y, r, fill))
    emit("</g>")
    # ice crystals in the pores of the frozen layer
    for _ in range(70):
        x = rng.uniform(RULER, WIDTH)
        y = rng.uniform(surface_y(x) + 4, FROST_LINE - 3)
        s = rng.uniform(1.2, 2.4)
        emit(f'<path d="M{x - s:.1f},{y:.1f} H{x + s:.1f} M{x:.1f},{y - s:.1f} V{y + s:.1f}" '
             f'stroke="#e8fbff" stroke-width="0.7" opacity="0.85"/>')
    # a film of water over the saturated grains
    emit(f'<rect x="0" y="{WATER_TABLE}" width="{WIDTH}" height="{HEIGHT - WATER_TABLE}" '
         f'fill="#3a86c8" opacity="0.22"/>')


def snow_cover():
    upper = [(x, surface_y(x) - 7 - 2.5 * math.sin(x / 23.0) ** 2) for x in range(0, WIDTH + 1, 5)]
    lower = [(x, surface_y(x) + 1.5) for x in range(WIDTH, -1, -5)]
    d = "M" + " L".join(f"{x},{y:.1f}" for x, y in upper + lower) + " Z"
    emit(f'<path d="{d}" fill="url(#snow)"/>')
    crest = "M" + " L".join(f"{x},{y:.1f}" for x, y in upper)
    emit(f'<path d="{crest}" fill="none" stroke="#ffffff" stroke-width="1.5"/>')


def frost_line():
    emit(f'<path d="M{RULER},{FROST_LINE} H{WIDTH}" stroke="#ffffff" stroke-width="4" '
         f'opacity="0.35" filter="url(#soft)"/>')
    emit(f'<path d="M{RULER},{FROST_LINE} H{WIDTH}" stroke="#1c6fd1" stroke-width="2" '
         f'stroke-dasharray="9 5"/>')


def water_table():
    emit(f'<path d="M{RULER},{WATER_TABLE} H{WIDTH}" stroke="#bfe6ff" stroke-width="1.6"/>')
    # the usual sign of a ground-water level: an inverted triangle over short bars
    x = 392
    y = WATER_TABLE
    emit(f'<path d="M{x - 6},{y - 11} H{x + 6} L{x},{y - 1} Z" fill="#ffffff" '
         f'stroke="#0d3a6b" stroke-width="1.1"/>')
    for i, half in enumerate((7, 4.5, 2)):
        emit(f'<path d="M{x - half},{y + 3 + 3 * i} H{x + half}" stroke="#ffffff" '
             f'stroke-width="1.1"/>')


def flow_arrows():
    """Streamlines of the filtration flow weaving between the grains, with fines carried."""
    for k, base in enumerate((252, 276, 300)):
        phase = k * 1.7
        pts = [(x, base + 4.0 * math.sin(x / 31.0 + phase)) for x in range(RULER + 16, 428, 8)]
        d = "M" + " L".join(f"{x},{y:.1f}" for x, y in pts)
        emit(f'<path d="{d}" fill="none" stroke="#0b2c55" stroke-width="5" opacity="0.35" '
             f'stroke-linecap="round" filter="url(#soft)"/>')
        emit(f'<path d="{d}" fill="none" stroke="#e9f6ff" stroke-width="2.2" '
             f'stroke-linecap="round" marker-end="url(#head)"/>')
        # fine particles swept along, with short trails
        for x, y in pts[5::7]:
            emit(f'<path d="M{x - 9},{y:.1f} H{x - 2}" stroke="#e9f6ff" stroke-width="1" '
                 f'opacity="0.6"/>')
            emit(f'<circle cx="{x}" cy="{y - 0.2:.1f}" r="1.6" fill="#5a3b1c" '
                 f'stroke="#fbe7b5" stroke-width="0.5"/>')


def ruler():
    emit(f'<rect x="0" y="{SURFACE - 4}" width="{RULER}" height="{HEIGHT - SURFACE + 4}" '
         f'fill="#f3efe4"/>')
    emit(f'<path d="M{RULER - 0.5},{SURFACE - 4} V{HEIGHT}" stroke="#3b3323" stroke-width="1"/>')
    for i, y in enumerate(range(SURFACE, HEIGHT, 10)):
        long_tick = i % 5 == 0
        emit(f'<path d="M{RULER - (9 if long_tick else 5)},{y}.5 H{RULER}" stroke="#3b3323" '
             f'stroke-width="1"/>')
        if long_tick and i:
            emit(f'<text x="7" y="{y + 4}" font-family="Liberation Sans" font-size="9" '
                 f'fill="#3b3323" text-anchor="middle">{i // 5}</text>')
    emit(f'<text x="7" y="{SURFACE + 8}" font-family="Liberation Sans" font-size="8" '
         f'fill="#3b3323" text-anchor="middle">м</text>')


def label(x, y, text, anchor="start"):
    """A caption on a light plate so that it reads over the grains."""
    width = 5.9 * len(text) + 10
    left = {"start": x - 5, "end": x - width + 5, "middle": x - width / 2}[anchor]
    emit(f'<rect x="{left:.1f}" y="{y - 10}" width="{width:.1f}" height="14" rx="3" '
         f'fill="url(#plate)" stroke="#2c3e55" stroke-width="0.6"/>')
    emit(f'<text x="{x}" y="{y}" font-family="Liberation Sans" font-size="10.5" '
         f'fill="#14253d" text-anchor="{anchor}">{text}</text>')


def labels():
    label(34, 151, "мёрзлый грунт")
    label(236, FROST_LINE + 4, "граница промерзания")
    label(34, 205, "песок")
    label(376, WATER_TABLE - 4, "УГВ", anchor="end")
    label(34, 244, "фильтрационный поток")


def title():
    emit('<g font-family="Liberation Serif" text-anchor="middle">')
    emit(f'<text x="{WIDTH / 2 + 2}" y="62" font-size="50" font-weight="bold" fill="#06142b" '
         f'opacity="0.75" filter="url(#glow)" letter-spacing="3">Peskomer</text>')
    emit(f'<text x="{WIDTH / 2}" y="60" font-size="50" font-weight="bold" fill="#ffffff" '
         f'letter-spacing="3">Peskomer</text>')
    emit("</g>")
    emit(f'<path d="M95,72 H355" stroke="#ffffff" stroke-width="1" opacity="0.7"/>')
    emit('<g font-family="Liberation Sans" text-anchor="middle">')
    emit(f'<text x="{WIDTH / 2 + 1}" y="92" font-size="15" fill="#06142b" opacity="0.8" '
         f'filter="url(#soft)">Фильтрационная и морозная прочность песчаного грунта</text>')
    emit(f'<text x="{WIDTH / 2}" y="91" font-size="15" fill="#f4f9ff">'
         f'Фильтрационная и морозная прочность песчаного грунта</text>')
    emit(f'<text x="{WIDTH / 2}" y="109" font-size="10.5" fill="#eaf2fb" letter-spacing="1">'
         f'суффозия · пучение · критические скорость и градиент</text>')
    emit("</g>")


def main():
    emit(f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
         f'viewBox="0 0 {WIDTH} {HEIGHT}">')
    defs()
    sky()
    layer_backgrounds()
    grains_svg(pack_grains())
    snow_cover()
    frost_line()
    water_table()
    flow_arrows()
    ruler()
    labels()
    title()
    emit(f'<rect x="0.5" y="0.5" width="{WIDTH - 1}" height="{HEIGHT - 1}" fill="none" '
         f'stroke="#0b1a33" stroke-width="1"/>')
    emit("</svg>")
    print("\n".join(out))


if __name__ == "__main__":
    main()
