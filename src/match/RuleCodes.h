// The codes the rules of a hand speak in: the banner kinds, what a played card leads
// to, the voices and the rows of the indicators.
#pragma once

/// The banner kinds; the numbers are fixed.
enum class DrawType {
    GODORI = 1,
    HONGDAN = 2,
    CHUNGDAN = 3,
    CHODAN = 4,
    GWANG = 5,
    BOMB = 6,
    GETPI = 7,
    SSUL = 8,
    DDADAK = 9,
    JJOCK = 10,
    BBUCK = 11,
    STOP = 12,
    GO = 13,
    ITEMTIME = 14,
    THREEBBUCK = 15,
    SELFBBUCK = 16,
};

/// What the card a side played leads to; kept in `iplayerBomb` and `inpcBomb`.
enum class PlayCode {
    BombCard = -5,  // a bomb card from an earlier bomb: only the pile is flipped
    Bonus = -1,     // a bonus card: the side plays again
    Plain = 0,      // an ordinary card
    Bomb = 1,       // three of a month on the floor's fourth
};

/// The voices: only GO makes a sound.
enum class SoundType { GO = 1, HONGDAN = 2 };

/// The indicator rows of a side: its Go calls, then its progress towards each set.
enum class IndicatorRow { Go = 0, Godori = 1, Hongdan = 2, Chungdan = 3, Chodan = 4 };

/// What the hand waits for, in `turn`: the numbers are fixed.
enum class Waiting {
    Nobody = 0,
    Npc = 1,
    Player = 2,
    FloorChoice = 3,
    GoOrStop = 4,
    FourOfAMonth = 5,
    SeptemberAnimal = 6,
};

/// The outcome of a hand, in `win`: the numbers are fixed.
enum class Outcome {
    None = 0,
    NpcWins = 1,
    PlayerWins = 2,
    DrawnAfterNpc = 3,
    DrawnAfterPlayer = 4,
};
