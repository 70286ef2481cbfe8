"""Small marks shared by banners, indicators and markers."""
from .svg import n, polar, star_path, rounded_rect_path, smooth_path
from .palette import *
from . import glyphs


def bird(s, cx, cy, size, body='#3a3330', belly='#d9d0c0', edge=INK):
    """A bird in flight, facing left; `size` is its wingspan."""
    k = size / 60.0
    s.open(transform='translate(%s %s) scale(%s)' % (n(cx), n(cy), n(k)))
    s.path('M-2 2C-8 -10 -16 -20 -28 -24C-20 -12 -14 -2 -8 4Z', fill=body, stroke=edge, stroke_width='2')
    s.path(smooth_path([(-22, 4), (-8, -2), (10, 0), (20, 4), (8, 9), (-10, 9)], closed=True), fill=body,
           stroke=edge, stroke_width='2')
    s.path('M-10 6C-2 10 6 9 14 5', fill='none', stroke=belly, stroke_width='2.6')
    s.path('M0 1C6 -12 16 -24 30 -28C26 -14 16 -2 8 4Z', fill=body, stroke=edge, stroke_width='2')
    s.path('M-22 4L-30 6L-22 8Z', fill=GOLD, stroke=edge, stroke_width='1')
    s.close()


def ribbon(s, cx, cy, h, kind, lit=True, rot=0, edge_w=None):
    """A short ribbon; kind 'hong' (red, written), 'cho' (red, plain), 'chung' (blue, written)."""
    w = h * 0.3
    if lit:
        col, dark = (BLUE, BLUE_DARK) if kind == 'chung' else (RED, RED_DARK)
    else:
        col, dark = '#6d6660', '#4a4540'
    ew = edge_w if edge_w is not None else max(1.0, h * 0.05)
    s.open(transform='rotate(%s %s %s)' % (n(rot), n(cx), n(cy)))
    x0, y0 = cx - w / 2, cy - h / 2
    s.path('M%s %sH%sV%sL%s %sL%s %sZ' % (n(x0), n(y0), n(x0 + w), n(y0 + h), n(cx), n(y0 + h - w * 0.35),
                                          n(x0), n(y0 + h)), fill=col, stroke=INK, stroke_width=n(ew),
           stroke_linejoin='round')
    s.rect(x0 - w * 0.08, y0 - h * 0.04, w * 1.16, h * 0.09, fill=GOLD if lit else '#8d8478', stroke=INK,
           stroke_width=n(ew * 0.7))
    if kind in ('hong', 'chung'):
        for i in range(3):
            yy = y0 + h * (0.22 + i * 0.2)
            s.rect(cx - w * 0.22, yy, w * 0.44, h * 0.07, rx=h * 0.03, fill=INK if lit else '#3a3632')
    else:
        # a tuft of grass at the foot: the grass ribbons
        g = GREEN if lit else '#55504a'
        for dx in (-0.6, 0, 0.6):
            s.path('M%s %sQ%s %s %s %s' % (n(cx + dx * w * 0.5), n(y0 + h * 0.86), n(cx + dx * w * 0.9),
                                           n(y0 + h * 0.7), n(cx + dx * w * 1.3), n(y0 + h * 0.58)),
                   fill='none', stroke=g, stroke_width=n(w * 0.16), stroke_linecap='round')
    s.close()


def gwang(s, cx, cy, r, lit=True):
    s.circle(cx, cy, r * 1.1, fill=CREAM, stroke=INK, stroke_width=n(max(1, r * 0.08)))
    s.circle(cx, cy, r, fill=RED if lit else '#6d6660')
    s.path(glyphs.text_path('光', r * 1.3, cx, cy, face='hanja', valign='middle'), fill=WHITE)


