"""The twelve opponents of the ladder: their portrait cards (to face and beaten), the big
picture of the loading screen before a hand, and the small round badge of the table.

Every opponent is drawn once, in its own units: the head's centre at (0, 0), about 110
wide and 120 high, the shoulders reaching down to y 200.  The pictures place that bust
with a transform.  The round badge cannot clip, so the bust is drawn with its outlines
pulled in onto the badge's circle (Pen.clip).

Sizes are in picture units, 200 to a world unit.
"""
import math
import re

from .svg import Svg, n, rounded_rect_path, star_path, polar
from .palette import *
from . import glyphs
from .ui import bold_text, fit_size, rays, sparkles, mix, mini_card
from .menu import cloud_shape

NAMES = ['복순 할매', '택시 김기사', '생선가게 박씨', '새내기 민지', '최 이장', '약장수 변씨',
         '부동산 윤사장', '한 지점장', '재벌 2세 태오', '마담 서', '타짜 신선생', '화투의 신']

# the warm ground behind each opponent: (centre, edge)
GROUND = [('#fff1d6', '#f0a86a'), ('#fff3d2', '#e8b84a'), ('#fdf3e2', '#86b9c0'),
          ('#fff0ec', '#e79ab2'), ('#fbf3da', '#a9b56a'), ('#fff0d8', '#e07a3a'),
          ('#fbeede', '#c0764a'), ('#fbf1e4', '#8f9cc4'), ('#fbefec', '#a98ad0'),
          ('#fdeee4', '#c8506a'), ('#f6e8d6', '#6e5a48'), ('#fff8d8', '#e9b22c')]

SKIN = '#f3c9a2'
TEAR = '#7fc3ee'


def _curve(points, closed, steps=6):
    """Points along the Catmull-Rom curve through `points` (a point given twice is a corner)."""
    p = list(points)
    ext = [p[-1]] + p + [p[0], p[1]] if closed else [p[0]] + p + [p[-1]]
    out = []
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        if p1 == p2:
            out.append(p1)
            continue
        for k in range(steps):
            t = k / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[j] + (p2[j] - p0[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (3 * p1[j] - p0[j] - 3 * p2[j] + p3[j]) * t3) for j in (0, 1)))
    if not closed:
        out.append(p[-1])
    return out


def inside(pt, poly):
    x, y = pt
    hit = False
    for i in range(len(poly)):
        (x0, y0), (x1, y1) = poly[i - 1], poly[i]
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def span(poly, *ys):
    """The x range inside the polygon on all the rows `ys` (its narrowest)."""
    lo, hi = -1e9, 1e9
    for y in ys:
        xs = sorted(x0 + (y - y0) * (x1 - x0) / (y1 - y0) for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1])
                    if (y0 > y) != (y1 > y))
        if len(xs) < 2:
            return 0, 0
        lo, hi = max(lo, xs[0]), min(hi, xs[-1])
    return lo, hi


def mirror(pts):
    """A left half (x <= 0, top to bottom) and its mirror image, as one closed outline."""
    return list(pts) + [(-x, y) for x, y in reversed(pts)]


class Pen:
    """Draws the bust in its own units.  `lw` scales every line; `clip` (cx, cy, r) pulls
    any outline point outside that circle onto it, which trims the shape to the circle."""

    def __init__(self, s, lw=1.0, clip=None, props=True):
        self.s, self.lw, self.clip, self.props = s, lw, clip, props

    def _pull(self, pts):
        if not self.clip:
            return pts
        cx, cy, r = self.clip
        out = []
        for x, y in pts:
            d = math.hypot(x - cx, y - cy)
            if d > r:
                x, y = cx + (x - cx) * r / d, cy + (y - cy) * r / d
            out.append((x, y))
        return out

    def shape(self, pts, fill='none', stroke=INK, w=4, smooth=True, closed=True, op=None, cap='round'):
        if smooth and len(pts) > 2:
            pts = _curve(pts, closed)
        pts = self._pull(pts)
        d = 'M' + ' L'.join('%s %s' % (n(x), n(y)) for x, y in pts) + ('Z' if closed else '')
        kw = {'fill': fill}
        if stroke and w:
            kw.update(stroke=stroke, stroke_width=n(w * self.lw), stroke_linejoin='round', stroke_linecap=cap)
        if op:
            kw['opacity'] = op
        self.s.path(d, **kw)

    def line(self, pts, col=INK, w=3, smooth=True, op=None):
        self.shape(pts, stroke=col, w=w, smooth=smooth, closed=False, op=op)

    def oval(self, cx, cy, rx, ry, fill, stroke=INK, w=3, rot=0, op=None, steps=24):
        a = math.radians(rot)
        pts = []
        for i in range(steps):
            t = 2 * math.pi * i / steps
            x, y = rx * math.cos(t), ry * math.sin(t)
            pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
        self.shape(pts, fill=fill, stroke=stroke, w=w, smooth=False, op=op)

    def visible(self, x, y, r=0):
        """Whether a small thing at (x, y) lies wholly inside the clip circle."""
        return not self.clip or math.hypot(x - self.clip[0], y - self.clip[1]) <= self.clip[2] - r

    def dot(self, cx, cy, r, fill, op=None):
        if self.visible(cx, cy, r * 0.5):
            self.s.circle(cx, cy, r, fill=fill, opacity=op)


# -- the parts of a face -------------------------------------------------------------

def head_outline(w=52, h=60, jaw=1.0, chin=0.0, sq=2.0, top=1.0):
    """A face outline: a superellipse, its lower half narrowed or widened by `jaw` and
    drawn to a point by `chin`."""
    pts = []
    for i in range(40):
        t = 2 * math.pi * i / 40
        c, s_ = math.cos(t), math.sin(t)
        x = w * math.copysign(abs(c) ** (2 / sq), c)
        y = h * math.copysign(abs(s_) ** (2 / sq), s_)
        if s_ > 0:
            x *= 1 + (jaw - 1) * s_
            y += chin * h * s_ ** 8
        else:
            x *= 1 + (top - 1) * -s_
        pts.append((x, y))
    return pts


def face_base(P, w=52, h=60, jaw=1.0, chin=0.0, sq=2.0, skin=SKIN, ear_y=6, neck=17, ears=True):
    """Neck, ears and the face."""
    shade = mix(skin, '#a0603a', 0.35)
    P.shape([(-neck, 30), (neck, 30), (neck + 2, 96), (-neck - 2, 96)], fill=skin, w=4, smooth=False)
    P.shape([(-neck, 50), (neck, 50), (neck + 1, 68), (0, 74), (-neck - 1, 68)], fill=shade, stroke=None, op='0.5')
    if ears:
        ex = w * (1 + (jaw - 1) * 0.1) - 3
        for sx in (-1, 1):
            P.oval(sx * ex, ear_y, 10, 14, skin, w=4)
            P.line([(sx * (ex + 3), ear_y - 6), (sx * (ex + 5), ear_y), (sx * (ex + 2), ear_y + 6)], col=shade, w=2.5)
    P.shape(head_outline(w, h, jaw, chin, sq), fill=skin, w=4.5)


def eyes(P, kind, mood, x=20, y=0, col=INK, big=1.0):
    if mood == 'beaten':
        for sx in (-1, 1):
            cx = sx * x
            P.line([(cx - sx * 7, y - 6), (cx + sx * 5, y), (cx - sx * 7, y + 6)], col=col, w=4, smooth=False)
            P.shape([(cx, y + 9), (cx + 4, y + 17), (cx, y + 21), (cx - 4, y + 17)], fill=TEAR, w=2)
        return
    for sx in (-1, 1):
        cx = sx * x
        k = kind
        if kind == 'wink':
            k = 'dot' if sx < 0 else 'arc'
        if k == 'dot':
            P.s.ellipse(cx, y, 5.5 * big, 7 * big, fill=col)
            P.dot(cx + 1.8 * big, y - 2.6 * big, 2 * big, WHITE)
        elif k == 'arc':
            P.line([(cx - 8, y + 2), (cx, y - 5), (cx + 8, y + 2)], col=col, w=4.2)
        elif k == 'calm':
            P.line([(cx - 9, y - 2), (cx, y + 4), (cx + 9, y - 2)], col=col, w=3.8)
        elif k == 'narrow':
            P.s.ellipse(cx, y + 1, 5.5, 4.5, fill=col)
            P.line([(cx - 9, y - 3), (cx + 9, y - 4)], col=col, w=4)
            P.dot(cx + 2, y, 1.5, WHITE)
        elif k == 'lash':
            P.s.ellipse(cx, y + 1, 5.5, 6.5, fill=col)
            P.dot(cx + 1.8, y - 1.4, 1.8, WHITE)
            P.line([(cx - 9, y - 3), (cx, y - 7), (cx + 9, y - 4)], col=col, w=3.6)
            P.line([(cx + sx * 9, y - 4), (cx + sx * 14, y - 8)], col=col, w=2.6)


