"""The twelve months' plants, drawn flat in their own colours.

Every function draws into an Svg `s` in card units (124 x 200).
"""
import math
import random

from .svg import n, polar, smooth_path, leaf_path, scallop_path, star_path
from .palette import *


def stroke_twice(s, d, w, col, edge=INK, ew=None):
    """A stem or trunk: a dark edge under the coloured line."""
    s.path(d, fill='none', stroke=edge, stroke_width=n(ew if ew is not None else w + 2.4),
           stroke_linecap='round', stroke_linejoin='round')
    s.path(d, fill='none', stroke=col, stroke_width=n(w), stroke_linecap='round', stroke_linejoin='round')


# -- 1 pine -------------------------------------------------------------------

def pine_clump(s, cx, cy, r, rot=-90, lobes=5, col=PINE, hi='#6fa57f'):
    span = 150.0
    a0 = rot - span / 2
    d = 'M%s %s' % (n(cx), n(cy))
    p = polar(cx, cy, r * 0.92, a0)
    d += 'L%s %s' % (n(p[0]), n(p[1]))
    for i in range(lobes):
        am = a0 + span * (i + 0.5) / lobes
        ae = a0 + span * (i + 1) / lobes
        c = polar(cx, cy, r * 1.16, am)
        e = polar(cx, cy, r * 0.92, ae)
        d += 'Q%s %s %s %s' % (n(c[0]), n(c[1]), n(e[0]), n(e[1]))
    d += 'Z'
    s.path(d, fill=col, stroke=INK, stroke_width='1.2', stroke_linejoin='round')
    for i in range(lobes * 2 + 1):
        a = a0 + 6 + (span - 12) * i / (lobes * 2)
        p0 = polar(cx, cy, r * 0.22, a)
        p1 = polar(cx, cy, r * (0.86 if i % 2 else 0.98), a)
        s.line(p0[0], p0[1], p1[0], p1[1], stroke=hi, stroke_width='1.1', stroke_linecap='round')


def pine_tree(s, variant=0):
    if variant == 0:
        trunk = [(34, 198), (42, 160), (38, 128), (54, 96), (74, 78), (96, 70)]
        branch = [(42, 138), (70, 128), (92, 132)]
        clumps = [(96, 72, 20, -80), (70, 60, 17, -100), (48, 92, 18, -120), (92, 128, 17, -60),
                  (66, 124, 15, -95), (30, 128, 15, -130)]
    else:
        trunk = [(88, 198), (80, 164), (88, 136), (70, 104), (50, 86), (30, 80)]
        branch = [(82, 146), (56, 138), (34, 144)]
        clumps = [(30, 82, 19, -100), (56, 68, 17, -80), (78, 98, 18, -60), (34, 140, 17, -120),
                  (58, 134, 15, -85), (98, 136, 15, -50)]
    stroke_twice(s, smooth_path(trunk), 9, BROWN)
    stroke_twice(s, smooth_path(branch), 5, BROWN)
    for cx, cy, r, rot in clumps:
        pine_clump(s, cx, cy, r, rot)


def red_hill(s, y=168):
    """The low red-brown hill the pine stands on."""
    d = smooth_path([(4, y + 6), (30, y - 6), (62, y + 2), (96, y - 8), (124, y)]) + 'L120 196L4 196Z'
    s.path(d, fill=RED, opacity='0.9')


# -- 2 plum -------------------------------------------------------------------

def plum_flower(s, cx, cy, r, col=PLUM, light='#f27c8e', rot=0):
    for i in range(5):
        px, py = polar(cx, cy, r * 0.52, rot + i * 72 - 90)
        s.circle(px, py, r * 0.52, fill=col, stroke=RED_DARK, stroke_width='0.8')
    s.circle(cx, cy, r * 0.42, fill=light)
    for i in range(7):
        px, py = polar(cx, cy, r * 0.42, rot + i * 51)
        s.line(cx, cy, px, py, stroke=GOLD_DARK, stroke_width='0.6')
        s.circle(px, py, 0.9, fill=GOLD)


