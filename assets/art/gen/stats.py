"""The statistics page's pictures: the menu's button to it, the five stage tabs (plain
and chosen) and the insets its sections stand on.  The page itself, its foot buttons
and the loading picture are the rule book's.

Sizes are in picture units, 200 to a world unit.
"""
from .svg import Svg, rounded_rect_path
from .palette import *
from . import glyphs, ui

TAB_W, TAB_H = 200, 104      # 1.0 x 0.52
TAB_WORDS = ['전체', '제1관', '제2관', '제3관', '제4관']

# The sections of the page, as wide as the page's paper leaves room for.
INSET_W = 1030               # 5.15
INSETS = {
    'Stats_Summary': 230,    # 1.15
    'Stats_Record': 420,     # 2.1
    'Stats_Play': 330,       # 1.65
    'Stats_Bak': 370,        # 1.85
}


def chart_icon(s, x, y):
    """Three bars on a white tile, the middle one the tallest."""
    s.path(rounded_rect_path(x - 36, y - 32, 72, 64, 8), fill=WHITE, stroke=INK, stroke_width='5')
    for dx, h, col in ((-20, 24, GOLD), (0, 40, RED), (20, 16, GREEN)):
        s.rect(x + dx - 7, y + 22 - h, 14, h, fill=col, stroke=INK, stroke_width='3')


def menu_button():
    return ui.button('통계', 'blue', w=400, h=150, icon=chart_icon)


def tab(words, chosen):
    """A tab of the stage row: a red pill when chosen, a paper one otherwise."""
    s = Svg(TAB_W, TAB_H)
    r = 30
    if chosen:
        light, base, dark = ui.BTN['red']
        s.path(rounded_rect_path(5, 12, TAB_W - 10, TAB_H - 16, r), fill=dark, stroke=INK, stroke_width='5')
        s.path(rounded_rect_path(5, 5, TAB_W - 10, TAB_H - 18, r), fill=s.linear([(0, light), (1, base)]),
               stroke=INK, stroke_width='5')
        size = ui.fit_size(words, TAB_W - 44, 44, start=46)
        ui.bold_text(s, words, TAB_W / 2, (TAB_H - 12) / 2 + 2, size, fill_top=WHITE, fill_low='#fff0c0')
    else:
        s.path(rounded_rect_path(5, 12, TAB_W - 10, TAB_H - 16, r), fill='#c9b38a', stroke=INK_SOFT,
               stroke_width='4')
        s.path(rounded_rect_path(5, 5, TAB_W - 10, TAB_H - 18, r), fill=s.linear([(0, PAPER), (1, CREAM_DEEP)]),
               stroke=INK_SOFT, stroke_width='4')
        size = ui.fit_size(words, TAB_W - 44, 40, start=42)
        s.path(glyphs.text_path(words, size, TAB_W / 2, (TAB_H - 12) / 2 + 2, face='round', valign='middle'),
               fill=INK_SOFT)
    return s


def section(h):
    s = Svg(INSET_W, h)
    ui.inset(s, 4, 4, INSET_W - 8, h - 8)
    return s


def stats_set():
    out = {'Btn_Stats': menu_button()}
    for k, words in enumerate(TAB_WORDS):
        out['Tab_Stats_%d' % k] = tab(words, False)
        out['Tab_Stats_%d_On' % k] = tab(words, True)
    for key, h in INSETS.items():
        out[key] = section(h)
    return out