def brows(P, mood, x=20, y=-18, col=INK, w=4, lift=0, length=10):
    for sx in (-1, 1):
        cx = sx * x
        if mood == 'beaten':
            P.line([(cx + sx * length, y + 2), (cx - sx * length * 0.9, y - 5)], col=col, w=w)
        else:
            P.line([(cx - length, y + 2 - (lift if sx > 0 else 0)), (cx, y - 2 - (lift if sx > 0 else 0)),
                    (cx + length, y + 1 - (lift if sx > 0 else 0))], col=col, w=w)


def mouth(P, kind, mood, y=30, width=1.0):
    if mood == 'beaten':
        P.line([(-12 * width, y + 4), (-6 * width, y), (0, y + 4), (6 * width, y), (12 * width, y + 4)], w=3.6)
        return
    w = width
    if kind == 'smile':
        P.shape([(-14 * w, y - 3), (0, y - 1), (14 * w, y - 3), (9 * w, y + 7), (0, y + 11), (-9 * w, y + 7)],
                fill='#8c2a2a', w=3.2)
        P.s.ellipse(0, y + 7, 6 * w, 3, fill='#e8706a')
    elif kind == 'grin':
        P.shape([(-17 * w, y - 4), (0, y - 1), (17 * w, y - 4), (11 * w, y + 8), (0, y + 12), (-11 * w, y + 8)],
                fill='#8c2a2a', w=3.2)
        P.shape([(-15 * w, y - 3), (0, y), (15 * w, y - 3), (13 * w, y + 1), (0, y + 4), (-13 * w, y + 1)],
                fill=WHITE, stroke=None)
    elif kind == 'laugh':
        P.shape([(-18 * w, y - 6), (0, y - 3), (18 * w, y - 6), (12 * w, y + 10), (0, y + 16), (-12 * w, y + 10)],
                fill='#8c2a2a', w=3.4)
        P.shape([(-16 * w, y - 5), (0, y - 2), (16 * w, y - 5), (14 * w, y - 1), (0, y + 2), (-14 * w, y - 1)],
                fill=WHITE, stroke=None)
        P.s.ellipse(0, y + 10, 8 * w, 4, fill='#e8706a')
    elif kind == 'gentle':
        P.line([(-12 * w, y), (0, y + 6), (12 * w, y)], w=3.6)
    elif kind == 'smirk':
        P.line([(-12 * w, y + 3), (2 * w, y + 5), (14 * w, y - 2)], w=3.6)
    elif kind == 'lips':
        P.shape([(-13, y), (-5, y - 3), (0, y - 1), (5, y - 3), (13, y), (0, y + 8)], fill='#d0304a', w=2.6)
        P.line([(-12, y + 0.5), (0, y + 2.5), (12, y + 0.5)], col='#8a1a2a', w=1.8)


def nose(P, kind='arc', skin=SKIN, y=14):
    if kind == 'arc':
        P.line([(-4, y), (0, y + 4), (4, y)], w=3)
    elif kind == 'button':
        P.oval(0, y, 8, 6.5, mix(skin, '#c06a4a', 0.25), w=3)
        P.dot(-2.5, y - 2, 2, WHITE, op='0.6')
    elif kind == 'long':
        P.line([(-1, y - 12), (2, y + 2), (-4, y + 5)], w=3)


def blush(P, x=32, y=17, op='0.5', r=9):
    for sx in (-1, 1):
        P.s.ellipse(sx * x, y, r, r * 0.6, fill=PINK_DEEP, opacity=op)


def sweat(P, x=50, y=-30):
    P.shape([(x, y - 10), (x + 6, y + 2), (x, y + 7), (x - 6, y + 2)], fill=TEAR, w=2.5)


def hand(P, x, y, rot=0, skin=SKIN):
    P.oval(x, y, 15, 12, skin, w=3.6, rot=rot)
    a = math.radians(rot)
    P.oval(x - 12 * math.cos(a), y - 12 * math.sin(a) - 4, 6, 9, skin, w=3, rot=rot - 30)


# -- the bust under the face ---------------------------------------------------------

def torso(sw=108, top=86, neck=22, bottom=210):
    return mirror([(-sw - 6, bottom), (-sw, top + 46), (-sw + 24, top + 14), (-neck - 12, top), (-neck, top - 3)])


def cloth(P, col, sw=108, top=86, neck=22):
    pts = torso(sw, top, neck)
    P.shape(pts, fill=col, w=4.5)
    return _curve(pts, True)


def spots(P, area, col, step=26, r=5, off=0, op=None, star=False):
    """A print of dots (or little flowers) wherever they fall inside `area`."""
    for j in range(-2, 10):
        for i in range(-6, 7):
            x = i * step + (step / 2 if j % 2 else 0) + off
            y = 80 + j * step * 0.8
            if not P.visible(x, y, r):
                continue
            if inside((x, y), area) and inside((x + r, y), area) and inside((x - r, y), area) \
                    and inside((x, y + r), area):
                if star:
                    for a in range(0, 360, 72):
                        px, py = polar(x, y, r * 0.8, a - 90)
                        P.dot(px, py, r * 0.55, col, op=op)
                    P.dot(x, y, r * 0.4, GOLD_LIGHT, op=op)
                else:
                    P.dot(x, y, r, col, op=op)


# -- the twelve ------------------------------------------------------------------------

def grandma(P, mood):
    """복순 할매: the rice-cake shop's grandmother."""
    hair, line = '#f4f0e8', '#bdb5a6'
    P.oval(0, -88, 30, 26, hair, w=4.5)                              # the bun
    P.line([(-22, -96), (0, -86), (22, -96)], col=line, w=2.5)
    P.line([(-44, -84), (44, -94)], col=BROWN, w=5)                  # the wooden pin
    P.dot(46, -95, 5, RED)
    P.oval(0, -16, 62, 58, hair, w=4.5)                              # hair behind the face
    area = cloth(P, '#6f86c8')
    spots(P, area, WHITE, step=24, r=5, op='0.85', star=True)
    # the apron: a pink bib with a frill, straps over the shoulders
    bib = [(-56, 120), (56, 120), (60, 214), (-60, 214)]
    P.line([(-50, 122), (-30, 88)], col='#e76f86', w=9, smooth=False)
    P.line([(50, 122), (30, 88)], col='#e76f86', w=9, smooth=False)
    P.shape(bib, fill='#f39aac', w=4, smooth=False)
    P.line([(-56, 122), (-46, 128), (-37, 122), (-28, 128), (-19, 122), (-10, 128), (-1, 122), (8, 128), (17, 122),
            (26, 128), (35, 122), (44, 128), (56, 122)], col=WHITE, w=5, smooth=False)
    P.shape([(-18, 148), (18, 148), (16, 176), (-16, 176)], fill='#fbd0da', w=3, smooth=False)
    face_base(P, 55, 56, jaw=1.06, skin='#f2cba6')
    # white hair swept back to the bun
    P.shape([(-58, 6), (-60, -28), (-44, -58), (0, -68), (44, -58), (60, -28), (58, 6), (50, -10), (40, -34),
             (20, -42), (0, -44), (-20, -42), (-40, -34), (-50, -10)], fill=hair, w=4.5)
    for x in (-30, -12, 12, 30):
        P.line([(x * 0.6, -62), (x, -44)], col=line, w=2.5)
    eyes(P, 'arc', mood, x=22, y=0)
    if mood != 'beaten':
        for sx in (-1, 1):
            P.line([(sx * 33, -4), (sx * 38, -7)], col='#b07a58', w=2.2)
            P.line([(sx * 33, 2), (sx * 38, 3)], col='#b07a58', w=2.2)
    brows(P, mood, x=22, y=-16, col='#a89f92', w=3.5)
    nose(P, 'button', '#f2cba6', y=15)
    blush(P, 34, 18, '0.55', 10)
    mouth(P, 'smile', mood, y=32)
    if P.props:
        # a plate of rice cakes held up at her side
        P.oval(78, 110, 40, 13, WHITE, w=4)
        for dx, col in ((-22, '#f6a6c0'), (-4, '#9ccf6a'), (14, '#fff6e0'), (28, '#f6d36a')):
            P.shape([(78 + dx - 10, 106), (78 + dx, 92), (78 + dx + 10, 106)], fill=col, w=3)
        hand(P, 96, 122, rot=-10, skin='#f2cba6')