def plum_branch(s, variant=0):
    if variant == 0:
        main = [(118, 40), (96, 52), (88, 78), (64, 92), (52, 120), (28, 134), (8, 160)]
        twigs = [[(88, 78), (102, 96), (112, 118)], [(64, 92), (58, 70), (40, 60)], [(52, 120), (70, 140), (74, 164)]]
        flowers = [(96, 52, 10), (106, 100, 9), (58, 72, 10), (40, 60, 8), (52, 120, 10), (72, 150, 9),
                   (30, 134, 9), (112, 120, 7), (84, 82, 7)]
    else:
        main = [(6, 36), (28, 54), (36, 84), (62, 98), (74, 128), (98, 142), (118, 168)]
        twigs = [[(36, 84), (22, 104), (14, 126)], [(62, 98), (70, 74), (88, 64)], [(74, 128), (56, 148), (52, 172)]]
        flowers = [(28, 54, 10), (18, 108, 9), (68, 76, 10), (88, 64, 8), (74, 128, 10), (54, 156, 9),
                   (98, 142, 9), (14, 128, 7), (42, 88, 7)]
    stroke_twice(s, smooth_path(main), 6, BROWN_DARK, ew=8)
    for t in twigs:
        stroke_twice(s, smooth_path(t), 3, BROWN_DARK, ew=4.6)
    for i, (x, y, r) in enumerate(flowers):
        plum_flower(s, x, y, r, rot=i * 17)
    for x, y in ([(112, 36), (20, 150), (80, 170)] if variant == 0 else [(12, 30), (104, 152), (44, 176)]):
        s.circle(x, y, 3.2, fill=PLUM, stroke=RED_DARK, stroke_width='0.8')


# -- 3 cherry -----------------------------------------------------------------

def cherry_flower(s, cx, cy, r, rot=0):
    for i in range(5):
        a = rot + i * 72 - 90
        px, py = polar(cx, cy, r * 0.55, a)
        s.ellipse(px, py, r * 0.5, r * 0.38, rot=a, fill='#fde3ea', stroke=PINK_DEEP, stroke_width='0.7')
        nx, ny = polar(cx, cy, r * 1.02, a)
        s.circle(nx, ny, r * 0.13, fill=CREAM)
    s.circle(cx, cy, r * 0.26, fill=PINK_DEEP)
    s.circle(cx, cy, r * 0.1, fill=GOLD)


def cherry_cloud(s, cx, cy, r, seed):
    """A soft cluster of blossoms on a pink haze."""
    rnd = random.Random(seed)
    s.ellipse(cx, cy, r * 1.25, r * 0.9, fill='#f7b9c8', opacity='0.55')
    spots = [(0, 0)] + [polar(0, 0, r * 0.62, a + rnd.uniform(-12, 12)) for a in range(0, 360, 60)]
    for i, (dx, dy) in enumerate(spots):
        cherry_flower(s, cx + dx, cy + dy * 0.75, r * 0.42, rot=rnd.uniform(0, 72))


def cherry_branches(s, variant=0, low=False):
    if variant == 0:
        stroke_twice(s, smooth_path([(4, 60), (34, 62), (62, 48), (92, 54), (120, 40)]), 5, BROWN_DARK, ew=7)
        stroke_twice(s, smooth_path([(34, 62), (30, 90), (40, 116)]), 3, BROWN_DARK, ew=4.6)
        clouds = [(30, 46, 20), (80, 42, 22), (104, 72, 18), (40, 108, 18)]
    else:
        stroke_twice(s, smooth_path([(120, 66), (92, 68), (62, 52), (32, 58), (4, 44)]), 5, BROWN_DARK, ew=7)
        stroke_twice(s, smooth_path([(90, 68), (94, 96), (84, 122)]), 3, BROWN_DARK, ew=4.6)
        clouds = [(94, 50, 20), (44, 40, 22), (20, 76, 18), (86, 114, 18)]
    if not low:
        clouds += [(62, 150, 20), (24, 168, 16), (100, 170, 16)]
    for i, (x, y, r) in enumerate(clouds):
        cherry_cloud(s, x, y, r, seed=i * 7 + variant)


