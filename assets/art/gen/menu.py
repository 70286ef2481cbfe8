"""The screens around the table: the title, the start-up and notice screens, the main
menu (its background, buttons, drifting cloud, intro overlay and first-run help), the
mode popup and the loading picture.

Sizes are in picture units, 200 to a world unit.  The menu screens are 9:16
(5.625 x 10 world units); the start-up screen is 2:3 (6.667 x 10).
"""
from .svg import Svg, n, polar, rounded_rect_path, star_path, smooth_path
from .palette import *
from . import glyphs, flora
from .ui import bold_text, fit_size, panel, footer, inset, body_text, button, mini_card, rays, sparkles, BTN
from .covers import emblem

MW, MH = 1125, 2000      # the 9:16 menu screens
SW, SH = 1334, 2000      # the 2:3 start-up screen

DUSK_TOP = '#f3b35a'
DUSK_MID = '#f6d79a'
DUSK_LOW = '#fbe9c4'


def cloud_shape(s, cx, cy, w, fill, edge=None, op=None):
    """A flat cloud: a row of puffs on a flat foot."""
    h = w * 0.34
    puffs = [(-0.32, 0.1, 0.2), (-0.12, -0.12, 0.26), (0.12, -0.2, 0.3), (0.33, 0.02, 0.2)]
    o = {'opacity': op} if op else {}
    if edge:
        for dx, dy, r in puffs:
            s.circle(cx + dx * w, cy + dy * h, r * w + 6, fill=edge, **o)
        s.path(rounded_rect_path(cx - w * 0.5 - 6, cy - 6, w + 12, h * 0.55 + 12, h * 0.3), fill=edge, **o)
    for dx, dy, r in puffs:
        s.circle(cx + dx * w, cy + dy * h, r * w, fill=fill, **o)
    s.path(rounded_rect_path(cx - w * 0.5, cy, w, h * 0.55, h * 0.26), fill=fill, **o)


def moon(s, cx, cy, r, glow=True):
    if glow:
        s.circle(cx, cy, r * 1.9, fill=s.radial([(0, WHITE, 0.55), (1, WHITE, 0)], cx, cy, r * 1.9))
    s.circle(cx, cy, r, fill=s.linear([(0, '#fff6d8'), (1, '#f6dc8e')]), stroke=GOLD_DARK, stroke_width='5')
    for dx, dy, rr in ((-0.3, -0.2, 0.16), (0.25, 0.15, 0.11), (-0.05, 0.4, 0.09)):
        s.circle(cx + dx * r, cy + dy * r, rr * r, fill=GOLD, opacity='0.25')


def hills(s, w, h, y, layers):
    """Rolling hills across the foot of a picture, back to front."""
    for i, (col, lift, amp) in enumerate(layers):
        top = y - lift
        pts_ = [(-40, top + amp * 0.6)]
        steps = 6
        for k in range(steps + 1):
            x = -40 + (w + 80) * k / steps
            pts_.append((x, top + (amp if (k + i) % 2 else -amp) * 0.5))
        d = smooth_path(pts_) + ' L%s %s L-40 %s Z' % (n(w + 40), n(h + 10), n(h + 10))
        s.path(d, fill=col)


def pine_silhouette(s, x, y, scale, col):
    s.open(transform='translate(%s %s) scale(%s)' % (n(x), n(y), n(scale)))
    s.path('M-14 0 C-10 -120 -30 -220 -6 -330 L8 -330 C-2 -220 18 -120 14 0 Z', fill=col)
    for bx, by, r in ((-70, -300, 70), (40, -360, 80), (-20, -420, 60), (90, -270, 55), (-110, -240, 45)):
        flora.pine_clump(s, bx, by, r, rot=-90, col=col, hi=col)
    s.close()


def title_word(s, cx, cy, size):
    """The game's name in fat letters: gold on a dark edge with a warm glow."""
    d = glyphs.text_path('고스톱', size, cx, cy, face='round', valign='middle', spacing=0.02)
    s.path(d, fill='none', stroke=RED_DARK, stroke_width=n(size * 0.34), stroke_linejoin='round')
    s.path(d, fill='none', stroke=INK, stroke_width=n(size * 0.2), stroke_linejoin='round')
    s.path(d, fill=s.linear([(0, '#fffbe8'), (0.45, GOLD_LIGHT), (1, GOLD)]))


