#!/usr/bin/python3
"""Draws every picture of the game scene as SVG and writes the art manifest.

Run from anywhere:  /usr/bin/python3 assets/art/make_art.py
Needs python3-fonttools and the Nanum fonts (fonts-nanum).  The pictures
and manifest.json are committed; the game's build never runs this.
"""
import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from gen import cards, covers, gallery, help, ladder, menu, stats, ui  # noqa: E402

CARD = (0.62, 1.0)


def world(svg):
    """Size in world units of a picture: 200 picture units to one world unit."""
    return (svg.w / 200.0, svg.h / 200.0)


def build():
    """Every sprite: key -> (file relative to this folder, picture, size in world units)."""
    out = {}

    def put(key, rel, svg, size=None, view=None):
        assert key not in out, key
        out[key] = (rel, svg, size or world(svg), view)

    for name, svg in cards.all_cards().items():
        put(name, 'cards/%s.svg' % name, svg, CARD)
    put('bomb', 'cards/bomb.svg', cards.bomb_card(), CARD)

    for key in ('Free', '1', '2', '3', '4'):
        put('Cover_' + key, 'covers/Cover_%s.svg' % key, covers.card_back(key), CARD)
    for key in covers.TABLES:
        put(key, 'tables/%s.svg' % key, covers.table(key))

    for key, svg in ui.banner_set().items():
        put(key, 'banners/%s.svg' % key, svg)
    put('Show_wait', 'banners/Show_wait.svg', ui.wait_sign(0))
    for k in (1, 2):
        put('Show_wait_%d' % k, 'banners/Show_wait_%d.svg' % k, ui.wait_sign(k))
    put('Show_dealing', 'banners/Show_dealing.svg', ui.deal_sign(0))
    for k in (1, 2):
        put('Show_dealing_%d' % k, 'banners/Show_dealing_%d.svg' % k, ui.deal_sign(k))
    put('Show_myturn', 'banners/Show_myturn.svg', ui.my_turn_sign())

    # the indicator rows: one picture per count, shared by both sides
    for k in range(9):
        svg = ui.go_indicator(k)
        rel = 'indicators/go_%d.svg' % k
        put('idc_player_go_%d' % k, rel, svg)
        put('idc_npc_go_%d' % k, rel, svg)
    for kind in ('godori', 'hongdan', 'chungdan', 'chodan'):
        for k in range(4):
            svg = ui.set_indicator(kind, k)
            rel = 'indicators/%s_%d.svg' % (kind, k)
            put('idc_player_%s_%d' % (kind, k), rel, svg)
            put('idc_npc_%s_%d' % (kind, k), rel, svg)

    put('countChip', 'indicators/countChip.svg', ui.count_chip())
    put('Tag_Pill', 'indicators/Tag_Pill.svg', ui.tag_pill())

    put('safeFlag', 'markers/safeFlag.svg', ui.marker('safe'))
    put('enableFlag', 'markers/enableFlag.svg', ui.marker('enable'))
    put('bombFlag', 'markers/bombFlag.svg', ui.marker('bomb'))
    put('beat', 'effects/beat.svg', ui.beat())
    put('cardGlow', 'markers/cardGlow.svg', ui.card_light('floor'))
    put('cardPick', 'markers/cardPick.svg', ui.card_light('pick'))

    for key, svg in ui.popup_set().items():
        put(key, 'popup_ingame/%s.svg' % key, svg)
    for key, svg in ui.button_set().items():
        put(key, 'popup_ingame/%s.svg' % key, svg)
    for key, svg in ui.result_buttons().items():
        put(key, 'popup_ingame/result/%s.svg' % key, svg)
    for level in range(12):
        put('Allin_%d' % level, 'popup_ingame/result/Allin_%d.svg' % level, ui.allin_picture(level))
    for kind in ('win', 'lose', 'nagari', 'all_in'):
        put(kind, 'popup_ingame/result/%s.svg' % kind, ui.result_mark(kind))
    put('noticeChongtong', 'popup_ingame/noticeChongtong.svg', ui.chongtong_notice())
    put('PopUpBackground', 'popup_ingame/PopUpBackground.svg', ui.pop_choose())
    put('PopUpCheating', 'popup_ingame/PopUpCheating.svg', ui.see_pile())
    for key, svg in ui.table_buttons().items():
        put(key, 'buttons/%s.svg' % key, svg)
    put('itemBadge', 'buttons/itemBadge.svg', ui.item_badge())
    for key, svg in ui.settings_buttons().items():
        put(key, 'menu/%s.svg' % key, svg)
    for key, svg in help.help_set().items():
        put(key, 'help/%s.svg' % key, svg)
    for key, svg in stats.stats_set().items():
        put(key, 'stats/%s.svg' % key, svg)

    for key, svg in menu.menu_set().items():
        put(key, 'menu/%s.svg' % key, svg)

    from gen import opponents  # the ladder's opponents
    for key, svg in opponents.opponent_set().items():
        put(key, 'opponents/%s.svg' % key, svg)
    # the stage ladder's selection screen and its popups; the gallery and its pictures
    for key, svg in ladder.ladder_set().items():
        put(key, 'ladder/%s.svg' % key, svg)
    for key, svg in gallery.gallery_set().items():
        if isinstance(svg, gallery.Cut):  # a tile: part of a picture, no file of its own
            put(key, 'gallery/%s.svg' % svg.key, None, world(svg), list(svg.view))
        else:
            put(key, 'gallery/%s.svg' % key, svg)
    return out


def hand_drawn(sprites):
    """Entries of the committed manifest whose pictures this script does not draw (drawn
    by hand and added to the manifest), in their order, so that a new run keeps them."""
    path = os.path.join(HERE, 'manifest.json')
    if not os.path.exists(path):
        return []
    with open(path, encoding='utf-8') as f:
        old = json.load(f)['sprites']
    drawn = {rel for rel, _, _, _ in sprites.values()}
    return [(k, e) for k, e in old.items()
            if k not in sprites and e['file'] not in drawn and os.path.exists(os.path.join(HERE, e['file']))]


def main():
    sprites = build()
    kept = hand_drawn(sprites)
    written = set()
    for key, (rel, svg, size, view) in sprites.items():
        if svg is None or rel in written:
            continue
        written.add(rel)
        path = os.path.join(HERE, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(svg.text())
    lines = []
    for k, (rel, svg, sz, view) in sorted(sprites.items()):
        entry = {'file': rel, 'size': [round(sz[0], 3), round(sz[1], 3)]}
        if view is not None:
            entry['view'] = view
        lines.append('%s: %s' % (json.dumps(k), json.dumps(entry, ensure_ascii=False)))
    for k, entry in kept:
        lines.append('%s: %s' % (json.dumps(k), json.dumps(entry, ensure_ascii=False)))
    with open(os.path.join(HERE, 'manifest.json'), 'w', encoding='utf-8') as f:
        f.write('{"sprites": {' + ',\n  '.join(lines) + '}}')
    print('%d sprites in %d files, %d kept from the manifest' % (len(sprites), len(written), len(kept)))


if __name__ == '__main__':
    main()