def curtain(s, y0=112):
    """The striped festival curtain of the March bright."""
    cols = [RED, WHITE, RED, WHITE, RED, WHITE, RED]
    w = 115.0 / len(cols)
    for i, c in enumerate(cols):
        x = 4.5 + i * w
        d = 'M%s %sQ%s %s %s %sL%s 195.5L%s 195.5Z' % (n(x), n(y0 + 6), n(x + w / 2), n(y0 + 16),
                                                     n(x + w), n(y0 + 6), n(x + w), n(x))
        s.path(d, fill=c)
    for i in range(len(cols) + 1):
        x = 4.5 + i * w
        s.line(x, y0 + 6, x, 195.5, stroke=INK, stroke_width='0.8', opacity='0.5')
    s.path('M4 %sQ32 %s 62 %sQ92 %s 120 %s' % (n(y0 + 6), n(y0 + 18), n(y0 + 6), n(y0 + 18), n(y0 + 6)),
           fill='none', stroke=GOLD, stroke_width='3')
    for x in (20, 62, 104):
        s.circle(x, y0 + 8, 4, fill=GOLD, stroke=INK, stroke_width='0.8')
    # the family crest on the curtain
    s.circle(62, y0 + 48, 14, fill=CREAM, stroke=INK, stroke_width='1.2')
    cherry_flower(s, 62, y0 + 48, 11)


# -- 4 wisteria (black bush clover) ------------------------------------------

def wisteria_cluster(s, x, y, length, sway=0.0, dark='#2b2036', mid='#4e3a6e', light='#8c73b8'):
    stroke_twice(s, smooth_path([(x, y), (x + sway * 0.5, y + length * 0.5), (x + sway, y + length)]),
                 1.4, '#3b2a1d', ew=1.4)
    steps = 11
    for i in range(steps):
        t = i / (steps - 1)
        cx = x + sway * t + (3.6 if i % 2 else -3.6) * (1 - t * 0.6)
        cy = y + 6 + (length - 6) * t
        rr = 7.4 * (1 - t * 0.6)
        s.ellipse(cx, cy, rr, rr * 0.78, fill=dark, stroke=INK, stroke_width='0.5')
        s.ellipse(cx - rr * 0.25, cy - rr * 0.2, rr * 0.45, rr * 0.3, fill=mid if i % 3 else light)


def wisteria(s, variant=0):
    xs = [(16, 0), (38, 1), (62, 0), (86, 1), (108, 0)]
    lens = [110, 150, 124, 158, 104] if variant == 0 else [150, 116, 160, 110, 140]
    vine = smooth_path([(0, 18), (30, 26), (62, 16), (94, 28), (124, 18)])
    stroke_twice(s, vine, 4, '#3b2a1d', ew=5.5)
    for (x, k), L in zip(xs, lens):
        y = 24 if k == 0 else 22
        wisteria_cluster(s, x, y, L, sway=(6 if k else -6))
    for x in (8, 30, 52, 76, 100, 118):
        s.path(leaf_path(x, 22, x + 10, 32, 3), fill=GREEN_DARK, stroke=INK, stroke_width='0.6')
        s.path(leaf_path(x, 22, x - 8, 34, 3), fill=GREEN_DARK, stroke=INK, stroke_width='0.6')


# -- 5 iris -------------------------------------------------------------------

def iris_flower(s, cx, cy, r):
    for a in (-150, -30, 90):
        p = polar(cx, cy, r * 0.55, a + 0)
        s.ellipse(p[0], p[1], r * 0.62, r * 0.34, rot=a, fill=PURPLE, stroke=PURPLE_DARK, stroke_width='0.8')
        q = polar(cx, cy, r * 0.62, a)
        s.ellipse(q[0], q[1], r * 0.2, r * 0.1, rot=a, fill=GOLD_LIGHT)
    for a in (-90, 30, 150):
        p = polar(cx, cy, r * 0.42, a)
        s.ellipse(p[0], p[1], r * 0.42, r * 0.2, rot=a, fill='#8a5fc0', stroke=PURPLE_DARK, stroke_width='0.7')
    s.circle(cx, cy, r * 0.16, fill=GOLD)


