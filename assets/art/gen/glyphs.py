"""Text as path outlines, taken from the Nanum fonts.

The game's SVG renderer draws no <text>, so every letter in the art is an
outline.  fontTools reads the glyphs; the result is an SVG path string in
the picture's own coordinates.
"""
import os
from fontTools.ttLib import TTFont
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.boundsPen import BoundsPen

from .svg import n

FONT_DIR = '/usr/share/fonts/truetype/nanum'

FACES = {
    'round': 'NanumSquareRoundB.ttf',     # banners, buttons: friendly and heavy
    'hanja': 'NanumGothicBold.ttf',       # its CJK ideographs (光, 壽) have outlines
    'gothic': 'NanumGothicBold.ttf',      # small labels, digits
    'brush': 'NanumMyeongjoBold.ttf',     # the writing on ribbons
}

_cache = {}


def _font(face):
    if face not in _cache:
        f = TTFont(os.path.join(FONT_DIR, FACES[face]))
        _cache[face] = (f, f.getGlyphSet(), f.getBestCmap(), f['head'].unitsPerEm)
    return _cache[face]


def measure(text, size, face='round', spacing=0.0):
    f, gs, cmap, upm = _font(face)
    s = size / upm
    w = 0.0
    for i, ch in enumerate(text):
        g = cmap[ord(ch)]
        w += f['hmtx'][g][0] * s
        if i:
            w += spacing * size
    return w


def ink_bounds(text, size, face='round', spacing=0.0):
    """(x0, y0, x1, y1) of the drawn ink of the text at the origin baseline, y down."""
    f, gs, cmap, upm = _font(face)
    s = size / upm
    x = 0.0
    box = None
    for ch in text:
        g = cmap[ord(ch)]
        bp = BoundsPen(gs)
        gs[g].draw(bp)
        if bp.bounds:
            bx0, by0, bx1, by1 = bp.bounds
            b = (x + bx0 * s, -by1 * s, x + bx1 * s, -by0 * s)
            box = b if box is None else (min(box[0], b[0]), min(box[1], b[1]), max(box[2], b[2]), max(box[3], b[3]))
        x += f['hmtx'][g][0] * s + spacing * size
    return box


def text_path(text, size, x, y, face='round', anchor='middle', spacing=0.0, valign='baseline', sx=1.0):
    """Outline of `text`, `size` units per em.

    anchor: 'start', 'middle' or 'end' of the advance width at x.
    valign: 'baseline' puts the baseline at y; 'middle' centres the ink on y.
    sx: horizontal stretch (below 1 narrows the letters).
    """
    f, gs, cmap, upm = _font(face)
    s = size / upm
    if valign == 'middle':
        b = ink_bounds(text, size, face, spacing)
        y = y - (b[1] + b[3]) / 2
        if anchor == 'middle':
            x = x - ((b[0] + b[2]) / 2) * sx
            anchor = 'ink'
    if anchor == 'middle':
        x -= measure(text, size, face, spacing) * sx / 2
    elif anchor == 'end':
        x -= measure(text, size, face, spacing) * sx
    pen = SVGPathPen(gs, ntos=n)
    cx = x
    for ch in text:
        g = cmap[ord(ch)]
        tp = TransformPen(pen, (s * sx, 0, 0, -s, cx, y))
        gs[g].draw(tp)
        cx += (f['hmtx'][g][0] * s + spacing * size) * sx
    return pen.getCommands()


def vertical_path(text, size, x, y_top, face='brush', gap=0.05):
    """Letters stacked top to bottom, centred on x (for ribbon writing)."""
    d = ''
    y = y_top
    for ch in text:
        b = ink_bounds(ch, size, face)
        h = b[3] - b[1]
        d += text_path(ch, size, x, y - b[1], face=face, anchor='middle')
        y += h + gap * size
    return d


def vertical_height(text, size, face='brush', gap=0.05):
    tot = 0.0
    for i, ch in enumerate(text):
        b = ink_bounds(ch, size, face)
        tot += b[3] - b[1] + (gap * size if i else 0)
    return tot
