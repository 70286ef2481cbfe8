// One side's tally of a hand: its running score, its Go count, the counts of the last
// count of its captured cards, and the flags that the money settlement reads.
#pragma once

#include <cstdint>

struct ScoreBoard {
    /// The September animal has not been captured yet.
    static constexpr int32_t GupiNotCaptured = -1;
    /// The September animal's use is decided for the hand.
    static constexpr int32_t GupiDecided = -5;

    int32_t score = 0;       ///< the score accepted at the end of the side's last turn
    int32_t finalScore = 0;  ///< points after every multiplier
    int32_t pandon = 0;      ///< stake per point
    int64_t money = 0;       ///< the side's money at hand start
    int32_t goCount = 0;     ///< Go calls in this hand
    int32_t piCount = 0;     ///< pi of the last count (double pi 2, triple pi 3)
    int32_t gwangCount = 0;  ///< gwang of the last count
    bool godori = false;     ///< the sets completed (and announced) in this hand
    bool chungdan = false;
    bool hongdan = false;
    bool chodan = false;
    bool gobak = false;  ///< at settlement: the loser had called Go
    bool gwangbak = false;
    bool pibak = false;
    int32_t hundleCount = 0;  ///< shakes and bombs in this hand
    int32_t bbuckCount = 0;   ///< bbucks made in this hand
    int32_t gupi =
        GupiNotCaptured;   ///< the September animal: -1, its place in the captured list, or -5
    bool mungdda = false;  ///< seven or more ten cards
    int32_t tenCount = 0;
    int32_t fiveCount = 0;

    friend bool operator==(const ScoreBoard&, const ScoreBoard&) = default;
};
