"""The gallery: its wall, the cover over a picture still hidden, its buttons and strips,
and the four pictures a player earns by clearing the stages, in the bold colours of folk
painting.  Each picture also comes as twelve square tiles (three across, four down): the
manifest names the picture's file with a view box on the tile, so the tiles join without
a seam and the picture is kept once.

Sizes are in picture units, 200 to a world unit.  A picture is 720 x 960 (3.6 x 4.8).
"""
import math
import random

from .svg import Svg, n, polar, rounded_rect_path, star_path, smooth_path, leaf_path, scallop_path
from .palette import *
from . import glyphs, flora, fauna
from .ui import bold_text, body_text, fit_size, button, mix
from .ladder import dark_strip, coin, grad, spline, tube_points, tube, FW, FH
from .menu import moon

PW, PH = 720, 960        # a picture, 3.6 x 4.8
TILE = 240               # a tile, 1.2 x 1.2
# the picture's place on the gallery wall (picture units of the wall)
PIC_X, PIC_Y = FW / 2 - 6 - PW / 2, FH / 2 - 198 - PH / 2


# -- drawing helpers --------------------------------------------------------------

def blob(pts):
    return smooth_path(pts, closed=True)


def paper(s, top='#f6e9c8', low='#e8d2a0', seed=1):
    """Mulberry paper: a warm wash and a few fibres."""
    s.rect(0, 0, PW, PH, fill=grad(s, [(0, top), (1, low)], y2=PH, user=True))
    rnd = random.Random(seed)
    for _ in range(70):
        x, y = rnd.uniform(0, PW), rnd.uniform(0, PH)
        a = rnd.uniform(0, 180)
        p = polar(x, y, rnd.uniform(8, 22), a)
        s.line(x, y, p[0], p[1], stroke='#c9a86a', stroke_width='1.5', opacity='0.25')


def scaled(s, x, y, k, rot=0):
    s.open(transform='translate(%s %s) rotate(%s) scale(%s)' % (n(x), n(y), n(rot), n(k)))


def cloud_swirl(s, cx, cy, r, col, edge, light, flip=False):
    """A folk-painting cloud: round puffs curled at their ends, a tail trailing off."""
    k = -1 if flip else 1
    puffs = [(0, 0, 1.0), (k * 0.95, 0.18, 0.72), (-k * 0.9, 0.22, 0.7), (k * 1.7, 0.34, 0.46)]
    tail = tube([(cx - k * r * 0.7, cy + r * 0.55), (cx - k * r * 1.7, cy + r * 0.75), (cx - k * r * 2.6, cy + r * 0.5)],
                [r * 0.5, r * 0.3, r * 0.04])
    s.path(tail, fill=col, stroke=edge, stroke_width=n(r * 0.07), stroke_linejoin='round')
    for dx, dy, rr in puffs:
        s.circle(cx + dx * r, cy + dy * r, rr * r * 0.62, fill=col, stroke=edge, stroke_width=n(r * 0.07))
    for dx, dy, rr in puffs:
        x, y, q = cx + dx * r, cy + dy * r, rr * r * 0.62
        s.path('M%s %sA%s %s 0 1 1 %s %s' % (n(x - q * 0.5), n(y + q * 0.1), n(q * 0.45), n(q * 0.45), n(x + q * 0.3),
                                              n(y + q * 0.1)), fill='none', stroke=light, stroke_width=n(r * 0.07),
               stroke_linecap='round')


def waves(s, y0, rows, col, dark, crest, w=PW, r=54, seed=0):
    """Stacked scallops of sea water with white crests, back to front."""
    for row in range(rows):
        y = y0 + row * r * 0.62
        off = (row % 2) * r
        x = -r + off - 2 * r
        while x < w + 2 * r:
            s.path('M%s %sA%s %s 0 0 1 %s %sL%s %sL%s %sZ' % (n(x - r), n(y), n(r), n(r), n(x + r), n(y), n(x + r),
                                                               n(y + r * 1.2), n(x - r), n(y + r * 1.2)),
                   fill=mix(col, dark, row / max(1, rows - 1) * 0.5), stroke=dark, stroke_width='3')
            for q in (0.72, 0.45):
                s.path('M%s %sA%s %s 0 0 1 %s %s' % (n(x - r * q), n(y), n(r * q), n(r * q), n(x + r * q), n(y)),
                       fill='none', stroke=crest, stroke_width='3', opacity='0.75')
            x += 2 * r


def rock(s, pts, col, dark, light, holes=()):
    """A scholar's rock: a lumpy mass with dark hollows and pale ridges."""
    s.path(blob(pts), fill=grad(s, [(0, light), (0.5, col), (1, dark)], x2=1, y2=1), stroke=INK, stroke_width='5',
           stroke_linejoin='round')
    for x, y, rx, ry in holes:
        s.ellipse(x, y, rx, ry, fill=dark, stroke=INK, stroke_width='3')
        s.path('M%s %sQ%s %s %s %s' % (n(x - rx), n(y), n(x), n(y - ry * 1.6), n(x + rx), n(y)), fill='none',
               stroke=light, stroke_width='4', opacity='0.8')


def grass_tuft(s, x, y, h, col, k=5, seed=0):
    rnd = random.Random(seed)
    for i in range(k):
        a = -90 + (i - (k - 1) / 2) * 16 + rnd.uniform(-5, 5)
        tip = polar(x, y, h * rnd.uniform(0.7, 1.0), a)
        s.path(leaf_path(x, y, tip[0], tip[1], h * 0.06, bend=h * 0.08 * (1 if i % 2 else -1)), fill=col,
               stroke=INK, stroke_width='1.5')


def signature(s, x, y, r=22):
    """The painter's red seal in the corner."""
    s.rect(x - r, y - r, 2 * r, 2 * r, rx=3, fill='#c8281e', stroke=RED_DARK, stroke_width='2')
    s.rect(x - r * 0.7, y - r * 0.7, r * 1.4, r * 1.4, fill='none', stroke='#f6d9c0', stroke_width='2')
    s.path(glyphs.text_path('福', r * 1.2, x, y, face='hanja', valign='middle'), fill='#f6d9c0')


# -- 1: the tiger and the magpie under the pine ----------------------------------------

def pine_branch(s, pts, w, clumps, bark='#7a4226'):
    s.path(tube(pts, w), fill=grad(s, [(0, '#9a5a32'), (1, '#5a2e18')], x2=1, y2=0), stroke=INK, stroke_width='4',
           stroke_linejoin='round')
    for cx, cy, r, rot in clumps:
        scaled(s, cx, cy, r / 20.0)
        flora.pine_clump(s, 0, 0, 20, rot, lobes=6, col='#2e6248', hi='#8fc49a')
        s.close()


def bark_marks(s, pts, widths, seed):
    rnd = random.Random(seed)
    sm = spline(pts, 6)
    for j, (x, y, i, t) in enumerate(sm[1:-1:2]):
        w = widths[i] * (1 - t) + widths[min(i + 1, len(widths) - 1)] * t
        dx = rnd.uniform(-0.25, 0.25) * w
        s.ellipse(x + dx, y, w * 0.16, w * 0.08, rot=rnd.uniform(-30, 30), fill='none', stroke='#3a1e10',
                  stroke_width='3', opacity='0.7')


def magpie(s, x, y, k, flip=False, look_down=False):
    """A magpie perched, facing left, its feet at (x, y): black head and back, white belly,
    a long blue-black tail slanting down behind."""
    s.open(transform='translate(%s %s) scale(%s %s)' % (n(x), n(y), n(-k if flip else k), n(k)))
    s.path(tube([(14, -14), (30, 10), (40, 30), (46, 52)], [12, 13, 12, 8]), fill='#1d2a4a', stroke=INK, stroke_width='2.5')
    s.path(tube([(16, -10), (30, 12), (39, 30), (44, 48)], [3, 4, 4, 2]), fill='#4a9a9a', opacity='0.85')
    s.path(blob([(-28, -36), (-8, -46), (16, -34), (26, -12), (14, 0), (-10, 0), (-26, -14)]), fill=INK, stroke=INK,
           stroke_width='2')
    s.path(blob([(-25, -22), (-12, -30), (4, -18), (2, -3), (-12, -1), (-22, -8)]), fill=WHITE)
    s.path(blob([(-8, -40), (12, -38), (32, -12), (20, -4), (0, -20)]), fill='#22305a', stroke=INK, stroke_width='2')
    s.path('M-2 -32Q12 -30 20 -16', fill='none', stroke=WHITE, stroke_width='5', stroke_linecap='round')
    s.path('M6 -22Q18 -18 26 -8', fill='none', stroke='#5a88d0', stroke_width='2.5', stroke_linecap='round')
    hy = 8 if look_down else 0
    s.circle(-30, -50 + hy, 13, fill=INK)
    s.path('M-41 %sL-58 %sL-41 %sZ' % (n(-54 + hy), n(-47 + hy * 1.6), n(-45 + hy)), fill='#3a3330', stroke=INK,
           stroke_width='1.5', stroke_linejoin='round')
    s.circle(-33, -53 + hy, 3.4, fill=WHITE)
    s.circle(-33.6, -53 + hy, 1.9, fill=INK)
    s.path('M-8 -2L-10 8M2 -2L4 8', fill='none', stroke=INK, stroke_width='3', stroke_linecap='round')
    s.close()


def stripe(s, pts, w, col=INK):
    ws = [w * 0.2] + [w] * (len(pts) - 2) + [w * 0.05]
    s.path(tube(pts, ws, per=6), fill=col)