def iris_bed(s, variant=0, flowers=True):
    base = 196
    blades = [(10, -6, 96), (22, 4, 120), (36, -4, 84), (50, 6, 130), (66, -2, 110), (80, 8, 92),
              (94, -8, 124), (108, 4, 100), (116, -4, 78)]
    if variant:
        blades = [(124 - x, -b, h) for x, b, h in blades]
    for x, b, h in blades:
        tip = (x + b * 2.4, base - h)
        s.path(leaf_path(x, base, tip[0], tip[1], 5.2, bend=b * 0.8), fill=GREEN if x % 4 else LEAF,
               stroke=GREEN_DARK, stroke_width='0.9')
    if flowers:
        spots = [(30, 92, 17), (74, 74, 18), (100, 108, 16)] if variant == 0 else [(94, 90, 17), (48, 72, 18), (22, 110, 16)]
        for x, y, r in spots:
            s.line(x, y + 4, x + 2, y + 60, stroke=GREEN_DARK, stroke_width='1.6')
            iris_flower(s, x, y, r)


def bridge(s):
    """The plank bridge through the irises: the May animal card."""
    planks = [((6, 150), (70, 120)), ((54, 126), (118, 96)), ((60, 176), (122, 150))]
    for (x0, y0), (x1, y1) in planks:
        h = 13
        s.polygon([(x0, y0), (x1, y1), (x1, y1 + h), (x0, y0 + h)], fill='#b9824a', stroke=INK, stroke_width='1.4',
                  stroke_linejoin='round')
        s.polygon([(x0, y0), (x1, y1), (x1, y1 + 4), (x0, y0 + 4)], fill='#d9a66a')
        for t in (0.08, 0.5, 0.92):
            px, py = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + h
            s.rect(px - 2, py, 4, 12, fill=BROWN_DARK, stroke=INK, stroke_width='0.8')


# -- 6 peony ------------------------------------------------------------------

def peony_leaf(s, x, y, r, rot):
    for da, k in ((-42, 0.78), (42, 0.78), (0, 1.0)):
        tip = polar(x, y, r * k, rot + da)
        s.path(leaf_path(x, y, tip[0], tip[1], r * 0.3), fill=GREEN if da else LEAF, stroke=GREEN_DARK,
               stroke_width='0.9')
        mid = polar(x, y, r * k * 0.8, rot + da)
        s.line(x, y, mid[0], mid[1], stroke=GREEN_DARK, stroke_width='0.8')


def peony(s, cx, cy, r, outer='#c92543', midc='#e8506a', inner='#f79aa6'):
    s.path(scallop_path(cx, cy, r, 7, r * 0.16, rot=10, squash=0.86), fill=outer, stroke=INK, stroke_width='1.1')
    s.path(scallop_path(cx, cy - r * 0.05, r * 0.72, 6, r * 0.14, rot=40, squash=0.86), fill=midc,
           stroke=RED_DARK, stroke_width='0.8')
    s.path(scallop_path(cx, cy - r * 0.1, r * 0.44, 5, r * 0.1, rot=0, squash=0.86), fill=inner,
           stroke=RED_DARK, stroke_width='0.7')
    s.circle(cx, cy - r * 0.12, r * 0.15, fill=GOLD, stroke=GOLD_DARK, stroke_width='0.6')


def peony_bush(s, variant=0, big=True):
    if variant == 0:
        leaves = [(34, 150, 30, -60), (90, 150, 30, -120), (62, 180, 28, -90), (26, 112, 20, -150),
                  (100, 110, 20, -30)]
        flowers = [(62, 104, 32), (26, 66, 20), (98, 60, 20)] if big else [(62, 120, 24), (30, 78, 16)]
    else:
        leaves = [(90, 150, 30, -120), (34, 150, 30, -60), (62, 180, 28, -90), (100, 114, 20, -30),
                  (24, 108, 20, -150)]
        flowers = [(62, 104, 32), (98, 66, 20), (26, 60, 20)] if big else [(62, 120, 24), (94, 78, 16)]
    for x, y, r, rot in leaves:
        peony_leaf(s, x, y, r, rot)
    for i, (x, y, r) in enumerate(flowers):
        if i == 2 or (not big and i == 1):
            peony(s, x, y, r, outer='#e0557a', midc='#f08aa4', inner='#fbc3cf')
        else:
            peony(s, x, y, r)


# -- 7 bush clover (red) ------------------------------------------------------

