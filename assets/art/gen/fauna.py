"""The animals and objects of the bright and animal cards (card units 124 x 200)."""
import math

from .svg import n, polar, smooth_path, leaf_path
from .palette import *
from . import glyphs


def eye(s, x, y, r=1.6):
    s.circle(x, y, r, fill=INK)
    s.circle(x + r * 0.3, y - r * 0.3, r * 0.35, fill=WHITE)


# -- 1: crane -------------------------------------------------------------------

def crane(s):
    # long legs
    s.path('M74 134L70 176M70 176l-8 3M70 176l7 2', fill='none', stroke=INK, stroke_width='2', stroke_linecap='round')
    s.path('M84 132L88 170M88 170l-7 4M88 170l8 1', fill='none', stroke=INK, stroke_width='2', stroke_linecap='round')
    # black tail plumes
    s.path('M88 112C104 112 112 126 114 140C106 136 100 140 96 134C92 138 86 136 84 130Z', fill=INK)
    # body
    s.path(smooth_path([(56, 114), (70, 100), (92, 104), (102, 118), (92, 134), (70, 136), (58, 128)], closed=True),
           fill=WHITE, stroke=INK, stroke_width='1.4')
    # folded wing
    s.path('M66 112C78 104 94 108 100 120C92 124 80 126 70 124Z', fill='#e9e4d8', stroke=INK, stroke_width='1')
    s.path('M74 116L94 118M72 120L92 122', fill='none', stroke=GREY, stroke_width='0.8')
    # neck: white below, black band above
    s.path('M62 116C54 104 50 92 52 80C53 72 50 66 46 62', fill='none', stroke=INK, stroke_width='8.5',
           stroke_linecap='round')
    s.path('M62 116C56 106 53 98 53 90', fill='none', stroke=WHITE, stroke_width='6', stroke_linecap='round')
    # head
    s.ellipse(45, 60, 7, 5.5, rot=-10, fill=WHITE, stroke=INK, stroke_width='1.2')
    s.ellipse(46, 56, 3.4, 2.4, fill=RED)
    s.path('M39 60L20 66L39 63Z', fill='#c2a46c', stroke=INK, stroke_width='0.8', stroke_linejoin='round')
    eye(s, 44, 60, 1.2)


def sun(s, cx=54, cy=62, r=30):
    s.circle(cx, cy, r, fill=s.radial([(0, '#f7a35c'), (1, VERMILION)], cx, cy, r), stroke='#c9452a', stroke_width='1.2')


# -- 2: bush warbler -------------------------------------------------------------

def warbler(s, x=60, y=96, flip=False):
    t = 'translate(%s %s)%s' % (n(x), n(y), ' scale(-1 1)' if flip else '')
    s.open(transform=t)
    s.path('M10 2L30 12L26 16L8 8Z', fill='#6e7a22', stroke=INK, stroke_width='1', stroke_linejoin='round')
    s.path(smooth_path([(-16, -4), (-6, -12), (8, -10), (14, 0), (8, 8), (-6, 10), (-14, 4)], closed=True),
           fill='#a9b03c', stroke=INK, stroke_width='1.2')
    s.path('M-8 2C-2 10 6 10 10 4C6 2 -2 0 -8 2Z', fill='#e6df9a')
    s.path('M-2 -8C6 -10 12 -4 12 2C6 2 0 -2 -2 -8Z', fill='#7f8a2a', stroke=INK, stroke_width='0.8')
    s.circle(-14, -10, 8, fill='#a9b03c', stroke=INK, stroke_width='1.2')
    s.path('M-21 -11L-28 -9L-21 -7Z', fill=INK)
    s.path('M-16 -6C-14 -3 -10 -3 -8 -5', fill='none', stroke='#e6df9a', stroke_width='1.4')
    eye(s, -16, -12, 1.6)
    s.path('M-4 9L-6 16M2 9L2 16', fill='none', stroke=INK, stroke_width='1.6', stroke_linecap='round')
    s.close()


# -- 4: cuckoo in flight ---------------------------------------------------------

