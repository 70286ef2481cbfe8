"""The opponent selection screen of the stage ladder: its backdrop, the frame of the twelve
portraits, the stage banners and charms, the lock of a stage still closed, the hint strip,
the loading picture before a hand and the three popups (daily gift, opponent beaten,
stage cleared).

Sizes are in picture units, 200 to a world unit.  The full-screen pictures are 5.7 x 10.4
world units, a little more than the 9:16 camera shows, so that no edge ever peeks in.
"""
import math
import random

from .svg import Svg, n, polar, rounded_rect_path, star_path, smooth_path
from .palette import *
from . import glyphs, icons
from .ui import bold_text, body_text, fit_size, panel, footer, inset, plaque, rays, sparkles, mix, BTN
from .menu import moon, cloud_shape

FW, FH = 1140, 2080      # full screen, 5.7 x 10.4

# the twelve slots of the portrait frame, centres relative to the frame's centre (world units)
SLOT_X = (-1.95, -0.65, 0.65, 1.95)
SLOT_Y = (1.75, 0.0, -1.75)
SLOT_W, SLOT_H = 240, 320

STAGE_THEME = {1: 'red', 2: 'blue', 3: 'green', 4: 'gold'}
STAGE_WORD = {1: '吉', 2: '利', 3: '貴', 4: '寶'}


# -- shared pieces ----------------------------------------------------------------

def grad(s, stops, x1=0, y1=0, x2=0, y2=1, user=False):
    """A linear gradient; across the shape's box it is given in percent, which is how the
    renderer reads a box gradient (plain numbers there it takes as picture units)."""
    ref = s.linear(stops, x1, y1, x2, y2, user=user)
    if not user:
        old = 'x1="%s" y1="%s" x2="%s" y2="%s"' % (n(x1), n(y1), n(x2), n(y2))
        new = 'x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%"' % (n(x1 * 100), n(y1 * 100), n(x2 * 100), n(y2 * 100))
        s.defs[-1] = s.defs[-1].replace(old, new, 1)
    return ref


def spline(pts, per=8):
    """Points along the Catmull-Rom curve through `pts`, with the segment index and t."""
    p = [pts[0]] + list(pts) + [pts[-1]]
    out = []
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        for k in range(per):
            t = k / per
            t2, t3 = t * t, t * t * t
            x = 0.5 * (2 * p1[0] + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * (2 * p1[1] + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y, i - 1, t))
    out.append((pts[-1][0], pts[-1][1], len(pts) - 2, 1.0))
    return out


