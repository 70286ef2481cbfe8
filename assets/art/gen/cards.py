"""The fifty card faces, the bomb card and the shared card furniture.

A card is 124 x 200 units (0.62 x 1.0 world units).  Layout rules:
  * dark frame, cream face;
  * month number in a dark badge at the top left;
  * the bright's red disc with 光 at the top right;
  * ribbons hang down the middle; writing on red means hongdan, plain red
    means chodan, blue means chungdan;
  * double pi carry a red 쌍피 tab at the foot.
"""
from .svg import Svg, n, rounded_rect_path, smooth_path, polar
from .palette import *
from . import glyphs, flora, fauna

W, H = 124, 200


def face(s):
    s.rect(0, 0, W, H, rx=10, fill=INK)
    s.rect(4.5, 4.5, W - 9, H - 9, rx=6.5, fill=s.linear([(0, PAPER), (1, CREAM_DEEP)]))


def frame(s, col=INK):
    """The dark frame, drawn last so that it trims whatever the picture spills."""
    d = rounded_rect_path(0, 0, W, H, 10) + rounded_rect_path(4.5, 4.5, W - 9, H - 9, 6.5)
    s.path(d, fill=col, fill_rule='evenodd')


def inner_line(s, col=GOLD_DARK):
    s.rect(7.5, 7.5, W - 15, H - 15, rx=4.5, fill='none', stroke=col, stroke_width='1', opacity='0.55')


def month_badge(s, month):
    text = str(month)
    w = 30 if len(text) == 1 else 40
    s.path(rounded_rect_path(5.5, 5.5, w, 30, 15), fill=INK, stroke=CREAM, stroke_width='1.8')
    s.path(glyphs.text_path(text, 26, 5.5 + w / 2, 20.5, face='gothic', valign='middle',
                            sx=0.86 if len(text) > 1 else 1), fill=CREAM)


def gwang_disc(s, cx=99, cy=27, r=19):
    s.circle(cx, cy, r + 2, fill=CREAM)
    s.circle(cx, cy, r, fill=s.radial([(0, '#ec6a4f'), (1, '#b5231b')], cx - r * 0.3, cy - r * 0.3, r * 1.3),
             stroke=INK, stroke_width='1.4')
    s.circle(cx, cy, r - 3, fill='none', stroke=GOLD_LIGHT, stroke_width='1', opacity='0.8')
    s.path(glyphs.text_path('光', 25, cx, cy, face='hanja', valign='middle'), fill=WHITE)


def ribbon(s, kind, x=62, y=34, length=118, angle=-6):
    """kind: 'hong' red with writing, 'cho' plain red, 'chung' blue with writing, 'plain' the willow's."""
    col, dark = (BLUE, BLUE_DARK) if kind == 'chung' else (RED, RED_DARK)
    w = 26
    s.open(transform='rotate(%s %s %s)' % (n(angle), n(x), n(y)))
    s.rect(x - w / 2 + 2.5, y + 3, w, length, fill=INK, opacity='0.25')
    d = 'M%s %sH%sV%sL%s %sL%s %sZ' % (n(x - w / 2), n(y), n(x + w / 2), n(y + length), n(x), n(y + length - 8),
                                        n(x - w / 2), n(y + length))
    s.path(d, fill=col, stroke=INK, stroke_width='1.5', stroke_linejoin='round')
    s.rect(x - w / 2 + 3, y + 2, 3, length - 10, fill=WHITE, opacity='0.22')
    s.rect(x - w / 2 - 1.5, y - 3, w + 3, 6, rx=1.5, fill=GOLD, stroke=INK, stroke_width='1')
    if kind in ('hong', 'chung'):
        word = '홍단' if kind == 'hong' else '청단'
        size = 21
        hgt = glyphs.vertical_height(word, size, face='brush', gap=0.25)
        top = y + (length - 8 - hgt) / 2
        d = glyphs.vertical_path(word, size, x, top, face='brush', gap=0.25)
        s.path(d, fill='none', stroke=WHITE if kind == 'hong' else CREAM, stroke_width='3', stroke_linejoin='round',
               opacity='0.9')
        s.path(d, fill=INK)
    elif kind == 'plain':
        for k in range(3):
            s.rect(x - w / 2, y + 22 + k * 30, w, 6, fill=INK, opacity='0.85')
    s.close()


