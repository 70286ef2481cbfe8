"""The rule book's pictures: the page, its three buttons and the loading screen.

Sizes are in picture units, 200 to a world unit.
"""
from .svg import Svg, n, rounded_rect_path
from .palette import *
from . import covers, ui

PW, PH = 1140, 2000      # the page: 5.7 x 10.0
TITLE_H = 150
FOOT_H = 190


def page():
    """A tall card-coloured sheet: a red title band for the page's title, and a strip at
    the foot where the page buttons stand. The words are the scene's texts."""
    s = Svg(PW, PH)
    ui.panel(s, PW, PH, None, 'red', title_h=TITLE_H)
    ui.footer(s, PW, PH, fh=FOOT_H)
    return s


def arrow(s, cx, cy, size, pointing):
    """A fat white arrowhead with the ink edge of the button words."""
    k = 1 if pointing == 'right' else -1
    pts_ = [(cx - k * size * 0.45, cy - size * 0.6), (cx + k * size * 0.55, cy), (cx - k * size * 0.45, cy + size * 0.6)]
    s.polygon(pts_, fill=WHITE, stroke=INK, stroke_width='7', stroke_linejoin='round')


def page_button(text, pointing):
    """A pill that turns the page: the arrow on the side it turns to."""
    w, h = 300, 130      # 1.5 x 0.65
    s = Svg(w, h)
    light, base, dark = ui.BTN['blue']
    r = 48
    s.path(rounded_rect_path(6, 16, w - 12, h - 22, r), fill=dark, stroke=INK, stroke_width='6')
    s.path(rounded_rect_path(6, 6, w - 12, h - 24, r), fill=s.linear([(0, light), (1, base)]), stroke=INK,
           stroke_width='6')
    s.path(rounded_rect_path(20, 14, w - 40, (h - 24) * 0.36, r * 0.7), fill=WHITE, opacity='0.22')
    cy = (h - 18) / 2
    ax = w - 58 if pointing == 'right' else 58
    arrow(s, ax, cy, 40, pointing)
    tx = w / 2 - 24 if pointing == 'right' else w / 2 + 24
    ui.bold_text(s, text, tx, cy, ui.fit_size(text, 150, 56, start=60), fill_top=WHITE, fill_low='#fff0c0')
    return s


def back_button():
    return ui.button('메뉴로', 'brown', 300, 130)


def loading():
    """Shown over the emptied screen while the menu loads: the free table's felt, a fan
    of card backs and the word."""
    w, h = 1350, 2400    # the table's size: it covers the screen
    s = Svg(w, h)
    s.rect(0, 0, w, h, fill=s.radial([(0, '#3f8a60'), (0.6, FELT), (1, '#1d4a33')], w / 2, h / 2, 1500))
    cy = h / 2 - 140
    back = covers.card_back('Free')
    for i, angle in enumerate((-18, 0, 18)):
        x = w / 2 - back.w
        top = cy - 330 - (10 if i == 1 else 0)
        s.embed(back, 'rotate(%s %s %s) translate(%s %s) scale(2)' % (n(angle), n(w / 2), n(cy + 200), n(x), n(top)))
    ui.plaque(s, 'red', x=w / 2 - 380, y=cy + 210, w=760, h=180, tails=True)
    text = '불러오는 중'
    ui.bold_text(s, text, w / 2, cy + 300, ui.fit_size(text, 520, 100))
    for i in range(3):
        s.circle(w / 2 - 40 + i * 40, cy + 450, 12, fill=GOLD_LIGHT, opacity=n(1.0 - i * 0.25))
    return s


def help_set():
    return {
        'Help_Page': page(),
        'Btn_HelpPrev': page_button('이전', 'left'),
        'Btn_HelpNext': page_button('다음', 'right'),
        'Btn_HelpBack': back_button(),
        'Loading': loading(),
    }