def along(points, step):
    """Points every `step` units along a polyline, with the direction there."""
    out = []
    carry = 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        d = carry
        while d < seg:
            t = d / seg
            out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, ang))
            d += step
        carry = d - seg
    return out


def clover_spray(s, pts_, seed, leaf='#cc3a4e', light='#e86a7c', dark='#7e1a2c'):
    rnd = random.Random(seed)
    s.path(smooth_path(pts_), fill='none', stroke=dark, stroke_width='1.8', stroke_linecap='round')
    for i, (x, y, ang) in enumerate(along(pts_, 7.5)):
        if i == 0:
            continue
        side = 1 if i % 2 else -1
        base = ang + 62 * side
        sz = 1.0 - 0.35 * (i / 20.0)
        for da, k in ((-26, 0.8), (0, 1.0), (26, 0.8)):
            c = polar(x, y, 5.2 * k * sz, base + da)
            s.ellipse(c[0], c[1], 4.4 * k * sz, 2.5 * k * sz, rot=base + da,
                      fill=leaf if (i + da) % 3 else light, stroke=dark, stroke_width='0.6')
        if rnd.random() < 0.35:
            s.circle(x, y, 1.9, fill='#b0307a', stroke=dark, stroke_width='0.5')


def bush_clover(s, variant=0):
    sprays = [
        [(20, 198), (16, 160), (24, 120), (42, 88), (64, 70), (84, 66)],
        [(56, 198), (58, 164), (70, 130), (92, 108), (112, 104)],
        [(96, 198), (100, 172), (110, 150), (118, 144)],
        [(10, 150), (30, 128), (36, 100), (30, 70), (18, 50)],
        [(64, 70), (70, 46), (86, 30), (104, 28)],
    ]
    if variant:
        sprays = [[(124 - x, y) for x, y in sp] for sp in sprays]
    for i, sp in enumerate(sprays):
        clover_spray(s, sp, seed=i + 10 * variant)


# -- 8 pampas and moon --------------------------------------------------------

def hill(s, top=118, col='#2c2521', grass='#e9dcc0'):
    d = smooth_path([(4, top + 20), (28, top), (58, top - 6), (86, top + 4), (120, top - 4)])
    d += 'L120 195.5L4 195.5Z'
    s.path(d, fill=col)
    # pampas grass on the ridge
    for i in range(15):
        x = 8 + i * 7.8
        y = top + (6 if i % 3 else 2) + 6 * math.sin(i)
        tip = (x + 10 * math.sin(i * 1.7), y - 26 - (i % 4) * 6)
        s.path('M%s %sQ%s %s %s %s' % (n(x), n(y + 10), n(x), n(y - 10), n(tip[0]), n(tip[1])), fill='none',
               stroke=grass, stroke_width='1.5', stroke_linecap='round')
    for i in range(8):
        x = 12 + i * 14
        y = top + 30 + (i % 2) * 18
        s.path('M%s %sq6 -10 14 -12' % (n(x), n(y)), fill='none', stroke='#5a4c40', stroke_width='1.2',
               stroke_linecap='round')


def red_sky(s, y1=130, col=RED):
    s.rect(4.5, 4.5, 115, y1, rx=6, fill=col)


# -- 9 chrysanthemum ----------------------------------------------------------

def chrysanthemum(s, cx, cy, r, petal=GOLD, edge=GOLD_DARK, heart='#e2562f'):
    for i in range(18):
        a = i * 20
        p = polar(cx, cy, r * 0.62, a)
        s.ellipse(p[0], p[1], r * 0.42, r * 0.13, rot=a, fill=petal, stroke=edge, stroke_width='0.7')
    for i in range(12):
        a = i * 30 + 15
        p = polar(cx, cy, r * 0.36, a)
        s.ellipse(p[0], p[1], r * 0.3, r * 0.11, rot=a, fill=GOLD_LIGHT, stroke=edge, stroke_width='0.6')
    s.circle(cx, cy, r * 0.2, fill=heart, stroke=edge, stroke_width='0.7')


