"""A tiny SVG writer that keeps to what the game's renderer draws.

The game rasterises SVG with nanosvg, so every picture here is made of
paths, basic shapes, solid fills and strokes, linear and radial gradients,
opacity, transforms and groups.  No text, filters, masks, patterns, clip
paths or stylesheets.
"""
import math
import re


def n(v):
    """Short number text: one decimal at most, no trailing zeros."""
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    return ('%.1f' % r).rstrip('0')


def pts(points):
    return ' '.join('%s,%s' % (n(x), n(y)) for x, y in points)


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        if isinstance(v, float):
            v = n(v)
        out.append('%s="%s"' % (k, v))
    return (' ' + ' '.join(out)) if out else ''


class Svg:
    """One picture.  Units of the view box: 200 to a world unit."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.stack = []
        self._ids = 0

    # -- paint servers ---------------------------------------------------
    def _id(self, prefix):
        self._ids += 1
        return '%s%d' % (prefix, self._ids)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self._id('l')
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        s = ''.join(self._stop(st) for st in stops)
        if user:
            ends = (n(x1), n(y1), n(x2), n(y2))
        else:
            # Across the shape's box the renderer reads only percentages as fractions of
            # the box; plain numbers it takes as picture units.
            ends = tuple('%s%%' % n(v * 100) for v in (x1, y1, x2, y2))
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % ((gid,) + ends + (units, s)))
        return 'url(#%s)' % gid

    def radial(self, stops, cx, cy, r, fx=None, fy=None):
        """A radial gradient in picture units (the renderer gets bounding-box radials wrong)."""
        gid = self._id('r')
        f = ''
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (n(fx), n(fy))
        s = ''.join(self._stop(st) for st in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s gradientUnits="userSpaceOnUse">%s'
                         '</radialGradient>' % (gid, n(cx), n(cy), n(r), f, s))
        return 'url(#%s)' % gid

    @staticmethod
    def _stop(st):
        off, col = st[0], st[1]
        op = ''
        if len(st) > 2:
            op = ' stop-opacity="%s"' % (('%.2f' % st[2]).rstrip('0').rstrip('.') or '0')
        o = ('%.2f' % off).rstrip('0').rstrip('.') or '0'
        return '<stop offset="%s" stop-color="%s"%s/>' % (o, col, op)

    def embed(self, child, transform):
        """Draw another picture inside this one, its paint servers renamed apart."""
        self._ids += 1
        tag = 'e%d' % self._ids
        ren = lambda text: re.sub(r'(id="|url\(#)', r'\g<1>' + tag, text)
        self.defs.extend(ren(d) for d in child.defs)
        self.open(transform=transform)
        self.body.extend(ren(b) for b in child.body)
        self.close()

    # -- structure -------------------------------------------------------
    def add(self, text):
        self.body.append(text)

    def open(self, **kw):
        self.body.append('<g%s>' % attrs(kw))
        self.stack.append('g')

    def close(self):
        self.stack.pop()
        self.body.append('</g>')

    # -- shapes ----------------------------------------------------------
    def path(self, d, **kw):
        self.add('<path d="%s"%s/>' % (d, attrs(kw)))

    def rect(self, x, y, w, h, rx=0, **kw):
        r = ' rx="%s"' % n(rx) if rx else ''
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (n(x), n(y), n(w), n(h), r, attrs(kw)))

    def circle(self, cx, cy, r, **kw):
        self.add('<circle cx="%s" cy="%s" r="%s"%s/>' % (n(cx), n(cy), n(r), attrs(kw)))

    def ellipse(self, cx, cy, rx, ry, rot=0, **kw):
        t = ' transform="rotate(%s %s %s)"' % (n(rot), n(cx), n(cy)) if rot else ''
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s%s/>' % (n(cx), n(cy), n(rx), n(ry), t, attrs(kw)))

    def line(self, x1, y1, x2, y2, **kw):
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>' % (n(x1), n(y1), n(x2), n(y2), attrs(kw)))

    def polygon(self, points, **kw):
        self.add('<polygon points="%s"%s/>' % (pts(points), attrs(kw)))

    def polyline(self, points, **kw):
        self.add('<polyline points="%s"%s/>' % (pts(points), attrs(kw)))

    def text(self):
        assert not self.stack, 'unclosed group'
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                % (n(self.w), n(self.h), n(self.w), n(self.h)))
        defs = '<defs>%s</defs>' % ''.join(self.defs) if self.defs else ''
        return head + defs + '\n'.join(self.body) + '</svg>\n'


# -- path helpers ------------------------------------------------------------

def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def star_path(cx, cy, r_out, r_in, points, rot=-90):
    p = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        p.append(polar(cx, cy, r, rot + i * 180.0 / points))
    return 'M' + ' L'.join('%s %s' % (n(x), n(y)) for x, y in p) + 'Z'


def leaf_path(x0, y0, x1, y1, width, bend=0.0):
    """A pointed leaf from base (x0, y0) to tip (x1, y1)."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy) or 1
    px, py = -dy / ln, dx / ln
    bx, by = mx + px * bend, my + py * bend
    c1 = (bx + px * width, by + py * width)
    c2 = (bx - px * width, by - py * width)
    return 'M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (
        n(x0), n(y0), n(c1[0]), n(c1[1]), n(x1), n(y1), n(c2[0]), n(c2[1]), n(x0), n(y0))


def scallop_path(cx, cy, r, lobes, depth, rot=0.0, squash=1.0):
    """A closed wavy ring: the outline of a ruffled petal layer."""
    out = []
    steps = lobes * 6
    for i in range(steps + 1):
        t = i / steps
        a = math.radians(rot + 360 * t)
        rr = r - depth * (1 - abs(math.cos(math.pi * lobes * t))) 
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * squash))
    return 'M' + ' L'.join('%s %s' % (n(x), n(y)) for x, y in out) + 'Z'


def smooth_path(points, closed=False):
    """Catmull-Rom curve through the points, as cubic Beziers."""
    p = list(points)
    if closed:
        p = [p[-1]] + p + [p[0], p[1]]
    else:
        p = [p[0]] + p + [p[-1]]
    d = 'M%s %s' % (n(p[1][0]), n(p[1][1]))
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += 'C%s %s %s %s %s %s' % (n(c1[0]), n(c1[1]), n(c2[0]), n(c2[1]), n(p2[0]), n(p2[1]))
    if closed:
        d += 'Z'
    return d


def rounded_rect_path(x, y, w, h, r):
    return ('M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ'
            % (n(x + r), n(y), n(x + w - r), n(r), n(r), n(x + w), n(y + r), n(y + h - r), n(r), n(r),
               n(x + w - r), n(y + h), n(x + r), n(r), n(r), n(x), n(y + h - r), n(y + r), n(r), n(r),
               n(x + r), n(y)))
