"""The game's icon for the desktop: three bright cards fanned over a red sun on the
green of the table, on a square tile with round corners.

Drawn with the same shapes as the game's own art, so that SDL_image draws it at every
size the desktop asks for.
"""
from .svg import Svg, rounded_rect_path
from .palette import *
from .ui import mini_card, rays, sparkles

SIZE = 512


def app_icon():
    s = Svg(SIZE, SIZE)
    c = SIZE / 2
    # the tile: the table's felt, a thin gold rim inside a dark edge
    s.path(rounded_rect_path(16, 16, 480, 480, 96),
           fill=s.linear([(0, '#3f8a5f'), (1, PINE_DARK)]), stroke=INK, stroke_width='12')
    s.path(rounded_rect_path(36, 36, 440, 440, 78), fill='none', stroke=GOLD, stroke_width='6',
           opacity='0.7')
    # the sun behind the fan
    s.circle(c, 232, 172, fill=s.radial([(0, VERMILION), (0.75, RED), (1, RED_DARK)], c, 232, 172))
    rays(s, c, 232, 120, 214, 16, GOLD_LIGHT, op='0.45')
    # the fan: the crane, the moon over the hill and the rain-man's bright, leaning out
    for name, rot, dx, dy in (('1-1', -22, -90, 18), ('12-1', 22, 90, 18), ('8-1', 0, 0, -4)):
        mini_card(s, name, c + dx, 276 + dy, 1.36, rot)
    sparkles(s, [(96, 104, 24), (420, 96, 28), (430, 420, 18)])
    return s