def tube_points(pts, widths, per=8):
    """The two edges of a band along the curve, its width given at each point."""
    sm = spline(pts, per)
    left, right = [], []
    for j, (x, y, i, t) in enumerate(sm):
        w = widths[i] * (1 - t) + widths[min(i + 1, len(widths) - 1)] * t
        a = sm[max(j - 1, 0)]
        b = sm[min(j + 1, len(sm) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        left.append((x + nx * w / 2, y + ny * w / 2))
        right.append((x - nx * w / 2, y - ny * w / 2))
    return left, right


def tube(pts, widths, per=8):
    """The outline of a band along the curve: a tail, a stripe, a dragon's body."""
    left, right = tube_points(pts, widths, per)
    ring = left + right[::-1]
    return 'M' + 'L'.join('%s %s' % (n(x), n(y)) for x, y in ring) + 'Z'


def lantern(s, cx, top, r, col=RED, glow=True):
    """A round paper lantern on a cord, lit from inside."""
    cy = top + r * 1.4
    s.line(cx, 0, cx, cy - r, stroke=INK, stroke_width=n(r * 0.06))
    if glow:
        s.circle(cx, cy, r * 2.6, fill=s.radial([(0, '#ffcf7a', 0.35), (1, '#ffcf7a', 0)], cx, cy, r * 2.6))
    s.rect(cx - r * 0.4, cy - r * 1.06, r * 0.8, r * 0.2, rx=r * 0.05, fill=GOLD_DARK, stroke=INK,
           stroke_width=n(r * 0.04))
    s.ellipse(cx, cy, r * 0.92, r, fill=s.radial([(0, '#ffb86a'), (0.6, col), (1, mix(col, INK, 0.45))],
                                                  cx, cy - r * 0.2, r * 1.1), stroke=INK, stroke_width=n(r * 0.05))
    for k in (-0.55, 0, 0.55):
        s.ellipse(cx, cy, r * 0.92 * (1 - abs(k)) + 1, r, fill='none', stroke=mix(col, INK, 0.5),
                  stroke_width=n(r * 0.03), opacity='0.7')
    s.rect(cx - r * 0.4, cy + r * 0.88, r * 0.8, r * 0.2, rx=r * 0.05, fill=GOLD_DARK, stroke=INK,
           stroke_width=n(r * 0.04))
    for dx in (-0.16, 0, 0.16):
        s.line(cx + dx * r, cy + r * 1.08, cx + dx * r * 1.4, cy + r * 1.7, stroke=col, stroke_width=n(r * 0.06),
               stroke_linecap='round')


def lattice(s, x, y, w, h, step, col, op):
    """The wooden lattice of a hanok window, as thin bars."""
    k = 0
    while k * step <= w:
        s.rect(x + k * step - 3, y, 6, h, fill=col, opacity=op)
        k += 1
    k = 0
    while k * step <= h:
        s.rect(x, y + k * step - 3, w, 6, fill=col, opacity=op)
        k += 1


def coin(s, cx, cy, r, rot=0, edge=INK):
    """A round brass coin with its square hole."""
    s.circle(cx, cy, r, fill=grad(s, [(0, '#ffe88a'), (0.6, GOLD), (1, '#c98a1c')]), stroke=edge, stroke_width=n(max(1, r * 0.12)))
    s.circle(cx, cy, r * 0.78, fill='none', stroke=GOLD_DARK, stroke_width=n(max(0.6, r * 0.06)))
    h = r * 0.28
    s.rect(cx - h, cy - h, 2 * h, 2 * h, fill=mix(GOLD_DARK, INK, 0.4), transform='rotate(%s %s %s)' % (n(rot), n(cx), n(cy)))


def dark_strip(s, w, h, text=None, size=None, col=CREAM, border=GOLD):
    """The dark rounded strip for hints and messages."""
    r = h / 2 - 6
    s.path(rounded_rect_path(6, 12, w - 12, h - 16, r), fill=INK, opacity='0.35')
    s.path(rounded_rect_path(6, 6, w - 12, h - 16, r), fill='#2a2220', opacity='0.9', stroke=border, stroke_width='4')
    if text:
        sz = size or fit_size(text, w - 2 * r - 40, (h - 16) * 0.5, start=(h - 16) * 0.56)
        s.path(glyphs.text_path(text, sz, w / 2, (h - 10) / 2, face='round', valign='middle'), fill=col)


# -- the selection screen -------------------------------------------------------------

def select_background():
    """A wooden hall at night: lattice windows glowing softly, lanterns, a plank floor.
    Calm and dark in the middle, where the portraits stand."""
    s = Svg(FW, FH)
    s.rect(0, 0, FW, FH, fill=grad(s, [(0, '#1b1420'), (0.45, '#2e1f1c'), (1, '#3a2418')], y2=FH, user=True))
    # the back wall: dark posts and the lattice panels between them
    for x0, x1 in ((40, 370), (400, 740), (770, 1100)):
        s.rect(x0, 150, x1 - x0, 1450, fill='#4a2f22', opacity='0.55')
        s.rect(x0 + 20, 170, x1 - x0 - 40, 1410, fill=grad(s, [(0, '#6b4a2c'), (1, '#3b271c')]), opacity='0.45')
        lattice(s, x0 + 20, 170, x1 - x0 - 40, 1410, 74, '#2a1a12', '0.55')
    for x in (0, 370, 740, 1100):
        s.rect(x, 120, 40, 1520, fill='#2a1810', stroke=INK, stroke_width='3')
        s.rect(x + 6, 120, 8, 1520, fill='#5a3a22', opacity='0.6')
    # a beam across the top with brass studs
    s.rect(0, 90, FW, 70, fill=grad(s, [(0, '#6b3f22'), (1, '#3a2214')]), stroke=INK, stroke_width='4')
    for x in range(60, FW, 150):
        s.circle(x, 125, 10, fill=GOLD, stroke=INK, stroke_width='2', opacity='0.9')
    s.rect(0, 0, FW, 92, fill='#1a0f0c')
    # a warm glow where the portraits stand
    s.circle(FW / 2, 980, 760, fill=s.radial([(0, '#f2b45a', 0.28), (0.6, '#c0302a', 0.1), (1, '#c0302a', 0)],
                                               FW / 2, 980, 760))
    # the plank floor
    s.rect(0, 1640, FW, FH - 1640, fill=grad(s, [(0, '#5a341c'), (1, '#2a170e')], y1=1640, y2=FH, user=True))
    s.rect(0, 1628, FW, 24, fill='#2a1810')
    for k in range(1, 8):
        y = 1652 + k * k * 8
        s.line(0, y, FW, y, stroke='#2a170e', stroke_width='4', opacity='0.7')
    for k in range(-6, 7):
        s.line(FW / 2 + k * 60, 1652, FW / 2 + k * 260, FH, stroke='#2a170e', stroke_width='3', opacity='0.5')
    # lanterns hanging from the beam
    for x, r, col in ((120, 54, RED), (1020, 54, RED), (300, 38, '#d8652a'), (840, 38, '#d8652a')):
        lantern(s, x, 150, r, col)
    # floating dust of light
    rnd = random.Random(7)
    for _ in range(40):
        x, y = rnd.uniform(20, FW - 20), rnd.uniform(200, 1600)
        s.circle(x, y, rnd.uniform(2, 5), fill=GOLD_LIGHT, opacity=n(rnd.uniform(0.15, 0.4)))
    return s


def empty_slot(s, cx, cy):
    """A dark recess with the faint silhouette of an opponent still to come."""
    x, y = cx - SLOT_W / 2, cy - SLOT_H / 2
    s.path(rounded_rect_path(x - 6, y - 6, SLOT_W + 12, SLOT_H + 12, 24), fill=GOLD_DARK, stroke=INK, stroke_width='4')
    s.path(rounded_rect_path(x, y, SLOT_W, SLOT_H, 20), fill=grad(s, [(0, '#120c0a'), (1, '#2e211b')]))
    s.path(rounded_rect_path(x, y, SLOT_W, 30, 14), fill=INK, opacity='0.6')
    # the silhouette: head and shoulders
    s.circle(cx, cy - 44, 50, fill='#4a3a30', opacity='0.55')
    s.path('M%s %sC%s %s %s %s %s %sZ' % (n(cx - 96), n(y + SLOT_H - 56), n(cx - 90), n(cy + 20), n(cx + 90),
                                            n(cy + 20), n(cx + 96), n(y + SLOT_H - 56)),
           fill='#4a3a30', opacity='0.55')
    s.path(glyphs.text_path('?', 70, cx, cy - 44, face='gothic', valign='middle'), fill='#8a7460', opacity='0.7')
    # the plate at the foot, where the name will be
    s.path(rounded_rect_path(x + 18, y + SLOT_H - 52, SLOT_W - 36, 38, 14), fill='#3a2d26', opacity='0.8')


def character_bg():
    """The lacquered board behind the twelve portraits."""
    w, h = 1100, 1120        # 5.5 x 5.6
    s = Svg(w, h)
    s.path(rounded_rect_path(4, 16, w - 8, h - 20, 36), fill=INK, opacity='0.45')
    s.path(rounded_rect_path(4, 4, w - 8, h - 14, 36), fill=grad(s, [(0, '#8a4a26'), (1, '#4f2a16')]), stroke=INK,
           stroke_width='6')
    s.path(rounded_rect_path(18, 18, w - 36, h - 42, 26), fill=grad(s, [(0, '#5a1a14'), (1, '#3a120e')]),
           stroke=GOLD, stroke_width='4')
    s.path(rounded_rect_path(28, 28, w - 56, h - 62, 20), fill='none', stroke=GOLD_LIGHT, stroke_width='1.5',
           opacity='0.5')
    # faint clouds in the lacquer
    for x, y in ((290, 385), (810, 385), (290, 735), (810, 735), (550, 210), (550, 910)):
        s.path('M%s %sq30 -40 60 0q30 -40 60 0' % (n(x - 60), n(y)), fill='none', stroke=GOLD_LIGHT,
               stroke_width='4', opacity='0.12', stroke_linecap='round')
    # brass corner fittings
    for cx, cy, sx, sy in ((4, 4, 1, 1), (w - 4, 4, -1, 1), (4, h - 10, 1, -1), (w - 4, h - 10, -1, -1)):
        s.path('M%s %sL%s %sQ%s %s %s %sL%s %sZ' % (n(cx), n(cy), n(cx + sx * 70), n(cy), n(cx + sx * 30),
                                                   n(cy + sy * 30), n(cx), n(cy + sy * 70), n(cx), n(cy)),
               fill=grad(s, [(0, GOLD_LIGHT), (1, GOLD_DARK)]), stroke=INK, stroke_width='3')
        s.circle(cx + sx * 18, cy + sy * 18, 5, fill=INK)
    cx0, cy0 = w / 2, h / 2
    for ry in SLOT_Y:
        for rx in SLOT_X:
            empty_slot(s, cx0 + rx * 200, cy0 - ry * 200)
    return s


def stage_banner(k):
    """The stage's plaque: 제k관 in the stage's colour, a little charm each side."""
    w, h = 780, 170          # 3.9 x 0.85
    s = Svg(w, h)
    theme = STAGE_THEME[k]
    plaque(s, theme, x=80, y=14, w=620, h=136, tails=True)
    base, light, dark, trim = ui_theme(theme)
    for x in (150, 630):
        s.circle(x, 80, 30, fill=dark, stroke=INK, stroke_width='4')
        s.path(glyphs.text_path(STAGE_WORD[k], 36, x, 80, face='hanja', valign='middle'), fill=trim)
    word = '제%d관' % k
    top, low = (WHITE, '#ffe9a8') if theme == 'gold' else (WHITE, GOLD_LIGHT)
    bold_text(s, word, w / 2, 80, fit_size(word, 340, 90, start=96), fill_top=top, fill_low=low)
    return s


def ui_theme(theme):
    from .ui import THEME
    return THEME[theme]


def talisman_paper(s, x, y, w, h, fill, edge, op=None):
    """A strip of talisman paper, its ends cut a little unevenly."""
    o = {'opacity': op} if op else {}
    top = [(x, y + 6), (x + w * 0.25, y), (x + w * 0.5, y + 5), (x + w * 0.75, y + 1), (x + w, y + 7)]
    low = [(x + w, y + h - 4), (x + w * 0.7, y + h), (x + w * 0.45, y + h - 6), (x + w * 0.2, y + h - 1),
           (x, y + h - 6)]
    d = 'M' + ' L'.join('%s %s' % (n(a), n(b)) for a, b in top + low) + 'Z'
    s.path(d, fill=fill, stroke=edge, stroke_width='4', stroke_linejoin='round', **o)
    return d


def brush(s, d, w, col='#c8281e', op=None):
    o = {'opacity': op} if op else {}
    s.path(d, fill='none', stroke=col, stroke_width=n(w), stroke_linecap='round', stroke_linejoin='round', **o)


def charm(k):
    """Stage k's talisman: yellow paper, red brush seals, its character and its number."""
    w, h = 200, 240          # 1.0 x 1.2
    s = Svg(w, h)
    s.path(rounded_rect_path(24, 14, 160, 222, 10), fill=INK, opacity='0.35')
    talisman_paper(s, 20, 6, 160, 222, grad(s, [(0, '#fbe27a'), (1, '#f0c23c')]), GOLD_DARK)
    s.rect(30, 18, 140, 198, fill='none', stroke='#c8281e', stroke_width='3', opacity='0.8')
    red = '#c8281e'
    # the crown and the running tail of the talisman, each stage its own brush strokes
    crowns = {
        1: [([(46, 40), (100, 24), (154, 40)], [3, 8, 3]), ([(60, 50), (60, 66)], [7, 2]),
            ([(100, 44), (100, 66)], [7, 2]), ([(140, 50), (140, 66)], [7, 2])],
        2: [([(48, 34), (100, 31), (152, 35)], [8, 6, 3]), ([(70, 36), (64, 54), (52, 64)], [7, 5, 2]),
            ([(130, 36), (136, 54), (148, 64)], [7, 5, 2]), ([(100, 40), (90, 52), (100, 62), (110, 52), (101, 41)],
                                                            [3, 5, 5, 5, 2])],
        3: [([(50, 54), (70, 28), (100, 46), (130, 28), (150, 54)], [2, 7, 5, 7, 2]), ([(100, 30), (100, 64)], [8, 3])],
        4: [([(44, 36), (156, 36)], [8, 3]), ([(56, 48), (144, 48)], [7, 3]), ([(70, 36), (64, 62)], [7, 2]),
            ([(130, 36), (136, 62)], [7, 2]), ([(100, 48), (100, 66)], [7, 2])],
    }
    tails = {
        1: [([(70, 156), (100, 150), (96, 176), (92, 194), (118, 198)], [7, 6, 5, 4, 2])],
        2: [([(64, 160), (84, 150), (96, 166), (108, 182), (132, 166)], [7, 6, 5, 4, 2])],
        3: [([(64, 158), (136, 158)], [8, 3]), ([(82, 160), (76, 186), (94, 198)], [7, 4, 2])],
        4: [([(66, 152), (100, 172), (134, 152)], [3, 8, 3]), ([(100, 162), (100, 202)], [8, 2])],
    }
    for pts_, ws in crowns[k]:
        s.path(tube(pts_, ws), fill=red)
    # the character, big, in the middle
    s.path(glyphs.text_path(STAGE_WORD[k], 84, 100, 112, face='hanja', valign='middle'), fill=red)
    for pts_, ws in tails[k]:
        s.path(tube(pts_, ws), fill=red, opacity='0.92')
    s.circle(148, 192, 22, fill=red, stroke=RED_DARK, stroke_width='3')
    s.circle(148, 192, 17, fill='none', stroke='#fbe27a', stroke_width='2')
    s.path(glyphs.text_path(str(k), 28, 148, 192, face='gothic', valign='middle'), fill='#fbe27a')
    return s


def lock():
    """A stage still closed: a padlock over the dim shape of its talisman."""
    w, h = 154, 184          # 0.77 x 0.92
    s = Svg(w, h)
    talisman_paper(s, 22, 6, 110, 172, '#3b342e', '#1f1a16', op='0.9')
    s.rect(30, 16, 94, 152, fill='none', stroke='#5a4e44', stroke_width='2.5')
    brush(s, 'M44 34Q77 22 110 34M77 30L77 70M52 60Q77 90 102 60', 5, '#5a4e44')
    cx = w / 2
    s.path('M%s 104V82A26 26 0 0 1 %s 82V104' % (n(cx - 26), n(cx + 26)), fill='none', stroke=INK,
           stroke_width='16', stroke_linecap='round')
    s.path('M%s 104V82A26 26 0 0 1 %s 82V104' % (n(cx - 26), n(cx + 26)), fill='none', stroke='#c9ccd2',
           stroke_width='8', stroke_linecap='round')
    s.path(rounded_rect_path(cx - 42, 96, 84, 66, 12), fill=grad(s, [(0, GOLD_LIGHT), (1, GOLD_DARK)]), stroke=INK,
           stroke_width='5')
    s.path(rounded_rect_path(cx - 34, 102, 68, 14, 6), fill=WHITE, opacity='0.3')
    s.circle(cx, 124, 9, fill=INK)
    s.path('M%s 128L%s 148H%s L%s 128Z' % (n(cx - 4), n(cx - 7), n(cx + 7), n(cx + 4)), fill=INK)
    return s


def select_help():
    w, h = 920, 90           # 4.6 x 0.45
    s = Svg(w, h)
    dark_strip(s, w, h)
    text = '빛나는 상대를 눌러 대국을 시작하세요'
    sz = fit_size(text, w - 160, 40, start=42)
    d = glyphs.text_path(text, sz, w / 2 + 18, 40, face='round', valign='middle')
    s.path(d, fill=CREAM)
    tb = glyphs.ink_bounds(text, sz, 'round')
    x = w / 2 + 18 - (tb[2] - tb[0]) / 2 - 36
    s.path(star_path(x, 40, 20, 7, 4), fill=GOLD_LIGHT, stroke=INK, stroke_width='2')
    return s


def loading_vs():
    """The backdrop before a hand: a red night split by a golden flash, rays behind the
    opponent's picture and the words at the foot."""
    s = Svg(FW, FH)
    cx, cy = 658, 1106       # where the opponent's picture stands
    s.rect(0, 0, FW, FH, fill=grad(s, [(0, '#12090c'), (0.4, '#4a0f10'), (0.7, '#7e1712'), (1, '#1a0b08')],
                                        y2=FH, user=True))
    rays(s, cx, cy, 120, 1500, 28, GOLD_LIGHT, op='0.08', rot=4)
    rays(s, cx, cy, 260, 1400, 14, VERMILION, op='0.12', rot=10)
    s.circle(cx, cy, 620, fill=s.radial([(0, '#ffcf7a', 0.5), (0.45, VERMILION, 0.22), (1, RED_DARK, 0)], cx, cy, 620))
    # the golden flash across, from the top right to the bottom left
    bolt = [(1140, 220), (760, 560), (840, 600), (300, 1120), (380, 1150), (0, 1560), (0, 1500), (300, 1080),
            (220, 1060), (700, 520), (620, 500), (1140, 150)]
    s.polygon(bolt, fill=GOLD_LIGHT, opacity='0.16')
    # card backs flying in from the left
    from .covers import card_back
    back = card_back('Free')
    for x, y, rot, sc in ((150, 300, -24, 1.6), (90, 640, 14, 1.3), (230, 470, 38, 1.1)):
        s.embed(back, 'translate(%s %s) rotate(%s) scale(%s) translate(-62 -100)' % (n(x), n(y), n(rot), n(sc)))
    # a stage of light under the picture
    s.ellipse(cx, 1560, 420, 60, fill=s.radial([(0, GOLD_LIGHT, 0.5), (1, GOLD_LIGHT, 0)], cx, 1560, 420))
    sparkles(s, [(980, 420, 30), (1060, 900, 22), (140, 1000, 24), (1000, 1500, 26), (300, 1460, 18)])
    # the words near the foot
    plaque(s, 'red', x=FW / 2 - 340, y=1760, w=680, h=160, tails=True)
    text = '대국 준비 중'
    bold_text(s, text, FW / 2, 1840, fit_size(text, 470, 90))
    for i in range(3):
        s.circle(FW / 2 - 40 + i * 40, 1968, 12, fill=GOLD_LIGHT, opacity=n(1.0 - i * 0.3))
    return s


# -- popups -----------------------------------------------------------------------------

def gift_box(s, cx, cy, r, col=RED, ribbon=GOLD_LIGHT):
    s.path(rounded_rect_path(cx - r, cy - r * 0.35, 2 * r, r * 1.35, r * 0.12), fill=col, stroke=INK,
           stroke_width=n(r * 0.1))
    s.path(rounded_rect_path(cx - r * 1.12, cy - r * 0.7, 2.24 * r, r * 0.45, r * 0.1), fill=mix(col, WHITE, 0.15),
           stroke=INK, stroke_width=n(r * 0.1))
    s.rect(cx - r * 0.17, cy - r * 0.7, r * 0.34, r * 1.7, fill=ribbon, stroke=INK, stroke_width=n(r * 0.06))
    for sx in (-1, 1):
        s.path('M%s %sC%s %s %s %s %s %sZ' % (n(cx), n(cy - r * 0.7), n(cx + sx * r * 0.9), n(cy - r * 1.5),
                                                n(cx + sx * r * 0.9), n(cy - r * 0.6), n(cx), n(cy - r * 0.7)),
               fill=ribbon, stroke=INK, stroke_width=n(r * 0.08), stroke_linejoin='round')


def event_popup():
    """The daily gift: a gold title, an empty band for the two lines, the confirm strip."""
    w, h = 920, 680          # 4.6 x 3.4; centre (460, 340)
    s = Svg(w, h)
    panel(s, w, h, '오늘의 선물', color='gold', title_h=112)
    for x in (86, w - 86):
        gift_box(s, x, 82, 34, col=RED if x < 400 else BLUE)
    # the band for the two lines: y -0.1 .. 0.6 from the centre
    inset(s, 70, 206, w - 140, 168)
    for x, y, r in ((130, 170, 16), (790, 176, 14), (460, 168, 12)):
        s.path(star_path(x, y, r, r * 0.35, 4), fill=GOLD, stroke=INK, stroke_width='2')
    body_text(s, '날마다 한 번 아이템을 드려요', w / 2, 412, 30, col=INK_SOFT)
    footer(s, w, h, 200)
    return s


def clear_popup():
    """An opponent beaten: a burst with a gold medal, the reward line, the confirm strip."""
    w, h = 920, 720          # 4.6 x 3.6; centre (460, 360)
    s = Svg(w, h)
    panel(s, w, h, '상대를 이겼어요!', color='red', title_h=112)
    cx, cy = w / 2, 262
    rays(s, cx, cy, 70, 150, 20, GOLD, op='0.7')
    s.path(star_path(cx, cy, 96, 74, 16), fill=GOLD_LIGHT, stroke=INK, stroke_width='5', stroke_linejoin='round')
    s.circle(cx, cy, 64, fill=grad(s, [(0, '#e3573f'), (1, RED_DARK)]), stroke=INK, stroke_width='5')
    s.circle(cx, cy, 54, fill='none', stroke=GOLD_LIGHT, stroke_width='3')
    bold_text(s, '승', cx, cy, 70)
    # ribbons hanging from the medal
    for sx in (-1, 1):
        s.polygon([(cx + sx * 30, cy + 50), (cx + sx * 70, cy + 120), (cx + sx * 50, cy + 112), (cx + sx * 40, cy + 132),
                   (cx + sx * 4, cy + 62)], fill=BLUE if sx < 0 else RED, stroke=INK, stroke_width='4',
                  stroke_linejoin='round')
    # confetti
    rnd = random.Random(3)
    cols = (RED, BLUE, GOLD, GREEN, PINK_DEEP)
    for i in range(26):
        a = rnd.uniform(0, 360)
        rr = rnd.uniform(150, 330)
        x, y = cx + rr * math.cos(math.radians(a)) * 1.2, cy + rr * math.sin(math.radians(a)) * 0.32
        s.rect(x - 8, y - 4, 16, 8, fill=cols[i % 5], transform='rotate(%s %s %s)' % (n(rnd.uniform(0, 180)), n(x), n(y)))
    sparkles(s, [(200, 200, 22), (720, 230, 26), (270, 320, 14), (650, 330, 16)])
    # the reward line
    inset(s, 70, 408, w - 140, 88)
    line = '보상: 되돌리기 +1 · 뒷패보기 +2'
    body_text(s, line, w / 2, 452, fit_size(line, w - 200, 46, start=44), col=RED_DARK)
    footer(s, w, h, 180)
    return s


def firework(s, cx, cy, r, col, light, count=14):
    for i in range(count):
        a = i * 360.0 / count
        p0, p1 = polar(cx, cy, r * 0.25, a), polar(cx, cy, r, a)
        s.line(p0[0], p0[1], p1[0], p1[1], stroke=col, stroke_width=n(r * 0.07), stroke_linecap='round')
        s.circle(p1[0], p1[1], r * 0.07, fill=light)
        p2 = polar(cx, cy, r * 0.62, a + 180.0 / count)
        s.circle(p2[0], p2[1], r * 0.045, fill=light)
    s.circle(cx, cy, r * 0.14, fill=light)


def all_clear_popup():
    """A stage cleared: fireworks over the gate, the two lines, the confirm strip."""
    w, h = 960, 840          # 4.8 x 4.2; centre (480, 420)
    s = Svg(w, h)
    panel(s, w, h, '관문 돌파!', color='gold', title_h=120)
    # the night band with fireworks over a gate
    s.path(rounded_rect_path(60, 164, w - 120, 250, 24), fill=grad(s, [(0, '#1d1a3a'), (1, '#4a2a4a')]), stroke=INK_SOFT,
           stroke_width='3')
    for x, y, r, col, light in ((200, 250, 70, VERMILION, GOLD_LIGHT), (480, 230, 84, GOLD, WHITE),
                                (760, 256, 70, '#6fb0ff', '#d8ecff'), (340, 330, 40, PINK_DEEP, PINK),
                                (630, 340, 44, '#7fd06a', '#e0ffd0')):
        firework(s, x, y, r, col, light)
    # the stage's gate standing open under the fireworks: a tiled roof with lifted eaves, red posts
    gx, gy = w / 2, 412
    s.path('M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ' % (
        n(gx - 170), n(gy - 96), n(gx - 130), n(gy - 80), n(gx - 100), n(gy - 108), n(gx + 100), n(gy - 108), n(gx + 130),
        n(gy - 80), n(gx + 170), n(gy - 96), n(gx + 150), n(gy - 66), n(gx), n(gy - 76), n(gx - 150), n(gy - 66)),
        fill='#2a2234', stroke=INK, stroke_width='3', stroke_linejoin='round')
    s.rect(gx - 96, gy - 124, 192, 18, rx=6, fill='#2a2234', stroke=INK, stroke_width='3')
    s.rect(gx - 120, gy - 70, 240, 14, fill='#3a6a5a', stroke=INK, stroke_width='2')
    for x in (gx - 104, gx + 84):
        s.rect(x, gy - 58, 20, 58, fill=RED, stroke=INK, stroke_width='3')
    s.rect(gx - 34, gy - 64, 68, 26, rx=4, fill=GOLD, stroke=INK, stroke_width='2')
    # the two lines
    inset(s, 70, 440, w - 140, 160)
    for y, line, col in ((484, '다음 관문이 열렸어요', RED_DARK), (556, '갤러리에 그림이 걸렸어요', GREEN_DARK)):
        body_text(s, line, w / 2, y, fit_size(line, w - 220, 50, start=46), col=col)
    sparkles(s, [(110, 200, 20), (850, 190, 24), (100, 380, 14), (860, 390, 16)])
    footer(s, w, h, 190)
    return s


def ladder_set():
    out = {
        'Select_Background': select_background(),
        'Chracter_Bg': character_bg(),
        'Lock': lock(),
        'Select_Help': select_help(),
        'loading_vs_main': loading_vs(),
        'Popup_Event_Main': event_popup(),
        'Popup_Clear': clear_popup(),
        'Popup_allClear': all_clear_popup(),
    }
    for k in range(1, 5):
        out['Stage_top_%d' % k] = stage_banner(k)
        out['Charm_%d' % k] = charm(k)
    return out