def double_pi_tab(s, label='쌍피'):
    s.path(rounded_rect_path(24, 162, 76, 29, 9), fill=RED, stroke=INK, stroke_width='1.6')
    s.path(rounded_rect_path(26.5, 164.5, 71, 24, 7), fill='none', stroke=GOLD_LIGHT, stroke_width='1.1')
    s.path(glyphs.text_path(label, 21, 62, 176.5, face='round', valign='middle'), fill=WHITE)


def mirrored(s):
    s.open(transform='translate(%s 0) scale(-1 1)' % W)


# -- compositions -------------------------------------------------------------

def c1(name, s):
    if name == '1-1':
        fauna.sun(s, 54, 64, 30)
        flora.red_hill(s, 176)
        for cx, cy, r, rot in ((18, 150, 17, -110), (104, 156, 18, -70), (60, 178, 16, -90), (30, 184, 14, -100),
                               (96, 184, 14, -80)):
            flora.pine_clump(s, cx, cy, r, rot)
        fauna.crane(s)
    elif name == '1-2':
        flora.red_hill(s, 174)
        flora.pine_tree(s, 0)
        ribbon(s, 'hong', x=64, y=40, length=116, angle=-4)
    else:
        flora.red_hill(s, 170)
        flora.pine_tree(s, 0 if name == '1-3' else 1)


def c2(name, s):
    if name == '2-1':
        flora.plum_branch(s, 0)
        fauna.warbler(s, 64, 100)
    elif name == '2-2':
        flora.plum_branch(s, 1)
        ribbon(s, 'hong', x=62, y=42, angle=5)
    else:
        flora.plum_branch(s, 0 if name == '2-3' else 1)


def c3(name, s):
    if name == '3-1':
        flora.cherry_branches(s, 0, low=True)
        flora.curtain(s, 112)
    elif name == '3-2':
        flora.cherry_branches(s, 1)
        ribbon(s, 'hong', x=62, y=58, length=112, angle=-5)
    else:
        flora.cherry_branches(s, 0 if name == '3-3' else 1)


def c4(name, s):
    if name == '4-1':
        flora.wisteria(s, 1)
        fauna.cuckoo(s, 64, 128)
    elif name == '4-2':
        flora.wisteria(s, 0)
        ribbon(s, 'cho', x=62, y=60, length=108, angle=-5)
    else:
        flora.wisteria(s, 0 if name == '4-3' else 1)


def c5(name, s):
    if name == '5-1':
        flora.iris_bed(s, 0, flowers=True)
        fauna_bridge(s)
    elif name == '5-2':
        flora.iris_bed(s, 1)
        ribbon(s, 'cho', x=62, y=32, length=112, angle=6)
    else:
        flora.iris_bed(s, 0 if name == '5-3' else 1)


def fauna_bridge(s):
    flora.bridge(s)


def c6(name, s):
    if name == '6-1':
        flora.peony_bush(s, 0, big=False)
        fauna.butterfly(s, 40, 56, 17, -20, GOLD, RED)
        fauna.butterfly(s, 88, 90, 15, 24, '#6fb5c9', GOLD_LIGHT)
    elif name == '6-2':
        flora.peony_bush(s, 1)
        ribbon(s, 'chung', x=62, y=30, length=116, angle=-5)
    else:
        flora.peony_bush(s, 0 if name == '6-3' else 1)


def c7(name, s):
    if name == '7-1':
        flora.bush_clover(s, 0)
        fauna.boar(s, 66, 142)
    elif name == '7-2':
        flora.bush_clover(s, 1)
        ribbon(s, 'cho', x=62, y=36, length=116, angle=6)
    else:
        flora.bush_clover(s, 0 if name == '7-3' else 1)