def tiger(s):
    """The folk painting's tiger: seated, the big round head turned to us, a wide grin."""
    body = '#e8922a'
    light = '#f7c45a'
    belly = '#fbf1d8'
    fur = grad(s, [(0, light), (0.6, body), (1, '#c46a1c')])
    # the tail, curling up behind the haunch
    tail_pts = [(630, 800), (690, 720), (688, 610), (640, 540), (600, 520), (590, 556)]
    s.path(tube(tail_pts, [40, 36, 32, 28, 22, 10]), fill=fur, stroke=INK, stroke_width='5', stroke_linejoin='round')
    for t in ((662, 760, 706, 734), (676, 660, 714, 668), (650, 590, 680, 566), (612, 532, 628, 508)):
        stripe(s, [(t[0], t[1]), ((t[0] + t[2]) / 2, (t[1] + t[3]) / 2 - 4), (t[2], t[3])], 14)
    # the far hind paw and the haunch
    s.path(blob([(440, 900), (520, 880), (600, 892), (590, 924), (450, 926)]), fill=body, stroke=INK,
           stroke_width='5')
    body_pts = [(240, 640), (360, 600), (500, 612), (610, 660), (668, 760), (650, 870), (560, 910), (420, 900),
                (300, 870), (230, 780)]
    s.path(blob(body_pts), fill=fur, stroke=INK, stroke_width='6', stroke_linejoin='round')
    # the belly and the chest ruff
    s.path(blob([(250, 700), (330, 690), (400, 760), (420, 860), (330, 880), (250, 820)]), fill=belly)
    # the haunch: a round thigh with its own stripes
    s.path(blob([(500, 700), (610, 700), (660, 800), (620, 890), (520, 900), (470, 820)]), fill=fur, stroke=INK,
           stroke_width='5')
    for a0, a1 in ((200, 240), (250, 290), (300, 330), (-30, 10)):
        p0, p1 = polar(565, 800, 100, a0), polar(565, 800, 40, (a0 + a1) / 2)
        stripe(s, [p0, ((p0[0] * 2 + p1[0]) / 3, (p0[1] * 2 + p1[1]) / 3), p1], 16)
    stripe(s, [(520, 880), (560, 862), (600, 880)], 12)
    # back stripes
    for x, y0 in ((370, 604), (420, 606), (470, 612), (520, 630)):
        stripe(s, [(x, y0 + 2), (x + 6, y0 + 36), (x - 4, y0 + 70)], 16)
    # the hind paw in front
    s.path(blob([(470, 880), (560, 872), (640, 890), (632, 928), (480, 930)]), fill=belly, stroke=INK, stroke_width='5')
    for x in (520, 560, 600):
        s.line(x, 900, x + 4, 928, stroke=INK, stroke_width='3')
    # the front legs, straight down
    for x0, x1 in ((262, 262), (352, 358)):
        s.path(blob([(x0 - 34, 690), (x0 + 30, 690), (x1 + 36, 840), (x1 + 50, 910), (x1 - 50, 912), (x1 - 40, 840)]),
               fill=fur, stroke=INK, stroke_width='5', stroke_linejoin='round')
        for yy in (770, 820):
            stripe(s, [(x0 - 36, yy), (x0 - 12, yy + 8), (x0 + 6, yy + 4)], 12)
        s.path(blob([(x1 - 50, 890), (x1 + 50, 890), (x1 + 58, 924), (x1 - 54, 926)]), fill=belly, stroke=INK,
               stroke_width='4')
        for dx in (-20, 4, 28):
            s.line(x1 + dx, 904, x1 + dx + 2, 924, stroke=INK, stroke_width='3')
    # the white bib over the tops of the legs, its fur in soft tufts
    s.path(blob([(226, 640), (300, 622), (396, 640), (420, 712), (330, 770), (236, 736)]), fill=belly)
    for x, y in ((270, 690), (320, 710), (370, 692), (300, 746), (350, 740), (250, 720), (395, 722)):
        s.path('M%s %sq8 10 16 0M%s %sq8 10 16 0' % (n(x - 16), n(y), n(x), n(y)), fill='none', stroke='#e8c88a',
               stroke_width='3', stroke_linecap='round')
    # the head
    hx, hy = 300, 540
    ruff = []
    for i in range(13):
        a = -6 + i * 192 / 12
        rr = 150 if i % 2 == 0 else 122
        ruff.append(polar(hx, hy + 8, rr, a))
    ruff.append((hx, hy - 40))
    s.polygon([(x, hy + (y - hy) * 0.82) for x, y in ruff], fill=light, stroke=INK, stroke_width='5',
              stroke_linejoin='round')
    for sx in (-1, 1):
        ex, ey = hx + sx * 104, hy - 104
        s.circle(ex, ey, 40, fill=body, stroke=INK, stroke_width='5')
        s.circle(ex, ey + 4, 22, fill=belly)
        s.path('M%s %sQ%s %s %s %s' % (n(ex - 18), n(ey + 16), n(ex), n(ey - 10), n(ex + 18), n(ey + 16)), fill='none',
               stroke=INK, stroke_width='4')
    s.path(blob([(hx - 126, hy - 10), (hx - 90, hy - 100), (hx, hy - 124), (hx + 90, hy - 100), (hx + 126, hy - 10),
                 (hx + 100, hy + 80), (hx, hy + 108), (hx - 100, hy + 80)]),
           fill=grad(s, [(0, light), (1, body)]), stroke=INK, stroke_width='6')
    # forehead marks: the tiger's king stripes
    for k, w in ((-1, 36), (0, 50), (1, 36)):
        y = hy - 96 + abs(k) * 6
        s.path(tube([(hx - w * 0.5, y + k * 0 + 6 * abs(k)), (hx, y + 8 * (k == 0) + 2), (hx + w * 0.5, y + 6 * abs(k))],
                    [4, 12, 4]), fill=INK)
    for x, y in ((hx - 6, hy - 118), (hx, hy - 64)):
        pass
    stripe(s, [(hx, hy - 80), (hx - 2, hy - 60), (hx, hy - 44)], 10)
    for sx in (-1, 1):
        for k in range(3):
            y = hy - 10 + k * 26
            x0 = hx + sx * 126
            stripe(s, [(x0, y), (x0 - sx * 26, y + 4), (x0 - sx * 44, y + 14)], 12)
        stripe(s, [(hx + sx * 40, hy - 108), (hx + sx * 50, hy - 84), (hx + sx * 48, hy - 60)], 9)
    # the white muzzle and cheeks
    s.path(blob([(hx - 74, hy + 30), (hx - 30, hy + 8), (hx, hy + 14), (hx + 30, hy + 8), (hx + 74, hy + 30),
                 (hx + 60, hy + 82), (hx, hy + 104), (hx - 60, hy + 82)]), fill=belly, stroke=INK, stroke_width='4')
    # eyes: big, round, a little wild
    for sx in (-1, 1):
        ex, ey = hx + sx * 48, hy - 22
        s.path(blob([(ex - 30, ey + 4), (ex - 10, ey - 24), (ex + 20, ey - 22), (ex + 34, ey), (ex + 14, ey + 22),
                     (ex - 16, ey + 22)]), fill=WHITE, stroke=INK, stroke_width='5')
        s.circle(ex + sx * 2, ey, 18, fill=s.radial([(0, '#f6d56b'), (1, '#d08a1a')], ex, ey, 18), stroke=INK,
                 stroke_width='3')
        s.circle(ex + sx * 2, ey, 9, fill=INK)
        s.circle(ex + sx * 2 - 4, ey - 5, 4, fill=WHITE)
        s.path('M%s %sQ%s %s %s %s' % (n(ex - sx * 30), n(ey - 36), n(ex), n(ey - 46), n(ex + sx * 30), n(ey - 30)),
               fill='none', stroke=WHITE, stroke_width='9', stroke_linecap='round')
    # nose, mouth, whiskers
    s.path('M%s %sL%s %sQ%s %s %s %sZ' % (n(hx - 22), n(hy + 20), n(hx + 22), n(hy + 20), n(hx), n(hy + 52), n(hx - 22),
                                         n(hy + 20)), fill='#c04a3a', stroke=INK, stroke_width='4', stroke_linejoin='round')
    s.path('M%s %sQ%s %s %s %sQ%s %s %s %s' % (n(hx - 46), n(hy + 62), n(hx - 20), n(hy + 78), n(hx), n(hy + 50),
                                               n(hx + 20), n(hy + 78), n(hx + 46), n(hy + 62)),
           fill='none', stroke=INK, stroke_width='5', stroke_linecap='round')
    s.path('M%s %sQ%s %s %s %sZ' % (n(hx - 34), n(hy + 70), n(hx), n(hy + 106), n(hx + 34), n(hy + 70)), fill='#b8362a',
           stroke=INK, stroke_width='4')
    for sx in (-1, 1):
        s.path('M%s %sL%s %sL%s %sZ' % (n(hx + sx * 22), n(hy + 72), n(hx + sx * 14), n(hy + 90), n(hx + sx * 8),
                                        n(hy + 74)), fill=WHITE, stroke=INK, stroke_width='2')
        for k in range(3):
            s.circle(hx + sx * (34 + k * 12), hy + 44 + k * 4, 3.5, fill=INK)
            s.path('M%s %sQ%s %s %s %s' % (n(hx + sx * 60), n(hy + 46 + k * 10), n(hx + sx * 110), n(hy + 36 + k * 16),
                                           n(hx + sx * 150), n(hy + 40 + k * 24)), fill='none', stroke=INK,
                   stroke_width='2.5', stroke_linecap='round')


def lingzhi(s, x, y, r, rot=0):
    """The mushroom of long life: a kidney-shaped cap with rings, on a short stalk."""
    s.open(transform='translate(%s %s) rotate(%s)' % (n(x), n(y), n(rot)))
    s.path(tube([(0, 0), (4, r * 0.6), (0, r * 1.2)], [r * 0.22, r * 0.2, r * 0.24]), fill='#8a3a1c', stroke=INK,
           stroke_width='2.5')
    cap = 'M%s 0C%s %s %s %s 0 %sC%s %s %s %s %s 0Q0 %s %s 0Z' % (
        n(-r), n(-r), n(-r * 0.9), n(-r * 0.4), n(-r * 0.8), n(-r * 0.55), n(r * 0.4), n(-r * 0.8), n(r), n(-r * 0.9),
        n(r), n(r * 0.28), n(-r))
    s.path(cap, fill=grad(s, [(0, '#e0703a'), (1, '#8a2a14')]), stroke=INK, stroke_width='3')
    for k in (0.75, 0.5):
        s.path('M%s %sQ0 %s %s %s' % (n(-r * k), n(-r * 0.05), n(-r * 0.9 * k - r * 0.1), n(r * k), n(-r * 0.05)),
               fill='none', stroke='#f6c35a', stroke_width='3', opacity='0.8')
    s.close()