def cuckoo(s, x=62, y=92):
    s.open(transform='translate(%s %s) rotate(-14)' % (n(x), n(y)))
    # far wing
    s.path('M0 -4C8 -22 26 -36 44 -38C36 -26 26 -12 10 0Z', fill='#4a5566', stroke=INK, stroke_width='1.1')
    # tail
    s.path('M18 2L44 14L42 20L36 17L38 22L14 8Z', fill='#38414f', stroke=INK, stroke_width='1', stroke_linejoin='round')
    # body
    s.path(smooth_path([(-24, -4), (-10, -10), (10, -6), (22, 2), (8, 8), (-12, 6)], closed=True), fill='#5a6678',
           stroke=INK, stroke_width='1.2')
    s.path('M-12 2C-4 8 6 8 14 4C6 1 -4 0 -12 2Z', fill='#e9e2cf')
    for k in range(4):
        s.line(-8 + k * 5, 3, -6 + k * 5, 6, stroke=INK, stroke_width='0.7')
    # near wing
    s.path('M-6 -6C-10 -28 -2 -44 14 -54C14 -36 12 -18 6 -4Z', fill='#6f7c90', stroke=INK, stroke_width='1.2')
    s.path('M-2 -12C-2 -26 4 -38 10 -46', fill='none', stroke='#38414f', stroke_width='0.8')
    s.circle(-24, -6, 6.5, fill='#5a6678', stroke=INK, stroke_width='1.2')
    s.path('M-30 -7L-38 -4L-30 -3Z', fill=GOLD_DARK, stroke=INK, stroke_width='0.6')
    eye(s, -25, -8, 1.4)
    s.close()


# -- 6: butterflies --------------------------------------------------------------

def butterfly(s, x, y, r, rot, wing, spot, edge=INK):
    s.open(transform='translate(%s %s) rotate(%s)' % (n(x), n(y), n(rot)))
    for sx in (-1, 1):
        s.path('M0 -2C%s -%s %s -%s %s -%sC%s 0 %s 2 0 2Z' % (
            n(sx * r * 0.3), n(r * 1.1), n(sx * r * 1.2), n(r * 1.2), n(sx * r * 1.1), n(r * 0.3),
            n(sx * r * 1.0), n(sx * r * 0.4)), fill=wing, stroke=edge, stroke_width='1.1')
        s.path('M0 2C%s %s %s %s %s %sC%s %s %s %s 0 4Z' % (
            n(sx * r * 0.9), n(r * 0.1), n(sx * r * 0.9), n(r * 0.7), n(sx * r * 0.5), n(r * 0.8),
            n(sx * r * 0.3), n(r * 0.8), n(sx * r * 0.1), n(r * 0.5)), fill=wing, stroke=edge, stroke_width='1.1')
        s.circle(sx * r * 0.62, -r * 0.55, r * 0.17, fill=spot, stroke=edge, stroke_width='0.6')
        s.circle(sx * r * 0.45, r * 0.45, r * 0.11, fill=spot)
    s.ellipse(0, 0, r * 0.09, r * 0.55, fill=INK)
    s.path('M0 %sQ-%s -%s -%s -%sM0 %sQ%s -%s %s -%s' % (
        n(-r * 0.4), n(r * 0.1), n(r * 0.9), n(r * 0.35), n(r * 1.05), n(-r * 0.4), n(r * 0.1), n(r * 0.9),
        n(r * 0.35), n(r * 1.05)), fill='none', stroke=INK, stroke_width='0.9')
    s.close()


# -- 7: boar --------------------------------------------------------------------

