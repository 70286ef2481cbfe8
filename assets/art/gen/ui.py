"""Banners, indicators, hand markers, buttons, popups and effects of the game table.

Sizes are in picture units, 200 to a world unit.
"""
import math

from .svg import Svg, n, polar, rounded_rect_path, star_path, smooth_path
from .palette import *
from . import glyphs, icons, cards


def fit_size(text, max_w, max_h, face='round', start=200):
    """The largest letter size (at most `start`) at which `text` fits the box."""
    b = glyphs.ink_bounds(text, 100, face)
    w, h = b[2] - b[0], b[3] - b[1]
    return min(start, 100 * max_w / w, 100 * max_h / h)


def bold_text(s, text, cx, cy, size, fill_top=WHITE, fill_low=GOLD_LIGHT, edge=INK, edge_w=None, face='round',
              glow=None):
    d = glyphs.text_path(text, size, cx, cy, face=face, valign='middle')
    ew = edge_w if edge_w is not None else size * 0.13
    if glow:
        s.path(d, fill='none', stroke=glow, stroke_width=n(ew * 2.1), stroke_linejoin='round', opacity='0.55')
    s.path(d, fill='none', stroke=edge, stroke_width=n(ew), stroke_linejoin='round')
    fill = fill_top if fill_low is None else s.linear([(0, fill_top), (1, fill_low)])
    s.path(d, fill=fill)


# -- banners --------------------------------------------------------------------

BW, BH = 800, 320        # 4.0 x 1.6

# plaque colours: base, light, dark, trim
THEME = {
    'red': ('#c0302a', '#e3573f', '#7e1712', GOLD_LIGHT),
    'blue': ('#2b5aa6', '#4a80cc', '#173466', '#cfe2ff'),
    'green': ('#3d7a36', '#5fa052', '#1f4a1c', GOLD_LIGHT),
    'gold': ('#d99a20', '#f4c653', '#8a5a0c', WHITE),
    'ink': ('#2d2624', '#4d4440', '#120e0d', GOLD),
    'purple': ('#6a3f92', '#8e62b8', '#3b2160', '#f0dcff'),
    'teal': ('#1f7a78', '#36a3a0', '#0f4746', '#d8fffb'),
    'orange': ('#d8652a', '#f28c4a', '#8c3a12', '#fff0c2'),
    'pink': ('#d24a7a', '#ee78a0', '#80203e', '#ffe0ea'),
    'brown': ('#7a4a2a', '#a06a42', '#472812', GOLD_LIGHT),
    'slate': ('#4a5568', '#6b7890', '#2a3140', '#dfe6f0'),
}


def plaque(s, theme, x=70, y=86, w=660, h=196, tails=True):
    base, light, dark, trim = THEME[theme]
    cy = y + h / 2
    if tails:
        for sx in (-1, 1):
            ox = x if sx < 0 else x + w
            pts_ = [(ox - sx * 6, cy - h * 0.28), (ox + sx * 62, cy - h * 0.2), (ox + sx * 34, cy + h * 0.12),
                    (ox + sx * 66, cy + h * 0.46), (ox - sx * 6, cy + h * 0.4)]
            s.polygon([(px, py + 12) for px, py in pts_], fill=INK, opacity='0.3')
            s.polygon(pts_, fill=dark, stroke=INK, stroke_width='7', stroke_linejoin='round')
    s.path(rounded_rect_path(x, y + 14, w, h, 44), fill=INK, opacity='0.35')
    s.path(rounded_rect_path(x, y, w, h, 44), fill=s.linear([(0, light), (0.7, base), (1, mix(base, dark, 0.6))]), stroke=INK,
           stroke_width='8')
    s.path(rounded_rect_path(x + 16, y + 16, w - 32, h - 32, 30), fill='none', stroke=trim, stroke_width='4',
           opacity='0.85')
    s.path(rounded_rect_path(x + 26, y + 10, w - 52, h * 0.3, 22), fill=WHITE, opacity='0.16')


def banner(text, theme, decor=None, text_top=WHITE, text_low=GOLD_LIGHT, size=None, pad=0):
    """A plaque with its word; `pad` more picture units above and below leave room for
    decoration that reaches past the plaque (rays), so that nothing is cut off square."""
    s = Svg(BW, BH + 2 * pad)
    if pad:
        s.open(transform='translate(0 %s)' % n(pad))
    if decor and 'behind' in decor:
        decor['behind'](s)
    plaque(s, theme)
    if decor and 'top' in decor:
        decor['top'](s)
    sz = size or fit_size(text, 540, 132)
    bold_text(s, text, BW / 2, 186, sz, fill_top=text_top, fill_low=text_low)
    if decor and 'front' in decor:
        decor['front'](s)
    if pad:
        s.close()
    return s


# Rays reach this far from the plaque's centre; a rayed banner is padded to hold them.
RAY_REACH = 300
RAY_PAD = 170


def sparkles(s, spots, col=GOLD_LIGHT):
    for x, y, r in spots:
        s.path(star_path(x, y, r, r * 0.32, 4), fill=col, stroke=INK, stroke_width='3', stroke_linejoin='round')


def rays(s, cx, cy, r0, r1, count, col, op='0.8', rot=0):
    for i in range(count):
        a = rot + i * 360.0 / count
        w = 180.0 / count * 0.55
        p0, p1, p2 = polar(cx, cy, r0, a - w), polar(cx, cy, r1, a), polar(cx, cy, r0, a + w)
        s.polygon([p0, p1, p2], fill=col, opacity=op)