def taxi(P, mood):
    """택시 김기사: the taxi driver with his cap and moustache."""
    skin = '#e2a878'
    cloth(P, '#9cc8ea')
    P.shape([(-22, 84), (-50, 98), (-36, 122), (0, 100)], fill='#c8e2f6', w=3.6)   # the collar
    P.shape([(22, 84), (50, 98), (36, 122), (0, 100)], fill='#c8e2f6', w=3.6)
    P.line([(0, 100), (0, 210)], col='#6a98c0', w=3)
    for y in (130, 160, 190):
        P.dot(0, y, 3.5, WHITE)
    P.shape([(40, 140), (76, 140), (74, 176), (42, 176)], fill='#b6d8f2', w=3, smooth=False)   # pocket
    P.line([(50, 150), (52, 132)], col=RED, w=4)
    P.shape([(-80, 142), (-44, 142), (-44, 158), (-80, 158)], fill=WHITE, w=2.5, smooth=False)  # name tag
    face_base(P, 54, 58, sq=2.7, skin=skin)
    for sx in (-1, 1):                                          # greying hair under the cap
        P.shape([(sx * 56, -4), (sx * 57, -30), (sx * 44, -30), (sx * 46, -8)], fill='#4a4240', w=3)
    # the cap
    P.shape([(-60, -24), (-58, -60), (-30, -84), (0, -88), (30, -84), (58, -60), (60, -24), (0, -28)],
            fill='#2c3e6b', w=4.5)
    P.shape([(-60, -36), (0, -40), (60, -36), (60, -24), (0, -28), (-60, -24)], fill=GOLD, w=3)
    P.shape([(-14, -76), (14, -76), (14, -54), (-14, -54)], fill=GOLD_LIGHT, w=3, smooth=False)
    for i in range(2):
        for j in range(2):
            P.s.rect(-12 + i * 12 + (6 if j else 0), -74 + j * 9, 6, 9, fill=INK)
    P.shape([(-58, -26), (0, -32), (58, -26), (40, -10), (0, -6), (-40, -10)], fill='#1d2a4a', w=4)
    eyes(P, 'dot', mood, x=21, y=4)
    brows(P, mood, x=21, y=-10, w=6.5, length=11)
    nose(P, 'button', skin, y=18)
    mouth(P, 'grin', mood, y=38, width=0.9)
    # the moustache
    P.shape([(0, 26), (-10, 22), (-24, 26), (-30, 34), (-18, 32), (0, 30), (18, 32), (30, 34), (24, 26), (10, 22)],
            fill='#2a2220', w=2.5)


def fishmonger(P, mood):
    """생선가게 박씨: the fishmonger with his headband and rubber apron."""
    skin = '#d99c6a'
    area = cloth(P, WHITE, sw=112)
    for k in range(7):
        y = 98 + k * 16
        x0, x1 = span(area, y, y + 7)
        if x1 > x0:
            P.shape([(x0, y), (x1, y), (x1, y + 7), (x0, y + 7)], fill='#2b4f8a', stroke=None, smooth=False)
    P.shape(torso(112), w=4.5)
    # the orange rubber apron over it
    P.line([(-48, 120), (-26, 86)], col='#c0601a', w=10, smooth=False)
    P.line([(48, 120), (26, 86)], col='#c0601a', w=10, smooth=False)
    P.shape([(-54, 116), (54, 116), (68, 214), (-68, 214)], fill='#f08a2a', w=4.5, smooth=False)
    P.line([(-40, 128), (-30, 200)], col=WHITE, w=4, op='0.45')
    face_base(P, 58, 56, jaw=1.1, sq=2.4, skin=skin)
    P.shape([(-50, 20), (-30, 52), (0, 60), (30, 52), (50, 20), (40, 44), (0, 56), (-40, 44)], fill='#6a6a80',
            stroke=None, op='0.28')                       # stubble
    # short hair standing above the headband
    P.shape([(-58, -26), (-54, -56), (-40, -62), (-30, -76), (-16, -66), (-4, -80), (8, -66), (22, -78), (32, -62),
             (46, -66), (56, -48), (58, -26)], fill='#231c1a', w=4.5)
    # the twisted towel headband, knotted at the side
    P.shape([(-62, -40), (0, -46), (62, -40), (62, -22), (0, -28), (-62, -22)], fill=WHITE, w=4)
    for x in range(-50, 60, 16):
        P.line([(x, -42), (x + 8, -26)], col='#8ab0d8', w=3)
    P.shape([(58, -40), (78, -50), (84, -36), (70, -30), (84, -18), (74, -8), (60, -24)], fill=WHITE, w=3.6)
    eyes(P, 'dot', mood, x=22, y=2)
    brows(P, mood, x=22, y=-12, w=7, length=12)
    nose(P, 'button', skin, y=16)
    blush(P, 36, 20, '0.35', 9)
    mouth(P, 'laugh', mood, y=34)
    if P.props:
        # a fat mackerel held up by the tail
        P.s.open(transform='translate(-84 96) rotate(-62)')
        body = [(-50, 0), (-30, -16), (10, -18), (40, -8), (50, 0), (40, 8), (10, 16), (-30, 14)]
        P.shape(body, fill='#d8e2ea', w=3.6)
        P.shape([(-48, -2), (-30, -15), (10, -17), (40, -8), (44, -3), (10, -6), (-30, -4)], fill='#3b6aa0',
                stroke=None)
        for x in (-20, -4, 12, 26):
            P.line([(x, -14), (x + 6, -10), (x, -6)], col=INK, w=2.2)
        P.shape([(48, 0), (68, -14), (64, 0), (68, 14)], fill='#3b6aa0', w=3.2)
        P.dot(-38, -3, 3.5, INK)
        P.s.close()
        hand(P, -46, 124, rot=20, skin=skin)


def student(P, mood):
    """새내기 민지: the first-year student: ponytail, hoodie, big glasses."""
    skin, hair = '#f8dac0', '#33241e'
    # ponytail swinging out behind
    P.shape([(30, -50), (74, -46), (98, -10), (100, 30), (86, 60), (90, 20), (74, -10), (46, -24)], fill=hair, w=4.5)
    P.oval(52, -42, 10, 14, '#f6c945', w=3.5, rot=30)
    P.oval(0, -12, 56, 56, hair, w=4.5)
    cloth(P, '#b7a0e4', sw=104)
    P.shape(mirror([(-64, 90), (-44, 80), (-24, 112), (0, 120)]), fill='#9a82cf', w=4)   # the hood around the neck
    for sx in (-1, 1):
        P.line([(sx * 14, 112), (sx * 17, 160)], col=WHITE, w=4)
        P.oval(sx * 17, 164, 4, 6, WHITE, w=2)
    P.shape([(70, 92), (92, 104), (96, 210), (74, 210)], fill='#e07a3a', w=3.6, smooth=False)   # bag strap
    face_base(P, 48, 56, jaw=0.88, chin=0.15, skin=skin)
    # the fringe and the locks by the ears
    P.shape([(-52, 24), (-54, -24), (-36, -56), (0, -66), (36, -56), (54, -24), (52, 24), (44, 0), (42, -20),
             (30, -22), (18, -30), (14, -20), (2, -30), (-10, -20), (-20, -30), (-30, -20), (-42, -20), (-44, 0)],
            fill=hair, w=4.5)
    P.line([(-20, -56), (-10, -40)], col='#6a4a3a', w=2.5)
    eyes(P, 'dot', mood, x=20, y=4, big=1.15)
    # round glasses
    for sx in (-1, 1):
        P.s.circle(sx * 20, 4, 16, fill=WHITE, opacity='0.22')
        P.s.circle(sx * 20, 4, 16, fill='none', stroke='#8a2e3e', stroke_width=n(4 * P.lw))
    P.line([(-5, 2), (0, 0), (5, 2)], col='#8a2e3e', w=3.6)
    brows(P, mood, x=20, y=-18, col=hair, w=3.2, length=9)
    nose(P, 'arc', y=18)
    blush(P, 30, 23, '0.5', 8)
    mouth(P, 'smile', mood, y=34, width=0.75)