def title_logo():
    """The title: a fan of bright cards behind the name, a ribbon under it."""
    w, h = 1000, 640       # 5.0 x 3.2
    s = Svg(w, h)
    cx = w / 2
    s.circle(cx, 250, 230, fill=s.radial([(0, RED), (0.8, RED_DARK), (1, RED_DARK, 0)], cx, 250, 240))
    rays(s, cx, 250, 150, 300, 18, GOLD_LIGHT, op='0.35')
    for name, rot, dx in (('1-1', -32, -190), ('3-1', -16, -100), ('8-1', 0, 0), ('11-1', 16, 100),
                          ('12-1', 32, 190)):
        mini_card(s, name, cx + dx, 235 + abs(dx) * 0.25, 1.45, rot)
    title_word(s, cx, 420, 230)
    # the ribbon with the line under the name
    ry = 560
    s.path('M190 %s L810 %s L780 %s L810 %s L190 %s L220 %s Z' % (ry - 36, ry - 36, ry, ry + 36, ry + 36, ry),
           fill=RED, stroke=INK, stroke_width='6', stroke_linejoin='round')
    line = '맞고 한 판 어때요?'
    body_text(s, line, cx, ry, fit_size(line, 480, 44, start=46), col=WHITE)
    sparkles(s, [(120, 140, 26), (880, 120, 30), (860, 380, 20), (150, 420, 18)])
    return s


def dusk_sky(s, w, h):
    s.rect(0, 0, w, h, fill=s.linear([(0, DUSK_TOP), (0.5, DUSK_MID), (1, DUSK_LOW)], y2=h, user=True))
    for k in range(9):
        r = 260 + k * 120
        s.circle(w / 2, h * 0.34, r, fill='none', stroke=WHITE, stroke_width='3', opacity='0.12')


def menu_background():
    s = Svg(MW, MH)
    dusk_sky(s, MW, MH)
    moon(s, 860, 520, 120)
    cloud_shape(s, 200, 640, 300, WHITE, op='0.5')
    hills(s, MW, MH, 1500, [('#e39a5a', 60, 80), ('#b8673a', 0, 70)])
    pine_silhouette(s, 110, 1560, 1.1, '#4f2e1a')
    hills(s, MW, MH, 1660, [('#6e3a22', 0, 50)])
    for x in range(0, MW, 60):
        s.circle(x + 30, 1970, 6, fill=GOLD_LIGHT, opacity='0.35')
    return s


def menu_logo():
    """The name at the top of the menu, smaller than the title and without its ribbon."""
    w, h = 900, 420       # 4.5 x 2.1
    s = Svg(w, h)
    cx = w / 2
    for name, rot, dx in (('1-1', -24, -120), ('8-1', -8, -40), ('11-1', 8, 40), ('12-1', 24, 120)):
        mini_card(s, name, cx + dx, 150 + abs(dx) * 0.2, 1.15, rot)
    title_word(s, cx, 300, 200)
    return s


def cloud():
    s = Svg(560, 240)     # 2.8 x 1.2
    cloud_shape(s, 280, 130, 500, WHITE, edge='#e8c890')
    # a warm shade along its foot
    s.path(rounded_rect_path(60, 178, 440, 28, 14), fill='#f3dcae', opacity='0.8')
    return s


def menu_buttons():
    def play_icon(s, x, y):
        s.circle(x, y, 38, fill=WHITE, stroke=INK, stroke_width='5')
        s.polygon([(x - 12, y - 20), (x + 22, y), (x - 12, y + 20)], fill=RED_DARK)

    def frame_icon(s, x, y):
        s.path(rounded_rect_path(x - 36, y - 30, 72, 60, 8), fill=WHITE, stroke=INK, stroke_width='5')
        s.polygon([(x - 28, y + 22), (x - 6, y - 8), (x + 8, y + 8), (x + 16, y - 2), (x + 28, y + 22)],
                  fill=GREEN)
        s.circle(x + 14, y - 14, 7, fill=GOLD)

    return {
        'Btn_GameStart': button('게임 시작', 'red', w=600, h=210, icon=play_icon),
        'Btn_Gallery': button('갤러리', 'green', w=480, h=170, icon=frame_icon),
    }