def picture_tiger():
    s = Svg(PW, PH)
    paper(s, '#f4e4be', '#e6cc94', seed=11)
    # a red sun rising behind far blue hills
    s.circle(560, 230, 78, fill=s.radial([(0, '#f7a35c'), (1, VERMILION)], 560, 230, 78), stroke='#c9452a',
             stroke_width='3')
    s.path(smooth_path([(-20, 430), (90, 330), (170, 370), (260, 300), (380, 380), (470, 320), (600, 390), (740, 340)])
           + 'L740 700L-20 700Z', fill='#8fb8a8', opacity='0.55')
    s.path(smooth_path([(-20, 470), (120, 410), (240, 450), (360, 400), (520, 460), (740, 410)]) + 'L740 720L-20 720Z',
           fill='#5f9a88', opacity='0.55')
    s.path(smooth_path([(-20, 600), (200, 570), (420, 600), (740, 560)]) + 'L740 980L-20 980Z',
           fill=grad(s, [(0, '#c9c088'), (1, '#a9a562')], y1=560, y2=960, user=True))
    cloud_swirl(s, 160, 180, 44, '#fbf4e0', '#b89a6a', '#e6d2a8')
    cloud_swirl(s, 420, 110, 34, '#fbf4e0', '#b89a6a', '#e6d2a8', flip=True)
    # the pine: a bent trunk up the left, a long branch across the top
    trunk = [(60, 980), (90, 820), (70, 640), (110, 460), (190, 300), (300, 200), (430, 140)]
    tw = [90, 80, 70, 62, 52, 40, 8]
    top_branch = [(300, 210), (420, 250), (540, 270), (680, 240), (730, 226)]
    side_branch = [(90, 600), (30, 560), (-20, 556)]
    pine_branch(s, top_branch, [26, 20, 14, 8, 6], [])
    pine_branch(s, side_branch, [30, 20, 12], [])
    s.path(tube(trunk, tw), fill=grad(s, [(0, '#9a5a32'), (1, '#5a2e18')], x2=1, y2=0), stroke=INK, stroke_width='5',
           stroke_linejoin='round')
    bark_marks(s, trunk[:-1], tw, 3)
    for cx, cy, r, rot in ((660, 226, 54, -70), (560, 250, 66, -90), (450, 232, 60, -100), (16, 540, 56, -110),
                           (420, 120, 70, -80), (300, 150, 64, -100), (200, 240, 60, -120), (120, 380, 56, -130),
                           (350, 90, 50, -90)):
        scaled(s, cx, cy, r / 20.0)
        flora.pine_clump(s, 0, 0, 20, rot, lobes=6, col='#2e6248', hi='#8fc49a')
        s.close()
    # the two magpies on the branch, calling down to the tiger
    magpie(s, 470, 262, 1.8, look_down=True)
    magpie(s, 640, 250, 1.45)
    # rocks and grass where the tiger sits
    rock(s, [(560, 960), (600, 880), (680, 860), (740, 900), (740, 980)], '#7a9a9a', '#3f5a5e', '#b8d0c8')
    s.path(smooth_path([(-20, 930), (160, 900), (400, 910), (600, 900), (740, 930)]) + 'L740 980L-20 980Z',
           fill='#6b8a4a', stroke=INK, stroke_width='4')
    # bamboo sprigs at the right edge
    for x0 in (690, 716):
        s.path(tube([(x0, 860), (x0 - 6, 660), (x0 - 4, 480)], [12, 11, 9]), fill='#5c9a3c', stroke=INK,
               stroke_width='3')
        for y in (780, 690, 590):
            s.line(x0 - 12, y, x0 + 6, y - 2, stroke=INK, stroke_width='3')
    for x, y, a in ((690, 600, -150), (700, 520, -160), (716, 700, -30), (700, 470, -120)):
        tip = polar(x, y, 70, a)
        s.path(leaf_path(x, y, tip[0], tip[1], 9), fill='#3f7d3a', stroke=INK, stroke_width='2')
    tiger(s)
    for x, y, r, rot in ((150, 900, 34, -10), (190, 916, 26, 12), (118, 924, 22, -24)):
        lingzhi(s, x, y, r, rot)
    for x, seed in ((40, 1), (160, 2), (700, 3), (430, 4)):
        grass_tuft(s, x, 950, 60, '#4f7a34', seed=seed)
    for x, y, col in ((120, 926, RED), (190, 940, '#f3a6b8'), (452, 936, GOLD), (680, 934, RED)):
        flora.plum_flower(s, x, y, 12, col=col, light=WHITE)
        s.circle(x, y, 4, fill=GOLD_LIGHT)
    signature(s, 56, 60)
    return s


# -- 2: the carp leaping up the waterfall --------------------------------------------