def boar(s, x=62, y=112):
    s.open(transform='translate(%s %s) scale(0.9)' % (n(x), n(y)))
    # far legs
    s.path('M22 12L32 30M-18 14L-28 30', fill='none', stroke='#2e1d12', stroke_width='6', stroke_linecap='round')
    body = [(-46, -2), (-38, -14), (-20, -22), (6, -24), (28, -18), (44, -6), (48, 8), (36, 18), (8, 20),
            (-20, 18), (-36, 12)]
    s.path(smooth_path(body, closed=True), fill='#6b4426', stroke=INK, stroke_width='1.6')
    # bristly back
    for i in range(8):
        bx, by = -30 + i * 9, -18 - 4 * math.sin(i / 7 * math.pi)
        s.path('M%s %sl3 -7l3 6' % (n(bx), n(by)), fill='#3e2616', stroke=INK, stroke_width='0.8', stroke_linejoin='round')
    s.path('M-30 10C-10 18 20 18 38 12C22 10 -10 8 -30 10Z', fill='#a0744a')
    # head and snout (facing left)
    s.path(smooth_path([(-36, -14), (-50, -8), (-60, 2), (-58, 10), (-44, 12), (-32, 6)], closed=True), fill='#6b4426',
           stroke=INK, stroke_width='1.4')
    s.ellipse(-60, 6, 4, 5.5, fill='#c28a70', stroke=INK, stroke_width='1')
    s.circle(-60.5, 4.5, 0.9, fill=INK)
    s.circle(-60.5, 7.5, 0.9, fill=INK)
    s.path('M-52 10Q-56 2 -50 -2', fill='none', stroke=WHITE, stroke_width='2.2', stroke_linecap='round')
    s.path('M-38 -14L-34 -26L-28 -14Z', fill='#4a2c18', stroke=INK, stroke_width='1', stroke_linejoin='round')
    eye(s, -44, -4, 1.6)
    # near legs
    s.path('M28 14L40 30M-14 16L-20 32', fill='none', stroke='#4a2c18', stroke_width='6.5', stroke_linecap='round')
    s.path('M40 30l3 2M-20 32l-3 2', fill='none', stroke=INK, stroke_width='4', stroke_linecap='round')
    s.path('M46 0Q56 -4 54 -12', fill='none', stroke=INK, stroke_width='1.6', stroke_linecap='round')
    s.close()


# -- 8: geese --------------------------------------------------------------------

def goose(s, x, y, r=1.0):
    s.open(transform='translate(%s %s) scale(%s)' % (n(x), n(y), n(r)))
    s.path('M-4 0C-10 -10 -18 -18 -30 -20C-22 -12 -16 -4 -10 2Z', fill='#3a3330', stroke=INK, stroke_width='1')
    s.path(smooth_path([(-20, 2), (-8, -3), (8, -2), (16, 2), (6, 6), (-10, 6)], closed=True), fill='#3a3330',
           stroke=INK, stroke_width='1')
    s.path('M-10 4C-2 8 6 7 12 3', fill='none', stroke='#d9d0c0', stroke_width='1.6')
    s.path('M-2 -1C4 -12 12 -22 24 -26C20 -14 12 -4 6 2Z', fill='#4d4541', stroke=INK, stroke_width='1')
    s.path('M-20 2C-24 0 -28 -1 -30 0L-26 3Z', fill=INK)
    s.path('M-30 0L-35 1.5L-30 2Z', fill=GOLD_DARK)
    s.close()


def geese(s):
    goose(s, 70, 54, 1.05)
    goose(s, 40, 78, 0.9)
    goose(s, 94, 84, 0.85)


# -- 9: the sake cup -------------------------------------------------------------

def sake_cup(s, cx=62, cy=112):
    s.ellipse(cx, cy + 44, 22, 5, fill='#2a1d16', opacity='0.25')
    s.path('M%s %sL%s %sL%s %sL%s %sZ' % (n(cx - 12), n(cy + 24), n(cx + 12), n(cy + 24), n(cx + 16), n(cy + 42),
                                          n(cx - 16), n(cy + 42)), fill=RED_DARK, stroke=INK, stroke_width='1.4')
    s.path('M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ' % (
        n(cx - 40), n(cy - 14), n(cx - 36), n(cy + 16), n(cx - 16), n(cy + 28), n(cx), n(cy + 28),
        n(cx + 16), n(cy + 28), n(cx + 36), n(cy + 16), n(cx + 40), n(cy - 14)),
        fill=s.linear([(0, '#e5513e'), (1, RED_DARK)]), stroke=INK, stroke_width='1.6')
    s.ellipse(cx, cy - 14, 40, 9, fill=GOLD, stroke=INK, stroke_width='1.4')
    s.ellipse(cx, cy - 13, 34, 6.5, fill='#b3261d')
    s.ellipse(cx - 6, cy - 14, 14, 2.5, fill='#e86a4e', opacity='0.6')
    s.path(glyphs.text_path('壽', 26, cx, cy + 6, face='hanja', valign='middle'), fill=GOLD_LIGHT, stroke=GOLD_DARK,
           stroke_width='0.8')