def chrys_leaf(s, x, y, r, rot):
    pts_ = []
    for i in range(11):
        t = i / 10
        a = rot - 60 + 120 * t
        rr = r * (1.0 if i % 2 == 0 else 0.68)
        pts_.append(polar(x, y, rr, a))
    d = 'M%s %s' % (n(x), n(y)) + ''.join('L%s %s' % (n(px), n(py)) for px, py in pts_) + 'Z'
    s.path(d, fill=GREEN, stroke=GREEN_DARK, stroke_width='0.9', stroke_linejoin='round')
    tip = polar(x, y, r * 0.9, rot)
    s.line(x, y, tip[0], tip[1], stroke=GREEN_DARK, stroke_width='0.8')


def chrysanthemum_bed(s, variant=0, big=True):
    stems = [[(40, 196), (44, 150), (40, 110)], [(84, 196), (80, 140), (86, 70)]]
    if variant:
        stems = [[(124 - x, y) for x, y in st] for st in stems]
    for st in stems:
        s.path(smooth_path(st), fill='none', stroke=GREEN_DARK, stroke_width='2.4')
    leaves = [(42, 150, 16, 200), (44, 168, 18, -20), (82, 120, 16, -10), (80, 160, 18, 190), (82, 96, 14, 200)]
    if variant:
        leaves = [(124 - x, y, r, 180 - a) for x, y, r, a in leaves]
    for x, y, r, a in leaves:
        chrys_leaf(s, x, y, r, a)
    fl = [(40, 104, 22), (86, 64, 24), (100, 124, 14)] if variant == 0 else [(84, 104, 22), (38, 64, 24), (22, 124, 14)]
    if not big:
        fl = fl[:2]
    for i, (x, y, r) in enumerate(fl):
        if i == 1:
            chrysanthemum(s, x, y, r, petal='#e24a3a', edge=RED_DARK, heart=GOLD)
        else:
            chrysanthemum(s, x, y, r)


# -- 10 maple -----------------------------------------------------------------

def maple_leaf(s, cx, cy, r, rot=0, col=RED, edge=RED_DARK):
    lobes = [(0, 1.0), (48, 0.86), (96, 0.62), (-48, 0.86), (-96, 0.62)]
    p = []
    order = sorted(lobes, key=lambda t: t[0])
    for i, (a, k) in enumerate(order):
        base = rot - 90 + a
        p.append(polar(cx, cy, r * 0.36, base - 24))
        p.append(polar(cx, cy, r * k * 0.8, base - 10))
        p.append(polar(cx, cy, r * k, base))
        p.append(polar(cx, cy, r * k * 0.8, base + 10))
    p.append(polar(cx, cy, r * 0.36, rot - 90 + order[-1][0] + 24))
    p.append(polar(cx, cy, r * 0.12, rot + 90))
    d = 'M' + 'L'.join('%s %s' % (n(x), n(y)) for x, y in p) + 'Z'
    s.path(d, fill=col, stroke=edge, stroke_width='0.9', stroke_linejoin='round')
    for a, k in lobes:
        t = polar(cx, cy, r * k * 0.85, rot - 90 + a)
        s.line(cx, cy, t[0], t[1], stroke=edge, stroke_width='0.7')
    st = polar(cx, cy, r * 0.5, rot + 90)
    s.line(cx, cy, st[0], st[1], stroke=edge, stroke_width='1.2')


def maple_branch(s, variant=0, many=True):
    main = [(120, 22), (94, 40), (70, 44), (46, 66), (30, 100), (10, 120)]
    twig = [(70, 44), (76, 74), (94, 96)]
    twig2 = [(46, 66), (58, 96), (54, 130)]
    leaves = [(98, 38, 16, 30, RED), (70, 42, 14, -10, VERMILION), (46, 64, 15, -30, RED), (30, 100, 14, -50, GOLD),
              (94, 96, 15, 40, VERMILION), (76, 72, 12, 10, RED), (54, 130, 15, 10, RED), (14, 122, 12, -70, VERMILION)]
    if many:
        leaves += [(104, 150, 14, 60, RED), (30, 160, 13, -40, GOLD), (76, 176, 12, 20, VERMILION)]
    if variant:
        main = [(124 - x, y) for x, y in main]
        twig = [(124 - x, y) for x, y in twig]
        twig2 = [(124 - x, y) for x, y in twig2]
        leaves = [(124 - x, y, r, -a, c) for x, y, r, a, c in leaves]
    stroke_twice(s, smooth_path(main), 4.5, BROWN_DARK, ew=6.5)
    stroke_twice(s, smooth_path(twig), 2.5, BROWN_DARK, ew=4)
    stroke_twice(s, smooth_path(twig2), 2.5, BROWN_DARK, ew=4)
    for x, y, r, a, c in leaves:
        maple_leaf(s, x, y, r, a, col=c, edge=RED_DARK if c != GOLD else GOLD_DARK)