def village_head(P, mood):
    """최 이장: the village head: grey hair, quilted vest, a megaphone."""
    skin = '#e9b68c'
    cloth(P, WHITE, sw=110)
    vest = '#8d8a4a'
    for sx in (-1, 1):
        half = [(sx * 20, 96), (sx * 40, 86), (sx * 96, 98), (sx * 112, 130), (sx * 116, 214), (sx * 8, 214),
                (sx * 8, 214), (sx * 12, 130)]
        P.shape(half, fill=vest, w=4.5)
        for k in range(4):
            P.line([(sx * 20, 122 + k * 24), (sx * 100, 100 + k * 24)], col='#6b6834', w=2.5)
            P.line([(sx * 20, 100 + k * 24), (sx * 100, 126 + k * 24)], col='#6b6834', w=2.5)
        P.shape([(sx * 30, 170), (sx * 70, 170), (sx * 70, 200), (sx * 30, 200)], fill='#a3a05a', w=3, smooth=False)
    P.shape([(-20, 82), (-34, 96), (-10, 110), (0, 96), (10, 110), (34, 96), (20, 82)], fill=WHITE, w=3.4)
    face_base(P, 54, 58, jaw=1.14, skin=skin)
    P.line([(-30, 48), (0, 56), (30, 48)], col=mix(skin, '#a0603a', 0.4), w=2.5)
    hair = '#c0bcb4'
    for sx in (-1, 1):
        P.shape([(sx * 56, 4), (sx * 60, -22), (sx * 50, -46), (sx * 34, -52), (sx * 42, -36), (sx * 46, -10)],
                fill=hair, w=3.6)
    P.line([(-30, -54), (0, -62), (28, -56)], col=hair, w=4)
    P.line([(-24, -48), (4, -56), (30, -50)], col=hair, w=3)
    for y in (-40, -32):
        P.line([(-16, y), (0, y - 3), (16, y)], col=mix(skin, '#a0603a', 0.4), w=2.4)
    eyes(P, 'dot', mood, x=20, y=0, big=0.85)
    # bushy grey brows
    if mood == 'beaten':
        brows(P, mood, x=21, y=-15, col='#9a968e', w=7, length=11)
    else:
        for sx in (-1, 1):
            P.shape([(sx * 8, -14), (sx * 20, -24), (sx * 34, -20), (sx * 32, -12), (sx * 20, -16)], fill='#e4e0d8',
                    w=3)
    nose(P, 'button', skin, y=16)
    P.oval(0, 16, 11, 9, mix(skin, '#d0704a', 0.3), w=3.2)
    blush(P, 34, 20, '0.35', 9)
    mouth(P, 'smile', mood, y=36)
    if P.props:
        # a megaphone raised at his side
        P.s.open(transform='translate(86 66) rotate(-30)')
        P.shape([(-10, 30), (-6, 50), (6, 50), (10, 30)], fill='#6a6a70', w=3.4, smooth=False)
        P.shape([(-14, 30), (-40, -44), (40, -44), (14, 30)], fill=WHITE, w=4, smooth=False)
        P.shape([(-26, -8), (26, -8), (31, 6), (-31, 6)], fill=RED, w=3, smooth=False)
        P.oval(0, -44, 40, 10, '#d8d8dc', w=4)
        P.s.close()
        hand(P, 96, 118, rot=-20, skin=skin)


def medicine_man(P, mood):
    """약장수 변씨: the travelling medicine seller: straw hat, loud jacket."""
    skin = '#e6b088'
    jacket = '#c8327a'
    cloth(P, WHITE, sw=106)
    for sx in (-1, 1):
        half = [(sx * 10, 96), (sx * 36, 84), (sx * 96, 96), (sx * 110, 130), (sx * 114, 214), (sx * 14, 214)]
        P.shape(half, fill=jacket, w=4.5, smooth=False)
        area = _curve(half, True)
        spots(P, area, GOLD_LIGHT, step=22, r=4.5, off=6)
        P.shape([(sx * 12, 98), (sx * 36, 86), (sx * 40, 130), (sx * 16, 176)], fill='#f6c945', w=3.6)   # lapel
    # bow tie
    P.shape([(0, 100), (-22, 88), (-24, 112), (0, 100), (24, 112), (22, 88)], fill='#2f62b0', w=3.4, smooth=False)
    P.dot(0, 100, 6, GOLD_LIGHT)
    face_base(P, 46, 64, jaw=0.92, chin=0.08, sq=2.1, skin=skin)
    for sx in (-1, 1):
        P.shape([(sx * 46, 14), (sx * 48, -20), (sx * 38, -20), (sx * 40, 12)], fill='#241c1a', w=3)
    # the straw hat, tipped
    P.s.open(transform='rotate(-7)')
    P.shape([(-98, -36), (-60, -54), (0, -58), (60, -54), (98, -36), (60, -24), (0, -22), (-60, -24)],
            fill='#ecc872', w=4.5)
    P.shape([(-46, -44), (-44, -92), (0, -104), (44, -92), (46, -44), (0, -40)], fill='#f3d88a', w=4.5)
    P.shape([(-46, -58), (0, -56), (46, -58), (46, -44), (0, -40), (-46, -44)], fill=RED, w=3.4)
    for x in (-30, -14, 14, 30):
        P.line([(x, -64), (x * 0.9, -96)], col='#c9a050', w=2.2)
    P.s.close()
    eyes(P, 'wink', mood, x=19, y=2)
    brows(P, mood, x=19, y=-14, w=4, lift=5)
    nose(P, 'long', y=18)
    mouth(P, 'grin', mood, y=40, width=0.85)
    # a thin curled moustache
    P.line([(-2, 30), (-14, 28), (-26, 30), (-30, 24)], w=4)
    P.line([(2, 30), (14, 28), (26, 30), (30, 24)], w=4)
    if P.props:
        # a bottle of his cure-all, held high
        P.s.open(transform='translate(-86 66) rotate(12)')
        P.shape([(-14, -30), (14, -30), (16, 30), (-16, 30)], fill='#8a4a1a', w=4, smooth=False)
        P.shape([(-7, -48), (7, -48), (7, -30), (-7, -30)], fill='#8a4a1a', w=3.4, smooth=False)
        P.shape([(-9, -56), (9, -56), (9, -46), (-9, -46)], fill=RED, w=3, smooth=False)
        P.shape([(-12, -12), (12, -12), (12, 16), (-12, 16)], fill=CREAM, w=2.6, smooth=False)
        P.dot(0, 2, 6, RED)
        P.line([(-8, -24), (-8, 20)], col=WHITE, w=3, op='0.4')
        P.s.close()
        hand(P, -82, 104, rot=10, skin=skin)
        sparkles(P.s, [(-112, 24, 9), (-58, 22, 7)])


def realtor(P, mood):
    """부동산 윤사장: the realtor: slicked hair, sunglasses on his head, a gold chain."""
    skin = '#e8b088'
    cloth(P, '#f4d24a', sw=114)
    spots(P, torso(114), '#d08a1a', step=20, r=4)
    for sx in (-1, 1):
        half = [(sx * 26, 86), (sx * 44, 82), (sx * 100, 96), (sx * 116, 130), (sx * 120, 214), (sx * 40, 214),
                (sx * 40, 214), (sx * 30, 150)]
        P.shape(half, fill='#8a2a3a', w=4.5)
        P.shape([(sx * 26, 88), (sx * 46, 84), (sx * 56, 130), (sx * 32, 152)], fill='#6a1a2a', w=3.4)
    # open collar and the heavy chain
    P.shape([(-22, 82), (-40, 96), (-22, 112), (0, 100), (22, 112), (40, 96), (22, 82)], fill='#f4d24a', w=3.4)
    P.shape([(-14, 86), (14, 86), (0, 116)], fill=mix(skin, '#a0603a', 0.1), w=3, smooth=False)
    for k in range(11):
        t = k / 10
        x = -24 + 48 * t
        y = 100 + 26 * math.sin(math.pi * t)
        P.oval(x, y, 5.5, 4, GOLD, w=2.4, rot=-60 + 120 * t)
    P.oval(0, 130, 9, 11, GOLD_LIGHT, w=3)
    face_base(P, 58, 58, jaw=1.16, sq=2.4, skin=skin)
    P.line([(-26, 54), (0, 62), (26, 54)], col=mix(skin, '#a0603a', 0.4), w=2.6)   # double chin
    # slicked-back hair, shining
    P.shape([(-58, 0), (-60, -34), (-44, -62), (0, -72), (44, -62), (60, -34), (58, 0), (50, -28), (30, -44),
             (0, -48), (-30, -44), (-50, -28)], fill='#221a1a', w=4.5)
    for x in (-30, -10, 10, 30):
        P.line([(x * 0.8, -64), (x * 1.2, -46)], col='#5a4a4a', w=2.5)
    # the sunglasses pushed up
    P.line([(-54, -52), (54, -52)], col=GOLD_DARK, w=3)
    for sx in (-1, 1):
        P.shape([(sx * 6, -58), (sx * 38, -60), (sx * 36, -44), (sx * 10, -42)], fill='#20282e', w=3.4)
        P.line([(sx * 14, -56), (sx * 22, -56)], col=WHITE, w=2.5, op='0.7')
    P.line([(-6, -54), (0, -56), (6, -54)], col=GOLD_DARK, w=3)
    eyes(P, 'narrow', mood, x=22, y=4)
    brows(P, mood, x=22, y=-10, w=6, length=12, lift=3)
    nose(P, 'button', skin, y=18)
    mouth(P, 'grin', mood, y=36)
    if mood != 'beaten':
        P.shape([(4, 33), (10, 33), (10, 38), (4, 38)], fill=GOLD, w=1.6, smooth=False)   # a gold tooth
    if P.props:
        # the keys of a flat for sale, dangling from his fingers with a little house on the ring
        P.s.circle(88, 44, 11, fill='none', stroke=GOLD_DARK, stroke_width=n(4 * P.lw))
        P.line([(80, 52), (72, 62)], col=GOLD_DARK, w=3)
        P.shape([(56, 74), (70, 60), (84, 74), (84, 98), (56, 98)], fill=RED, w=3.4, smooth=False)
        P.shape([(65, 82), (75, 82), (75, 98), (65, 98)], fill=WHITE, w=2.4, smooth=False)
        P.s.open(transform='rotate(-22 92 52)')
        P.s.circle(92, 60, 9, fill=GOLD, stroke=INK, stroke_width=n(3 * P.lw))
        P.shape([(88, 68), (96, 68), (96, 112), (88, 112)], fill=GOLD, w=3, smooth=False)
        P.shape([(96, 96), (104, 96), (104, 102), (96, 102)], fill=GOLD, w=2.4, smooth=False)
        P.shape([(96, 106), (102, 106), (102, 112), (96, 112)], fill=GOLD, w=2.4, smooth=False)
        P.s.close()
        hand(P, 90, 30, rot=-30, skin=skin)