def intro_background():
    s = Svg(MW, MH)
    s.rect(0, 0, MW, MH, fill=s.linear([(0, '#5a1a12'), (0.45, '#a82418'), (1, '#3a1410')], y2=MH, user=True))
    rays(s, MW / 2, 760, 200, 1300, 24, GOLD_LIGHT, op='0.1')
    for x, y in ((140, 240), (980, 300), (160, 1320), (960, 1300)):
        emblem(s, 'plum', x, y, 60, GOLD_LIGHT, op=0.12)
    s.circle(MW / 2, 760, 560, fill=s.radial([(0, GOLD_LIGHT, 0.45), (0.5, VERMILION, 0.25), (1, RED_DARK, 0)],
                                                MW / 2, 760, 560))
    hills(s, MW, MH, 1720, [('#4f2e1a', 0, 60), ('#2a1d16', -60, 40)])
    return s


def intro_message():
    s = Svg(760, 130)     # 3.8 x 0.65
    s.path(rounded_rect_path(6, 12, 748, 112, 56), fill=INK, opacity='0.5')
    s.path(rounded_rect_path(6, 6, 748, 108, 54), fill=INK, opacity='0.75', stroke=GOLD_LIGHT, stroke_width='4')
    bold_text(s, '화면을 터치하세요', 380, 60, fit_size('화면을 터치하세요', 620, 64, start=64))
    return s


HELP_LINES = [
    '같은 달의 패를 맞추어 가져옵니다',
    '광, 열끗, 띠, 피를 모아 점수를 냅니다',
    '7점이 나면 고 또는 스톱을 고릅니다',
    '고를 하면 점수가 오르지만',
    '상대가 나면 크게 잃습니다',
]


def intro_help():
    w, h = 1000, 1200      # 5.0 x 6.0
    s = Svg(w, h)
    panel(s, w, h, '게임 방법', color='green', title_h=120)
    # three cards of one month, matched
    for k, (name, rot) in enumerate((('3-1', -10), ('3-3', 0), ('3-4', 10))):
        mini_card(s, name, 380 + k * 120, 300, 1.1, rot)
    inset(s, 70, 440, w - 140, 560)
    y = 500
    for line in HELP_LINES:
        body_text(s, line, w / 2, y, fit_size(line, w - 220, 50, start=46), col=INK)
        y += 104
    body_text(s, '아무 곳이나 누르면 닫힙니다', w / 2, 1090, 36, col=INK_SOFT)
    return s


def dim():
    """The shade laid over the menu behind an overlay."""
    s = Svg(MW, MH)
    s.rect(0, 0, MW, MH, fill=INK, opacity='0.6')
    return s


def close_button():
    s = Svg(140, 140)      # 0.7 x 0.7
    s.circle(70, 76, 58, fill=INK, opacity='0.35')
    s.circle(70, 70, 58, fill=s.linear([(0, '#e04a32'), (1, '#a82418')]), stroke=INK, stroke_width='6')
    for a, b in (((48, 48), (92, 92)), ((92, 48), (48, 92))):
        s.line(a[0], a[1], b[0], b[1], stroke=WHITE, stroke_width='14', stroke_linecap='round')
    return s


def mode_popup():
    w, h = 1000, 960       # 5.0 x 4.8
    s = Svg(w, h)
    panel(s, w, h, '모드 선택', color='red', title_h=120)
    body_text(s, '어떻게 즐길까요?', w / 2, 200, 44, col=INK_SOFT)
    footer(s, w, h, 150)
    return s