# -- 10: deer --------------------------------------------------------------------

def deer(s, x=62, y=118):
    s.open(transform='translate(%s %s)' % (n(x), n(y)))
    tan, dark = '#b8733b', '#7b4621'
    s.path('M20 10L26 44M-18 12L-24 44', fill='none', stroke=dark, stroke_width='4.5', stroke_linecap='round')
    body = [(-34, -8), (-20, -14), (10, -14), (30, -10), (38, 0), (30, 14), (6, 16), (-22, 16), (-34, 8)]
    s.path(smooth_path(body, closed=True), fill=tan, stroke=INK, stroke_width='1.5')
    s.path('M-24 10C-6 16 16 16 30 10C16 8 -8 6 -24 10Z', fill='#f1dcb8')
    for px, py in ((-14, -6), (-4, -9), (6, -6), (16, -9), (24, -3), (-8, 1), (2, -1), (12, 2)):
        s.circle(px, py, 1.7, fill=CREAM)
    s.path('M36 -2Q44 -8 42 -14', fill='none', stroke=INK, stroke_width='2.6', stroke_linecap='round')
    # neck and head, turned back over the shoulder
    s.path('M-30 -4C-36 -18 -34 -30 -28 -38L-18 -34C-22 -24 -22 -14 -16 -8Z', fill=tan, stroke=INK,
           stroke_width='1.4', stroke_linejoin='round')
    s.path(smooth_path([(-32, -40), (-22, -46), (-10, -44), (-4, -38), (-12, -34), (-26, -32)], closed=True),
           fill=tan, stroke=INK, stroke_width='1.4')
    s.circle(-4, -38.5, 2, fill=INK)
    s.path('M-28 -44C-34 -48 -36 -54 -32 -56C-28 -52 -26 -48 -24 -45Z', fill=dark, stroke=INK, stroke_width='0.9')
    eye(s, -16, -40, 1.5)
    # antlers
    s.path('M-22 -46C-24 -58 -20 -66 -12 -74M-21 -56L-30 -64M-17 -64L-8 -66M-24 -46C-34 -54 -40 -62 -40 -72M-36 -60L-46 -62',
           fill='none', stroke='#5a3418', stroke_width='2.2', stroke_linecap='round')
    s.path('M28 10L36 44M-12 12L-14 44', fill='none', stroke=tan, stroke_width='4.8', stroke_linecap='round')
    s.path('M28 10L36 44M-12 12L-14 44', fill='none', stroke=INK, stroke_width='0.8', opacity='0.5')
    for hx, hy in ((36, 44), (-14, 44), (26, 44), (-24, 44)):
        s.ellipse(hx, hy + 1, 3, 1.8, fill=INK)
    s.close()


# -- 11: phoenix -----------------------------------------------------------------

