#!/usr/bin/env python3
"""Synthesises every sound effect of the game and its background music.

Run from anywhere:  python3 assets/sound/make_sounds.py [NAME ...]
With no names every clip is written; otherwise only the clips named.
Writes NAME.wav next to this script: mono 16-bit PCM, 22050 Hz for the
effects and 16000 Hz for the music.  Needs only the Python standard library;
the noise comes from a random generator seeded from the clip's name, so every
run writes the same files.
"""
import math
import os
import random
import struct
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
SR = 22050        # effects
MUSIC_SR = 16000  # background music
TAU = 2.0 * math.pi


def hz(midi):
    return 440.0 * 2.0 ** ((midi - 69.0) / 12.0)


# C major pentatonic: C D E G A.  pent(0) is middle C, pent(5) the C above.
PENT = (0, 2, 4, 7, 9)


def pent(degree, root=60):
    octave, step = divmod(degree, 5)
    return root + 12 * octave + PENT[step]


# Named notes, so the melodies below read like a score.
NOTE = {}
for _octave in range(1, 8):
    for _name, _semi in (('C', 0), ('D', 2), ('E', 4), ('F', 5), ('G', 7), ('A', 9), ('B', 11)):
        NOTE['%s%d' % (_name, _octave)] = 12 * (_octave + 1) + _semi


def n(name):
    return NOTE[name]


# ---------------------------------------------------------------------------
# Timbres: partial frequency ratios, partial levels, how much faster each
# partial dies than the fundamental, the fundamental's decay time at A4 (s)
# and the attack time (s).  Higher notes decay a little faster.

TIMBRES = {
    # soft struck bell: slightly stretched upper partials
    'bell': ((1.0, 2.0, 3.0, 4.17, 5.43), (1.0, 0.42, 0.2, 0.1, 0.05),
             (1.0, 0.62, 0.42, 0.3, 0.22), 0.55, 0.004),
    # plucked string
    'pluck': ((1.0, 2.0, 3.0, 4.0, 5.0, 6.0), (1.0, 0.55, 0.32, 0.18, 0.1, 0.06),
              (1.0, 0.58, 0.42, 0.32, 0.25, 0.2), 0.38, 0.003),
    # wooden bar: round fundamental, a faint fourth harmonic
    'marimba': ((1.0, 3.98, 9.9), (1.0, 0.22, 0.05), (1.0, 0.3, 0.12), 0.3, 0.002),
    # small metal bar for sparkles
    'glock': ((1.0, 2.76, 5.4), (1.0, 0.22, 0.06), (1.0, 0.45, 0.25), 0.42, 0.002),
    # long plucked zither string of the music
    'koto': ((1.0, 2.0, 3.0, 4.0, 5.0, 6.0), (1.0, 0.6, 0.34, 0.2, 0.11, 0.06),
             (1.0, 0.62, 0.46, 0.36, 0.28, 0.22), 0.6, 0.004),
    # bird whistle: nearly pure
    'whistle': ((1.0, 2.0), (1.0, 0.08), (1.0, 0.6), 0.07, 0.004),
}


