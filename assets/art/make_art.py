#!/usr/bin/python3
"""Draws every picture of the game scene as SVG and writes the art manifest.

Run from anywhere:  /usr/bin/python3 assets/art/make_art.py
Needs python3-fonttools and the Nanum fonts (fonts-nanum).
"""
import json
import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from gen import cards  # noqa: E402

CARD = [0.62, 1.0]


def main():
    sprites = {}

    def put(key, rel, svg, size):
        path = os.path.join(HERE, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(svg.text())
        sprites[key] = {'file': rel, 'size': [round(size[0], 3), round(size[1], 3)]}

    for name, svg in cards.all_cards().items():
        put(name, 'cards/%s.svg' % name, svg, CARD)
    put('bomb', 'cards/bomb.svg', cards.bomb_card(), CARD)

    with open(os.path.join(HERE, 'manifest.json'), 'w', encoding='utf-8') as f:
        json.dump({'sprites': dict(sorted(sprites.items(), key=lambda kv: kv[0]))}, f, indent=1, ensure_ascii=False)
        f.write('\n')
    print('%d sprites' % len(sprites))


if __name__ == '__main__':
    main()