def phoenix(s):
    # sweeping tail feathers
    tails = [((58, 96), (30, 130), (20, 176), RED), ((62, 100), (54, 140), (46, 188), GOLD),
             ((66, 100), (84, 142), (74, 186), GREEN), ((68, 96), (104, 128), (112, 170), BLUE)]
    for (x0, y0), (x1, y1), (x2, y2), col in tails:
        d = 'M%s %sQ%s %s %s %s' % (n(x0), n(y0), n(x1), n(y1), n(x2), n(y2))
        s.path(d, fill='none', stroke=INK, stroke_width='9', stroke_linecap='round')
        s.path(d, fill='none', stroke=col, stroke_width='6.5', stroke_linecap='round')
        s.circle(x2, y2 - 4, 6, fill=col, stroke=INK, stroke_width='1.1')
        s.circle(x2, y2 - 4, 2.6, fill=INK if col != BLUE else GOLD_LIGHT)
    # wings
    s.path('M52 80C30 70 18 50 14 30C30 40 44 50 58 70Z', fill=GREEN, stroke=INK, stroke_width='1.2')
    s.path('M54 78C38 66 30 52 28 40', fill='none', stroke=GOLD_LIGHT, stroke_width='1.2')
    s.path('M72 80C94 74 104 60 110 44C96 50 82 58 68 70Z', fill=BLUE, stroke=INK, stroke_width='1.2')
    # body
    s.path(smooth_path([(50, 76), (60, 64), (74, 68), (76, 86), (66, 102), (54, 96)], closed=True), fill=RED,
           stroke=INK, stroke_width='1.4')
    s.path('M58 82C62 90 66 92 70 90', fill='none', stroke=GOLD_LIGHT, stroke_width='1.6')
    # neck and head with crest
    s.path('M62 66C58 56 56 48 60 40L70 42C68 50 70 58 74 66Z', fill=GOLD, stroke=INK, stroke_width='1.2',
           stroke_linejoin='round')
    s.path(smooth_path([(56, 38), (62, 30), (72, 30), (76, 38), (70, 44), (60, 44)], closed=True), fill=RED,
           stroke=INK, stroke_width='1.2')
    s.path('M76 36L86 39L76 41Z', fill=GOLD, stroke=INK, stroke_width='0.8')
    s.path('M60 32C54 22 56 14 62 10M64 30C64 20 70 14 76 12M58 34C48 30 44 22 46 16', fill='none', stroke=INK,
           stroke_width='3.4', stroke_linecap='round')
    s.path('M60 32C54 22 56 14 62 10M64 30C64 20 70 14 76 12M58 34C48 30 44 22 46 16', fill='none', stroke=GOLD,
           stroke_width='2', stroke_linecap='round')
    s.path('M66 44C64 50 68 54 72 52', fill='none', stroke=RED_DARK, stroke_width='2.4', stroke_linecap='round')
    eye(s, 69, 36, 1.6)


# -- 12: the man with the umbrella, the swallow, the thunder ----------------------

def rain_traveller(s):
    # frog at the stream
    s.path('M14 190Q30 176 52 186Q62 192 70 190', fill='none', stroke='#5b6f8a', stroke_width='2', opacity='0.7')
    s.ellipse(26, 178, 8, 5.5, fill='#6aa13c', stroke=INK, stroke_width='1')
    s.circle(22, 172.5, 2.4, fill='#6aa13c', stroke=INK, stroke_width='0.8')
    s.circle(29, 172.5, 2.4, fill='#6aa13c', stroke=INK, stroke_width='0.8')
    s.circle(22, 172.5, 0.9, fill=INK)
    s.circle(29, 172.5, 0.9, fill=INK)
    s.path('M19 182l-6 4M33 182l6 4', fill='none', stroke='#4d7d2a', stroke_width='2', stroke_linecap='round')
    # umbrella, tilted over the head, and the hand that holds it
    s.open(transform='translate(62 70) rotate(-12) scale(0.92)')
    s.line(0, -38, 0, 42, stroke=BROWN_DARK, stroke_width='2.4', stroke_linecap='round')
    s.path('M-42 0Q-42 -34 0 -38Q42 -34 42 0Q31 -6 21 0Q10 -6 0 0Q-10 -6 -21 0Q-31 -6 -42 0Z', fill=RED,
           stroke=INK, stroke_width='1.5', stroke_linejoin='round')
    for x in (-21, 0, 21):
        s.path('M0 -38Q%s -20 %s -2' % (n(x / 2), n(x)), fill='none', stroke=RED_DARK, stroke_width='1.2')
    s.circle(0, -39, 2.6, fill=GOLD, stroke=INK, stroke_width='0.8')
    s.close()
    # robe
    s.path('M62 96C52 110 48 136 46 168L84 170C84 140 80 116 72 98Z', fill='#26334d', stroke=INK, stroke_width='1.4',
           stroke_linejoin='round')
    s.path('M56 128C62 132 74 132 82 128', fill='none', stroke=GOLD, stroke_width='2.2')
    s.path('M48 160L84 162', fill='none', stroke=GOLD, stroke_width='2.2')
    s.path('M66 98C70 118 68 142 64 168', fill='none', stroke='#3e5078', stroke_width='1.4')
    # feet with wooden clogs
    s.path('M52 170l-2 8h12l-2 -8M72 170l0 8h12l-2 -8', fill='#8a5a30', stroke=INK, stroke_width='1')
    # head under the umbrella
    s.circle(67, 90, 8, fill='#f1cfa6', stroke=INK, stroke_width='1.2')
    s.path('M59 88Q60 80 67 80Q74 80 75 88Z', fill=INK)
    eye(s, 63, 91, 1.1)
    s.path('M74 118L70 109', fill='none', stroke='#26334d', stroke_width='5', stroke_linecap='round')
    s.circle(70, 107.5, 3, fill='#f1cfa6', stroke=INK, stroke_width='0.9')