class Clip:
    """A mono float buffer with the operations the clips are made of."""

    def __init__(self, name, seconds, sr=SR):
        self.name = name
        self.sr = sr
        self.buf = [0.0] * int(round(seconds * sr))
        self.rng = random.Random(1000 + sum((i + 1) * ord(ch) for i, ch in enumerate(name)))
        self.wrap = False  # the music renders circularly so that it loops

    def _put(self, start, samples):
        buf = self.buf
        size = len(buf)
        if self.wrap:
            for i, v in enumerate(samples):
                buf[(start + i) % size] += v
        else:
            end = min(size, start + len(samples))
            for i in range(max(0, start), end):
                buf[i] += samples[i - start]

    def tone(self, t0, pitch, amp=0.5, timbre='bell', length=None, bright=1.0,
             vib=0.003, vib_rate=5.5, bend=0.0, bend_time=0.04, slide=0.0,
             decay=1.0, release=0.03):
        """One note.  pitch is a MIDI number.  bend: semitones the note starts
        off its pitch and glides in from; slide: semitones it drifts by over
        its length; decay scales the timbre's decay time."""
        sr = self.sr
        ratios, levels, speeds, base, attack = TIMBRES[timbre]
        f0 = hz(pitch)
        tau = base * decay * (440.0 / f0) ** 0.35
        if length is None:
            length = 6.9 * tau  # down 60 dB
        top = f0 * 2.0 ** (max(0.0, slide, bend) / 12.0)
        parts = []
        for k, (r, a, s) in enumerate(zip(ratios, levels, speeds)):
            if r * top >= 0.45 * sr:
                break
            level = a * (bright ** k if k else 1.0)
            parts.append([r, level, math.exp(-1.0 / (tau * s * sr))])
        count = int(length * sr)
        att = max(1, int(attack * sr))
        rel = max(1, int(release * sr))
        w0 = TAU * f0 / sr
        vib_w = TAU * vib_rate / sr
        vib_in = max(1, int(0.18 * sr))
        bend_k = math.exp(-1.0 / (bend_time * sr)) if bend else 0.0
        bend_now = bend
        out = [0.0] * count
        phase = 0.0
        envs = [p[1] for p in parts]
        sin = math.sin
        for i in range(count):
            semis = bend_now + (slide * i / count if slide else 0.0)
            bend_now *= bend_k
            v = vib * (i / vib_in if i < vib_in else 1.0) * sin(vib_w * i) if vib else 0.0
            phase += w0 * (1.0 + v) * (2.0 ** (semis / 12.0) if semis else 1.0)
            s = 0.0
            for j, p in enumerate(parts):
                s += envs[j] * sin(p[0] * phase)
                envs[j] *= p[2]
            if i < att:
                s *= 0.5 - 0.5 * math.cos(math.pi * i / att)
            left = count - i
            if left < rel:
                s *= left / rel
            out[i] = amp * s
        self._put(int(round(t0 * sr)), out)

    def chord(self, t0, pitches, amp=0.5, spread=0.0, **kw):
        """Several notes, strummed by spread seconds, sharing amp."""
        each = amp / math.sqrt(len(pitches))
        for i, p in enumerate(pitches):
            self.tone(t0 + i * spread, p, each, **kw)

    def noise(self, t0, length, amp, tau=None, attack=0.001, filters=(), swell=None):
        """A burst of filtered noise.  tau: exponential decay time (None keeps
        it level).  swell: (peak time, rise) for a burst that grows then dies.
        filters: ('lp' | 'hp' | 'bp', cutoff or (start, end) cutoff, Q)."""
        sr = self.sr
        count = int(length * sr)
        rnd = self.rng.uniform
        att = max(1, int(attack * sr))
        dec = math.exp(-1.0 / (tau * sr)) if tau else 1.0
        env = 1.0
        sig = [0.0] * count
        for i in range(count):
            e = env
            if i < att:
                e *= 0.5 - 0.5 * math.cos(math.pi * i / att)
            env *= dec
            sig[i] = rnd(-1.0, 1.0) * e
        for kind, cutoff, q in filters:
            sig = svf(sig, sr, kind, cutoff, q)
        fade = min(count, int(0.006 * sr))
        for i in range(fade):
            sig[count - 1 - i] *= i / fade
        self._put(int(round(t0 * sr)), [amp * v for v in sig])

    def thump(self, t0, f_start, f_end, length, amp, tau, drop=0.03, attack=0.0015):
        """A sine whose pitch falls quickly from f_start to f_end: the body of a
        knock, or with a long tau a boom."""
        sr = self.sr
        count = int(length * sr)
        att = max(1, int(attack * sr))
        dec = math.exp(-1.0 / (tau * sr))
        dk = math.exp(-1.0 / (drop * sr))
        spread = f_start - f_end
        env = 1.0
        phase = 0.0
        out = [0.0] * count
        for i in range(count):
            phase += TAU * (f_end + spread) / sr
            spread *= dk
            e = env
            if i < att:
                e *= 0.5 - 0.5 * math.cos(math.pi * i / att)
            env *= dec
            left = count - i
            if left < 64:
                e *= left / 64.0
            out[i] = amp * e * math.sin(phase)
        self._put(int(round(t0 * sr)), out)

    def snap(self, t0, amp=1.0, bright=1.0, body=190.0, knock=0.35, paper=0.014):
        """A card striking the table: a very short edge click, the papery slap
        of its face, and a small body tone of the table under it."""
        self.noise(t0, 0.012, amp * 1.0, tau=0.0016, attack=0.0004,
                   filters=(('hp', 900, 0.7), ('lp', 6000 * bright, 0.7)))
        self.noise(t0 + 0.001, 0.1, amp * 0.9, tau=paper, attack=0.0012,
                   filters=(('bp', 2100 * bright, 1.1), ('lp', 5200 * bright, 0.7)))
        self.thump(t0, body * 1.3, body, 0.1, amp * knock, tau=0.02, drop=0.008)