def banner_set():
    out = {}

    def birds(s):
        for x, y, sz in ((236, 62, 120), (400, 44, 134), (564, 62, 120)):
            icons.bird(s, x, y, sz, body='#4a3f3a', belly='#efe3cc')

    def ribbons(kind):
        def f(s):
            for x, r in ((270, -16), (400, 0), (530, 16)):
                icons.ribbon(s, x, 56, 112, kind, rot=r, edge_w=5)
        return f

    def discs(k):
        def f(s):
            gap = 118 if k < 5 else 104
            x0 = 400 - gap * (k - 1) / 2
            for i in range(k):
                icons.gwang(s, x0 + gap * i, 62, 42)
        return f

    out['Show_Godori'] = banner('고도리', 'gold', {'top': birds}, text_top=WHITE, text_low='#ffe9a8')
    out['Show_Hongdan'] = banner('홍단', 'red', {'top': ribbons('hong')})
    out['Show_Chungdan'] = banner('청단', 'blue', {'top': ribbons('chung')})
    out['Show_Chodan'] = banner('초단', 'green', {'top': ribbons('cho')})
    for k, word in ((3, '삼광'), (4, '사광'), (5, '오광')):
        theme = 'red' if k < 5 else 'gold'
        out['Show_%dGwang' % k] = banner(word, theme, {'top': discs(k)})

    def burst(s):
        s.path(star_path(400, 184, 180, 120, 16), fill=GOLD, stroke=INK, stroke_width='6', stroke_linejoin='round',
               transform='translate(400 184) scale(1.9 0.86) translate(-400 -184)')
        s.path(star_path(400, 184, 140, 96, 16, rot=-78), fill=VERMILION,
               transform='translate(400 184) scale(1.9 0.86) translate(-400 -184)')

    def bomb_side(s):
        icons.bomb(s, 112, 206, 56)

    out['Show_Bomb'] = banner('폭탄!', 'ink', {'behind': burst, 'front': bomb_side}, text_top=GOLD_LIGHT,
                              text_low=VERMILION)

    def pi_cards(s):
        for x, r in ((116, -16), (684, 16)):
            s.embed(cards.month_card('11-3'),
                    'translate(%s 184) rotate(%s) scale(0.72) translate(-62 -100)' % (n(x), n(r)))

    out['Show_GetPi'] = banner('피 뺏기!', 'purple', {'front': pi_cards}, size=fit_size('피 뺏기!', 430, 140))

    def wind(s):
        for y, x0, x1 in ((136, 8, 130), (186, 0, 116), (236, 12, 124)):
            s.path('M%s %sQ%s %s %s %s' % (n(x0), n(y), n((x0 + x1) / 2), n(y - 24), n(x1), n(y)), fill='none',
                   stroke=WHITE, stroke_width='12', stroke_linecap='round', opacity='0.9')
            s.path('M%s %sQ%s %s %s %s' % (n(800 - x0), n(y), n(800 - (x0 + x1) / 2), n(y - 24), n(800 - x1), n(y)),
                   fill='none', stroke=WHITE, stroke_width='12', stroke_linecap='round', opacity='0.9')

    out['show_ssul'] = banner('싹쓸이!', 'teal', {'front': wind}, size=fit_size('싹쓸이!', 470, 132))
    out['show_ddadak'] = banner('따닥!', 'orange', {'front': lambda s: sparkles(s, [(130, 110, 46), (680, 254, 40),
                                                                                   (690, 106, 30)])})
    out['show_jjock'] = banner('쪽!', 'pink', {'front': lambda s: hearts(s)})
    out['show_bbuck'] = banner('뻑!', 'brown', {'front': lambda s: puffs(s)})
    out['Show_ThreeBbuck'] = banner('삼뻑!', 'red', {'behind': lambda s: rays(s, 400, 184, 120, RAY_REACH, 18, GOLD, '0.9'),
                                                   'front': lambda s: puffs(s)}, pad=RAY_PAD)
    out['Show_SelfBbuck'] = banner('자뻑!', 'purple', {'front': lambda s: puffs(s)})
    out['Show_Stop'] = banner('스톱!', 'red', {'behind': lambda s: rays(s, 400, 184, 120, RAY_REACH, 20, GOLD_LIGHT, '0.85')},
                              size=fit_size('스톱!', 500, 136), pad=RAY_PAD)
    out['Show_Go'] = banner('고!', 'blue', {'behind': lambda s: rays(s, 400, 184, 120, RAY_REACH, 20, GOLD_LIGHT, '0.85'),
                                           'front': lambda s: sparkles(s, [(200, 118, 40), (610, 250, 44)])},
                            size=170, pad=RAY_PAD)

    def shake(s):
        for sx in (-1, 1):
            for k, r in enumerate((60, 90, 120)):
                cx = 400 + sx * (250 + k * 36)
                s.path('M%s %sQ%s 184 %s %s' % (n(cx), n(184 - r * 0.5), n(cx + sx * r * 0.25), n(cx),
                                                n(184 + r * 0.5)), fill='none', stroke=INK, stroke_width='11',
                       stroke_linecap='round', opacity='0.5')

    out['Show_Hundle'] = banner('흔들기!', 'gold', {'behind': shake}, text_top=WHITE, text_low='#ffe9a8')

    def clock(s):
        icons.rewind(s, 132, 184, 48)

    out['itemTime'] = banner('되돌리기', 'teal', {'front': clock}, size=fit_size('되돌리기', 420, 120))
    return out


def hearts(s):
    for x, y, r in ((120, 130, 34), (690, 248, 30), (664, 112, 22)):
        d = ('M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ'
             % (n(x), n(y + r), n(x - r * 1.6), n(y), n(x - r * 0.6), n(y - r * 1.2), n(x), n(y - r * 0.35),
                n(x + r * 0.6), n(y - r * 1.2), n(x + r * 1.6), n(y), n(x), n(y + r)))
        s.path(d, fill='#ff9ab8', stroke=INK, stroke_width='5', stroke_linejoin='round')


def puffs(s):
    for x, y, r in ((112, 238, 30), (150, 260, 22), (84, 264, 18), (690, 118, 28), (722, 148, 18)):
        s.circle(x, y, r, fill='#e9dfd0', stroke=INK, stroke_width='5')


def wait_sign(lit=0):
    """The opponent's sign, one frame of its three: the bright dot is dot `lit`, the one
    before it fades behind, so that the frames in a row show the dots running on while
    the opponent thinks."""
    s = Svg(520, 140)     # 2.6 x 0.7
    s.path(rounded_rect_path(6, 12, 508, 120, 60), fill=INK, opacity='0.35')
    s.path(rounded_rect_path(6, 6, 508, 120, 60), fill='#2a2220', opacity='0.88', stroke=GOLD, stroke_width='4')
    d = glyphs.text_path('상대 차례', 60, 236, 66, face='round', valign='middle')
    s.path(d, fill=CREAM)
    for i in range(3):
        behind = (lit - i) % 3
        s.circle(410 + i * 30, 68, 9, fill=GOLD_LIGHT, opacity=n((1.0, 0.6, 0.3)[behind]))
    return s