def banker(P, mood):
    """한 지점장: the bank branch manager: suit, tie, neat side part."""
    skin = '#f2c8a2'
    cloth(P, '#23365e', sw=108)
    P.shape([(-24, 82), (24, 82), (34, 100), (0, 160), (-34, 100)], fill=WHITE, w=3.6, smooth=False)
    for sx in (-1, 1):
        P.shape([(sx * 24, 82), (sx * 50, 90), (sx * 56, 124), (sx * 4, 180), (sx * 30, 110)], fill='#1a2a4c', w=3.6,
                smooth=False)
        P.shape([(sx * 20, 82), (sx * 8, 96), (sx * 2, 88)], fill=WHITE, w=3, smooth=False)
    # the tie
    P.shape([(-9, 92), (9, 92), (6, 104), (-6, 104)], fill='#b02a3a', w=3, smooth=False)
    P.shape([(-6, 104), (6, 104), (14, 168), (0, 182), (-14, 168)], fill='#b02a3a', w=3.4, smooth=False)
    for y in (118, 138, 158):
        P.line([(-9, y + 6), (9, y - 4)], col=GOLD_LIGHT, w=3)
    P.dot(-70, 116, 6, GOLD)                                     # the bank's lapel pin
    P.s.circle(-70, 116, 6, fill='none', stroke=INK, stroke_width=n(2 * P.lw))
    P.shape([(56, 140), (82, 140), (78, 150), (60, 150)], fill=WHITE, w=2.5, smooth=False)
    face_base(P, 50, 60, jaw=0.98, sq=2.3, skin=skin)
    # neat side-parted hair, grey at the temples
    P.shape([(-52, 4), (-54, -36), (-36, -62), (0, -70), (40, -62), (54, -36), (52, 4), (46, -20), (30, -34),
             (-10, -40), (-22, -34), (-24, -48), (-34, -30), (-46, -18)], fill='#2e2624', w=4.5)
    for sx in (-1, 1):
        P.shape([(sx * 52, 2), (sx * 53, -22), (sx * 47, -20), (sx * 47, 0)], fill='#a8a29c', stroke=None)
    P.line([(-24, -48), (-18, -64)], col='#6a5a54', w=2.5)
    P.line([(-10, -56), (30, -58), (46, -40)], col='#5a4a44', w=2.5)
    eyes(P, 'dot', mood, x=20, y=2, big=0.9)
    # thin rectangular glasses
    for sx in (-1, 1):
        P.shape([(sx * 6, -6), (sx * 34, -6), (sx * 33, 10), (sx * 8, 10)], fill=WHITE, stroke=None, op='0.25',
                smooth=False)
        P.shape([(sx * 6, -6), (sx * 34, -6), (sx * 33, 10), (sx * 8, 10)], stroke='#8a8e98', w=3, smooth=False)
    P.line([(-6, -2), (6, -2)], col='#8a8e98', w=3)
    brows(P, mood, x=20, y=-16, w=4, length=11)
    nose(P, 'arc', y=18)
    blush(P, 32, 22, '0.3', 8)
    mouth(P, 'smile', mood, y=34, width=0.7)
    if P.props:
        # the bankbook he holds out to you
        P.s.open(transform='translate(84 98) rotate(14)')
        P.shape([(-24, -32), (24, -32), (24, 32), (-24, 32)], fill='#2f62b0', w=4, smooth=False)
        P.shape([(-24, -14), (24, -14), (24, -4), (-24, -4)], fill=GOLD, stroke=None, smooth=False)
        P.dot(0, 14, 7, GOLD_LIGHT)
        P.s.close()
        hand(P, 76, 126, rot=-16, skin=skin)


def heir(P, mood):
    """재벌 2세 태오: the rich heir: dyed hair, designer jacket."""
    skin = '#f7d6ba'
    cloth(P, '#1c1a22', sw=100)
    # white designer jacket with a gold pattern and black lapels
    for sx in (-1, 1):
        half = [(sx * 24, 86), (sx * 44, 80), (sx * 94, 94), (sx * 106, 130), (sx * 110, 214), (sx * 30, 214),
                (sx * 30, 214), (sx * 26, 140)]
        P.shape(half, fill='#f6f2ea', w=4.5)
        for j in range(5):
            for i in range(4):
                x, y = sx * (44 + i * 18 + (9 if j % 2 else 0)), 110 + j * 20
                if inside((x, y), _curve(half, True)) and P.visible(x, y, 6):
                    P.shape([(x, y - 6), (x + 5, y), (x, y + 6), (x - 5, y)], fill=GOLD, stroke=None, smooth=False)
        P.shape([(sx * 24, 86), (sx * 46, 82), (sx * 54, 130), (sx * 30, 160)], fill='#1c1a22', w=3.4)
        P.line([(sx * 44, 84), (sx * 52, 130)], col=GOLD, w=2.6)
    P.shape(mirror([(-22, 80), (-24, 100), (0, 104)]), fill='#1c1a22', w=3.4)   # the turtleneck
    P.s.path(star_path(-66, 132, 12, 5, 5), fill=GOLD_LIGHT, stroke=INK, stroke_width=n(2.5 * P.lw))
    face_base(P, 48, 55, jaw=0.88, chin=0.06, skin=skin)
    P.dot(-45, 22, 5, GOLD)                                          # the earring
    P.s.circle(-45, 28, 6, fill='none', stroke=GOLD, stroke_width=n(3 * P.lw))
    # the fluffy dyed hair, swept up, pink at the tips
    dyed = P.s.linear([(0, '#fbf1cf'), (0.5, '#f6d9a8'), (1, '#f28cba')], y1=-96, y2=-10, user=True)
    P.shape([(-52, 12), (-58, -22), (-52, -56), (-30, -82), (0, -92), (34, -88), (58, -66), (62, -34), (54, 8),
             (50, -14), (46, -8), (42, -28), (30, -16), (24, -34), (8, -18), (0, -36), (-14, -14), (-18, -34),
             (-34, -10), (-36, -30), (-46, -6)], fill=dyed, w=4.5)
    for pts_ in ([(-30, -72), (-8, -60), (6, -30)], [(4, -84), (20, -64), (26, -40)], [(34, -80), (46, -60),
                                                                                             (46, -36)]):
        P.line(pts_, col='#d8a878', w=2.6)
    P.line([(-40, -60), (-30, -70)], col=WHITE, w=3, op='0.7')
    eyes(P, 'dot', mood, x=19, y=4)
    brows(P, mood, x=19, y=-12, col='#b89a60', w=3.6, length=9, lift=4)
    nose(P, 'arc', y=18)
    mouth(P, 'smirk', mood, y=32)
    if mood != 'beaten':
        sparkles(P.s, [(74, -30, 9)])


def hostess(P, mood):
    """마담 서: the elegant hostess: a hanbok-style dress and a fan."""
    skin, hair = '#f9dcc6', '#1e1620'
    P.oval(0, -66, 44, 30, hair, w=4.5)                              # the chignon
    P.line([(-58, -60), (58, -74)], col=GOLD, w=6)                  # the gold pin
    P.dot(60, -74, 7, '#2f9a7a')
    P.oval(-38, -84, 12, 10, '#e0406a', w=3)
    P.dot(-38, -84, 4, GOLD_LIGHT)
    jade = '#2f8f7a'
    cloth(P, jade, sw=100, top=90)
    spots(P, torso(100, 90), GOLD_LIGHT, step=30, r=5, op='0.7', star=True)
    # the crossed collar with its white band, the red ribbon
    P.shape([(-24, 84), (-4, 84), (36, 150), (20, 160)], fill='#7a2448', w=3.6, smooth=False)
    P.shape([(24, 84), (4, 84), (-36, 150), (-20, 160)], fill='#7a2448', w=3.6, smooth=False)
    P.shape([(-24, 84), (-14, 84), (30, 148), (22, 152)], fill=WHITE, w=2.4, smooth=False)
    P.shape([(10, 150), (-30, 144), (-34, 166), (10, 158), (0, 214), (14, 214), (18, 156), (40, 170), (42, 148)],
            fill=RED, w=3.4, smooth=False)
    P.oval(12, 152, 9, 8, RED, w=3)
    face_base(P, 48, 58, jaw=0.9, chin=0.12, skin=skin, ears=False)
    # smooth hair parted in the middle, over the ears
    P.shape([(-54, 30), (-56, -20), (-36, -58), (0, -64), (36, -58), (56, -20), (54, 30), (44, 20), (46, -10),
             (30, -34), (0, -50), (-30, -34), (-46, -10), (-44, 20)], fill=hair, w=4.5)
    P.line([(0, -62), (0, -50)], col='#5a4a5a', w=2.4)
    for sx in (-1, 1):
        P.oval(sx * 48, 38, 5, 7, WHITE, w=2.4)                       # pearl drops
    eyes(P, 'lash', mood, x=19, y=2)
    brows(P, mood, x=19, y=-15, w=3, length=10)
    nose(P, 'arc', y=18)
    blush(P, 30, 20, '0.4', 9)
    P.dot(30, 30, 2.2, INK)                                          # the beauty mark
    mouth(P, 'lips', mood, y=34)
    if P.props:
        # an open fan painted with a plum branch
        cx, cy = -70, 128
        P.shape([(cx, cy)] + [polar(cx, cy, 78, a) for a in range(-150, -29, 10)], fill='#fbe8d6', w=4,
                smooth=False)
        P.shape([(cx, cy)] + [polar(cx, cy, 78, a) for a in range(-150, -29, 10)] +
                [polar(cx, cy, 66, a) for a in range(-30, -151, -10)], fill='#c8324e', w=3, smooth=False)
        for a in range(-150, -29, 20):
            P.line([(cx, cy), polar(cx, cy, 66, a)], col='#c9a27a', w=2, smooth=False)
        P.line([polar(cx, cy, 30, -140), polar(cx, cy, 52, -100), polar(cx, cy, 56, -60)], col=BROWN_DARK, w=3)
        for a, r in ((-120, 48), (-84, 54), (-62, 46)):
            px, py = polar(cx, cy, r, a)
            P.dot(px, py, 5, PLUM)
        hand(P, cx + 8, cy - 6, rot=30, skin=skin)