def svf(sig, sr, kind, cutoff, q):
    """State-variable filter (trapezoidal, stable at any cutoff).  cutoff may
    be a (start, end) pair for a sweep, exponential in frequency."""
    k = 1.0 / q
    n_ = len(sig)
    if isinstance(cutoff, tuple):
        c0, c1 = cutoff
        cut = [c0 * (c1 / c0) ** (i / max(1, n_ - 1)) for i in range(n_)]
    else:
        cut = None
    ic1 = ic2 = 0.0
    out = [0.0] * n_

    def coefs(fc):
        g = math.tan(math.pi * min(fc, 0.45 * sr) / sr)
        a1 = 1.0 / (1.0 + g * (g + k))
        return a1, g * a1, g * g * a1

    a1, a2, a3 = coefs(cutoff if cut is None else cut[0])
    for i, x in enumerate(sig):
        if cut is not None and i % 16 == 0:
            a1, a2, a3 = coefs(cut[i])
        v3 = x - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if kind == 'lp':
            out[i] = v2
        elif kind == 'hp':
            out[i] = x - k * v1 - v2
        else:
            out[i] = k * v1  # unity gain at the centre
    return out


def reverb(sig, sr, mix, room=0.78, damp=0.35, cycles=1):
    """A small warm room (four damped combs into two allpasses).  With
    cycles=2 the signal is taken as one period of a loop: the second pass
    carries the first pass's tail, so the result loops seamlessly."""
    if mix <= 0.0:
        return sig
    scale = sr / 22050.0
    combs = [int(d * scale) for d in (557, 593, 641, 677)]
    alls = [int(d * scale) for d in (277, 219)]
    src = sig * cycles
    wet = [0.0] * len(src)
    for d in combs:
        line = [0.0] * d
        pos = 0
        low = 0.0
        for i, x in enumerate(src):
            y = line[pos]
            low = y * (1.0 - damp) + low * damp
            line[pos] = x + low * room
            pos = pos + 1 if pos + 1 < d else 0
            wet[i] += y
    for d in alls:
        line = [0.0] * d
        pos = 0
        for i, x in enumerate(wet):
            y = line[pos]
            v = x + y * 0.5
            line[pos] = v
            pos = pos + 1 if pos + 1 < d else 0
            wet[i] = y - v * 0.5
    size = len(sig)
    tail = wet[len(src) - size:]
    g = 0.25 * mix
    dry = 1.0 - 0.5 * mix
    return [dry * a + g * b for a, b in zip(sig, tail)]


