"""Card backs (one per stage and one for free play) and the five table designs."""
import math

from .svg import Svg, n, polar, rounded_rect_path, star_path, smooth_path
from .palette import *
from . import flora

W, H = 124, 200

# base, light, trim, emblem colours of each design
THEMES = {
    'Free': ('#b3261e', '#d8483a', GOLD_LIGHT, 'plum'),
    '1': ('#9e2f4a', '#c9506c', '#f5c9d3', 'cherry'),
    '2': ('#1f3f74', '#3563a8', '#bcd4f2', 'iris'),
    '3': ('#8c3b14', '#c2602a', GOLD_LIGHT, 'maple'),
    '4': ('#1e1b1f', '#3d363e', GOLD, 'moon'),
}


def emblem(s, kind, cx, cy, r, col, op=None):
    """The flower mark in the middle of a back or a table, in one colour."""
    o = {'opacity': op} if op else {}
    if kind == 'plum':
        for i in range(5):
            p = polar(cx, cy, r * 0.5, i * 72 - 90)
            s.circle(p[0], p[1], r * 0.46, fill=col, **o)
        s.circle(cx, cy, r * 0.3, fill='none', stroke=INK, stroke_width=n(r * 0.06), opacity=n(0.5 * (op or 1)))
        for i in range(5):
            p = polar(cx, cy, r * 0.2, i * 72 - 54)
            s.circle(p[0], p[1], r * 0.05, fill=INK, opacity=n(0.5 * (op or 1)))
    elif kind == 'cherry':
        for i in range(5):
            a = i * 72 - 90
            p = polar(cx, cy, r * 0.52, a)
            s.ellipse(p[0], p[1], r * 0.48, r * 0.32, rot=a, fill=col, **o)
        s.circle(cx, cy, r * 0.16, fill=INK, opacity=n(0.4 * (op or 1)))
    elif kind == 'iris':
        for a in (-90, 30, 150):
            p = polar(cx, cy, r * 0.5, a)
            s.ellipse(p[0], p[1], r * 0.55, r * 0.26, rot=a, fill=col, **o)
        for a in (-30, 90, 210):
            p = polar(cx, cy, r * 0.42, a)
            s.ellipse(p[0], p[1], r * 0.4, r * 0.16, rot=a, fill=col, opacity=n(0.7 * (op or 1)))
    elif kind == 'maple':
        s.open(**o)
        flora.maple_leaf(s, cx, cy + r * 0.1, r, 0, col=col, edge=col)
        s.close()
    elif kind == 'moon':
        d = 'M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 1 %s %sZ' % (
            n(cx + r * 0.2), n(cy - r * 0.9), n(r * 0.9), n(r * 0.9), n(cx + r * 0.2), n(cy + r * 0.9),
            n(r * 0.66), n(r * 0.9), n(cx + r * 0.2), n(cy - r * 0.9))
        s.path(d, fill=col, transform='rotate(-20 %s %s)' % (n(cx), n(cy)), **o)
        for dx, dy, k in ((0.55, -0.35, 0.3), (0.75, 0.3, 0.2), (0.3, 0.55, 0.16)):
            s.path(star_path(cx + r * dx, cy + r * dy, r * k, r * k * 0.35, 4), fill=col, **o)


def card_back(key):
    base, light, trim, kind = THEMES[key]
    s = Svg(W, H)
    s.rect(0, 0, W, H, rx=10, fill=INK)
    s.rect(4.5, 4.5, W - 9, H - 9, rx=6.5, fill=s.radial([(0, light), (1, base)], 62, 100, 110))
    # a lattice of small diamonds
    for row in range(11):
        for col in range(7):
            x = 12 + col * 16.7 + (8.35 if row % 2 else 0)
            y = 14 + row * 17.2
            if x > 114:
                continue
            s.polygon([(x, y - 4), (x + 4, y), (x, y + 4), (x - 4, y)], fill=trim, opacity='0.22')
    s.rect(10, 10, W - 20, H - 20, rx=4, fill='none', stroke=trim, stroke_width='2')
    s.rect(14, 14, W - 28, H - 28, rx=3, fill='none', stroke=trim, stroke_width='0.8', opacity='0.8')
    for x, y in ((10, 10), (114, 10), (10, 190), (114, 190)):
        s.polygon([(x, y - 6), (x + 6, y), (x, y + 6), (x - 6, y)], fill=trim, stroke=INK, stroke_width='0.8')
    s.circle(62, 100, 30, fill=base, stroke=trim, stroke_width='2.4')
    s.circle(62, 100, 25, fill='none', stroke=trim, stroke_width='0.8')
    emblem(s, kind, 62, 100, 17, trim)
    return s