def card_sharp(P, mood):
    """타짜 신선생: the card sharp: long coat, hat pulled low, a scar."""
    skin = '#e4b48e'
    coat = '#3a3d46'
    cloth(P, '#2a2628', sw=112)
    P.shape(mirror([(-30, 80), (-34, 112), (-10, 140), (0, 140)]), fill='#8c2233', w=3.6)   # the scarf
    P.shape([(-8, 130), (8, 130), (16, 214), (-2, 214)], fill='#8c2233', w=3.4, smooth=False)
    for sx in (-1, 1):
        half = [(sx * 14, 140), (sx * 30, 106), (sx * 96, 96), (sx * 114, 130), (sx * 118, 214), (sx * 24, 214)]
        P.shape(half, fill=coat, w=4.5)
        # the raised collar standing up behind the jaw
        P.shape([(sx * 24, 66), (sx * 58, 56), (sx * 76, 100), (sx * 36, 130), (sx * 26, 96)], fill='#50545f',
                w=4, smooth=False)
        P.line([(sx * 30, 72), (sx * 56, 64), (sx * 68, 98)], col='#6a6e7a', w=2.5, smooth=False)
        P.line([(sx * 80, 160), (sx * 80, 200)], col='#25272e', w=3)
        P.dot(sx * 60, 176, 5, '#1a1a1e')
    face_base(P, 46, 62, jaw=0.95, sq=2.3, skin=skin, neck=15)
    P.shape([(-44, 24), (-30, 54), (0, 62), (30, 54), (44, 24), (34, 46), (0, 56), (-34, 46)], fill='#5a5060',
            stroke=None, op='0.3')
    eyes(P, 'narrow', mood, x=18, y=4)
    # the scar across the left cheek
    P.line([(-36, -8), (-18, 28)], col='#b0584a', w=3.6)
    for t in (0.25, 0.5, 0.75):
        x, y = -36 + 18 * t, -8 + 36 * t
        P.line([(x - 5, y + 2), (x + 5, y - 2)], col='#b0584a', w=2.2)
    nose(P, 'long', y=18)
    mouth(P, 'smirk', mood, y=34)
    if mood != 'beaten':
        P.line([(12, 31), (34, 36)], col='#e8d8b0', w=3.4)          # a matchstick
        P.dot(35, 36, 3, RED)
    # the hat, low over the eyes
    P.shape([(-50, -8), (-48, -62), (-24, -84), (0, -78), (24, -84), (48, -62), (50, -8)], fill='#2a2a30', w=4.5)
    P.shape([(-50, -26), (0, -22), (50, -26), (50, -10), (0, -6), (-50, -10)], fill='#7a1e2e', w=3)
    P.shape([(-84, -6), (-50, -14), (0, -12), (50, -14), (84, -6), (60, 4), (0, 2), (-60, 4)], fill='#1e1e24', w=4.5)
    P.shape([(-46, 4), (0, 6), (46, 4), (40, 12), (0, 10), (-40, 12)], fill=INK, stroke=None, op='0.18')
    if mood == 'beaten':
        brows(P, mood, x=18, y=-2, w=3.6, length=8)
    if P.props:
        for name, rot, dx in (('8-1', -18, -10), ('1-1', -4, 8), ('3-1', 12, 26)):
            mini_card(P.s, name, 62 + dx, 128, 0.55, rot)
        hand(P, 66, 150, rot=-10, skin=skin)


def card_god(P, mood):
    """화투의 신: the god of flower cards: white beard, sage's robe, glowing."""
    skin = '#f6d0b2'
    white = '#fbf8f0'
    if mood != 'beaten' and P.props:
        P.dot(0, -20, 110, P.s.radial([(0, GOLD_LIGHT, 0.9), (0.6, GOLD_LIGHT, 0.4), (1, GOLD_LIGHT, 0)],
                                      0, -20, 110))
    # long white hair falling behind the shoulders
    P.shape([(-56, -30), (-74, 40), (-84, 120), (-50, 110), (0, 60), (50, 110), (84, 120), (74, 40), (56, -30)],
            fill=white, w=4.5)
    cloth(P, '#8fc3e0', sw=104)
    for sx in (-1, 1):
        half = [(sx * 6, 100), (sx * 30, 84), (sx * 94, 96), (sx * 108, 130), (sx * 112, 214), (sx * 20, 214)]
        P.shape(half, fill=white, w=4.5)
        P.shape([(sx * 6, 100), (sx * 30, 84), (sx * 40, 92), (sx * 16, 120), (sx * 26, 214), (sx * 14, 214)],
                fill=GOLD, w=3.4)
        for cx, cy in ((sx * 72, 150), (sx * 60, 190)):                  # gold clouds on the robe
            for dx, r in ((-10, 7), (0, 10), (10, 7)):
                P.dot(cx + dx, cy - (2 if dx == 0 else 0), r, GOLD_LIGHT, op='0.9')
    face_base(P, 50, 58, jaw=0.96, skin=skin)
    # the topknot with its gold crown
    P.oval(0, -70, 26, 22, white, w=4.5)
    P.shape([(-24, -74), (-16, -104), (0, -90), (16, -104), (24, -74), (0, -66)], fill=GOLD, w=4)
    P.dot(0, -90, 6, RED)
    # the beard and moustache
    P.shape([(-48, 10), (-40, 60), (-30, 120), (-10, 168), (0, 184), (10, 168), (30, 120), (40, 60), (48, 10),
             (30, 30), (0, 36), (-30, 30)], fill=white, w=4.5)
    for x in (-20, 0, 20):
        P.line([(x, 60), (x * 0.6, 150)], col='#d8d2c4', w=2.6)
    P.shape([(0, 26), (-18, 20), (-40, 34), (-46, 50), (-28, 36), (0, 36), (28, 36), (46, 50), (40, 34), (18, 20)],
            fill=white, w=3.4)
    if mood == 'beaten':
        P.line([(-8, 46), (-4, 42), (0, 46), (4, 42), (8, 46)], w=3)
    else:
        P.shape([(-9, 40), (9, 40), (0, 48)], fill='#c0504a', w=2.5)
    eyes(P, 'calm', mood, x=20, y=2)
    # long white brows drooping past the eyes
    if mood == 'beaten':
        for sx in (-1, 1):
            P.shape([(sx * 8, -20), (sx * 30, -12), (sx * 48, 4), (sx * 30, -6), (sx * 8, -14)], fill=white, w=3)
    else:
        for sx in (-1, 1):
            P.shape([(sx * 6, -14), (sx * 26, -20), (sx * 48, -6), (sx * 54, 10), (sx * 36, -6), (sx * 8, -8)],
                    fill=white, w=3)
    nose(P, 'button', skin, y=16)
    blush(P, 30, 20, '0.5', 9)
    if P.props:
        # the bright's red disc with 光, floating at his side
        x, y = -86, 70
        if mood != 'beaten':
            P.dot(x, y, 40, P.s.radial([(0, GOLD_LIGHT, 0.9), (1, GOLD_LIGHT, 0)], x, y, 40))
        P.s.circle(x, y, 22, fill=RED, stroke=INK, stroke_width=n(3.6 * P.lw))
        P.s.path(glyphs.text_path('光', 26, x, y, face='hanja', valign='middle'), fill=WHITE)
        if mood != 'beaten':
            sparkles(P.s, [(-84, -60, 10), (86, -40, 12), (88, 60, 8)])