def bomb(s, cx, cy, r):
    s.circle(cx, cy, r, fill='#1e1a1a', stroke=INK, stroke_width=n(max(1, r * 0.06)))
    s.ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.25, r * 0.14, rot=-40, fill=WHITE, opacity='0.5')
    s.rect(cx + r * 0.38, cy - r * 1.06, r * 0.42, r * 0.34, fill='#59524e', stroke=INK,
           stroke_width=n(max(0.8, r * 0.05)), transform='rotate(40 %s %s)' % (n(cx + r * 0.59), n(cy - r * 0.89)))
    s.path('M%s %sQ%s %s %s %s' % (n(cx + r * 0.7), n(cy - r * 1.0), n(cx + r * 0.95), n(cy - r * 1.45),
                                   n(cx + r * 1.2), n(cy - r * 1.3)), fill='none', stroke='#c9a36a',
           stroke_width=n(r * 0.12), stroke_linecap='round')
    s.path(star_path(cx + r * 1.22, cy - r * 1.32, r * 0.5, r * 0.2, 8), fill=GOLD_LIGHT, stroke=VERMILION,
           stroke_width=n(r * 0.06))


def check(s, cx, cy, r, col=WHITE):
    s.path('M%s %sL%s %sL%s %s' % (n(cx - r * 0.55), n(cy + r * 0.02), n(cx - r * 0.15), n(cy + r * 0.42),
                                   n(cx + r * 0.6), n(cy - r * 0.45)), fill='none', stroke=col,
           stroke_width=n(r * 0.28), stroke_linecap='round', stroke_linejoin='round')


def shield(s, cx, cy, r, col=WHITE, edge=BLUE_DARK):
    d = 'M%s %sL%s %sQ%s %s %s %sQ%s %s %s %sZ' % (
        n(cx), n(cy - r), n(cx + r * 0.8), n(cy - r * 0.6), n(cx + r * 0.8), n(cy + r * 0.5), n(cx), n(cy + r),
        n(cx - r * 0.8), n(cy + r * 0.5), n(cx - r * 0.8), n(cy - r * 0.6))
    s.path(d, fill=col, stroke=edge, stroke_width=n(r * 0.12), stroke_linejoin='round')
    check(s, cx, cy + r * 0.02, r * 0.55, col=edge)


def rewind(s, cx, cy, r, col=WHITE, edge=INK):
    """A clock face with a backwards arrow: the undo item."""
    s.circle(cx, cy, r, fill=col, stroke=edge, stroke_width=n(r * 0.12))
    s.path('M%s %sL%s %sL%s %s' % (n(cx), n(cy - r * 0.6), n(cx), n(cy), n(cx + r * 0.45), n(cy + r * 0.3)),
           fill='none', stroke=edge, stroke_width=n(r * 0.13), stroke_linecap='round', stroke_linejoin='round')
    p = polar(cx, cy, r * 1.3, 200)
    s.path('M%s %sA%s %s 0 0 1 %s %s' % (n(p[0]), n(p[1]), n(r * 1.3), n(r * 1.3), n(cx + r * 0.2),
                                         n(cy - r * 1.3)), fill='none', stroke=GOLD, stroke_width=n(r * 0.16),
           stroke_linecap='round')
    s.path('M%s %sl%s %sl%s %sZ' % (n(p[0] - r * 0.3), n(p[1] - r * 0.3), n(r * 0.6), n(0), n(-r * 0.3),
                                    n(r * 0.5)), fill=GOLD)


def eye_icon(s, cx, cy, r, col=WHITE, edge=INK):
    d = 'M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (n(cx - r), n(cy), n(cx), n(cy - r * 1.1), n(cx + r), n(cy),
                                             n(cx), n(cy + r * 1.1), n(cx - r), n(cy))
    s.path(d, fill=col, stroke=edge, stroke_width=n(r * 0.12))
    s.circle(cx, cy, r * 0.38, fill=BLUE_DARK)
    s.circle(cx, cy, r * 0.16, fill=INK)
    s.circle(cx + r * 0.12, cy - r * 0.14, r * 0.08, fill=WHITE)