def c8(name, s):
    if name == '8-1':
        flora.red_sky(s, 122)
        s.circle(62, 78, 38, fill=s.radial([(0, '#fffbee'), (0.7, '#fbf0cf'), (1, '#efd9a0')], 62, 78, 38),
                 stroke=GOLD_DARK, stroke_width='1.2')
        flora.hill(s, 126)
    elif name == '8-2':
        flora.red_sky(s, 112, col='#e78a4a')
        fauna.geese(s)
        flora.hill(s, 122)
    else:
        flora.hill(s, 96 if name == '8-3' else 110, grass='#8a7356')


def c9(name, s):
    if name == '9-1':
        flora.chrysanthemum_bed(s, 0, big=False)
        fauna.sake_cup(s, 62, 118)
    elif name == '9-2':
        flora.chrysanthemum_bed(s, 1)
        ribbon(s, 'chung', x=62, y=36, length=112, angle=-6)
    else:
        flora.chrysanthemum_bed(s, 0 if name == '9-3' else 1)


def c10(name, s):
    if name == '10-1':
        flora.maple_branch(s, 0, many=False)
        fauna.deer(s, 68, 130)
    elif name == '10-2':
        flora.maple_branch(s, 1)
        ribbon(s, 'chung', x=62, y=40, length=114, angle=5)
    else:
        flora.maple_branch(s, 0 if name == '10-3' else 1)


def c11(name, s):
    if name == '11-1':
        flora.paulownia(s, 0)
        fauna.phoenix(s)
    elif name == '11-2':
        s.rect(4.5, 4.5, 115, 191, rx=6.5, fill=GOLD_LIGHT, opacity='0.45')
        flora.paulownia(s, 1, flower_col={'col': GOLD, 'light': GOLD_LIGHT, 'stalk': RED})
    else:
        flora.paulownia(s, 0 if name == '11-3' else 1)


def c12(name, s):
    if name == '12-1':
        flora.willow(s, [16, 40, 100, 116], seed=3, length=(60, 110))
        flora.rain(s, seed=1, count=14)
        fauna.rain_traveller(s)
    elif name == '12-2':
        flora.willow(s, [10, 26, 42, 58, 84, 100, 116], seed=5)
        flora.rain(s, seed=2)
        fauna.swallow(s, 66, 104)
    elif name == '12-3':
        flora.willow(s, [10, 24, 38, 88, 102, 116], seed=8)
        ribbon(s, 'plain', x=62, y=34, length=116, angle=-6)
    else:
        fauna.thunder(s)
        flora.willow(s, [14, 110], seed=9, top=110, length=(60, 80))
        flora.rain(s, seed=4, count=10, y0=110)


COMPOSE = {1: c1, 2: c2, 3: c3, 4: c4, 5: c5, 6: c6, 7: c7, 8: c8, 9: c9, 10: c10, 11: c11, 12: c12}

GWANG = {'1-1', '3-1', '8-1', '11-1', '12-1'}
DOUBLE_PI = {'11-2', '12-4'}


def month_card(name):
    month = int(name.split('-')[0])
    s = Svg(W, H)
    face(s)
    COMPOSE[month](name, s)
    inner_line(s)
    frame(s)
    if name in GWANG:
        gwang_disc(s)
    if name in DOUBLE_PI:
        double_pi_tab(s)
    month_badge(s, month)
    return s