def deal_sign(lit=0):
    """The sign of the deal, the opponent's pill with its running dots made wider for
    its words: nobody's turn yet, the cards are being dealt."""
    s = Svg(620, 140)     # 3.1 x 0.7
    s.path(rounded_rect_path(6, 12, 608, 120, 60), fill=INK, opacity='0.35')
    s.path(rounded_rect_path(6, 6, 608, 120, 60), fill='#2a2220', opacity='0.88', stroke=GOLD, stroke_width='4')
    d = glyphs.text_path('패를 나누는 중', 60, 245, 66, face='round', valign='middle')
    s.path(d, fill=CREAM)
    for i in range(3):
        behind = (lit - i) % 3
        s.circle(470 + i * 30, 68, 9, fill=GOLD_LIGHT, opacity=n((1.0, 0.6, 0.3)[behind]))
    return s


def my_turn_sign():
    """The player's counterpart of the opponent's sign: the same pill, on the player's
    side of the table, with a gold face so that the two never read alike."""
    s = Svg(520, 140)     # 2.6 x 0.7
    s.path(rounded_rect_path(6, 12, 508, 120, 60), fill=INK, opacity='0.35')
    s.path(rounded_rect_path(6, 6, 508, 120, 60), fill=s.linear([(0, GOLD_LIGHT), (1, GOLD)]), stroke=INK,
           stroke_width='4')
    d = glyphs.text_path('내 차례', 60, 236, 66, face='round', valign='middle')
    s.path(d, fill=INK)
    # a hand pointing down at the cards to play
    s.path('M430 40L430 84L412 84L440 112L468 84L450 84L450 40Z', fill=INK)
    return s


def chongtong_notice():
    s = Svg(480, 180)     # 2.4 x 0.9
    s.path(rounded_rect_path(10, 24, 460, 140, 70), fill=INK, opacity='0.35')
    s.path(rounded_rect_path(10, 10, 460, 140, 70), fill=s.linear([(0, '#e3573f'), (1, '#8e1d16')]), stroke=INK,
           stroke_width='7')
    s.path(rounded_rect_path(24, 24, 432, 112, 56), fill='none', stroke=GOLD_LIGHT, stroke_width='3')
    for x in (70, 410):
        icons.gwang(s, x, 80, 34)
    bold_text(s, '총통!', 240, 82, 96)
    return s


# -- indicators -----------------------------------------------------------------

def go_indicator(k):
    # as tall as the set indicators beside it, the count in letters a fifth of a unit high
    s = Svg(112, 100)     # 0.56 x 0.5
    if k == 0:
        base, light = '#5a5450', '#7a726c'
    else:
        heat = min(1.0, (k - 1) / 6.0)
        base = mix('#2f62b0', '#c0302a', heat)
        light = mix('#5a8ad6', '#e86a4e', heat)
    s.path(rounded_rect_path(4, 16, 104, 76, 32), fill=INK, opacity='0.35')
    s.path(rounded_rect_path(4, 10, 104, 76, 32), fill=s.linear([(0, light), (1, base)]), stroke=INK,
           stroke_width='4')
    label = '%d고' % k
    sz = fit_size(label, 84, 44, start=80)
    bold_text(s, label, 56, 48, sz, fill_top=WHITE if k else '#d8d0c8', fill_low=GOLD_LIGHT if k else '#b8b0a8',
              edge_w=6)
    return s


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return '#%02x%02x%02x' % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


SET_LABEL = {'godori': '고도리', 'hongdan': '홍단', 'chungdan': '청단', 'chodan': '초단'}
SET_COL = {'godori': '#a8731a', 'hongdan': RED, 'chungdan': BLUE, 'chodan': GREEN}


def set_indicator(kind, k):
    # the set's name on top, big enough to read in a small window; its three cards below
    s = Svg(132, 100)     # 0.66 x 0.5
    s.path(rounded_rect_path(3, 7, 126, 90, 16), fill=INK, opacity='0.35')
    s.path(rounded_rect_path(3, 3, 126, 90, 16), fill='#2a2220', opacity='0.88', stroke=SET_COL[kind] if k else '#5a5450',
           stroke_width='4')
    lab = SET_LABEL[kind]
    sz = fit_size(lab, 116, 40, start=70)
    s.path(glyphs.text_path(lab, sz, 66, 30, face='round', valign='middle'), fill=CREAM if k else '#9a928a')
    for i in range(3):
        x = 30 + i * 36
        lit = i < k
        if kind == 'godori':
            icons.bird(s, x, 73, 38, body='#f4e9d2' if lit else '#5a5450', belly=GOLD if lit else '#6d6660',
                       edge=INK)
        else:
            icons.ribbon(s, x, 71, 32, {'hongdan': 'hong', 'chungdan': 'chung', 'chodan': 'cho'}[kind], lit=lit,
                         edge_w=1.6)
    return s


def count_chip():
    """The badge under a captured row's count: the table's text stands on it."""
    s = Svg(68, 56)       # 0.34 x 0.28
    s.path(rounded_rect_path(2, 6, 64, 48, 14), fill=INK, opacity='0.4')
    s.path(rounded_rect_path(2, 2, 64, 48, 14), fill='#2a2220', opacity='0.92', stroke=GOLD_DARK, stroke_width='3')
    s.path(rounded_rect_path(6, 6, 56, 40, 10), fill='none', stroke=GOLD_LIGHT, stroke_width='1.2', opacity='0.55')
    return s


def tag_pill():
    """A small dark pill with a gold edge that a short word of the game stands on (the
    selection screen's "which opponent" tag)."""
    s = Svg(220, 92)      # 1.1 x 0.46
    s.path(rounded_rect_path(3, 9, 214, 80, 38), fill=INK, opacity='0.4')
    s.path(rounded_rect_path(3, 3, 214, 80, 38), fill='#2a2220', opacity='0.92', stroke=GOLD_DARK, stroke_width='4')
    s.path(rounded_rect_path(9, 9, 202, 68, 32), fill='none', stroke=GOLD_LIGHT, stroke_width='1.5', opacity='0.55')
    return s