DRAW = [grandma, taxi, fishmonger, student, village_head, medicine_man, realtor, banker, heir, hostess,
        card_sharp, card_god]


def bust(s, rung, x, y, scale, mood='happy', lw=1.0, clip=None, props=True):
    """The opponent's head and shoulders, its head's centre at (x, y)."""
    droop = ' rotate(-5 0 90)' if mood == 'beaten' else ''
    s.open(transform='translate(%s %s) scale(%s)%s' % (n(x), n(y), n(scale), droop))
    DRAW[rung](Pen(s, lw, clip, props), mood)
    if mood == 'beaten':
        sweat(Pen(s, lw), 54, -30)
    s.close()


# -- the pictures --------------------------------------------------------------------

def faded(src):
    """The same picture, greyed and paled: every colour turned to a warm grey."""
    def grey(m):
        h = m.group(0)
        r, g, b = (int(h[i:i + 2], 16) / 255 for i in (1, 3, 5))
        v = 0.22 + 0.62 * (0.3 * r + 0.59 * g + 0.11 * b)
        return '#%02x%02x%02x' % tuple(min(255, int(v * k * 255)) for k in (1.03, 1.0, 0.94))

    out = Svg(src.w, src.h)
    out.defs = [re.sub(r'#[0-9a-fA-F]{6}', grey, d) for d in src.defs]
    out.body = [re.sub(r'#[0-9a-fA-F]{6}', grey, b) for b in src.body]
    out._ids = src._ids
    return out


def ring(s, w, h, r, t):
    """The gold border, drawn last as a ring so that it trims what the picture spills."""
    d = rounded_rect_path(0, 0, w, h, r) + rounded_rect_path(t, t, w - 2 * t, h - 2 * t, r - t * 0.6)
    s.path(d, fill=s.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], y2=h, user=True), fill_rule='evenodd')
    s.path(rounded_rect_path(1.5, 1.5, w - 3, h - 3, r - 1), fill='none', stroke=INK, stroke_width='3')
    s.path(rounded_rect_path(t, t, w - 2 * t, h - 2 * t, r - t * 0.6), fill='none', stroke=INK, stroke_width='3')
    s.path(rounded_rect_path(t * 0.45, t * 0.45, w - t * 0.9, h - t * 0.9, r - t * 0.3), fill='none',
           stroke=WHITE, stroke_width='1.6', opacity='0.55')


def clip_box(pts, box):
    """The polygon cut to the box (x0, y0, x1, y1), edge by edge."""
    x0, y0, x1, y1 = box
    for keep, cut in ((lambda p: p[0] >= x0, lambda a, b: (x0, a[1] + (b[1] - a[1]) * (x0 - a[0]) / (b[0] - a[0]))),
                      (lambda p: p[0] <= x1, lambda a, b: (x1, a[1] + (b[1] - a[1]) * (x1 - a[0]) / (b[0] - a[0]))),
                      (lambda p: p[1] >= y0, lambda a, b: (a[0] + (b[0] - a[0]) * (y0 - a[1]) / (b[1] - a[1]), y0)),
                      (lambda p: p[1] <= y1, lambda a, b: (a[0] + (b[0] - a[0]) * (y1 - a[1]) / (b[1] - a[1]), y1))):
        out = []
        for i in range(len(pts)):
            a, b = pts[i - 1], pts[i]
            if keep(b):
                if not keep(a):
                    out.append(cut(a, b))
                out.append(b)
            elif keep(a):
                out.append(cut(a, b))
        pts = out
        if not pts:
            break
    return pts


def box_rays(s, cx, cy, r0, r1, count, col, op, box, rot=0):
    """Rays like ui.rays, cut to the box so that none reaches the picture's rounded corners."""
    for i in range(count):
        a = rot + i * 360.0 / count
        w = 180.0 / count * 0.55
        p = clip_box([polar(cx, cy, r0, a - w), polar(cx, cy, r1, a), polar(cx, cy, r0, a + w)], box)
        if p:
            s.polygon(p, fill=col, opacity=op)


def ground(s, rung, x0, y0, w, h, r, cx, cy):
    """The warm ground, with faint rings about the head (only where they stay off the corners)."""
    inner, edge = GROUND[rung]
    s.path(rounded_rect_path(x0, y0, w, h, r),
           fill=s.radial([(0, inner), (0.55, mix(inner, edge, 0.45)), (1, edge)], cx, cy, max(w, h) * 0.75))
    reach = min(math.hypot(cx - x, cy - y) for x in (x0, x0 + w) for y in (y0, y0 + h)) - r
    for k in range(1, 5):
        rr = k * max(w, h) * 0.16
        if rr < reach:
            s.circle(cx, cy, rr, fill='none', stroke=WHITE, stroke_width='3', opacity='0.18')


def name_plate(s, rung, cx, cy, w, h, muted=False):
    """The lacquer plate with the name; a beaten opponent's is grey but as easy to read."""
    top, low, trim = ('#5a524c', '#2e2a27', '#a8a098') if muted else ('#5a2a1c', '#2a140c', GOLD)
    s.path(rounded_rect_path(cx - w / 2, cy - h / 2 + 4, w, h, h / 2), fill=INK, opacity='0.35')
    s.path(rounded_rect_path(cx - w / 2, cy - h / 2, w, h, h / 2),
           fill=s.linear([(0, top), (1, low)]), stroke=INK, stroke_width='3')
    s.path(rounded_rect_path(cx - w / 2 + 5, cy - h / 2 + 5, w - 10, h - 10, h / 2 - 5), fill='none',
           stroke=trim, stroke_width='2', opacity='0.8')
    name = NAMES[rung]
    sz = fit_size(name, w - h * 0.9, h * 0.5, start=h * 0.56)
    if muted:
        bold_text(s, name, cx, cy, sz, fill_top=WHITE, fill_low='#dcd6ce', edge_w=sz * 0.1)
    else:
        bold_text(s, name, cx, cy, sz, edge_w=sz * 0.1)


CW, CH = 240, 320       # the portrait card, 1.2 x 1.6


def portrait(rung, mood='happy'):
    s = Svg(CW, CH)
    ground(s, rung, 6, 6, CW - 12, CH - 12, 18, CW / 2, 120)
    if mood == 'happy':
        s.circle(CW / 2, 118, 100, fill=s.radial([(0, WHITE, 0.7), (1, WHITE, 0)], CW / 2, 118, 100))
    bust(s, rung, CW / 2, 124, 0.92, mood, lw=1.05)
    name_plate(s, rung, CW / 2, 277, 196, 44)
    ring(s, CW, CH, 22, 10)
    if mood == 'happy':
        sparkles(s, [(22, 22, 11), (CW - 22, 22, 11)], col=WHITE)
    return s


def stamp(s, cx, cy, r, rot=-14):
    """The red round seal of a won match."""
    red = '#d42a22'
    s.open(transform='rotate(%s %s %s)' % (n(rot), n(cx), n(cy)))
    s.circle(cx, cy, r, fill=WHITE, opacity='0.35')
    s.circle(cx, cy, r, fill='none', stroke=red, stroke_width=n(r * 0.17), opacity='0.92')
    s.circle(cx, cy, r * 0.8, fill='none', stroke=red, stroke_width=n(r * 0.045), opacity='0.92')
    s.path(glyphs.text_path('승', r * 1.05, cx, cy, face='round', valign='middle'), fill=red, opacity='0.92')
    s.close()


def beaten(rung):
    s = faded(portrait(rung, 'beaten'))
    s.path(rounded_rect_path(10, 10, CW - 20, CH - 20, 14), fill=INK, opacity='0.12')
    name_plate(s, rung, CW / 2, 277, 196, 44, muted=True)
    stamp(s, 172, 204, 48)
    return s


FW = 180               # the round badge, 0.9 x 0.9


def badge(rung):
    s = Svg(FW, FW)
    c = FW / 2
    inner, edge = GROUND[rung]
    s.circle(c, c + 4, 86, fill=INK, opacity='0.3')
    s.circle(c, c, 84, fill=s.radial([(0, inner), (1, edge)], c, c - 10, 90))
    scale = 0.82
    hx, hy = c, c + 2
    r = 76
    bust(s, rung, hx, hy, scale, lw=1.1, clip=((c - hx) / scale, (c - hy) / scale, r / scale), props=False)
    s.circle(c, c, r + 4, fill='none', stroke=s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]), stroke_width='10')
    s.circle(c, c, r - 1, fill='none', stroke=INK, stroke_width='3')
    s.circle(c, c, r + 9, fill='none', stroke=INK, stroke_width='3')
    return s


# -- the scenery behind the big picture: where each opponent is met ------------------