def bonus_card(count):
    """13-1 (two pi) and 13-2 (three pi): gold cards that nobody mistakes for a month."""
    s = Svg(W, H)
    s.rect(0, 0, W, H, rx=10, fill=INK)
    top, low = ('#fff3c4', '#f0c35a') if count == 2 else ('#ffe0d2', '#ef8f6a')
    s.rect(4.5, 4.5, W - 9, H - 9, rx=6.5, fill=s.linear([(0, top), (1, low)]))
    s.rect(9, 9, W - 18, H - 18, rx=4.5, fill='none', stroke=RED_DARK, stroke_width='1.6')
    s.rect(12, 12, W - 24, H - 24, rx=3, fill='none', stroke=RED_DARK, stroke_width='0.7')
    # a ring of lucky coins
    for i in range(12):
        x, y = polar(62, 88, 44, i * 30 - 90)
        s.circle(x, y, 5.5, fill=GOLD, stroke=GOLD_DARK, stroke_width='1')
        s.rect(x - 1.6, y - 1.6, 3.2, 3.2, fill=low)
    s.circle(62, 88, 36, fill=RED, stroke=INK, stroke_width='1.6')
    s.circle(62, 88, 31, fill='none', stroke=GOLD_LIGHT, stroke_width='1.4')
    s.path(glyphs.text_path(str(count), 58, 62, 88, face='round', valign='middle'), fill=WHITE, stroke=INK,
           stroke_width='1.4')
    label = '쌍피' if count == 2 else '쓰리피'
    s.path(rounded_rect_path(20, 146, 84, 30, 10), fill=INK)
    s.path(glyphs.text_path(label, 20 if count == 2 else 18, 62, 161, face='round', valign='middle'),
           fill=GOLD_LIGHT)
    s.path(glyphs.text_path('보너스', 12, 62, 184, face='round', valign='middle'), fill=RED_DARK)
    return s


def bomb_card():
    s = Svg(W, H)
    s.rect(0, 0, W, H, rx=10, fill=INK)
    s.rect(4.5, 4.5, W - 9, H - 9, rx=6.5, fill=s.linear([(0, '#5a4a44'), (1, '#2e2420')]))
    # sparks behind
    s.path(flora_star(62, 86, 50, 30, 12), fill=GOLD, opacity='0.9')
    s.path(flora_star(62, 86, 38, 22, 12, rot=-75), fill=VERMILION)
    bomb_icon(s, 62, 92, 30)
    s.path(rounded_rect_path(18, 150, 88, 34, 10), fill=RED, stroke=GOLD_LIGHT, stroke_width='1.6')
    s.path(glyphs.text_path('폭탄', 24, 62, 167, face='round', valign='middle'), fill=WHITE)
    frame(s)
    return s


def flora_star(cx, cy, ro, ri, k, rot=-90):
    from .svg import star_path
    return star_path(cx, cy, ro, ri, k, rot)


def bomb_icon(s, cx, cy, r, body='#1e1a1a'):
    s.circle(cx, cy, r, fill=s.radial([(0, '#6a625e'), (0.6, body), (1, '#000000')], cx - r * 0.3, cy - r * 0.4,
                                    r * 1.5),
             stroke=INK, stroke_width=n(max(1, r * 0.05)))
    s.rect(cx + r * 0.35, cy - r * 1.08, r * 0.42, r * 0.36, rx=r * 0.06, fill='#59524e', stroke=INK,
           stroke_width=n(max(0.8, r * 0.04)), transform='rotate(40 %s %s)' % (n(cx + r * 0.56), n(cy - r * 0.9)))
    s.path('M%s %sQ%s %s %s %s' % (n(cx + r * 0.66), n(cy - r * 1.02), n(cx + r * 0.9), n(cy - r * 1.5),
                                   n(cx + r * 1.22), n(cy - r * 1.32)), fill='none', stroke='#c9a36a',
           stroke_width=n(r * 0.09), stroke_linecap='round')
    from .svg import star_path
    s.path(star_path(cx + r * 1.24, cy - r * 1.34, r * 0.42, r * 0.16, 8), fill=GOLD_LIGHT, stroke=VERMILION,
           stroke_width=n(r * 0.04))
    s.ellipse(cx - r * 0.36, cy - r * 0.38, r * 0.22, r * 0.13, rot=-40, fill=WHITE, opacity='0.45')


def all_cards():
    out = {}
    for m in range(1, 13):
        for k in range(1, 5):
            name = '%d-%d' % (m, k)
            out[name] = month_card(name)
    out['13-1'] = bonus_card(2)
    out['13-2'] = bonus_card(3)
    return out