# -- hand markers ---------------------------------------------------------------

def marker(kind):
    s = Svg(72, 72)       # 0.36 x 0.36
    col, dark = {'safe': (BLUE, BLUE_DARK), 'enable': ('#3f9a3a', GREEN_DARK), 'bomb': (RED, RED_DARK)}[kind]
    s.circle(36, 38, 32, fill=INK, opacity='0.35')
    s.circle(36, 35, 32, fill=s.linear([(0, mix(col, '#ffffff', 0.3)), (1, dark)]), stroke=INK, stroke_width='3.5')
    s.circle(36, 35, 26, fill='none', stroke=WHITE, stroke_width='2', opacity='0.6')
    if kind == 'safe':
        icons.shield(s, 36, 35, 18, col=WHITE, edge=BLUE_DARK)
    elif kind == 'enable':
        icons.check(s, 36, 36, 22)
    else:
        icons.bomb(s, 33, 40, 14)
    return s


# -- lights over the table's cards ---------------------------------------------

def card_light(kind):
    """A glowing frame laid over a card (0.62 x 1.0, drawn 0.06 inside the picture's edge):
    gold around the floor cards of the month in focus, white-blue around the card the
    keyboard has selected. The middle stays clear: the card shows through."""
    s = Svg(148, 224)     # 0.74 x 1.12
    col, core = {'floor': (GOLD_LIGHT, GOLD), 'pick': ('#7fb6ff', WHITE)}[kind]
    for grow, width, opacity in ((9, 8, '0.18'), (6, 7, '0.3'), (3, 6, '0.5')):
        s.path(rounded_rect_path(12 - grow, 12 - grow, 124 + 2 * grow, 200 + 2 * grow, 10 + grow),
               fill='none', stroke=col, stroke_width=str(width), opacity=opacity)
    s.path(rounded_rect_path(11, 11, 126, 202, 11), fill='none', stroke=core, stroke_width='4.5')
    s.path(rounded_rect_path(14.5, 14.5, 119, 195, 8), fill='none', stroke=INK, stroke_width='1.5', opacity='0.45')
    return s


# -- effects --------------------------------------------------------------------

def beat():
    s = Svg(220, 220)     # 1.1 x 1.1
    c = 110
    s.circle(c, c, 104, fill=s.radial([(0, GOLD_LIGHT, 0), (0.62, GOLD_LIGHT, 0), (0.78, GOLD_LIGHT, 0.85),
                                       (0.9, WHITE, 0.9), (1, WHITE, 0)], c, c, 104))
    for i in range(12):
        a = i * 30 + 15
        p0, p1 = polar(c, c, 74, a), polar(c, c, 106, a)
        s.line(p0[0], p0[1], p1[0], p1[1], stroke=WHITE, stroke_width='7', stroke_linecap='round', opacity='0.9')
    for i in range(8):
        p = polar(c, c, 96, i * 45)
        s.path(star_path(p[0], p[1], 12, 4, 4), fill=WHITE)
    return s


def lock():
    s = Svg(120, 144)     # 0.6 x 0.72
    s.path('M30 66V44A30 30 0 0 1 90 44V66', fill='none', stroke=INK, stroke_width='18', stroke_linecap='round')
    s.path('M30 66V44A30 30 0 0 1 90 44V66', fill='none', stroke='#c9ccd2', stroke_width='10', stroke_linecap='round')
    s.path(rounded_rect_path(12, 60, 96, 76, 14), fill=s.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]), stroke=INK,
           stroke_width='5')
    s.circle(60, 92, 10, fill=INK)
    s.path('M55 96L52 118H68L65 96Z', fill=INK)
    return s


# -- buttons --------------------------------------------------------------------

BTN = {
    'red': ('#e04a32', '#a82418', '#6e140c'),
    'blue': ('#3f7fd0', '#224f98', '#13305e'),
    'green': ('#4fa44a', '#2c7229', '#17461a'),
    'gold': ('#f2c14e', '#c98a1c', '#7e5208'),
    'brown': ('#a9774c', '#6e4528', '#3e2412'),
    'grey': ('#9a938c', '#6d6660', '#45403b'),
}


def button(text, color, w=400, h=160, icon=None, disabled=False):
    s = Svg(w, h)
    light, base, dark = BTN['grey' if disabled else color]
    r = min(h / 2 - 8, 48)
    s.path(rounded_rect_path(6, 16, w - 12, h - 22, r), fill=dark, stroke=INK, stroke_width='6')
    s.path(rounded_rect_path(6, 6, w - 12, h - 24, r), fill=s.linear([(0, light), (1, base)]), stroke=INK,
           stroke_width='6')
    s.path(rounded_rect_path(20, 14, w - 40, (h - 24) * 0.36, r * 0.7), fill=WHITE, opacity='0.22')
    cx = w / 2
    hh = h - 24
    if icon:
        sz = fit_size(text, w - 80 - hh * 0.8, hh * 0.5, start=hh * 0.56)
        tb = glyphs.ink_bounds(text, sz, 'round')
        total = hh * 0.62 + 14 + (tb[2] - tb[0])
        left = (w - total) / 2
        icon(s, left + hh * 0.31, (h - 18) / 2)
        cx = left + hh * 0.62 + 14 + (tb[2] - tb[0]) / 2
    else:
        sz = fit_size(text, w - 60, hh * 0.5, start=hh * 0.56)
    if disabled:
        bold_text(s, text, cx, (h - 18) / 2, sz, fill_top='#d8d2cc', fill_low='#aaa39c', edge=INK_SOFT)
    else:
        bold_text(s, text, cx, (h - 18) / 2, sz, fill_top=WHITE, fill_low='#fff0c0')
    return s


# -- popups ---------------------------------------------------------------------