def swallow(s, x=64, y=96):
    s.open(transform='translate(%s %s) rotate(18)' % (n(x), n(y)))
    s.path('M10 0L40 -4L30 2L44 6L12 6Z', fill='#1f2a44', stroke=INK, stroke_width='1', stroke_linejoin='round')
    s.path('M-4 -2C4 -24 20 -40 40 -46C30 -30 20 -14 8 0Z', fill='#2b3a5e', stroke=INK, stroke_width='1.1')
    s.path(smooth_path([(-22, -2), (-10, -8), (8, -4), (14, 2), (0, 6), (-16, 4)], closed=True), fill='#2b3a5e',
           stroke=INK, stroke_width='1.2')
    s.path('M-14 2C-4 7 6 6 12 2C4 0 -6 0 -14 2Z', fill=WHITE)
    s.path('M-6 -4C-14 -24 -10 -40 0 -52C4 -36 4 -18 2 -4Z', fill='#34477a', stroke=INK, stroke_width='1.1')
    s.circle(-20, -4, 6, fill='#2b3a5e', stroke=INK, stroke_width='1.1')
    s.path('M-24 0C-22 3 -18 3 -16 1', fill='none', stroke=RED, stroke_width='2.2')
    s.path('M-26 -5L-32 -3L-26 -2Z', fill=INK)
    eye(s, -21, -6, 1.3)
    s.close()


def thunder(s):
    """The storm card of December: dark cloud, drum and lightning."""
    s.rect(4.5, 4.5, 115, 110, rx=6, fill='#3a3346')
    s.path(smooth_path([(4, 70), (20, 56), (40, 64), (58, 50), (80, 60), (102, 48), (120, 60), (120, 100),
                        (4, 110)]), fill='#544b62')
    s.path('M70 60L56 92L68 92L54 128L84 84L70 84L82 60Z', fill=GOLD_LIGHT, stroke=GOLD_DARK, stroke_width='1.2',
           stroke_linejoin='round')
    # thunder drum
    cx, cy = 92, 36
    s.circle(cx, cy, 20, fill=RED, stroke=INK, stroke_width='1.6')
    s.circle(cx, cy, 13, fill=GOLD, stroke=INK, stroke_width='1.2')
    for a in (0, 120, 240):
        p = polar(cx, cy, 6, a)
        q = polar(cx, cy, 11, a + 60)
        s.path('M%s %sQ%s %s %s %s' % (n(cx), n(cy), n(p[0]), n(p[1]), n(q[0]), n(q[1])), fill='none',
               stroke=RED_DARK, stroke_width='2.6', stroke_linecap='round')
    s.circle(cx, cy, 3, fill=RED_DARK)