# -- 11 paulownia -------------------------------------------------------------

def paulownia_leaf(s, cx, cy, r, rot=0, col='#24352a', vein='#5d7a5e'):
    pts_ = []
    for i in range(13):
        a = rot - 90 + (i / 12.0) * 360
        k = 1.0 - 0.18 * abs(math.sin(math.radians((i / 12.0) * 540)))
        pts_.append(polar(cx, cy, r * k, a))
    s.path(smooth_path(pts_[:-1], closed=True), fill=col, stroke=INK, stroke_width='1.0')
    for a in (-90, -40, -140, 10, 170):
        t = polar(cx, cy, r * 0.8, rot + a)
        s.line(cx, cy + r * 0.2, t[0], t[1], stroke=vein, stroke_width='1.0')


def paulownia_flower(s, x, y, h, col='#9a6ac8', light='#d4b6ef', stalk='#c9a03a'):
    s.line(x, y + h, x, y, stroke=stalk, stroke_width='2.2', stroke_linecap='round')
    rows = 6
    for i in range(rows):
        t = i / (rows - 1)
        yy = y + h * t
        w = 4 + 9 * t
        for dx in (-w, 0, w):
            s.ellipse(x + dx * 0.8, yy, 3.6, 3.0, fill=col if (i + int(dx)) % 2 == 0 else light,
                      stroke=PURPLE_DARK, stroke_width='0.5')


def paulownia(s, variant=0, flower_col=None):
    fc = flower_col or {}
    if variant == 0:
        s.rect(4.5, 138, 115, 57.5, fill='#c8b27a', opacity='0.5')
        paulownia_leaf(s, 36, 154, 30, 10)
        paulownia_leaf(s, 92, 160, 30, -10)
        paulownia_leaf(s, 64, 182, 24, 0)
        for x, y, h in ((30, 60, 56), (62, 44, 64), (94, 62, 54)):
            paulownia_flower(s, x, y, h, **fc)
    else:
        s.rect(4.5, 138, 115, 57.5, fill='#c8b27a', opacity='0.5')
        paulownia_leaf(s, 90, 154, 30, -10)
        paulownia_leaf(s, 34, 160, 30, 10)
        paulownia_leaf(s, 62, 184, 24, 0)
        for x, y, h in ((34, 56, 62), (66, 64, 54), (96, 46, 64)):
            paulownia_flower(s, x, y, h, **fc)


# -- 12 willow and rain -------------------------------------------------------

def willow(s, xs, seed=0, leaf='#7fae45', stem='#4f6b2a', top=4.5, length=(120, 170)):
    rnd = random.Random(seed)
    for x in xs:
        L = rnd.uniform(*length)
        sway = rnd.uniform(-14, 14)
        pts_ = [(x, top), (x + sway * 0.3, top + L * 0.35), (x + sway, top + L * 0.7), (x + sway * 1.3, top + L)]
        s.path(smooth_path(pts_), fill='none', stroke=stem, stroke_width='1.6')
        leaves = 11
        for k in range(leaves):
            t = (k + 0.6) / leaves
            px = x + sway * 1.3 * (t ** 1.3)
            py = top + L * t
            side = -1 if k % 2 else 1
            s.path(leaf_path(px, py, px + side * 5, py + 13, 2.4), fill=leaf if k % 3 else LEAF,
                   stroke=GREEN_DARK, stroke_width='0.6')


def rain(s, seed=0, col='#5b6f8a', count=16, y0=8, y1=192):
    rnd = random.Random(seed)
    for i in range(count):
        x = rnd.uniform(8, 116)
        y = rnd.uniform(y0, y1 - 20)
        s.line(x, y, x - 5, y + 18, stroke=col, stroke_width='1.3', stroke_linecap='round', opacity='0.75')