def panel(s, w, h, title, color='red', title_h=110):
    light, base, dark = BTN[color]
    s.path(rounded_rect_path(10, 24, w - 20, h - 30, 40), fill=INK, opacity='0.4')
    s.path(rounded_rect_path(10, 10, w - 20, h - 30, 40), fill=INK)
    s.path(rounded_rect_path(22, 22, w - 44, h - 54, 30), fill=s.linear([(0, PAPER), (1, CREAM_DEEP)]))
    s.path(rounded_rect_path(32, 32, w - 64, h - 74, 22), fill='none', stroke=GOLD_DARK, stroke_width='2.5',
           opacity='0.6')
    # the title band
    s.path(rounded_rect_path(22, 22, w - 44, title_h, 30), fill=s.linear([(0, light), (1, base)]))
    s.rect(22, 22 + title_h - 8, w - 44, 8, fill=dark)
    for x in (60, w - 60):
        s.circle(x, 22 + title_h / 2, 14, fill=GOLD_LIGHT, stroke=INK, stroke_width='3')
    if title:
        sz = fit_size(title, w - 220, title_h * 0.56, start=title_h * 0.6)
        bold_text(s, title, w / 2, 22 + title_h / 2 - 3, sz)


def footer(s, w, h, fh=200):
    """The darker strip at the foot of a popup where its buttons stand."""
    y = h - 32 - fh
    s.path(rounded_rect_path(32, y, w - 64, fh - 10, 22), fill='#dcc79c', opacity='0.7')
    s.line(60, y, w - 60, y, stroke=GOLD_DARK, stroke_width='2.5', opacity='0.6')


def inset(s, x, y, w, h, label=None, label_size=38):
    s.path(rounded_rect_path(x, y, w, h, 22), fill='#e9d9b4', stroke=INK_SOFT, stroke_width='3')
    s.path(rounded_rect_path(x + 6, y + 6, w - 12, h - 12, 17), fill=WHITE, opacity='0.55')
    if label:
        d = glyphs.text_path(label, label_size, x + 24, y + h / 2, face='round', valign='middle', anchor='start')
        s.path(d, fill=INK_SOFT)


def body_text(s, text, cx, cy, size, col=INK, face='round'):
    s.path(glyphs.text_path(text, size, cx, cy, face=face, valign='middle'), fill=col)


def pop_go_stop():
    w, h = 1080, 1220     # 5.4 x 6.1
    s = Svg(w, h)
    panel(s, w, h, '고? 스톱?')
    # the line under the title (what the score has just done), and in this box the money
    # a Stop brings with the sum that makes it, are the game's text
    inset(s, 80, 250, w - 160, 200)
    # the points that made the score, in two columns of the game's text
    inset(s, 80, 470, w - 160, 280)
    s.line(w / 2, 490, w / 2, 730, stroke=GOLD_DARK, stroke_width='2.5', opacity='0.5')
    # the multipliers a Stop would bring, as the result lists them (the game's text)
    body_text(s, '배수 내역', w / 2, 774, 32, col=INK_SOFT)
    inset(s, 80, 798, w - 160, 160)
    body_text(s, '고: 계속해서 점수를 올립니다   스톱: 지금 점수로 이깁니다', w / 2, 984, 30, col=INK_SOFT)
    footer(s, w, h, 180)
    return s


def mini_card(s, name, cx, cy, scale, rot=0):
    s.embed(cards.month_card(name),
            'translate(%s %s) rotate(%s) scale(%s) translate(-62 -100)' % (n(cx), n(cy), n(rot), n(scale)))


def pop_gupi():
    w, h = 1080, 720
    s = Svg(w, h)
    panel(s, w, h, '국진을 어떻게 쓸까요?', color='gold')
    mini_card(s, '9-1', 250, 330, 1.3, rot=-4)
    # the two ways to count it
    for ty in (272, 392):
        s.path('M410 332L690 %s' % n(ty), fill='none', stroke=INK_SOFT, stroke_width='9', stroke_linecap='round')
    s.circle(410, 332, 12, fill=INK_SOFT)
    # the two ways, named as plain words: the buttons below are what the player presses
    for ty, word, note, col in ((272, '쌍피', '피 두 장', RED_DARK), (392, '열끗', '동물 한 장', BROWN_DARK)):
        s.path(glyphs.text_path(word, 50, 712, ty - 8, face='round', valign='middle', anchor='start'), fill=col)
        s.path(glyphs.text_path(note, 28, 842, ty - 4, face='round', valign='middle', anchor='start'),
               fill=INK_SOFT)
        s.line(712, ty + 26, 980, ty + 26, stroke=col, stroke_width='3', opacity='0.5')
    body_text(s, '9월 국진은 열끗으로도, 쌍피로도 쓸 수 있습니다', w / 2, 484, 30, col=INK_SOFT)
    footer(s, w, h, 180)
    return s


def pop_chongtong():
    w, h = 1120, 880      # 5.6 x 4.4
    s = Svg(w, h)
    panel(s, w, h, '총통!', color='red')
    # the line above the four cards (whose four they are) and the one under them (what
    # follows: the player's own may be claimed or played on, the others win at once) are
    # the game's text
    inset(s, 60, 240, w - 120, 340)
    footer(s, w, h, 190)
    return s


def pop_result():
    w, h = 1200, 1770     # 6.0 x 8.85
    s = Svg(w, h)
    panel(s, w, h, None, color='brown', title_h=170)
    labels = (('점수', 150), ('배수', 480), ('판돈', 810))
    for lab, x in labels:
        inset(s, x, 260, 240, 150)
        body_text(s, lab, x + 120, 230, 38, col=INK_SOFT)
    # the points that made the score, in two columns of the game's text
    body_text(s, '점수 내역', w / 2, 466, 36, col=INK_SOFT)
    inset(s, 80, 500, w - 160, 330)
    s.line(w / 2, 530, w / 2, 800, stroke=GOLD_DARK, stroke_width='2.5', opacity='0.5')
    # the multiplier box (label and inset, y 850 to 1130) is pop_result_detail(); when
    # no multiplier applied the box is not drawn and these words show in its place
    body_text(s, '배수 없음 · 점수 그대로', w / 2, 1010, 34, col=INK_SOFT)
    body_text(s, '금액', w / 2, 1186, 40, col=INK_SOFT)
    inset(s, 80, 1220, w - 160, 150)
    body_text(s, '전적', 190, 1445, 40, col=INK_SOFT)
    inset(s, 260, 1400, w - 340, 90)
    footer(s, w, h, 200)
    return s