def along_curve(pts, per=10):
    """Points along the curve with their unit direction and normal."""
    sm = spline(pts, per)
    out = []
    for j, (x, y, i, t) in enumerate(sm):
        a = sm[max(j - 1, 0)]
        b = sm[min(j + 1, len(sm) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        out.append((x, y, dx / ln, dy / ln, i, t))
    return out


def width_at(widths, i, t):
    return widths[i] * (1 - t) + widths[min(i + 1, len(widths) - 1)] * t


def carp(s, pts, widths, col, dark, light, fin, back=1, ew=4):
    """A carp from its snout (pts[0]) to the root of its tail: scales, fins and barbels."""
    ac = along_curve(pts)
    m = len(ac)
    S = max(widths)

    def edge(j, side, extra=0.0):
        x, y, dx, dy, i, t = ac[j]
        w = width_at(widths, i, t) / 2 + extra
        return x - dy * w * side, y + dx * w * side

    # the forked tail
    x, y, dx, dy, _, _ = ac[-1]
    L = S * 0.75
    base1, base2 = edge(m - 1, 1), edge(m - 1, -1)
    tip1 = (x + dx * L - dy * L * 0.75, y + dy * L + dx * L * 0.75)
    tip2 = (x + dx * L + dy * L * 0.75, y + dy * L - dx * L * 0.75)
    notch = (x + dx * L * 0.45, y + dy * L * 0.45)
    s.path('M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
        n(base1[0]), n(base1[1]), n((base1[0] + tip1[0]) / 2 + dx * L * 0.1), n((base1[1] + tip1[1]) / 2 + dy * L * 0.1),
        n(tip1[0]), n(tip1[1]), n(notch[0] + dx * 4), n(notch[1] + dy * 4), n(notch[0]), n(notch[1]),
        n(notch[0] + dx * 4), n(notch[1] + dy * 4), n(tip2[0]), n(tip2[1]),
        n((base2[0] + tip2[0]) / 2 + dx * L * 0.1), n((base2[1] + tip2[1]) / 2 + dy * L * 0.1), n(base2[0]), n(base2[1])),
        fill=fin, stroke=INK, stroke_width=n(ew), stroke_linejoin='round')
    for k in range(1, 6):
        f = k / 6.0
        a = (tip1[0] * (1 - f) + tip2[0] * f, tip1[1] * (1 - f) + tip2[1] * f)
        s.line(x, y, a[0] * 0.8 + x * 0.2, a[1] * 0.8 + y * 0.2, stroke=dark, stroke_width=n(ew * 0.5), opacity='0.6')
    # the fin along the back, tall in front and lower towards the tail, its rays showing
    j0, j1 = int(m * 0.28), int(m * 0.7)
    top = [edge(j, back, -2) for j in range(j0, j1 + 1)]
    outer = []
    for j in range(j1, j0 - 1, -1):
        f = (j - j0) / float(j1 - j0)
        h = S * (0.28 * (1 - f) ** 0.8 + 0.05) * min(1.0, f * 6 + 0.25)
        if j % 2:
            h *= 0.82
        outer.append(edge(j, back, h))
    s.polygon(top + outer, fill=fin, stroke=INK, stroke_width=n(ew * 0.8), stroke_linejoin='round')
    for j in range(j0 + 1, j1, 2):
        f = (j - j0) / float(j1 - j0)
        h = S * (0.28 * (1 - f) ** 0.8 + 0.05) * min(1.0, f * 6 + 0.25) * 0.8
        a, b = edge(j, back, -2), edge(j, back, h)
        s.line(a[0], a[1], b[0], b[1], stroke=INK, stroke_width=n(ew * 0.45), opacity='0.55')
    j2, j3 = int(m * 0.62), int(m * 0.8)
    low = [edge(j, -back, -2) for j in range(j2, j3 + 1)] + [edge(j3 - 2, -back, S * 0.16),
                                                             edge(j2 + 1, -back, S * 0.2)]
    s.polygon(low, fill=fin, stroke=INK, stroke_width=n(ew * 0.8), stroke_linejoin='round')
    # the body
    s.path(tube(pts, widths, per=10), fill=grad(s, [(0, light), (0.45, col), (1, dark)], x2=1, y2=0), stroke=INK,
           stroke_width=n(ew * 1.2), stroke_linejoin='round')
    # scales: rows of small arcs opening towards the tail
    for j in range(int(m * 0.26), m - 3, 3):
        x, y, dx, dy, i, t = ac[j]
        w = width_at(widths, i, t)
        r = max(4.0, w * 0.13)
        for q in (-0.3, -0.1, 0.1, 0.3):
            off = q + (0.1 if (j // 3) % 2 else 0.0)
            if abs(off) > 0.36:
                continue
            cx, cy = x - dy * w * off, y + dx * w * off
            a0 = math.degrees(math.atan2(dy, dx))
            p0, p1 = polar(cx, cy, r, a0 - 80), polar(cx, cy, r, a0 + 80)
            arc = 'M%s %sA%s %s 0 0 1 %s %s' % (n(p0[0]), n(p0[1]), n(r), n(r), n(p1[0]), n(p1[1]))
            s.path(arc, fill='none', stroke=dark, stroke_width=n(ew * 0.5), opacity='0.6')
            s.path(arc, fill='none', stroke=light, stroke_width=n(ew * 0.45), transform='translate(%s %s)' % (
                n(-dx * ew * 0.5), n(-dy * ew * 0.5)))
    # head: gill, eye, mouth and barbels
    jg = int(m * 0.2)
    g0, g1 = edge(jg, 1, -2), edge(jg, -1, -2)
    x, y, dx, dy, _, _ = ac[jg - 3]
    s.path('M%s %sQ%s %s %s %s' % (n(g0[0]), n(g0[1]), n(x - dx * 10), n(y - dy * 10), n(g1[0]), n(g1[1])), fill='none',
           stroke=INK, stroke_width=n(ew * 0.9), stroke_linecap='round')
    je = int(m * 0.08)
    ex, ey = edge(je, back, -S * 0.16)
    s.circle(ex, ey, S * 0.08, fill=GOLD_LIGHT, stroke=INK, stroke_width=n(ew * 0.6))
    s.circle(ex, ey, S * 0.05, fill=INK)
    s.circle(ex - S * 0.02, ey - S * 0.02, S * 0.018, fill=WHITE)
    x, y, dx, dy, _, _ = ac[0]
    mo = edge(2, -back, -S * 0.04)
    for k in (1, -1):
        b = (mo[0] - dy * S * 0.12 * k * back, mo[1] + dx * S * 0.12 * k * back)
        s.path('M%s %sQ%s %s %s %s' % (n(mo[0]), n(mo[1]), n(mo[0] - dx * S * 0.12), n(mo[1] - dy * S * 0.12), n(b[0] - dx * S * 0.16),
                                       n(b[1] - dy * S * 0.16)), fill='none', stroke=INK, stroke_width=n(ew * 0.7),
               stroke_linecap='round')
    # the breast fin
    jp = int(m * 0.26)
    pb = edge(jp, -back, -4)
    x, y, dx, dy, _, _ = ac[jp]
    pt1 = (pb[0] + dx * S * 0.45 + dy * back * S * 0.3, pb[1] + dy * S * 0.45 - dx * back * S * 0.3)
    s.path(leaf_path(pb[0], pb[1], pt1[0], pt1[1], S * 0.1), fill=fin, stroke=INK, stroke_width=n(ew * 0.7))


def splash(s, x, y, r, col=WHITE, edge='#6aa6c8'):
    s.path(scallop_path(x, y, r, 7, r * 0.25, rot=rnd_rot(x, y), squash=0.6), fill=col, stroke=edge, stroke_width='3')


def rnd_rot(x, y):
    return (x * 7 + y * 13) % 60


def crag(s, cx, cy, w, h, seed, col='#4f9f8a', dark='#1f5a58', light='#c8e8b0'):
    """A rounded rock of the blue-green mountains: light on its brow, dark at its foot."""
    rnd = random.Random(seed)
    pts_ = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rr = rnd.uniform(0.85, 1.05)
        y = cy + math.sin(a) * h / 2 * rr
        if math.sin(a) > 0.3:
            y = cy + h / 2 * (0.86 + 0.14 * math.sin(a))
        pts_.append((cx + math.cos(a) * w / 2 * rr, y))
    s.path(blob(pts_), fill=grad(s, [(0, light), (0.45, col), (1, dark)], y1=cy - h / 2, y2=cy + h / 2, user=True),
           stroke=INK, stroke_width='4', stroke_linejoin='round')
    for _ in range(5):
        x = cx + rnd.uniform(-0.3, 0.3) * w
        y = cy + rnd.uniform(-0.2, 0.25) * h
        L = h * rnd.uniform(0.2, 0.35)
        s.path('M%s %sq%s %s %s %s' % (n(x), n(y), n(L * 0.3), n(L * 0.5), n(L * 0.05), n(L)), fill='none',
               stroke=dark, stroke_width='4', stroke_linecap='round', opacity='0.6')
    s.path('M%s %sQ%s %s %s %s' % (n(cx - w * 0.3), n(cy - h * 0.3), n(cx), n(cy - h * 0.5), n(cx + w * 0.25),
                                   n(cy - h * 0.34)), fill='none', stroke=WHITE, stroke_width='4', opacity='0.45',
           stroke_linecap='round')


def picture_carp():
    s = Svg(PW, PH)
    s.rect(0, 0, PW, PH, fill=grad(s, [(0, '#fbe7c0'), (0.4, '#f6dcae'), (1, '#e8c890')], y2=PH, user=True))
    s.circle(110, 110, 70, fill=s.radial([(0, '#f7a35c'), (1, VERMILION)], 110, 110, 70), stroke='#c9452a',
             stroke_width='3')
    cloud_swirl(s, 250, 70, 30, '#fff6e0', '#c9a56a', '#ecd8b0')
    cloud_swirl(s, 610, 150, 34, '#fff6e0', '#c9a56a', '#ecd8b0', flip=True)
    # far peaks
    s.path(smooth_path([(180, 420), (250, 200), (300, 170), (360, 230), (420, 150), (500, 260), (560, 420)]) + 'Z',
           fill='#9cc8b8', opacity='0.6')
    # the waterfall pouring between the cliffs
    fx0, fx1 = 250, 480
    s.path('M%s 160C%s 400 %s 600 %s 760L%s 760C%s 600 %s 400 %s 160Z' % (n(fx0), n(fx0 - 10), n(fx0 - 30), n(fx0 - 40),
                                                                       n(fx1 + 40), n(fx1 + 30), n(fx1 + 10), n(fx1)),
           fill=grad(s, [(0, '#cfeaf4'), (0.5, '#8cc8e0'), (1, '#5aa6cc')], y1=160, y2=760, user=True))
    rnd = random.Random(5)
    for k in range(15):
        f = (k + 0.5) / 15
        x0 = fx0 + (fx1 - fx0) * f
        spread = (f - 0.5) * 80
        s.path('M%s 170C%s 400 %s 560 %s 740' % (n(x0), n(x0 + spread * 0.3 + rnd.uniform(-6, 6)), n(x0 + spread * 0.7),
                                                n(x0 + spread)), fill='none', stroke=WHITE,
               stroke_width=n(rnd.uniform(4, 10)), stroke_linecap='round', opacity=n(rnd.uniform(0.5, 0.9)))
    # the crags on either side, pines on their brows
    for cx, cy, w, h, seed in ((40, 330, 200, 260, 1), (170, 250, 170, 200, 2), (110, 520, 260, 240, 3),
                               (220, 420, 120, 300, 4), (60, 690, 220, 220, 5), (200, 660, 150, 240, 6)):
        crag(s, cx, cy, w, h, seed)
    for cx, cy, w, h, seed in ((690, 280, 200, 280, 7), (560, 220, 170, 200, 8), (620, 480, 240, 260, 9),
                               (510, 400, 110, 300, 10), (660, 680, 220, 240, 11), (520, 650, 150, 240, 12)):
        crag(s, cx, cy, w, h, seed)
    for x, y, r, flip in ((70, 450, 40, False), (660, 480, 36, True), (110, 650, 34, True), (640, 660, 30, False)):
        cloud_swirl(s, x, y, r, '#ffffff', '#7ab0a8', '#d8eee8', flip)
    s.path('M240 160Q365 130 490 160Q365 186 240 160Z', fill='#e6f6fb', stroke='#6aa6c8', stroke_width='3')
    for x, y, k, rot in ((170, 160, 1.9, -80), (60, 210, 2.0, -100), (560, 130, 2.1, -90), (690, 150, 2.0, -100),
                         (240, 300, 1.4, -60), (480, 270, 1.4, -120)):
        s.path(tube([(x, y + 36), (x + 4, y)], [10, 6]), fill=BROWN, stroke=INK, stroke_width='2')
        scaled(s, x, y, k)
        flora.pine_clump(s, 0, 0, 20, rot, lobes=5, col='#2e6248', hi='#8fc49a')
        s.close()
    # the pool: waves under a band of foam
    waves(s, 780, 5, '#3f86c0', '#1d4f8a', '#d8f0ff', r=52)
    # the small carp playing in the pool
    carp(s, [(90, 790), (110, 806), (150, 830), (200, 846)], [20, 50, 52, 22], '#e35a2a', '#9c2a12', '#f7a36a',
         '#e84a3a', back=-1, ew=3)
    carp(s, [(660, 886), (640, 878), (600, 866), (556, 874)], [18, 42, 44, 18], '#f0b43a', '#a8731a', '#fbe08a',
         '#e2562f', back=1, ew=3)
    # foam and coins where the water falls
    for x, y, r in ((200, 760, 60), (300, 740, 70), (420, 742, 72), (530, 764, 60), (360, 790, 60), (120, 790, 40),
                    (620, 790, 44)):
        splash(s, x, y, r)
    for x, y, r, rot in ((250, 730, 24, 10), (340, 770, 28, -20), (460, 720, 26, 30), (540, 770, 22, 0),
                         (400, 690, 18, 45), (170, 780, 18, 20), (600, 740, 16, -10), (300, 680, 14, 15)):
        coin(s, x, y, r, rot)
    # the big carp leaping up beside the falling water
    for x, y, r in ((240, 650, 10), (210, 600, 7), (262, 700, 8), (196, 680, 6), (280, 560, 6)):
        s.circle(x, y, r, fill=WHITE, stroke='#6aa6c8', stroke_width='2')
    carp(s, [(420, 236), (404, 262), (366, 340), (338, 430), (304, 516), (256, 590)], [40, 110, 146, 124, 74, 34],
         '#f7962a', '#d2561c', '#ffe07a', '#e2352a', back=1, ew=5)
    # coins flying up with it, glinting
    for x, y, r in ((470, 380, 20), (520, 300, 16), (460, 470, 14), (540, 420, 12)):
        coin(s, x, y, r, r * 3)
        s.path(star_path(x + r, y - r, r * 0.7, r * 0.2, 4), fill=WHITE, opacity='0.9')
    signature(s, 44, 916)
    return s


# -- 3: peonies and a pair of pheasants ----------------------------------------------

PEONY_COLS = {
    'red': ('#c92543', '#e8506a', '#f79aa6'),
    'pink': ('#e0557a', '#f08aa4', '#fbc3cf'),
    'white': ('#f3c8cf', '#fbe3e6', '#fff6f2'),
    'deep': ('#8e1838', '#b82a4a', '#e06a80'),
    'coral': ('#e2562f', '#f08a5a', '#fbc8a0'),
}


def peony_bloom(s, x, y, r, kind, rot=0):
    outer, midc, inner = PEONY_COLS[kind]
    scaled(s, x, y, r / 20.0, rot)
    flora.peony(s, 0, 0, 20, outer=outer, midc=midc, inner=inner)
    # the creases between the petals
    for i in range(7):
        a = math.radians(10 + (i + 0.5) * 360 / 7)
        p0 = (math.cos(a) * 14.5, math.sin(a) * 14.5 * 0.86)
        p1 = (math.cos(a) * 18.5, math.sin(a) * 18.5 * 0.86)
        s.line(p0[0], p0[1], p1[0], p1[1], stroke=mix(outer, INK, 0.45), stroke_width='0.8', stroke_linecap='round')
    for i in range(6):
        a = math.radians(40 + (i + 0.5) * 60)
        p0 = (math.cos(a) * 8, math.sin(a) * 8 * 0.86 - 1)
        p1 = (math.cos(a) * 12.5, math.sin(a) * 12.5 * 0.86 - 1)
        s.line(p0[0], p0[1], p1[0], p1[1], stroke=mix(midc, INK, 0.35), stroke_width='0.6', stroke_linecap='round')
    for i in range(8):
        p = polar(0, -2.4, 4.2, i * 45)
        s.circle(p[0], p[1], 0.9, fill=GOLD_LIGHT, stroke=GOLD_DARK, stroke_width='0.3')
    s.close()


def peony_leaves(s, x, y, r, rot):
    scaled(s, x, y, r / 20.0)
    flora.peony_leaf(s, 0, 0, 20, rot)
    s.close()


def bud(s, x, y, r, col='#c92543'):
    s.path(leaf_path(x, y + r, x, y - r * 1.3, r * 0.9), fill=col, stroke=INK, stroke_width='2.5')
    for sx in (-1, 1):
        s.path(leaf_path(x, y + r, x + sx * r * 0.8, y - r * 0.4, r * 0.4), fill=GREEN, stroke=INK, stroke_width='2')


def barred_feather(s, pts, widths, col, bar, edge=INK):
    s.path(tube(pts, widths, per=10), fill=col, stroke=edge, stroke_width='2.5', stroke_linejoin='round')
    ac = along_curve(pts, per=10)
    for j in range(4, len(ac) - 3, 4):
        x, y, dx, dy, i, tt = ac[j]
        w = width_at(widths, i, tt) * 0.42
        s.line(x - dy * w - dx * 3, y + dx * w - dy * 3, x + dy * w + dx * 3, y - dx * w + dy * 3, stroke=bar,
               stroke_width='4', stroke_linecap='round')


def pheasant(s, x, y, k, male=True, flip=False, look_up=False):
    """A pheasant standing, facing left, feet at (x, y).  The cock has the long barred tail,
    the green neck with its white ring and the red face; the hen is speckled brown."""
    s.open(transform='translate(%s %s) scale(%s %s)' % (n(x), n(y), n(-k if flip else k), n(k)))
    if male:
        barred_feather(s, [(30, -52), (130, -40), (240, -10), (340, 40)], [22, 20, 14, 3], '#d8b27a', '#6a4a22')
        barred_feather(s, [(34, -46), (120, -20), (210, 20), (290, 70)], [18, 16, 11, 3], '#c89a5a', '#5a3a18')
        body_col = grad(s, [(0, '#e0803a'), (1, '#8a3a18')])
    else:
        barred_feather(s, [(30, -48), (90, -36), (150, -20)], [22, 18, 4], '#b08a5a', '#5a3a18')
        body_col = grad(s, [(0, '#c8a070'), (1, '#7a5630')])
    s.path(tube([(-6, -22), (-10, 0)], [7, 6]), fill='#8a8070', stroke=INK, stroke_width='2')
    s.path(tube([(10, -22), (12, 0)], [7, 6]), fill='#8a8070', stroke=INK, stroke_width='2')
    s.path('M-22 2L-10 0L-2 4M4 2L12 0L22 3', fill='none', stroke=INK, stroke_width='3', stroke_linecap='round')
    s.path(blob([(-46, -78), (-22, -100), (20, -92), (52, -62), (42, -30), (0, -18), (-36, -34), (-52, -56)]),
           fill=body_col, stroke=INK, stroke_width='3')
    rnd = random.Random(9 if male else 4)
    for _ in range(16):
        px, py = rnd.uniform(-36, 30), rnd.uniform(-80, -30)
        s.path('M%s %sl4 5l4 -5' % (n(px - 4), n(py)), fill='none', stroke=INK if male else '#4a3018',
               stroke_width='2', opacity='0.7')
    wing = '#a89a62' if male else '#9a7a4a'
    s.path(blob([(-14, -86), (26, -84), (60, -52), (30, -40), (-4, -58)]), fill=wing, stroke=INK, stroke_width='2.5')
    for k2 in range(3):
        s.path('M%s %sQ%s %s %s %s' % (n(-2 + k2 * 12), n(-76 + k2 * 4), n(20 + k2 * 10), n(-72 + k2 * 6),
                                       n(40 + k2 * 6), n(-54 + k2 * 3)), fill='none', stroke='#4a3a18',
               stroke_width='2', opacity='0.8')
    hy = -18 if look_up else 0
    neck = [(-32, -74), (-44, -100), (-50, -124 + hy * 0.5)] if male else [(-30, -70), (-40, -90), (-46, -106 + hy * 0.4)]
    if male:
        s.path(tube(neck, [44, 32, 26]), fill=grad(s, [(0, '#2a8a6a'), (1, '#24306a')]), stroke=INK, stroke_width='3')
        s.path(tube([(-35, -82), (-39, -91)], [40, 36]), fill=WHITE, stroke=INK, stroke_width='1.5')
        hc = '#1f6a5a'
    else:
        s.path(tube(neck, [42, 32, 26]), fill='#b08a5a', stroke=INK, stroke_width='3')
        hc = '#9a7448'
    hx, hyy = (-52, -132 + hy) if male else (-48, -112 + hy * 0.6)
    s.circle(hx, hyy, 17, fill=hc, stroke=INK, stroke_width='3')
    if male:
        s.path(blob([(hx - 14, hyy - 6), (hx - 2, hyy - 14), (hx + 8, hyy - 4), (hx + 2, hyy + 10), (hx - 10, hyy + 8)]),
               fill='#d8281e', stroke=INK, stroke_width='1.5')
        s.path('M%s %sL%s %sL%s %sZ' % (n(hx + 6), n(hyy - 14), n(hx + 22), n(hyy - 24), n(hx + 14), n(hyy - 8)),
               fill='#1f5a58', stroke=INK, stroke_width='1.5')
    s.path('M%s %sL%s %sL%s %sZ' % (n(hx - 14), n(hyy - 4), n(hx - 30), n(hyy + 2), n(hx - 14), n(hyy + 5)),
           fill='#e8d8a0', stroke=INK, stroke_width='2', stroke_linejoin='round')
    s.circle(hx - 5, hyy - 3, 3.6, fill=GOLD_LIGHT, stroke=INK, stroke_width='1')
    s.circle(hx - 5.5, hyy - 3, 2, fill=INK)
    s.close()


def bloom_with_leaves(s, x, y, r, kind, rot=0, leaf_angles=(-150, -30, 60, 120)):
    for a in leaf_angles:
        p = polar(x, y, r * 0.7, a)
        peony_leaves(s, p[0], p[1], r * 1.05, a)
    peony_bloom(s, x, y, r, kind, rot)


def picture_peony():
    s = Svg(PW, PH)
    paper(s, '#f7ead0', '#ecd6a8', seed=21)
    s.circle(360, 420, 420, fill=s.radial([(0, '#fbd8d0', 0.8), (1, '#fbd8d0', 0)], 360, 420, 420))
    cloud_swirl(s, 330, 70, 30, '#fff6e0', '#c9a56a', '#ecd8b0')
    # far hills and the ground
    s.path(smooth_path([(-20, 700), (150, 640), (330, 680), (520, 620), (740, 670)]) + 'L740 980L-20 980Z',
           fill='#bcd3a8', opacity='0.7')
    s.path(smooth_path([(-20, 830), (200, 800), (460, 820), (740, 790)]) + 'L740 980L-20 980Z',
           fill=grad(s, [(0, '#8fb36a'), (1, '#6b8a4a')], y1=790, y2=960, user=True), stroke=INK, stroke_width='4')
    back = [(140, 210, 60, 'red', 0, (-160, -60, 150, 100)), (520, 150, 54, 'pink', 10, (-30, -120, 60, 160)),
            (640, 330, 48, 'white', 0, (-40, 30, 110, -100)), (150, 440, 68, 'pink', 10, (-170, 150, 100, -60)),
            (80, 620, 58, 'deep', 0, (-150, 160, 90, -80)), (610, 560, 64, 'white', -10, (-20, 40, 100, -70)),
            (470, 330, 46, 'coral', 20, (-60, -120, 20))]
    # stems from the ground to every bloom
    for x, y, r, kind, rot, la in back:
        mx = (x + 360) / 2 + (40 if x > 360 else -40)
        s.path(tube([(360 + (x - 360) * 0.2, 900), (mx, (y + 900) / 2), (x, y)], [12, 9, 6]), fill='#4f6b2a',
               stroke=INK, stroke_width='2.5')
    for x, y, r, kind, rot, la in back:
        bloom_with_leaves(s, x, y, r, kind, rot, la)
    for x, y, r, col in ((690, 220, 18, '#c92543'), (60, 330, 18, '#e0557a'), (330, 250, 16, '#c92543'),
                         (250, 140, 14, '#e0557a')):
        s.path(tube([(x, y + r), (x + 10, y + r * 4)], [5, 5]), fill='#4f6b2a', stroke=INK, stroke_width='2')
        bud(s, x, y, r, col)
    # the scholar's rock in the middle
    rock(s, [(250, 880), (210, 760), (240, 640), (200, 560), (250, 460), (330, 420), (420, 450), (450, 540),
             (420, 620), (470, 720), (460, 880)], '#9ab8cc', '#5a7896', '#e6f2f8',
         holes=((330, 520, 26, 18), (300, 660, 20, 30), (400, 760, 24, 18), (380, 600, 12, 10)))
    for d in ('M240 600Q270 560 262 500', 'M430 700Q400 640 420 580', 'M260 800Q290 740 270 700',
              'M360 460Q400 470 420 500'):
        s.path(d, fill='none', stroke='#4a6680', stroke_width='4', stroke_linecap='round', opacity='0.7')
    # the cock on the rock
    pheasant(s, 350, 440, 1.55, male=True)
    # front leaves and blooms at the foot
    for x, y, r, kind, rot, la in ((130, 770, 66, 'red', 0, (-150, -40, 170)), (600, 780, 58, 'pink', 20, (-20, -140, 40)),
                                   (40, 880, 48, 'white', 0, (-80, 20)), (690, 900, 44, 'coral', 0, (-110, -170))):
        bloom_with_leaves(s, x, y, r, kind, rot, la)
    for x, seed in ((250, 5), (480, 6), (330, 7)):
        grass_tuft(s, x, 930, 50, '#4f7a34', seed=seed)
    # the hen below, looking up at him
    pheasant(s, 430, 930, 1.35, male=False, look_up=True)
    # butterflies over the flowers
    for x, y, r, rot, wing, spot in ((380, 170, 26, -20, '#f2c14e', RED), (600, 250, 20, 15, '#8fc3e0', GOLD),
                                     (240, 320, 18, -10, '#f3a6b8', '#6a3f92')):
        scaled(s, x, y, r / 10.0)
        fauna.butterfly(s, 0, 0, 10, rot, wing, spot)
        s.close()
    signature(s, 664, 60)
    return s


# -- 4: the dragon over the treasure boat -----------------------------------------------

def flame(s, x, y, L, a, w, col, edge=INK, ew=2.5):
    """A tongue of flame or a tuft of mane: a curved, tapering stroke."""
    p1 = polar(x, y, L * 0.5, a - 12)
    p2 = polar(x, y, L, a + 10)
    s.path(tube([(x, y), p1, p2], [w, w * 0.7, 1]), fill=col, stroke=edge, stroke_width=n(ew), stroke_linejoin='round')


def dragon_body(s, pts, widths, col, dark, light, belly, spike):
    ac = along_curve(pts, per=10)
    m = len(ac)

    def edge(j, side, extra=0.0):
        x, y, dx, dy, i, tt = ac[j]
        w = width_at(widths, i, tt) / 2 + extra
        return x - dy * w * side, y + dx * w * side

    # the spines along its back
    for j in range(2, m - 4, 3):
        x, y, dx, dy, i, tt = ac[j]
        w = width_at(widths, i, tt)
        b0, b1 = edge(j - 1, 1, -2), edge(j + 2, 1, -2)
        tip = edge(j + 2, 1, w * 0.45)
        tip = (tip[0] + dx * w * 0.3, tip[1] + dy * w * 0.3)
        s.polygon([b0, tip, b1], fill=spike, stroke=INK, stroke_width='2.5', stroke_linejoin='round')
    s.path(tube(pts, widths, per=10), fill=col, stroke=INK, stroke_width='5', stroke_linejoin='round')
    # the pale belly band with its plates
    left, right = [], []
    for j in range(m):
        x, y, dx, dy, i, tt = ac[j]
        w = width_at(widths, i, tt)
        cx, cy = x + dy * w * 0.22, y - dx * w * 0.22
        left.append((cx - dy * w * 0.2, cy + dx * w * 0.2))
        right.append((cx + dy * w * 0.26, cy - dx * w * 0.26))
    ring = left + right[::-1]
    s.path('M' + 'L'.join('%s %s' % (n(a), n(b)) for a, b in ring) + 'Z', fill=belly, stroke=INK, stroke_width='2.5')
    for j in range(2, m - 2, 2):
        s.line(left[j][0], left[j][1], right[j][0], right[j][1], stroke='#b08a3a', stroke_width='2.5')
    # scales over the back
    for j in range(2, m - 3, 2):
        x, y, dx, dy, i, tt = ac[j]
        w = width_at(widths, i, tt)
        r = max(3.0, w * 0.11)
        for q in (0.36, 0.18, 0.0):
            off = q + (0.09 if (j // 2) % 2 else 0.0)
            if off > 0.4:
                continue
            cx, cy = x - dy * w * off, y + dx * w * off
            a0 = math.degrees(math.atan2(dy, dx))
            p0, p1 = polar(cx, cy, r, a0 - 80), polar(cx, cy, r, a0 + 80)
            s.path('M%s %sA%s %s 0 0 1 %s %s' % (n(p0[0]), n(p0[1]), n(r), n(r), n(p1[0]), n(p1[1])), fill='none',
                   stroke=light, stroke_width='2.5', opacity='0.9')
    return ac


def claw_leg(s, x0, y0, x1, y1, w, col, claw=GOLD_LIGHT):
    """A dragon's leg from the body to its three-clawed foot."""
    mx, my = (x0 + x1) / 2 + (y1 - y0) * 0.25, (y0 + y1) / 2 - (x1 - x0) * 0.25
    s.path(tube([(x0, y0), (mx, my), (x1, y1)], [w, w * 0.8, w * 0.6]), fill=col, stroke=INK, stroke_width='4',
           stroke_linejoin='round')
    a = math.degrees(math.atan2(y1 - my, x1 - mx))
    for da in (-40, 0, 40):
        tip = polar(x1, y1, w * 0.9, a + da)
        s.path(tube([(x1, y1), polar(x1, y1, w * 0.6, a + da * 0.7), tip], [w * 0.3, w * 0.2, 1]), fill=claw,
               stroke=INK, stroke_width='2')
    for da in (-60, 60):
        flame(s, mx, my, w * 1.1, a + 180 + da * 0.5, w * 0.35, '#e2452f')


def dragon_head(s, x, y, k, col, light, mane):
    """The head, facing left, its back at (x, y): open jaws, horns, mane and whiskers."""
    s.open(transform='translate(%s %s) scale(%s)' % (n(x), n(y), n(k)))
    for a, L in ((-70, 90), (-40, 100), (-10, 96), (20, 80), (50, 70), (-100, 70)):
        flame(s, 0, 0, L, a, 26, mane)
    # horns: two antlers sweeping back
    for dx, a in ((-40, -60), (-10, -40)):
        base = (dx, -36)
        tip = polar(base[0], base[1], 90, a)
        s.path(tube([base, polar(base[0], base[1], 50, a + 12), tip], [16, 12, 3]), fill='#e8c06a', stroke=INK,
               stroke_width='3')
        b0 = polar(base[0], base[1], 46, a + 12)
        s.path(tube([b0, polar(b0[0], b0[1], 34, a - 40)], [9, 2]), fill='#e8c06a', stroke=INK, stroke_width='2.5')
    # the lower jaw, wide open, and the mouth
    s.path(blob([(-10, 28), (-60, 40), (-116, 56), (-132, 76), (-96, 80), (-40, 66), (0, 50)]), fill=col, stroke=INK,
           stroke_width='4')
    s.path(blob([(-14, 24), (-118, 26), (-124, 52), (-60, 48), (-10, 42)]), fill='#b8282a', stroke=INK, stroke_width='3')
    s.path(tube([(-40, 44), (-90, 40), (-130, 22)], [10, 8, 3]), fill='#f08a8a', stroke=INK, stroke_width='2')
    for tx in (-40, -70, -100):
        s.polygon([(tx, 54), (tx - 8, 40), (tx - 14, 54)], fill=WHITE, stroke=INK, stroke_width='1.5')
    # the skull and snout
    s.path(blob([(6, -30), (-40, -46), (-90, -40), (-136, -22), (-160, -4), (-156, 16), (-120, 24), (-60, 22),
                 (0, 36), (16, 6)]), fill=grad(s, [(0, light), (1, col)]), stroke=INK, stroke_width='5')
    for tx in (-50, -80, -110, -134):
        s.polygon([(tx, 22), (tx - 8, 38), (tx - 14, 22)], fill=WHITE, stroke=INK, stroke_width='1.5')
    s.path('M-150 -6q10 -14 22 -4', fill='none', stroke=INK, stroke_width='3', stroke_linecap='round')
    s.circle(-146, 2, 5, fill=INK)
    # the eye and its flaming brow
    s.ellipse(-70, -20, 20, 14, fill='#fff2b0', stroke=INK, stroke_width='3')
    s.circle(-74, -20, 8, fill=INK)
    s.circle(-76, -23, 3, fill=WHITE)
    for a in (-150, -120, -90):
        flame(s, -60, -34, 40, a + 90, 12, '#f2c14e', ew=2)
    # whiskers
    s.path(tube([(-148, 6), (-190, 30), (-230, 10), (-270, 40)], [8, 6, 4, 1]), fill='#f2c14e', stroke=INK,
           stroke_width='2')
    s.path(tube([(-140, -12), (-170, -60), (-220, -70), (-250, -110)], [8, 6, 4, 1]), fill='#f2c14e', stroke=INK,
           stroke_width='2')
    # the beard under the jaw
    for a in (100, 130, 160):
        flame(s, -70, 70, 44, a, 14, mane)
    s.close()


def pearl(s, cx, cy, r):
    for a in range(-180, 181, 30):
        flame(s, cx + math.cos(math.radians(a - 90)) * r * 0.5, cy + math.sin(math.radians(a - 90)) * r * 0.5,
              r * (1.5 if abs(a) < 60 else 1.1), a - 90, r * 0.36, VERMILION if a % 60 else '#f2c14e', ew=2)
    s.circle(cx, cy, r * 1.6, fill=s.radial([(0, WHITE, 0.6), (1, WHITE, 0)], cx, cy, r * 1.6))
    s.circle(cx, cy, r, fill=s.radial([(0, WHITE), (0.6, '#f8dce8'), (1, '#a8c8f0')], cx - r * 0.3, cy - r * 0.3, r * 1.3),
             stroke=INK, stroke_width='3')
    s.path('M%s %sA%s %s 0 1 1 %s %s' % (n(cx - r * 0.5), n(cy), n(r * 0.5), n(r * 0.5), n(cx + r * 0.2), n(cy + r * 0.4)),
           fill='none', stroke='#c86a9a', stroke_width='3', stroke_linecap='round')


def ingot(s, x, y, r):
    """A gold ingot shaped like a little boat."""
    s.path('M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
        n(x - r), n(y - r * 0.4), n(x - r * 0.8), n(y + r * 0.5), n(x), n(y + r * 0.5), n(x + r * 0.8), n(y + r * 0.5),
        n(x + r), n(y - r * 0.4), n(x), n(y - r * 0.1), n(x - r), n(y - r * 0.4)), fill=grad(s, [(0, '#ffe88a'), (1, GOLD_DARK)]),
        stroke=INK, stroke_width='2.5')
    s.ellipse(x, y - r * 0.2, r * 0.36, r * 0.26, fill='#ffe88a', stroke=INK, stroke_width='2')


def coral(s, x, y, h, col='#e2452f'):
    s.path(tube([(x, y), (x - 6, y - h * 0.5), (x + 4, y - h)], [12, 9, 4]), fill=col, stroke=INK, stroke_width='2.5')
    for a, yy, L in ((-130, 0.35, 0.45), (-50, 0.55, 0.4), (-140, 0.75, 0.3), (-40, 0.2, 0.35)):
        b = (x - 4, y - h * yy)
        s.path(tube([b, polar(b[0], b[1], h * L * 0.6, a + 10), polar(b[0], b[1], h * L, a - 10)], [8, 6, 2]), fill=col,
               stroke=INK, stroke_width='2')


def treasure_boat(s, cx, cy):
    """The boat of treasures: a red hull with gold bands, a sail with 寶, its deck heaped high."""
    w = 520
    # the glow of the treasure
    s.circle(cx, cy - 60, 260, fill=s.radial([(0, '#ffe88a', 0.55), (1, '#ffe88a', 0)], cx, cy - 60, 260))
    # mast and sail
    s.path(tube([(cx + 10, cy + 10), (cx + 10, cy - 250)], [14, 10]), fill=BROWN, stroke=INK, stroke_width='3')
    top, low = cy - 236, cy - 80
    s.path('M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ' % (
        n(cx - 120), n(top + 8), n(cx + 10), n(top - 12), n(cx + 140), n(top), n(cx + 150), n(low), n(cx + 20), n(low + 16),
        n(cx - 112), n(low + 6)), fill=grad(s, [(0, '#e3573f'), (1, '#9c2219')]), stroke=INK, stroke_width='4',
        stroke_linejoin='round')
    for k in range(1, 3):
        y0 = top + k * 52
        s.path('M%s %sQ%s %s %s %s' % (n(cx - 118 + k * 2), n(y0 + 4), n(cx + 10), n(y0 - 6), n(cx + 144 + k * 2),
                                       n(y0)), fill='none', stroke='#5a120c', stroke_width='4')
    s.circle(cx + 14, (top + low) / 2, 50, fill='#f6d56b', stroke=INK, stroke_width='3')
    s.path(glyphs.text_path('寶', 66, cx + 14, (top + low) / 2, face='hanja', valign='middle'), fill=RED_DARK)
    s.polygon([(cx + 10, cy - 250), (cx + 80, cy - 268), (cx + 10, cy - 282)], fill='#f2c14e', stroke=INK,
              stroke_width='2.5')
    # the heap on the deck
    for x, h, col in ((cx - 170, 120, '#e2452f'), (cx + 190, 100, '#f08a5a'), (cx - 120, 80, '#d8324e')):
        coral(s, x, cy - 20, h, col)
    for x, y, r in ((cx - 80, cy - 40, 34), (cx + 100, cy - 44, 36), (cx + 30, cy - 20, 30), (cx - 190, cy - 14, 26),
                    (cx + 170, cy - 10, 28), (cx - 20, cy - 70, 28), (cx + 60, cy - 80, 24)):
        ingot(s, x, y, r)
    for x, y, r, col in ((cx - 40, cy - 16, 16, '#6fb0ff'), (cx + 140, cy - 24, 14, '#7fd06a'),
                         (cx - 140, cy - 30, 14, '#c070e0'), (cx + 10, cy - 56, 12, WHITE), (cx + 70, cy - 12, 12, '#ff8aa8')):
        s.circle(x, y, r, fill=col, stroke=INK, stroke_width='2.5')
        s.circle(x - r * 0.3, y - r * 0.3, r * 0.3, fill=WHITE, opacity='0.8')
    for x, y in ((cx - 110, cy - 8), (cx + 60, cy - 40), (cx + 220, cy - 30), (cx - 230, cy - 30)):
        coin(s, x, y, 14, 20)
    # the hull
    hull = 'M%s %sL%s %sL%s %sL%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ' % (
        n(cx - 300), n(cy - 76), n(cx - 236), n(cy), n(cx + 236), n(cy), n(cx + 300), n(cy - 86), n(cx + 262), n(cy + 104),
        n(cx + 120), n(cy + 116), n(cx - 120), n(cy + 116), n(cx - 262), n(cy + 104), n(cx - 300), n(cy - 76))
    s.path(hull, fill=grad(s, [(0, '#c0302a'), (1, '#6e140c')]), stroke=INK, stroke_width='5', stroke_linejoin='round')
    band = 'M%s %sQ%s %s %s %s' % (n(cx - 262), n(cy + 30), n(cx), n(cy + 52), n(cx + 268), n(cy + 26))
    s.path(band, fill='none', stroke=INK, stroke_width='18', stroke_linecap='round')
    s.path(band, fill='none', stroke=GOLD, stroke_width='11', stroke_linecap='round')
    for k in range(-3, 4):
        x = cx + k * 62
        s.circle(x, cy + 84 - abs(k) * 3, 11, fill=GOLD_LIGHT, stroke=INK, stroke_width='2')
    s.path(rounded_rect_path(cx - 240, cy - 10, 480, 16, 6), fill='#7a4a2a', stroke=INK, stroke_width='3')


def picture_dragon():
    s = Svg(PW, PH)
    s.rect(0, 0, PW, PH, fill=grad(s, [(0, '#0c1430'), (0.5, '#1c2f62'), (1, '#2f5a8a')], y2=PH, user=True))
    rnd = random.Random(17)
    for _ in range(40):
        x, y = rnd.uniform(10, PW - 10), rnd.uniform(10, 640)
        r = rnd.uniform(3, 8)
        s.path(star_path(x, y, r, r * 0.3, 4), fill=WHITE, opacity=n(rnd.uniform(0.4, 0.9)))
    # the full moon
    mx, my, mr = 520, 200, 118
    s.circle(mx, my, mr * 2.2, fill=s.radial([(0, '#fff6d8', 0.5), (1, '#fff6d8', 0)], mx, my, mr * 2.2))
    s.circle(mx, my, mr, fill=s.radial([(0, '#fffbe8'), (0.7, '#fbe9a8'), (1, '#f0cf7a')], mx - 30, my - 30, mr * 1.3),
             stroke=GOLD_DARK, stroke_width='4')
    for dx, dy, rr in ((-0.3, -0.2, 0.16), (0.25, 0.15, 0.11), (-0.05, 0.4, 0.09), (0.35, -0.35, 0.07)):
        s.circle(mx + dx * mr, my + dy * mr, rr * mr, fill=GOLD, opacity='0.22')
    # clouds far back
    for x, y, r, col, edge, light, flip in ((130, 560, 40, '#5a7ab8', '#2a3a6a', '#8aa8e0', False),
                                            (620, 560, 36, '#5a7ab8', '#2a3a6a', '#8aa8e0', True)):
        cloud_swirl(s, x, y, r, col, edge, light, flip)
    # the dragon: tail up at the left, the body round in front of the moon, the head reaching for the pearl
    body = [(430, 400), (540, 450), (640, 400), (660, 290), (590, 210), (480, 170), (370, 110), (250, 90), (150, 130),
            (70, 110), (20, 60)]
    widths = [70, 78, 80, 78, 74, 68, 60, 50, 36, 22, 6]
    col = grad(s, [(0, '#3faa7a'), (1, '#1f6a58')])
    ac = dragon_body(s, body, widths, col, '#1f5a48', '#9ee0b0', '#f2d890', '#e2452f')
    # legs with their claws
    claw_leg(s, 600, 455, 660, 540, 30, '#2f8a6a')
    claw_leg(s, 360, 130, 300, 220, 26, '#2f8a6a')
    claw_leg(s, 470, 420, 380, 500, 30, '#2f8a6a')
    claw_leg(s, 600, 215, 640, 120, 26, '#2f8a6a')
    # clouds over the body, the folk painting's way of hiding the coils
    for x, y, r, col2, edge, light, flip in ((200, 150, 36, '#f3a6b8', '#9a4a6a', '#fde0ea', False),
                                             (660, 330, 34, '#8fc3e0', '#3a6a9a', '#e0f2ff', True),
                                             (80, 360, 30, '#f6d56b', '#a8731a', '#fff2c0', False)):
        cloud_swirl(s, x, y, r, col2, edge, light, flip)
    dragon_head(s, 440, 392, 1.05, '#2f8a6a', '#8fd8a8', '#e2452f')
    pearl(s, 170, 470, 40)
    # the sea and the boat of treasures
    waves(s, 770, 4, '#2f6ab0', '#13305e', '#cfe8ff', r=56)
    treasure_boat(s, 380, 770)
    waves(s, 880, 2, '#3f86c0', '#1d4f8a', '#d8f0ff', r=48)
    for x, y, r in ((90, 860, 34), (660, 850, 30), (130, 900, 26)):
        splash(s, x, y, r)
    signature(s, 672, 912)
    return s


# -- the gallery's own pictures ------------------------------------------------------------

# A tile reaches this far past its square on every side, in picture units, so that
# neighbouring tiles overlap by a pixel and no hairline of the frame shows between them.
TILE_BLEED = 1


class Cut:
    """A sprite that shows part of another sprite's picture."""

    def __init__(self, key, view):
        self.key, self.view = key, view
        self.w, self.h = view[2], view[3]


def tile_views():
    """The twelve tiles of a picture, row by row from the top left, as view boxes
    (x, y, w, h) on it: the game cuts each from the picture itself, so the tiles join
    without a seam and no tile needs a file of its own."""
    side = TILE + 2 * TILE_BLEED
    return [((i % 3) * TILE - TILE_BLEED, (i // 3) * TILE - TILE_BLEED, side, side) for i in range(12)]


def wall():
    """The gallery wall: papered panels between dark posts, a lamp over the wooden frame,
    the frame itself around the picture's place, and a plank floor."""
    s = Svg(FW, FH)
    s.rect(0, 0, FW, FH, fill=grad(s, [(0, '#e9d3a6'), (0.6, '#dcc08a'), (1, '#b89060')], y2=FH, user=True))
    # faint diamond pattern of the wallpaper
    for y in range(60, 1700, 120):
        for x in range(((y // 120) % 2) * 60, FW + 60, 120):
            s.path(star_path(x, y, 16, 7, 4, rot=0), fill='#b8925a', opacity='0.16')
    for x in (0, FW - 50):
        s.rect(x, 0, 50, 1720, fill=grad(s, [(0, '#6b3f22'), (1, '#4a2a16')], x2=1, y2=0), stroke=INK, stroke_width='3')
    s.rect(0, 0, FW, 60, fill=grad(s, [(0, '#7a4a2a'), (1, '#4f2e1a')]), stroke=INK, stroke_width='3')
    # the lamp's light on the wall
    cx, cy = PIC_X + PW / 2, PIC_Y + PH / 2
    s.path('M%s 120L%s %sL%s %sL%s 120Z' % (n(cx - 70), n(cx - 420), n(PIC_Y + PH + 160), n(cx + 420),
                                            n(PIC_Y + PH + 160), n(cx + 70)), fill='#fff4d0', opacity='0.22')
    s.circle(cx, cy, 620, fill=s.radial([(0, '#fff4d0', 0.45), (1, '#fff4d0', 0)], cx, cy, 620))
    s.path('M%s 60L%s 130L%s 130L%s 60Z' % (n(cx - 30), n(cx - 90), n(cx + 90), n(cx + 30)),
           fill=grad(s, [(0, GOLD_LIGHT), (1, GOLD_DARK)]), stroke=INK, stroke_width='4', stroke_linejoin='round')
    s.ellipse(cx, 132, 90, 10, fill='#fff6d8', stroke=INK, stroke_width='3')
    # the frame: a shadow, the wood, a gold lip, a dark rim against the picture
    b = 40
    x0, y0 = PIC_X - b, PIC_Y - b
    s.path(rounded_rect_path(x0 + 10, y0 + 22, PW + 2 * b, PH + 2 * b, 14), fill=INK, opacity='0.35')
    s.path(rounded_rect_path(x0, y0, PW + 2 * b, PH + 2 * b, 14), fill=grad(s, [(0, '#9a5a32'), (0.5, '#6e3a1c'),
                                                                                 (1, '#4a2412')], x2=1, y2=1),
           stroke=INK, stroke_width='5')
    s.path(rounded_rect_path(x0 + 8, y0 + 8, PW + 2 * b - 16, PH + 2 * b - 16, 10), fill='none', stroke=GOLD,
           stroke_width='4')
    for k in range(0, int(PW + 2 * b), 40):
        s.line(x0 + k + 20, y0 + 14, x0 + k + 30, y0 + 30, stroke='#3a1e10', stroke_width='2', opacity='0.5')
        s.line(x0 + k + 20, y0 + PH + 2 * b - 30, x0 + k + 30, y0 + PH + 2 * b - 14, stroke='#3a1e10',
               stroke_width='2', opacity='0.5')
    s.rect(PIC_X - 6, PIC_Y - 6, PW + 12, PH + 12, fill=GOLD_LIGHT, stroke=INK, stroke_width='3')
    s.rect(PIC_X, PIC_Y, PW, PH, fill='#2a1d16')
    for fx, fy in ((x0, y0), (x0 + PW + 2 * b, y0), (x0, y0 + PH + 2 * b), (x0 + PW + 2 * b, y0 + PH + 2 * b)):
        s.circle(fx, fy, 20, fill=grad(s, [(0, GOLD_LIGHT), (1, GOLD_DARK)]), stroke=INK, stroke_width='3')
        s.path(star_path(fx, fy, 12, 5, 4), fill=RED_DARK)
    # the floor and its skirting
    s.rect(0, 1700, FW, 40, fill='#4a2a16', stroke=INK, stroke_width='3')
    s.rect(0, 1740, FW, FH - 1740, fill=grad(s, [(0, '#8a5a32'), (1, '#4a2a16')], y1=1740, y2=FH, user=True))
    for k in range(1, 6):
        y = 1740 + k * k * 12
        s.line(0, y, FW, y, stroke='#3a1e10', stroke_width='3', opacity='0.6')
    return s


def cover():
    """Over a picture not yet won: dark silk with a faint cloud pattern and a lock."""
    s = Svg(PW, PH)
    s.rect(0, 0, PW, PH, fill=grad(s, [(0, '#3a1f3a'), (1, '#1e1424')]))
    for row in range(9):
        for col in range(5):
            x = col * 160 + (80 if row % 2 else 0)
            y = 60 + row * 112
            s.path('M%s %sq20 -26 40 0q20 -26 40 0' % (n(x - 40), n(y)), fill='none', stroke=GOLD_LIGHT,
                   stroke_width='5', stroke_linecap='round', opacity='0.12')
            s.circle(x, y + 56, 6, fill=GOLD_LIGHT, opacity='0.1')
    s.rect(14, 14, PW - 28, PH - 28, fill='none', stroke=GOLD, stroke_width='4', opacity='0.45')
    cx, cy = PW / 2, PH / 2
    s.circle(cx, cy, 150, fill=s.radial([(0, GOLD_LIGHT, 0.18), (1, GOLD_LIGHT, 0)], cx, cy, 150))
    s.path('M%s %sV%sA50 50 0 0 1 %s %sV%s' % (n(cx - 50), n(cy - 10), n(cy - 50), n(cx + 50), n(cy - 50), n(cy - 10)),
           fill='none', stroke=INK, stroke_width='30', stroke_linecap='round')
    s.path('M%s %sV%sA50 50 0 0 1 %s %sV%s' % (n(cx - 50), n(cy - 10), n(cy - 50), n(cx + 50), n(cy - 50), n(cy - 10)),
           fill='none', stroke='#b8b2a8', stroke_width='16', stroke_linecap='round')
    s.path(rounded_rect_path(cx - 80, cy - 20, 160, 130, 20), fill=grad(s, [(0, GOLD_LIGHT), (1, GOLD_DARK)]),
           stroke=INK, stroke_width='7')
    s.path(glyphs.text_path('?', 90, cx, cy + 46, face='gothic', valign='middle'), fill=INK)
    return s


def save_icon(s, x, y):
    s.path(rounded_rect_path(x - 24, y - 4, 48, 30, 6), fill=WHITE, stroke=INK, stroke_width='5')
    s.path('M%s %sV%s' % (n(x), n(y - 30), n(y + 8)), fill='none', stroke=INK, stroke_width='14', stroke_linecap='round')
    s.path('M%s %sV%s' % (n(x), n(y - 30), n(y + 8)), fill='none', stroke=WHITE, stroke_width='7', stroke_linecap='round')
    s.polygon([(x - 16, y - 4), (x + 16, y - 4), (x, y + 14)], fill=WHITE, stroke=INK, stroke_width='4',
              stroke_linejoin='round')


def wallpaper_icon(s, x, y):
    s.path(rounded_rect_path(x - 18, y - 30, 36, 60, 7), fill=WHITE, stroke=INK, stroke_width='5')
    s.rect(x - 11, y - 22, 22, 40, fill=SKY)
    s.polygon([(x - 11, y + 18), (x - 2, y + 2), (x + 4, y + 10), (x + 11, y + 18)], fill=GREEN)
    s.circle(x + 5, y - 12, 4, fill=GOLD)


def gallery_set():
    pictures = [picture_tiger(), picture_carp(), picture_peony(), picture_dragon()]
    out = {'Gallery_Background': wall(), 'Gallery_Frame': cover()}
    for k, pic in enumerate(pictures, 1):
        out['Gallery_%d' % k] = pic
        for i, view in enumerate(tile_views()):
            out['G_%d_%d' % (k, i)] = Cut('Gallery_%d' % k, view)
    msg = Svg(880, 100)          # 4.4 x 0.5
    dark_strip(msg, 880, 100, '그림을 누르면 저장하거나 배경화면으로 쓸 수 있어요')
    out['Gallery_TouchMsg'] = msg
    toast = Svg(960, 140)        # 4.8 x 0.7
    dark_strip(toast, 960, 140, border=GOLD_DARK)
    out['Gallery_Toast'] = toast
    out['Btn_SavePhoto'] = button('저장', 'green', 320, 120, icon=save_icon)
    out['Btn_Wallpaper'] = button('배경화면', 'blue', 320, 120, icon=wallpaper_icon)
    return out