def finish(sig, sr, peak_db, trim_db=-54.0, loop=False, fade=None):
    """Trims the silent tail, fades both ends, and scales to the given peak."""
    peak = max(abs(v) for v in sig) or 1.0
    if not loop:
        floor = peak * 10.0 ** (trim_db / 20.0)
        end = len(sig)
        while end > 1 and abs(sig[end - 1]) < floor:
            end -= 1
        sig = sig[:min(len(sig), end + int(0.01 * sr))]
        fin = max(1, int(0.0015 * sr))
        for i in range(min(fin, len(sig))):
            sig[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fin)
        # Bells still ringing at the end are damped over the last stretch, so
        # the clip ends as a natural decay rather than a cut.
        seconds = len(sig) / sr
        if fade is None:
            fade = 0.05 if seconds < 0.4 else min(0.3 * seconds, 0.4)
        fout = min(len(sig) // 2, int(sr * fade))
        for i in range(fout):
            sig[len(sig) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fout)
    target = 10.0 ** (peak_db / 20.0)
    peak = max(abs(v) for v in sig) or 1.0
    return [v * target / peak for v in sig]


def write_wav(path, sig, sr):
    frames = bytearray()
    for v in sig:
        frames += struct.pack('<h', max(-32767, min(32767, int(round(v * 32767.0)))))
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(bytes(frames))


# ---------------------------------------------------------------------------
# Card sounds: short snaps and taps, all under 0.3 s.

def getCard(c):
    # a card slapped onto another card: crisp, with a little settle
    c.snap(0.0, 1.0, bright=1.1, body=230, knock=0.3, paper=0.012)
    c.snap(0.011, 0.28, bright=1.2, body=260, knock=0.1, paper=0.008)


def CardHitFloor(c):
    # a card laid on the empty felt: softer and rounder
    c.snap(0.0, 1.0, bright=0.72, body=165, knock=0.5, paper=0.018)


def CardGain(c):
    # captured cards swept together: a short swish, then the stack settling
    c.noise(0.0, 0.11, 0.45, tau=0.05, attack=0.035, filters=(('bp', (1200, 4200), 1.0),))
    c.snap(0.075, 0.8, bright=0.9, body=200, knock=0.3)
    c.snap(0.105, 0.45, bright=0.85, body=185, knock=0.2)


def PaeDivPlayer(c):
    # a quick riffle of cards dealt out
    t = 0.0
    for i in range(7):
        c.snap(t, c.rng.uniform(0.55, 0.85) * (1.0 if i < 6 else 1.15),
               bright=c.rng.uniform(0.8, 1.05), body=c.rng.uniform(170, 230),
               knock=0.25, paper=0.010)
        t += c.rng.uniform(0.027, 0.036)


def pi_get(c):
    # a pi taken from the opponent: a tap and a small rising blip
    c.snap(0.0, 0.8, bright=1.0, body=210, knock=0.3)
    c.tone(0.045, n('G6'), 0.32, 'glock', decay=0.35, vib=0)
    c.tone(0.105, n('C7'), 0.36, 'glock', decay=0.35, vib=0)


def pi_out(c):
    # a pi given away: a tap and a small falling blip, darker
    c.snap(0.0, 0.8, bright=0.85, body=190, knock=0.35)
    c.tone(0.045, n('E6'), 0.3, 'marimba', decay=0.5, vib=0)
    c.tone(0.11, n('A5'), 0.32, 'marimba', decay=0.5, vib=0)


# ---------------------------------------------------------------------------
# Event stings: short pentatonic figures in soft bell and pluck timbres.

def gamestart(c):
    # a welcoming pickup into a bright C chord
    c.tone(0.00, n('G4'), 0.35, 'pluck')
    c.tone(0.08, n('A4'), 0.38, 'pluck')
    for i, p in enumerate(('C5', 'E5', 'G5')):
        c.tone(0.16 + 0.1 * i, n(p), 0.45, 'bell')
    c.chord(0.48, [n('C4'), n('G4'), n('E5'), n('C6')], 0.9, spread=0.012, timbre='bell')
    c.tone(0.5, n('G6'), 0.12, 'glock')


def userTurn(c):
    # a gentle two-note chime
    c.tone(0.0, n('G5'), 0.5, 'bell', bright=0.8)
    c.tone(0.13, n('C6'), 0.55, 'bell', bright=0.8)
    c.tone(0.13, n('C7'), 0.06, 'glock')


def stop(c):
    # a settled cadence: two plucked steps and a full chord on a soft knock
    c.tone(0.0, n('D5'), 0.45, 'pluck')
    c.tone(0.11, n('E5'), 0.45, 'pluck')
    c.chord(0.24, [n('C4'), n('G4'), n('C5'), n('E5'), n('G5')], 1.0, spread=0.01,
            timbre='bell', bright=0.9)
    c.thump(0.24, 130, 85, 0.3, 0.35, tau=0.08)


def bbuck(c):
    # "oops": three falling wooden notes, the last one drooping
    c.tone(0.0, n('E5'), 0.5, 'marimba')
    c.tone(0.11, n('C5'), 0.5, 'marimba')
    c.tone(0.22, n('A4'), 0.6, 'marimba', length=0.42, slide=-1.2, vib=0.012, vib_rate=7.0,
           decay=1.6, release=0.12)


def jjock(c):
    # a quick kiss: two bright notes bending up into place
    c.tone(0.0, n('G5'), 0.5, 'pluck', bend=-2.0, bend_time=0.018, bright=1.1)
    c.tone(0.085, n('C6'), 0.6, 'pluck', bend=-2.0, bend_time=0.018, bright=1.1)
    c.tone(0.085, n('G6'), 0.12, 'glock')


def ssul(c):
    # a sweep of the floor: a fast run up under a swish, and a sparkle
    c.noise(0.0, 0.3, 0.35, tau=0.12, attack=0.06, filters=(('bp', (700, 5000), 1.2),))
    for i, d in enumerate(range(5, 12)):
        c.tone(0.02 + 0.032 * i, pent(d), 0.28 + 0.03 * i, 'pluck', decay=0.7)
    c.chord(0.27, [n('G5'), n('C6'), n('E6')], 0.6, timbre='bell')
    c.tone(0.3, n('A6'), 0.12, 'glock')


def bomb(c):
    # a deep boom, the smoke after it, and a low plucked chord
    c.thump(0.0, 120, 38, 1.0, 1.0, tau=0.28, drop=0.06, attack=0.003)
    c.noise(0.0, 0.6, 0.9, tau=0.14, attack=0.004, filters=(('lp', 420, 0.8),))
    c.noise(0.0, 0.08, 0.25, tau=0.02, attack=0.001, filters=(('bp', 1600, 0.9),))
    c.chord(0.02, [n('C3'), n('G3'), n('C4')], 0.45, timbre='pluck')
    c.tone(0.3, n('G4'), 0.22, 'bell')
    c.tone(0.4, n('C5'), 0.26, 'bell')


def hundle(c):
    # shaking the cards: a rattle that swells and dies, and a little chime
    t = 0.0
    taps = 14
    for i in range(taps):
        x = i / (taps - 1)
        level = math.sin(math.pi * min(1.0, x * 1.25)) ** 0.7 * 0.8 + 0.1
        c.noise(t, 0.05, level * c.rng.uniform(0.8, 1.0), tau=0.009, attack=0.0015,
                filters=(('bp', 3200 if i % 2 else 2300, 1.4), ('lp', 6500, 0.7)))
        c.thump(t, 260, 210, 0.04, level * 0.08, tau=0.01, drop=0.005)
        t += 0.042 + 0.004 * (i % 2)
    c.tone(0.5, n('E5'), 0.32, 'bell', vib=0.01, vib_rate=8.0)
    c.tone(0.56, n('A5'), 0.32, 'bell', vib=0.01, vib_rate=8.0)


def item_time(c):
    # a clock's tick-tock, then a glittering run winding back down
    c.tone(0.0, n('G6'), 0.4, 'marimba', decay=0.25, vib=0)
    c.tone(0.13, n('D6'), 0.4, 'marimba', decay=0.25, vib=0)
    for i, d in enumerate(range(16, 7, -1)):
        c.tone(0.27 + 0.03 * i, pent(d), 0.2, 'glock', decay=0.5, vib=0)
    c.chord(0.56, [n('C5'), n('G5'), n('E6')], 0.7, timbre='bell', vib=0.006)


def item_see(c):
    # a peek: a soft shimmer and two rising bells
    c.noise(0.0, 0.3, 0.12, tau=0.1, attack=0.05, filters=(('hp', 5000, 0.7),))
    c.tone(0.02, n('E6'), 0.45, 'bell', bright=0.9)
    c.tone(0.15, n('A6'), 0.5, 'bell', bright=0.9)
    c.tone(0.15, n('E7'), 0.08, 'glock')


def godori(c):
    # five birds: five chirps, then a chord
    for t, p in ((0.0, 'G6'), (0.07, 'A6'), (0.2, 'E6'), (0.27, 'G6'), (0.34, 'C7')):
        c.tone(t, n(p), 0.3, 'whistle', bend=-4.0, bend_time=0.02, length=0.09,
               vib=0.0, release=0.03)
    c.chord(0.46, [n('C5'), n('E5'), n('G5'), n('C6')], 0.85, spread=0.02, timbre='bell')


def ribbons(c, notes, chord, timbre, bright, top):
    """The shared figure of the three ribbon sets: four rising notes and a
    strummed chord, in the set's own colour."""
    for i, p in enumerate(notes):
        c.tone(0.095 * i, n(p), 0.35 + 0.05 * i, timbre, bright=bright)
    c.chord(0.4, [n(p) for p in chord], 0.9, spread=0.018, timbre='bell', bright=bright)
    c.tone(0.43, n(top), 0.1, 'glock')


def hongdan(c):
    # red ribbons: warm and bright, in C
    ribbons(c, ('C5', 'E5', 'G5', 'C6'), ('C4', 'G4', 'E5', 'C6'), 'bell', 1.0, 'G6')


def chungdan(c):
    # blue ribbons: cooler, around A
    ribbons(c, ('A4', 'C5', 'E5', 'A5'), ('A3', 'E4', 'C5', 'A5'), 'bell', 0.8, 'E6')


def chodan(c):
    # grass ribbons: earthy, plucked, around G
    ribbons(c, ('D5', 'E5', 'G5', 'D6'), ('G3', 'D4', 'A4', 'D5'), 'pluck', 0.9, 'D6')


GWANG = {  # the rising bells, then the chord they land on
    3: (('G4', 'C5', 'E5'), ('C4', 'G4', 'C5', 'E5')),
    4: (('C5', 'E5', 'G5', 'C6'), ('C4', 'G4', 'E5', 'C6')),
    5: (('E5', 'G5', 'C6', 'E6', 'G6'), ('C5', 'G5', 'C6', 'E6', 'G6')),
}


def gwang(c, count):
    """Three, four or five brights: as many rising bells on the C chord,
    each set starting higher and ringing brighter than the last."""
    notes = [n(p) for p in GWANG[count][0]]
    bright = 0.75 + 0.15 * (count - 3)
    gap = 0.1 - 0.01 * (count - 3)
    for i, p in enumerate(notes):
        c.tone(gap * i, p, 0.4 + 0.04 * i, 'bell', bright=bright)
    t = gap * count + 0.04
    top = notes[-1]
    c.chord(t, [n(p) for p in GWANG[count][1]], 1.0,
            spread=0.012, timbre='bell', bright=bright)
    if count >= 4:
        c.tone(t + 0.02, top + 12, 0.12, 'glock')
    if count >= 5:
        for i in range(6):
            c.tone(t + 0.08 + 0.055 * i, top + (12 if i % 2 == 0 else 9), 0.09, 'glock', decay=0.5)
        c.noise(t, 0.5, 0.06, tau=0.2, attack=0.03, filters=(('hp', 6000, 0.7),))
        c.thump(t, 140, 90, 0.4, 0.3, tau=0.1)


def gwang_3(c):
    gwang(c, 3)


def gwang_4(c):
    gwang(c, 4)


def gwang_5(c):
    gwang(c, 5)


def ThreeBbuck(c):
    # three "oops" figures, each higher, that turn into a fanfare
    for i in range(3):
        t = 0.15 * i
        c.tone(t, pent(7 + i), 0.4, 'marimba')
        c.tone(t + 0.06, pent(5 + i), 0.4, 'marimba')
    c.chord(0.5, [n('C4'), n('G4'), n('C5'), n('E5'), n('G5'), n('C6')], 1.1,
            spread=0.008, timbre='bell')
    c.thump(0.5, 140, 80, 0.4, 0.45, tau=0.1)
    c.tone(0.54, n('E7'), 0.1, 'glock')


def chongtong(c):
    # four cards of one month: four strikes of the same chord, then a big one
    for i in range(4):
        c.chord(0.115 * i, [n('G4'), n('C5')], 0.35 + 0.07 * i, timbre='pluck')
    t = 0.115 * 4 + 0.03
    c.chord(t, [n('C4'), n('G4'), n('C5'), n('E5'), n('G5'), n('C6')], 1.2,
            spread=0.01, timbre='bell')
    c.thump(t, 150, 70, 0.5, 0.55, tau=0.12)
    c.tone(t + 0.03, n('G6'), 0.1, 'glock')
    c.tone(t + 0.09, n('C7'), 0.1, 'glock')


def win(c):
    # a bright rising arpeggio into a ringing chord with sparkles
    for i, p in enumerate(('C4', 'E4', 'G4', 'C5', 'E5', 'G5', 'C6')):
        c.tone(0.075 * i, n(p), 0.3 + 0.03 * i, 'bell')
    t = 0.075 * 7 + 0.02
    c.chord(t, [n('C4'), n('G4'), n('C5'), n('E5'), n('G5'), n('C6'), n('E6')], 1.2,
            spread=0.01, timbre='bell', decay=1.4)
    for i, p in enumerate(('G6', 'C7', 'A6', 'E7', 'G6', 'C7')):
        c.tone(t + 0.06 + 0.07 * i, n(p), 0.08, 'glock', decay=0.6)
    c.thump(t, 140, 90, 0.4, 0.3, tau=0.1)


def lose(c):
    # a slow fall in A minor that sinks a little at the end
    c.tone(0.0, n('E5'), 0.45, 'bell', bright=0.6, decay=1.3)
    c.tone(0.26, n('C5'), 0.45, 'bell', bright=0.6, decay=1.3)
    c.tone(0.52, n('A4'), 0.45, 'bell', bright=0.6, decay=1.3)
    c.chord(0.8, [n('A3'), n('E4'), n('A4'), n('C5')], 0.8, spread=0.02, timbre='bell',
            bright=0.55, decay=1.5, slide=-0.35, length=0.68, release=0.2, vib=0.005)


def allin(c):
    # drama: a boom, a low tremolo chord rising in strength, and a big hit
    c.thump(0.0, 110, 40, 0.7, 0.8, tau=0.25, drop=0.05, attack=0.003)
    c.noise(0.0, 0.4, 0.5, tau=0.1, attack=0.004, filters=(('lp', 380, 0.8),))
    for i in range(9):
        level = 0.15 + 0.05 * i
        c.chord(0.08 + 0.065 * i, [n('A3'), n('E4'), n('A4')], level, timbre='pluck', decay=0.6)
    t = 0.08 + 0.065 * 9 + 0.03
    c.thump(t, 130, 42, 1.0, 0.9, tau=0.3, drop=0.05, attack=0.003)
    c.noise(t, 0.5, 0.4, tau=0.12, attack=0.004, filters=(('lp', 420, 0.8),))
    c.chord(t, [n('A2'), n('A3'), n('C4'), n('E4'), n('A4'), n('C5'), n('E5')], 1.2,
            spread=0.008, timbre='bell', decay=1.5, vib=0.005)
    c.tone(t + 0.04, n('A6'), 0.08, 'glock', decay=0.8)


def nagari(c):
    # a neutral shrug: two soft notes, a fourth down, no resolution
    c.tone(0.0, n('D5'), 0.5, 'marimba', decay=1.4)
    c.tone(0.22, n('A4'), 0.5, 'marimba', decay=1.8, slide=-0.4, length=0.5, release=0.15)


# ---------------------------------------------------------------------------
# The go calls: each higher, longer, denser and louder than the last.

GO_LENGTH = (1.1, 1.3, 1.35, 1.32, 1.5, 1.65, 1.85, 0.95)  # the game waits a bit longer
GO_PEAK = (-5.0, -4.4, -3.8, -3.2, -2.6, -2.0, -1.4, -1.0)


def go_call(c, k):
    dt = (0.15, 0.135, 0.12, 0.11, 0.1, 0.09, 0.08, 0.05)[k - 1]
    start = 3 + (k + 1) // 2
    degrees = [start + i for i in range(k + 1)]
    bright = 0.6 + 0.07 * k
    run = 'pluck' if k < 5 else 'bell'
    for i, d in enumerate(degrees[:-1]):
        c.tone(dt * i, pent(d), 0.3 + 0.25 * i / k, run, bright=bright, decay=0.8)
    t = dt * k
    top = degrees[-1]
    hits = [t] if k < 7 else ([t, t + 0.16] if k == 7 else [t, t + 0.12])
    for j, h in enumerate(hits):
        last = j == len(hits) - 1
        voices = [pent(top)]
        if k >= 2:
            voices.append(pent(top - 2))
        if k >= 3:
            voices.append(pent(top - 5))
        if k >= 6:
            voices.append(pent(top - 3))
        c.chord(h, voices, (0.9 + 0.05 * k) * (1.0 if last else 0.6), spread=0.006,
                timbre='bell', bright=bright, vib=0.004, decay=1.0 if last else 0.4)
    if k >= 4:
        c.thump(t, 120 + 5 * k, 70, 0.5, 0.2 + 0.04 * k, tau=0.08 + 0.01 * k)
        c.tone(t, pent(top - 10), 0.3, 'pluck', bright=0.7)
    if k >= 5:
        for i in range(k - 3):
            c.tone(t + 0.04 + 0.045 * i, pent(top + 5 - (i % 2) * 2), 0.1, 'glock', decay=0.5)
    if k >= 6:
        c.noise(0.0, t + 0.02, 0.05 * k, tau=None, attack=t * 0.9,
                filters=(('bp', (700, 6000), 1.3),))
    if k == 8:
        c.thump(t + 0.12, 150, 60, 0.45, 0.5, tau=0.12)


def make_go(k):
    def build(c):
        go_call(c, k)
    build.__name__ = 'goSound_%d' % k
    return build


# ---------------------------------------------------------------------------
# Background music: 8 bars at 80 beats a minute, 24 s, a plucked zither
# melody over a soft pad and a plucked bass, rendered as a loop.

BEAT = 0.75
BARS = [
    # chord pad, bass, melody (note, beats)
    (('C3', 'G3', 'E4', 'G4'), 'C2',
     (('E5', 1), ('G5', 0.5), ('A5', 0.5), ('G5', 1), ('E5', 0.5), ('D5', 0.5))),
    (('A2', 'E3', 'C4', 'E4'), 'A1',
     (('C5', 1.5), ('D5', 0.5), ('E5', 1), ('A4', 1))),
    (('F2', 'C3', 'A3', 'E4'), 'F1',
     (('A4', 0.5), ('C5', 0.5), ('D5', 1), ('C5', 0.5), ('A4', 0.5), ('G4', 1))),
    (('G2', 'D3', 'A3', 'D4'), 'G1',
     (('A4', 1), ('G4', 0.5), ('E4', 0.5), ('D4', 2))),
    (('C3', 'G3', 'E4', 'G4'), 'C2',
     (('E5', 1), ('G5', 0.5), ('A5', 0.5), ('C6', 1), ('A5', 0.5), ('G5', 0.5))),
    (('A2', 'E3', 'C4', 'G4'), 'A1',
     (('A5', 1), ('G5', 0.5), ('E5', 0.5), ('G5', 1.5), ('E5', 0.5))),
    (('D3', 'A3', 'C4', 'F4'), 'D2',
     (('D5', 1), ('E5', 0.5), ('D5', 0.5), ('C5', 1), ('A4', 1))),
    (('G2', 'D3', 'G3', 'D4'), 'G1',
     (('G4', 1), ('A4', 0.5), ('C5', 0.5), ('D5', 2))),
]


def pad(c, t0, length, pitch, amp):
    """A slow soft pad voice: two gently detuned oscillators with a few
    harmonics, swelling in and out."""
    sr = c.sr
    count = int(length * sr)
    rise = int(0.9 * sr)
    fall = int(1.2 * sr)
    f0 = hz(pitch)
    out = [0.0] * count
    harm = ((1.0, 1.0), (2.0, 0.28), (3.0, 0.1), (4.0, 0.04))
    for detune, ph0 in ((1.0017, 0.0), (0.9983, 1.3)):
        w = TAU * f0 * detune / sr
        for r, a in harm:
            if r * f0 >= 0.4 * sr:
                continue
            wr = w * r
            p = ph0 * r
            for i in range(count):
                out[i] += a * math.sin(p + wr * i)
    lfo = TAU * 0.21 / sr
    for i in range(count):
        e = 1.0
        if i < rise:
            e = 0.5 - 0.5 * math.cos(math.pi * i / rise)
        elif count - i < fall:
            e = 0.5 - 0.5 * math.cos(math.pi * (count - i) / fall)
        out[i] *= amp * e * (0.85 + 0.15 * math.sin(lfo * i + pitch))
    c._put(int(round(t0 * sr)), out)


def bgm(c):
    c.wrap = True
    bar_len = 4 * BEAT
    for b, (chord, bass, melody) in enumerate(BARS):
        t0 = b * bar_len
        for p in chord:
            pad(c, t0 - 0.35, bar_len + 1.1, n(p), 0.05)
        c.tone(t0, n(bass) + 12, 0.32, 'pluck', bright=0.6, decay=1.8, vib=0)
        c.tone(t0 + 2 * BEAT, n(bass) + 12, 0.2, 'pluck', bright=0.6, decay=1.4, vib=0)
        t = t0
        for p, beats in melody:
            c.tone(t, n(p), 0.42, 'koto', bend=-0.5, bend_time=0.03, bright=0.85,
                   vib=0.004, decay=1.0 + 0.4 * min(beats, 2), length=3.0, release=0.4)
            t += beats * BEAT
        if b in (3, 7):
            c.tone(t0 + 2.5 * BEAT, n('A6'), 0.06, 'glock', decay=1.2)
            c.tone(t0 + 3.0 * BEAT, n('E6'), 0.06, 'glock', decay=1.2)


# ---------------------------------------------------------------------------

# name: (builder, longest length in s, peak in dBFS, reverb mix)
CLIPS = {
    'getCard': (getCard, 0.2, -3.0, 0.06),
    'CardHitFloor': (CardHitFloor, 0.2, -3.0, 0.06),
    'CardGain': (CardGain, 0.28, -3.0, 0.06),
    'PaeDivPlayer': (PaeDivPlayer, 0.29, -3.0, 0.06),
    'pi_get': (pi_get, 0.29, -3.0, 0.1),
    'pi_out': (pi_out, 0.29, -3.0, 0.1),
    'gamestart': (gamestart, 1.15, -1.0, 0.25),
    'userTurn': (userTurn, 0.7, -3.0, 0.25),
    'stop': (stop, 1.0, -1.0, 0.25),
    'bbuck': (bbuck, 0.7, -1.0, 0.2),
    'jjock': (jjock, 0.5, -1.0, 0.2),
    'ssul': (ssul, 0.8, -1.0, 0.25),
    'bomb': (bomb, 1.05, -1.0, 0.2),
    'hundle': (hundle, 0.9, -1.5, 0.2),
    'item_time': (item_time, 1.0, -1.0, 0.25),
    'item_see': (item_see, 0.7, -1.5, 0.25),
    'godori': (godori, 1.1, -1.0, 0.25),
    'hongdan': (hongdan, 1.0, -1.0, 0.25),
    'chungdan': (chungdan, 1.0, -1.0, 0.25),
    'chodan': (chodan, 1.0, -1.0, 0.25),
    'gwang_3': (gwang_3, 0.85, -1.5, 0.25),
    'gwang_4': (gwang_4, 1.0, -1.2, 0.25),
    'gwang_5': (gwang_5, 1.2, -1.0, 0.25),
    'ThreeBbuck': (ThreeBbuck, 1.2, -1.0, 0.25),
    'chongtong': (chongtong, 1.2, -1.0, 0.25),
    'win': (win, 1.6, -1.0, 0.3),
    'lose': (lose, 1.55, -1.5, 0.3),
    'allin': (allin, 1.85, -1.0, 0.3),
    'nagari': (nagari, 0.85, -2.0, 0.25),
}
for _k in range(1, 9):
    CLIPS['goSound_%d' % _k] = (make_go(_k), GO_LENGTH[_k - 1], GO_PEAK[_k - 1], 0.2)


# clips whose last hit comes late keep a shorter closing fade
FADE = {'goSound_8': 0.2}


def render(name):
    if name == 'bgm':
        c = Clip(name, BEAT * 4 * len(BARS), MUSIC_SR)
        bgm(c)
        sig = reverb(c.buf, c.sr, 0.45, room=0.84, damp=0.45, cycles=2)
        return finish(sig, c.sr, -12.0, loop=True), c.sr
    build, longest, peak, mix = CLIPS[name]
    c = Clip(name, longest)
    build(c)
    return finish(reverb(c.buf, c.sr, mix), c.sr, peak, fade=FADE.get(name)), c.sr


def main(names):
    names = names or list(CLIPS) + ['bgm']
    for name in names:
        if name != 'bgm' and name not in CLIPS:
            sys.exit('no clip named %s' % name)
        sig, sr = render(name)
        write_wav(os.path.join(HERE, name + '.wav'), sig, sr)
        print('%-13s %5.2f s' % (name, len(sig) / sr))


if __name__ == '__main__':
    main(sys.argv[1:])
