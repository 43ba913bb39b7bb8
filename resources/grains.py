"""Sand grains for the pictures: a random packing without overlaps and the grain shading."""

# Radial shadings of a lit grain, light from the upper left: (id, highlight, body, rim).
GRAIN_SHADES = (
    ("grainDry", "#fbe7b5", "#ddb56c", "#9c7438"),
    ("grainRed", "#f6d0a8", "#c98a52", "#84512a"),
    ("grainGrey", "#f2eee4", "#bdb4a2", "#7c7468"),
    ("grainIce", "#ffffff", "#d6dde0", "#8f9aa3"),
    ("grainWet", "#f0d9a4", "#b88f50", "#6b5030"),
)


def shade_defs():
    """SVG gradients for GRAIN_SHADES, to be placed inside <defs>."""
    return "\n".join(
        f'<radialGradient id="{name}" cx="0.35" cy="0.3" r="0.75">'
        f'<stop offset="0" stop-color="{light}"/><stop offset="0.55" stop-color="{body}"/>'
        f'<stop offset="1" stop-color="{rim}"/></radialGradient>'
        for name, light, body, rim in GRAIN_SHADES)


def pack(rng, box, largest, smallest, attempts, accept=lambda x, y, r: True, gap=0.35):
    """Grains (x, y, r) in box = (left, top, right, bottom), coarse first, then ever finer
    ones into the gaps that remain, as in a sand; accept() may refuse a place."""
    left, top, right, bottom = box
    cell = 2 * largest + 2
    buckets = {}
    grains = []

    def fits(x, y, r):
        cx, cy = int(x // cell), int(y // cell)
        for i in range(cx - 1, cx + 2):
            for j in range(cy - 1, cy + 2):
                for gx, gy, gr in buckets.get((i, j), ()):
                    if (gx - x) ** 2 + (gy - y) ** 2 < (gr + r + gap) ** 2:
                        return False
        return True

    for attempt in range(attempts):
        size = largest - (largest - smallest) * attempt / attempts
        r = rng.uniform(0.55, 1.0) * size + 0.6 * smallest
        x, y = rng.uniform(left, right), rng.uniform(top, bottom)
        if accept(x, y, r) and fits(x, y, r):
            grains.append((x, y, r))
            buckets.setdefault((int(x // cell), int(y // cell)), []).append((x, y, r))
    return grains


def ellipse(rng, x, y, r, shade, outline_width=0.5):
    """One grain: a slightly flattened, turned ellipse with its shading and a faint rim."""
    rx, ry = r * rng.uniform(0.92, 1.12), r * rng.uniform(0.8, 1.0)
    angle = rng.uniform(0, 180)
    return (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.2f}" ry="{ry:.2f}" '
            f'transform="rotate({angle:.0f} {x:.1f} {y:.1f})" fill="url(#{shade})" '
            f'stroke="#2a1d0e" stroke-opacity="0.35" stroke-width="{outline_width}"/>')
