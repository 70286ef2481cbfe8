#!/usr/bin/python3
"""Checks the art folder: the manifest, its files, and what the game's SVG renderer can draw.

Usage: python3 assets/art/check_art.py      (standard library only; exit status 1 on a problem)
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
NS = '{http://www.w3.org/2000/svg}'
ALLOWED = {'svg', 'defs', 'g', 'path', 'rect', 'circle', 'ellipse', 'line', 'polygon', 'polyline',
           'linearGradient', 'radialGradient', 'stop'}


def required_keys():
    keys = ['%d-%d' % (m, k) for m in range(1, 13) for k in range(1, 5)] + ['13-1', '13-2', 'bomb']
    keys += ['Cover_Free', 'Cover_1', 'Cover_2', 'Cover_3', 'Cover_4']
    keys += ['floor_free', 'floor_001', 'floor_002', 'floor_003', 'floor_004']
    keys += ['Show_Godori', 'Show_Hongdan', 'Show_Chungdan', 'Show_Chodan', 'Show_3Gwang', 'Show_4Gwang',
             'Show_5Gwang', 'Show_Bomb', 'Show_GetPi', 'show_ssul', 'show_ddadak', 'show_jjock', 'show_bbuck',
             'Show_Stop', 'Show_Go', 'Show_ThreeBbuck', 'Show_SelfBbuck', 'Show_Hundle', 'Show_wait', 'Show_myturn', 'itemTime']
    # the signs of the opponent's turn and of the deal, whose dots run on from frame to frame
    keys += ['Show_wait_1', 'Show_wait_2', 'Show_dealing', 'Show_dealing_1', 'Show_dealing_2']
    for side in ('npc', 'player'):
        keys += ['idc_%s_go_%d' % (side, k) for k in range(9)]
        for kind in ('godori', 'hongdan', 'chungdan', 'chodan'):
            keys += ['idc_%s_%s_%d' % (side, kind, k) for k in range(4)]
    keys += ['safeFlag', 'enableFlag', 'bombFlag', 'beat', 'PopUpBackground', 'PopUpCheating', 'noticeChongtong']
    keys += ['Pop_GoandStop', 'Pop_ChongTong', 'Pop_Gupi', 'Pop_Result', 'Btn_Go', 'Btn_Stop', 'Btn_Confirm',
             'Btn_GoPi', 'Btn_Ten', 'Btn_more', 'Btn_exit', 'Btn_push', 'Btn_push_off', 'Btn_confirm',
             'win', 'lose', 'nagari', 'all_in']
    keys += ['Btn_ItemTime', 'Btn_ItemSee', 'itemBadge']
    keys += ['Allin_%d' % k for k in range(12)]
    keys += ['Help_Page', 'Btn_HelpPrev', 'Btn_HelpNext', 'Btn_HelpBack', 'Loading']
    keys += ['Title_Logo', 'Menu_Background', 'Menu_Logo', 'cloud', 'Intro_background', 'Intro_Message',
             'Intro_help_Text', 'Btn_Close', 'Btn_GameStart', 'Btn_Gallery', 'Popup_SelectMode', 'Btn_ModeNormal',
             'Btn_ModeStage', 'Menu_Dim', 'Menu_Loading', 'Splash_Background', 'Notice_Panel', 'Notice_Background']
    keys += ['%s_%d' % (kind, k) for kind in ('Crt_Active', 'Crt_After', 'vs', 'Face') for k in range(12)]
    keys += ['Select_Background', 'Chracter_Bg', 'Lock', 'Select_Help', 'loading_vs_main', 'Popup_Event_Main',
             'Popup_Clear', 'Popup_allClear']
    keys += ['Stage_top_%d' % k for k in range(1, 5)] + ['Charm_%d' % k for k in range(1, 5)]
    keys += ['Gallery_Background', 'Gallery_Frame', 'Gallery_TouchMsg', 'Btn_SavePhoto', 'Btn_Wallpaper',
             'Gallery_Toast']
    for k in range(1, 5):
        keys += ['Gallery_%d' % k] + ['G_%d_%d' % (k, i) for i in range(12)]
    return keys


def check():
    problems = []
    with open(os.path.join(HERE, 'manifest.json'), encoding='utf-8') as f:
        sprites = json.load(f)['sprites']
    for key in required_keys():
        if key not in sprites:
            problems.append('missing sprite %s' % key)
    lower = {}
    for key, entry in sprites.items():
        rel = entry['file']
        w, h = entry['size']
        if not (w > 0 and h > 0):
            problems.append('%s: bad size %r' % (key, entry['size']))
        other = lower.setdefault(rel.lower(), rel)
        if other != rel:
            problems.append('%s and %s differ only in case' % (rel, other))
        path = os.path.join(HERE, rel)
        if not os.path.isfile(path):
            problems.append('%s: no file %s' % (key, rel))
            continue
        root = ET.parse(path).getroot()
        vb = [float(v) for v in root.get('viewBox').split()]
        view = entry.get('view')
        if view is not None:
            # a tile cut from a picture: a rectangle that overlaps the picture
            if (len(view) != 4 or not (view[2] > 0 and view[3] > 0) or view[0] >= vb[0] + vb[2]
                    or view[1] >= vb[1] + vb[3] or view[0] + view[2] <= vb[0] or view[1] + view[3] <= vb[1]):
                problems.append('%s: view %r is not a rectangle on %s' % (key, view, rel))
                continue
            vb = view
        if abs(vb[2] / vb[3] - w / h) > 0.01 * (w / h):
            problems.append('%s: picture shape %gx%g does not match size %gx%g' % (key, vb[2], vb[3], w, h))
        for el in root.iter():
            tag = el.tag.replace(NS, '')
            if tag not in ALLOWED:
                problems.append('%s: <%s> is not drawn by the game' % (rel, tag))
            if tag == 'radialGradient' and el.get('gradientUnits') != 'userSpaceOnUse':
                problems.append('%s: a radial gradient needs gradientUnits="userSpaceOnUse"' % rel)
            if el.get('style') or el.get('class') or el.get('clip-path') or el.get('mask') or el.get('filter'):
                problems.append('%s: style, class, clip-path, mask or filter on <%s>' % (rel, tag))
            for attr in ('fill', 'stroke'):
                v = el.get(attr)
                if v and v.startswith('url(#') and root.find(".//*[@id='%s']" % v[5:-1]) is None:
                    problems.append('%s: %s refers to a missing %s' % (rel, attr, v))
    return problems


if __name__ == '__main__':
    found = check()
    for p in found:
        print(p)
    print('art: %s' % ('ok' if not found else '%d problems' % len(found)))
    sys.exit(1 if found else 0)
