#!/usr/bin/python3
"""Draws the game's desktop icon as SVG into packaging/icons/.

Run from anywhere:  /usr/bin/python3 assets/art/make_icon.py
The SVG is committed; the build draws the PNG sizes from it.
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from gen import icon  # noqa: E402

APP_ID = 'io.github.gostop.GoStop'


def main():
    out = os.path.join(HERE, '..', '..', 'packaging', 'icons', APP_ID + '.svg')
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, 'w', encoding='utf-8') as f:
        f.write(icon.app_icon().text())
    print(os.path.normpath(out))


if __name__ == '__main__':
    main()