def mode_tile(kind):
    """One choice of the mode popup: a tall tile with its picture and name."""
    w, h = 400, 520        # 2.0 x 2.6
    s = Svg(w, h)
    light, base, dark = BTN['blue' if kind == 'normal' else 'gold']
    s.path(rounded_rect_path(8, 20, w - 16, h - 28, 36), fill=dark, stroke=INK, stroke_width='6')
    s.path(rounded_rect_path(8, 8, w - 16, h - 30, 36), fill=s.linear([(0, light), (1, base)]), stroke=INK,
           stroke_width='6')
    s.path(rounded_rect_path(30, 30, w - 60, 300, 26), fill=PAPER, stroke=INK_SOFT, stroke_width='4')
    cx = w / 2
    if kind == 'normal':
        for name, rot, dx in (('2-1', -14, -56), ('9-1', 0, 0), ('10-1', 14, 56)):
            mini_card(s, name, cx + dx, 180, 1.3, rot)
        title, note = '일반 모드', '마음껏 한 판'
    else:
        # the ladder of opponents: steps up to a crown
        for k in range(4):
            bw = 280 - k * 64
            s.path(rounded_rect_path(cx - bw / 2, 272 - k * 50, bw, 42, 10),
                   fill=(GREEN, BLUE, PURPLE, RED)[k], stroke=INK, stroke_width='4')
        s.path('M160 116 L168 72 L200 100 L232 72 L240 116 Z', fill=GOLD_LIGHT, stroke=INK, stroke_width='5',
               stroke_linejoin='round')
        title, note = '스테이지 모드', '상대를 하나씩 이기기'
    bold_text(s, title, cx, 385, fit_size(title, w - 60, 64, start=62))
    body_text(s, note, cx, 455, fit_size(note, w - 70, 34, start=34), col=WHITE)
    return s


def loading():
    s = Svg(MW, MH)
    s.rect(0, 0, MW, MH, fill=s.linear([(0, '#3a1410'), (1, '#2a1d16')], y2=MH, user=True))
    for k, (name, rot) in enumerate((('1-1', -20), ('8-1', 0), ('11-1', 20))):
        mini_card(s, name, MW / 2 - 150 + k * 150, 900 + abs(k - 1) * 20, 1.6, rot)
    bold_text(s, '불러오는 중', MW / 2, 1160, 80)
    for k in range(3):
        s.circle(MW / 2 - 60 + k * 60, 1260, 16, fill=GOLD_LIGHT, opacity=('1', '0.7', '0.4')[k])
    return s


def splash_background():
    s = Svg(SW, SH)
    s.rect(0, 0, SW, SH, fill=s.linear([(0, '#7e1712'), (0.5, '#c0302a'), (1, '#5a120c')], y2=SH, user=True))
    rays(s, SW / 2, 860, 250, 1500, 28, GOLD_LIGHT, op='0.1')
    for x, y in ((160, 200), (1170, 240), (180, 1700), (1150, 1760)):
        emblem(s, 'plum', x, y, 80, GOLD_LIGHT, op=0.16)
    s.rect(30, 30, SW - 60, SH - 60, rx=40, fill='none', stroke=GOLD_LIGHT, stroke_width='6', opacity='0.5')
    body_text(s, '화투 맞고', SW / 2, 1720, 60, col=GOLD_LIGHT)
    return s


def notice_panel():
    w, h = 1000, 760       # 5.0 x 3.8
    s = Svg(w, h)
    panel(s, w, h, '알림', color='brown', title_h=110)
    y = 250
    for line in ('이 게임의 돈은 모두 가상의 돈입니다', '실제 돈이나 물건으로 바꿀 수 없습니다',
                 '즐겁게, 알맞게 즐겨 주세요'):
        body_text(s, line, w / 2, y, fit_size(line, w - 200, 52, start=46), col=INK)
        y += 130
    emblem(s, 'plum', w / 2, 640, 50, RED, op=0.6)
    return s


def notice_background():
    s = Svg(MW, MH)
    dusk_sky(s, MW, MH)
    hills(s, MW, MH, 1700, [('#e39a5a', 40, 60), ('#b8673a', 0, 50)])
    return s


def menu_set():
    out = {
        'Title_Logo': title_logo(),
        'Menu_Background': menu_background(),
        'Menu_Logo': menu_logo(),
        'cloud': cloud(),
        'Intro_background': intro_background(),
        'Intro_Message': intro_message(),
        'Intro_help_Text': intro_help(),
        'Btn_Close': close_button(),
        'Menu_Dim': dim(),
        'Popup_SelectMode': mode_popup(),
        'Btn_ModeNormal': mode_tile('normal'),
        'Btn_ModeStage': mode_tile('stage'),
        'Menu_Loading': loading(),
        'Splash_Background': splash_background(),
        'Notice_Panel': notice_panel(),
        'Notice_Background': notice_background(),
    }
    out.update(menu_buttons())
    return out