def pop_result_detail():
    """The result popup's box of multipliers, laid where the panel leaves it room."""
    w, h = 1040, 280      # 5.2 x 1.4
    s = Svg(w, h)
    body_text(s, '배수 내역', w / 2, 26, 36, col=INK_SOFT)
    inset(s, 0, 60, w, 220)
    return s


def pop_choose():
    w, h = 880, 560       # 4.4 x 2.8
    s = Svg(w, h)
    panel(s, w, h, '가져갈 패를 고르세요', color='green', title_h=96)
    for x in (250, 630):
        s.path(rounded_rect_path(x - 120, 160, 240, 360, 24), fill='#e9d9b4', stroke=INK_SOFT, stroke_width='4')
        s.path(rounded_rect_path(x - 112, 168, 224, 344, 18), fill='none', stroke=GOLD_DARK, stroke_width='3',
               opacity='0.7')
    return s


def see_pile():
    s = Svg(280, 400)     # 1.4 x 2.0
    s.path(rounded_rect_path(20, 44, 240, 312, 30), fill='none', stroke=GOLD_LIGHT, stroke_width='26',
           opacity='0.35')
    s.path(rounded_rect_path(20, 44, 240, 312, 30), fill='none', stroke=GOLD, stroke_width='8')
    s.path(rounded_rect_path(20, 44, 240, 312, 30), fill='none', stroke=INK, stroke_width='2.5')
    s.path(rounded_rect_path(40, 6, 200, 64, 30), fill=s.linear([(0, '#4a80cc'), (1, BLUE_DARK)]), stroke=INK,
           stroke_width='4')
    icons.eye_icon(s, 78, 38, 18)
    s.path(glyphs.text_path('뒷패', 38, 162, 38, face='round', valign='middle'), fill=WHITE)
    s.path(rounded_rect_path(30, 336, 220, 54, 26), fill='#2a2220', opacity='0.9', stroke=GOLD, stroke_width='3')
    s.path(glyphs.text_path('눌러서 닫기', 28, 140, 363, face='round', valign='middle'), fill=CREAM)
    return s


def result_mark(kind):
    if kind == 'all_in':
        s = Svg(320, 320)    # 1.6 x 1.6
        s.open(transform='rotate(-14 160 160)')
        s.path(rounded_rect_path(40, 60, 240, 200, 24), fill='none', stroke=RED, stroke_width='14')
        s.path(rounded_rect_path(58, 78, 204, 164, 14), fill=RED, opacity='0.92')
        s.path(glyphs.text_path('올인', 104, 160, 160, face='round', valign='middle'), fill=CREAM)
        s.close()
        return s
    s = Svg(640, 260)        # 3.2 x 1.3
    if kind == 'win':
        rays(s, 320, 136, 90, 200, 20, GOLD_LIGHT, '0.9')
        plaque(s, 'gold', x=90, y=50, w=460, h=170)
        bold_text(s, '승리', 320, 138, 128, text_top(), text_low())
        sparkles(s, [(110, 60, 32), (540, 210, 28)])
    elif kind == 'lose':
        plaque(s, 'slate', x=90, y=50, w=460, h=170)
        bold_text(s, '패배', 320, 138, 128, fill_top='#e8edf5', fill_low='#a9b6c9')
    else:
        plaque(s, 'purple', x=90, y=50, w=460, h=170)
        bold_text(s, '나가리', 320, 138, 116, fill_top=WHITE, fill_low='#e2ccff')
    return s


def text_top():
    return WHITE


def text_low():
    return '#ffe9a8'


def popup_set():
    out = {}
    out['Pop_GoandStop'] = pop_go_stop()
    out['Pop_Gupi'] = pop_gupi()
    out['Pop_ChongTong'] = pop_chongtong()
    out['Pop_Result'] = pop_result()
    out['Pop_Result_Detail'] = pop_result_detail()
    return out


def button_set():
    def go_icon(s, x, y):
        s.path('M%s %sL%s %sL%s %sZ' % (n(x - 18), n(y - 26), n(x + 26), n(y), n(x - 18), n(y + 26)), fill=GOLD_LIGHT,
               stroke=INK, stroke_width='5', stroke_linejoin='round')

    def stop_icon(s, x, y):
        s.rect(x - 22, y - 22, 44, 44, rx=6, fill=GOLD_LIGHT, stroke=INK, stroke_width='5')

    return {
        'Btn_Go': button('고', 'red', icon=go_icon),
        'Btn_Stop': button('스톱', 'blue', icon=stop_icon),
        'Btn_Confirm': button('확인', 'green'),
        'Btn_GoPi': button('쌍피로', 'red'),
        'Btn_Ten': button('열끗으로', 'brown'),
    }


def result_buttons():
    w, h = 340, 150       # 1.7 x 0.75
    return {
        'Btn_more': button('한 판 더', 'red', w, h),
        'Btn_exit': button('나가기', 'brown', w, h),
        'Btn_push': button('밀기', 'gold', w, h),
        'Btn_push_off': button('밀기', 'grey', w, h, disabled=True),
        'Btn_confirm': button('확인', 'green', w, h),
    }


def table_buttons():
    return {
        'Btn_ItemTime': item_button('되돌리기', 'blue', lambda s, x, y: icons.rewind(s, x, y, 26)),
        'Btn_ItemSee': item_button('뒷패보기', 'green', peek_icon),
        'Btn_GameExit': button('나가기', 'grey', 240, 120, icon=exit_icon),
    }


def item_button(text, color, icon):
    """An item's tile beside the player's hand: the picture above, the word below, and room
    at the top right for the count badge the table puts there."""
    w, h = 160, 200       # 0.8 x 1.0
    s = Svg(w, h)
    light, base, dark = BTN[color]
    s.path(rounded_rect_path(6, 16, w - 12, h - 22, 30), fill=dark, stroke=INK, stroke_width='6')
    s.path(rounded_rect_path(6, 6, w - 12, h - 24, 30), fill=s.linear([(0, light), (1, base)]), stroke=INK,
           stroke_width='6')
    s.path(rounded_rect_path(18, 14, w - 36, 52, 20), fill=WHITE, opacity='0.2')
    icon(s, 74, 80)
    s.path(rounded_rect_path(14, 128, w - 28, 40, 16), fill=dark, opacity='0.55')
    bold_text(s, text, w / 2, 148, fit_size(text, w - 40, 30, start=34), fill_top=WHITE, fill_low='#fff0c0')
    return s