def _blocks(s, specs, col, win, base=720):
    """Buildings: (x, width, height); lit windows in rows."""
    for x, w, h in specs:
        s.rect(x, base - h, w, h + 40, fill=col)
        for wy_ in range(int(base - h + 16), base - 20, 30):
            for wx in range(int(x + 10), int(x + w - 14), 22):
                s.rect(wx, wy_, 10, 14, fill=win, opacity='0.7')


def scenery(s, rung):
    inner, edge = GROUND[rung]
    col = mix(edge, inner, 0.3)
    s.open(opacity='0.75')
    if rung == 0:        # the market lane: stalls under striped awnings
        for x in (20, 470):
            s.rect(x, 470, 150, 300, fill=col)
            for k in range(5):
                s.path('M%s 440h30v40a15 15 0 0 1 -30 0Z' % n(x + k * 30), fill=(RED if k % 2 else WHITE),
                       opacity='0.8')
    elif rung == 1:      # the city at night
        _blocks(s, [(10, 90, 260), (100, 70, 190), (470, 80, 230), (550, 80, 300)], col, GOLD_LIGHT)
    elif rung == 2:      # the harbour
        for k in range(4):
            y = 560 + k * 40
            d = 'M12 %s' % n(y) + ''.join('q40 -24 78 0' for _ in range(8)) + 'V790H12Z'
            s.path(d, fill=mix(col, '#2f62b0', 0.2 + k * 0.1))
        s.path('M470 520h120l-20 30h-90Z', fill=BROWN, opacity='0.8')
        s.line(520, 520, 520, 420, stroke=BROWN, stroke_width='6')
        s.path('M524 424l50 40h-50Z', fill=WHITE, opacity='0.8')
    elif rung == 3:      # the campus under cherry trees
        s.rect(470, 380, 120, 360, fill=col)
        s.path('M460 380L530 320L600 380Z', fill=col)
        s.circle(530, 420, 22, fill=WHITE, opacity='0.7')
        for x, y in ((40, 470), (100, 520), (580, 520)):
            s.circle(x, y, 60, fill=PINK, opacity='0.8')
            s.rect(x - 6, y + 40, 12, 200, fill=BROWN, opacity='0.6')
    elif rung == 4:      # the village: hills, the old tree, a thatched roof
        s.path('M12 560Q160 500 320 550T628 530V790H12Z', fill=col)
        s.circle(80, 420, 80, fill=mix(col, GREEN, 0.3))
        s.rect(70, 460, 20, 300, fill=BROWN, opacity='0.7')
        s.path('M470 560Q540 480 620 560Z', fill='#c9a050', opacity='0.9')
        s.rect(490, 560, 110, 200, fill=CREAM, opacity='0.8')
    elif rung == 5:      # the fair: a striped tent and bunting
        for x0 in (0, 450):
            for k in range(4):
                s.polygon([(x0 + 95, 360), (x0 + k * 48, 760), (x0 + k * 48 + 48, 760)],
                          fill=(RED if k % 2 else GOLD_LIGHT), opacity='0.8')
        for k in range(12):
            x = 40 + k * 50
            s.polygon([(x, 250 + abs(k - 5.5) * 6), (x + 40, 250 + abs(k - 5) * 6), (x + 20, 290)],
                      fill=(RED, GOLD, BLUE, GREEN)[k % 4], opacity='0.7')
    elif rung == 6:      # blocks of flats for sale
        _blocks(s, [(0, 110, 380), (470, 90, 330), (560, 80, 420)], col, WHITE)
    elif rung == 7:      # the bank's columns
        s.path('M0 330L320 230L640 330Z', fill=col)
        s.rect(0, 330, 640, 30, fill=col)
        for x in (20, 90, 510, 580):
            s.rect(x, 360, 40, 400, fill=col)
            s.rect(x - 8, 360, 56, 16, fill=WHITE, opacity='0.5')
    elif rung == 8:      # towers of glass
        _blocks(s, [(0, 80, 520), (80, 60, 400), (500, 70, 460), (570, 70, 560)], col, '#cfe2ff')
    elif rung == 9:      # lanterns over the hall
        s.path('M0 250Q320 330 640 250', fill='none', stroke=col, stroke_width='5')
        for k in range(7):
            x = 40 + k * 93
            y = 250 + 80 * math.sin(math.pi * x / 640) * 0.9
            s.ellipse(x, y + 30, 26, 34, fill=RED, opacity='0.85')
            s.rect(x - 12, y - 6, 24, 8, fill=GOLD)
            s.ellipse(x, y + 30, 12, 30, fill=GOLD_LIGHT, opacity='0.4')
    elif rung == 10:     # the back room: a lamp over the table, smoke
        s.path('M470 60L470 180', stroke=INK, stroke_width='4')
        s.path('M430 200L510 200L480 176L460 176Z', fill=INK)
        s.polygon([(440, 200), (500, 200), (620, 760), (320, 760)], fill=GOLD_LIGHT, opacity='0.25')
        for x, y, w in ((80, 420, 220), (520, 520, 200), (120, 620, 260)):
            cloud_shape(s, x, y, w, WHITE, op='0.25')
    elif rung == 11:     # peaks above the clouds
        s.path('M0 620L90 420L170 560L260 380L330 620Z', fill=col)
        s.path('M330 620L440 400L520 540L600 360L640 420V620Z', fill=col)
        for x, y, w in ((90, 600, 260), (540, 620, 280), (320, 680, 300)):
            cloud_shape(s, x, y, w, WHITE, op='0.85')
    s.close()


VW, VH = 640, 840       # the loading screen's picture, 3.2 x 4.2


def coins(s, x, y, count, r=16):
    """A stack of gold coins."""
    for k in range(count):
        cy = y - k * r * 0.45
        s.ellipse(x, cy, r, r * 0.42, fill=GOLD, stroke=INK, stroke_width='3')
        s.ellipse(x, cy - 1.5, r * 0.6, r * 0.22, fill=GOLD_LIGHT)


def wealth(s, rung):
    """The money at the opponent's side: a few coins at the foot of the ladder, heaps and gold bars at the top."""
    heaps = [(1, 0), (2, 0), (2, 1), (3, 1), (3, 2), (4, 2), (5, 3), (6, 3), (6, 4), (7, 5), (8, 6), (9, 7)][rung]
    tall, more = heaps
    base = 700
    coins(s, 574, base, tall, 24)
    if more:
        coins(s, 70, base, more, 22)
    if rung >= 6:
        for k, (x, y) in enumerate(((516, base + 6), (100, base - 30), (540, base - 22))[: 1 + (rung - 6) // 2]):
            s.path('M%s %sL%s %sL%s %sL%s %sZ' % (n(x - 30), n(y), n(x + 30), n(y), n(x + 20), n(y - 20), n(x - 20),
                                                   n(y - 20)), fill=s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]),
                   stroke=INK, stroke_width='3', stroke_linejoin='round')
    if rung >= 9:
        sparkles(s, [(600, 520, 14), (44, 560, 12), (500, 600, 10)])


def vs_picture(rung):
    s = Svg(VW, VH)
    inner, edge = GROUND[rung]
    ground(s, rung, 8, 8, VW - 16, VH - 16, 30, VW / 2, 320)
    box = (16, 16, VW - 16, VH - 16)
    box_rays(s, VW / 2, 320, 120, 900, 12 + rung * 2, WHITE, '%.2f' % (0.14 + rung * 0.012), box, rot=rung * 5)
    if rung == 11:
        box_rays(s, VW / 2, 300, 100, 900, 24, GOLD_LIGHT, '0.35', box)
    scenery(s, rung)
    s.circle(VW / 2, 320, 240, fill=s.radial([(0, WHITE, 0.6), (1, WHITE, 0)], VW / 2, 320, 240))
    bust(s, rung, VW / 2, 340, 2.05, lw=0.75)
    wealth(s, rung)
    # the big VS, slanted, at the top left
    s.open(transform='rotate(-10 130 120)')
    s.circle(130, 120, 82, fill=s.radial([(0, VERMILION), (1, RED_DARK)], 130, 110, 90), stroke=INK,
             stroke_width='7')
    rays(s, 130, 120, 84, 118, 14, GOLD_LIGHT, op='0.9')
    bold_text(s, 'VS', 130, 120, 92, fill_top=WHITE, fill_low=GOLD_LIGHT, edge_w=11)
    s.close()
    # the rung tab and the name
    tab = '%d번째 상대' % (rung + 1)
    s.path(rounded_rect_path(VW / 2 - 110, 668, 220, 50, 22), fill=RED, stroke=INK, stroke_width='4')
    bold_text(s, tab, VW / 2, 693, fit_size(tab, 180, 30, start=32), edge_w=4)
    name_plate(s, rung, VW / 2, 766, 520, 92)
    ring(s, VW, VH, 36, 16)
    return s


def opponent_set():
    """key -> picture for every opponent."""
    out = {}
    for k in range(12):
        out['Crt_Active_%d' % k] = portrait(k)
        out['Crt_After_%d' % k] = beaten(k)
        out['vs_%d' % k] = vs_picture(k)
        out['Face_%d' % k] = badge(k)
    return out