TABLES = {
    'floor_free': ('#2f6a4a', '#3f8a60', '#1d4a33', GOLD_LIGHT, 'plum'),
    'floor_001': ('#2d5f5a', '#3f827a', '#1a3f3b', '#f5c9d3', 'cherry'),
    'floor_002': ('#233a66', '#34558f', '#15264a', '#bcd4f2', 'iris'),
    'floor_003': ('#6b3a22', '#8f5230', '#45230f', GOLD_LIGHT, 'maple'),
    'floor_004': ('#24232a', '#3a3844', '#121116', GOLD, 'moon'),
}

TW, TH = 1350, 2400     # 6.75 x 12 world units


def wy(y):
    """Table picture row of a world height (the table stands at y 3.4)."""
    return TH / 2 - (y - 3.4) * 200


def table(key):
    base, light, dark, trim, kind = TABLES[key]
    s = Svg(TW, TH)
    s.rect(0, 0, TW, TH, fill=s.radial([(0, light), (0.6, base), (1, dark)], TW / 2, wy(4.9), 1500))
    # a faint weave, like a blanket spread on the floor
    for i in range(0, TW + TH, 40):
        s.line(i, 0, i - TH, TH, stroke=light, stroke_width='2', opacity='0.08')
        s.line(i - TH, 0, i, TH, stroke=dark, stroke_width='2', opacity='0.12')
    # the opponent's side and the player's side: darker bands with a trim line
    top = wy(7.45)
    s.rect(0, 0, TW, top, fill=dark, opacity='0.55')
    s.line(0, top, TW, top, stroke=trim, stroke_width='4', opacity='0.7')
    s.line(0, top + 10, TW, top + 10, stroke=trim, stroke_width='1.5', opacity='0.5')
    low = wy(1.35)
    s.rect(0, low, TW, TH - low, fill=dark, opacity='0.55')
    s.line(0, low, TW, low, stroke=trim, stroke_width='4', opacity='0.7')
    s.line(0, low - 10, TW, low - 10, stroke=trim, stroke_width='1.5', opacity='0.5')
    # a running border of small diamonds along both trims
    for y in (top + 28, low - 28):
        for i in range(16):
            x = TW / 2 + (i - 7.5) * 84
            s.polygon([(x, y - 9), (x + 9, y), (x, y + 9), (x - 9, y)], fill=trim, opacity='0.35')
    # captured rows rest on soft mats
    for y in (7.93, 1.8):
        s.path(rounded_rect_path(40, wy(y) - 86, TW - 80, 172, 30), fill=INK, opacity='0.14')
    # the floor: a ring around the pile
    cy = wy(4.9)
    s.ellipse(TW / 2, cy, 600, 420, fill=light, opacity='0.16')
    s.ellipse(TW / 2, cy, 600, 420, fill='none', stroke=trim, stroke_width='3', opacity='0.35')
    s.ellipse(TW / 2, cy, 570, 392, fill='none', stroke=trim, stroke_width='1.5', opacity='0.25')
    emblem(s, kind, TW / 2, cy, 150, trim, op=0.13)
    s.circle(TW / 2, cy, 210, fill='none', stroke=trim, stroke_width='3', opacity='0.2')
    # corner marks of the frame
    s.rect(14, 14, TW - 28, TH - 28, rx=30, fill='none', stroke=trim, stroke_width='5', opacity='0.55')
    for x, y in ((14, 14), (TW - 14, 14), (14, TH - 14), (TW - 14, TH - 14)):
        emblem(s, kind, x + (40 if x < TW / 2 else -40), y + (40 if y < TH / 2 else -40), 26, trim, op=0.6)
    return s