def peek_icon(s, cx, cy):
    """The pile's top card lifted at one corner, and the eye that looks under it."""
    s.path(rounded_rect_path(cx - 20, cy - 34, 40, 58, 6), fill=RED_DARK, stroke=INK, stroke_width='3.5',
           transform='rotate(-14 %s %s)' % (n(cx), n(cy)))
    s.path(rounded_rect_path(cx - 14, cy - 28, 28, 46, 4), fill='none', stroke=GOLD_LIGHT, stroke_width='2',
           transform='rotate(-14 %s %s)' % (n(cx), n(cy)))
    s.circle(cx - 4, cy - 6, 7, fill=PINK, stroke=GOLD_LIGHT, stroke_width='1.5')
    icons.eye_icon(s, cx + 6, cy + 20, 20)


def item_badge():
    """The round badge that carries an item's count on its button."""
    s = Svg(64, 64)       # 0.32 x 0.32
    s.circle(32, 34, 29, fill=INK, opacity='0.35')
    s.circle(32, 31, 29, fill=s.linear([(0, VERMILION), (1, RED_DARK)]), stroke=INK, stroke_width='4')
    s.circle(32, 31, 23, fill='none', stroke=GOLD_LIGHT, stroke_width='2', opacity='0.75')
    return s


def exit_icon(s, x, y):
    for a in (45, -45):
        s.path('M%s %sL%s %s' % (n(x - 14), n(y), n(x + 14), n(y)), fill='none', stroke=INK, stroke_width='11',
               stroke_linecap='round', transform='rotate(%s %s %s)' % (a, n(x), n(y)))
        s.path('M%s %sL%s %s' % (n(x - 14), n(y), n(x + 14), n(y)), fill='none', stroke=WHITE, stroke_width='6',
               stroke_linecap='round', transform='rotate(%s %s %s)' % (a, n(x), n(y)))


def allin_picture(level):
    """The opponent of rung `level` has lost everything: an empty purse and its last coins."""
    s = Svg(400, 400)     # 2.0 x 2.0
    c = 200
    rays(s, c, 190, 110, 196, 16, GOLD_LIGHT, '0.55', rot=level * 7)
    s.circle(c, 190, 150, fill=s.radial([(0, '#fff4d6'), (1, '#f0cf8a')], c, 170, 160), stroke=INK, stroke_width='7')
    s.circle(c, 190, 136, fill='none', stroke=GOLD_DARK, stroke_width='3')
    # the lucky pouch, turned upside down and shaken empty
    s.path('M168 226C96 206 96 104 200 100C304 104 304 206 232 226Z', fill='#c2452f', stroke=INK, stroke_width='6',
           stroke_linejoin='round')
    s.path('M150 150Q200 120 250 150', fill='none', stroke='#e8856a', stroke_width='6', stroke_linecap='round')
    s.circle(200, 168, 24, fill='none', stroke=GOLD_LIGHT, stroke_width='5')
    s.path('M172 222L228 222L240 256Q220 248 210 258Q200 248 190 258Q180 248 160 256Z', fill='#c2452f',
           stroke=INK, stroke_width='5', stroke_linejoin='round')
    s.rect(164, 214, 72, 16, rx=6, fill=GOLD, stroke=INK, stroke_width='4')
    s.path('M200 222Q176 236 172 252M200 222Q224 236 228 252', fill='none', stroke=GOLD, stroke_width='5',
           stroke_linecap='round')
    for x, y, r in ((176, 290, 15), (220, 302, 13), (254, 280, 11)):
        s.circle(x, y, r, fill=GOLD, stroke=INK, stroke_width='4')
        s.rect(x - r * 0.3, y - r * 0.3, r * 0.6, r * 0.6, fill='#f6e2a0', stroke=INK, stroke_width='2')
    # the rung of the ladder
    s.path(rounded_rect_path(110, 14, 180, 70, 30), fill=RED, stroke=INK, stroke_width='6')
    bold_text(s, '%d번째' % (level + 1), c, 49, 42, edge_w=6)
    s.path(rounded_rect_path(90, 320, 220, 66, 30), fill=INK)
    s.path(glyphs.text_path('올인!', 44, c, 353, face='round', valign='middle'), fill=GOLD_LIGHT)
    return s


# -- the main menu's settings panel ----------------------------------------------

def settings_buttons():
    """The settings panel's buttons, two of each setting (the one that shows the current
    state stands), the help button, and the store page's link (which the panel keeps
    put away)."""
    return {
        'Btn_Sound_On': setting_tile('소리 켬', 'green', lambda s, x, y: speaker_icon(s, x, y, True)),
        'Btn_Sound_Off': setting_tile('소리 끔', 'grey', lambda s, x, y: speaker_icon(s, x, y, False)),
        'Btn_Vib_On': setting_tile('진동 켬', 'green', lambda s, x, y: vibration_icon(s, x, y, True)),
        'Btn_Vib_Off': setting_tile('진동 끔', 'grey', lambda s, x, y: vibration_icon(s, x, y, False)),
        'Btn_Speed_Mid': setting_tile('보통', 'blue', lambda s, x, y: speed_icon(s, x, y, 1)),
        'Btn_Speed_High': setting_tile('빠름', 'red', lambda s, x, y: speed_icon(s, x, y, 2)),
        'Btn_Help': setting_tile('도움말', 'brown', help_icon),
        'Btn_Opp_Basic': setting_tile('보통 상대', 'blue', lambda s, x, y: opponent_icon(s, x, y, False)),
        'Btn_Opp_Strong': setting_tile('고수', 'gold', lambda s, x, y: opponent_icon(s, x, y, True)),
        'Btn_Link': setting_tile('평가하기', 'gold', star_icon),
    }


