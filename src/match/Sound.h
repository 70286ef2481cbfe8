// The game's sound effects, each by the number the hand records when it plays it; 4 to
// 11 are the go calls, one to eight. The rules ask for them by these codes.
#pragma once

enum class Sound {
    GameStart = 0,
    LandOnCard = 2,  // a card laid on a card of its month
    PlayerTurn = 3,
    Go1 = 4,
    Go2 = 5,
    Go3 = 6,
    Go4 = 7,
    Go5 = 8,
    Go6 = 9,
    Go7 = 10,
    Go8 = 11,
    Stop = 12,
    Bbuck = 13,
    Jjock = 14,
    PlayerTakesPi = 15,
    Bomb = 16,
    Sweep = 17,
    ItemTime = 19,
    ItemSee = 20,
    Godori = 21,
    HitFloor = 22,
    Shake = 23,
    Chungdan = 24,
    Chodan = 25,
    Hongdan = 26,
    Win = 27,
    Lose = 28,
    Allin = 29,
    FourOfAMonth = 30,
    Nagari = 31,
    ThreeGwang = 32,
    FourGwang = 33,
    FiveGwang = 34,
    NpcTakesPi = 36,
    CardGain = 37,  // cards going to a side's captured rows
    ThreeBbuck = 38,
    Deal = 39,
};