def setting_tile(text, color, icon):
    """A square-ish tile of the settings row: the picture above, the word on a dark strip
    below. An 'off' state is the grey tile with the picture struck through."""
    w, h = 200, 220       # 1.0 x 1.1
    s = Svg(w, h)
    light, base, dark = BTN[color]
    s.path(rounded_rect_path(6, 16, w - 12, h - 22, 36), fill=dark, stroke=INK, stroke_width='6')
    s.path(rounded_rect_path(6, 6, w - 12, h - 24, 36), fill=s.linear([(0, light), (1, base)]), stroke=INK,
           stroke_width='6')
    s.path(rounded_rect_path(22, 14, w - 44, 54, 24), fill=WHITE, opacity='0.2')
    icon(s, w / 2, 80)
    s.path(rounded_rect_path(14, 136, w - 28, 48, 18), fill=dark, opacity='0.55')
    bold_text(s, text, w / 2, 160, fit_size(text, w - 44, 34, start=38), fill_top=WHITE, fill_low='#fff0c0')
    return s


def strike(s, cx, cy, r):
    """The red stroke across a picture that says 'off'."""
    for col, wd in ((INK, 14), (RED, 8)):
        s.path('M%s %sL%s %s' % (n(cx - r), n(cy - r), n(cx + r), n(cy + r)), fill='none', stroke=col,
               stroke_width=str(wd), stroke_linecap='round')


def speaker_icon(s, cx, cy, on):
    x = cx - 20
    body = WHITE if on else '#d8d2cc'
    s.path('M%s %sH%sL%s %sV%sL%s %sH%sZ' % (n(x - 18), n(cy - 12), n(x - 4), n(x + 14), n(cy - 30), n(cy + 30),
                                             n(x - 4), n(cy + 12), n(x - 18)),
           fill=body, stroke=INK, stroke_width='5', stroke_linejoin='round')
    if on:
        for r in (16, 30):
            s.path('M%s %sA%s %s 0 0 1 %s %s' % (n(x + 22), n(cy - r), n(r * 1.05), n(r * 1.05), n(x + 22),
                                                 n(cy + r)),
                   fill='none', stroke=INK, stroke_width='10', stroke_linecap='round')
            s.path('M%s %sA%s %s 0 0 1 %s %s' % (n(x + 22), n(cy - r), n(r * 1.05), n(r * 1.05), n(x + 22),
                                                 n(cy + r)),
                   fill='none', stroke=GOLD_LIGHT, stroke_width='5', stroke_linecap='round')
    else:
        strike(s, cx, cy, 32)


def vibration_icon(s, cx, cy, on):
    body = WHITE if on else '#d8d2cc'
    s.path(rounded_rect_path(cx - 17, cy - 32, 34, 64, 8), fill=body, stroke=INK, stroke_width='5')
    s.rect(cx - 10, cy - 22, 20, 36, rx=3, fill=BLUE_DARK if on else GREY)
    s.circle(cx, cy + 22, 3.5, fill=INK)
    if on:
        for side in (-1, 1):
            x0 = cx + side * 28
            zig = [(x0, cy - 22), (x0 + side * 8, cy - 11), (x0, cy), (x0 + side * 8, cy + 11), (x0, cy + 22)]
            d = 'M' + ' L'.join('%s %s' % (n(x), n(y)) for x, y in zig)
            s.path(d, fill='none', stroke=INK, stroke_width='9', stroke_linecap='round', stroke_linejoin='round')
            s.path(d, fill='none', stroke=GOLD_LIGHT, stroke_width='4.5', stroke_linecap='round',
                   stroke_linejoin='round')
    else:
        strike(s, cx, cy, 32)


def speed_icon(s, cx, cy, level):
    """Play marks: one for the steady table, two for the fast one."""
    w = 30
    left = cx - w * level / 2
    for i in range(level):
        x = left + i * w
        s.path('M%s %sL%s %sL%s %sZ' % (n(x), n(cy - 26), n(x + w + 6), n(cy), n(x), n(cy + 26)),
               fill=WHITE, stroke=INK, stroke_width='5', stroke_linejoin='round')


def opponent_icon(s, cx, cy, strong):
    """The opponent's face: a plain neighbour, or the master with his topknot, a stern
    brow and a gold headband."""
    skin = '#f6d3b0'
    if strong:
        s.circle(cx, cy - 34, 10, fill=INK)
        s.rect(cx - 4, cy - 30, 8, 8, fill=INK)
    s.circle(cx, cy + 2, 30, fill=skin, stroke=INK, stroke_width='5')
    hair = 'M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (n(cx - 30), n(cy - 2), n(cx - 28), n(cy - 32), n(cx),
                                              n(cy - 30), n(cx + 28), n(cy - 32), n(cx + 30), n(cy - 2))
    s.path(hair, fill=INK)
    if strong:
        s.rect(cx - 30, cy - 12, 60, 9, rx=3, fill=GOLD, stroke=INK, stroke_width='3')
        for side in (-1, 1):
            s.path('M%s %sL%s %s' % (n(cx + side * 20), n(cy - 1), n(cx + side * 6), n(cy + 4)), fill='none',
                   stroke=INK, stroke_width='5', stroke_linecap='round')
    for side in (-1, 1):
        s.circle(cx + side * 11, cy + 8, 4, fill=INK)
    mouth = 'M%s %sL%s %s' if strong else 'M%s %sQ%s %s %s %s'
    if strong:
        s.path(mouth % (n(cx - 9), n(cy + 21), n(cx + 9), n(cy + 21)), fill='none', stroke=INK,
               stroke_width='4', stroke_linecap='round')
    else:
        s.path(mouth % (n(cx - 10), n(cy + 18), n(cx), n(cy + 27), n(cx + 10), n(cy + 18)), fill='none',
               stroke=INK, stroke_width='4', stroke_linecap='round')


def star_icon(s, cx, cy):
    """A five-pointed star, for the store page where the game is rated."""
    s.path(star_path(cx, cy + 2, 34, 14, 5), fill=WHITE, stroke=INK, stroke_width='5', stroke_linejoin='round')


def help_icon(s, cx, cy):
    s.circle(cx, cy, 32, fill=WHITE, stroke=INK, stroke_width='5')
    s.path(glyphs.text_path('?', 56, cx, cy, face='gothic', valign='middle'), fill=BROWN_DARK)
