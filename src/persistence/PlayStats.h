// The player's statistics over all the hands he has settled: the tally of each stage of
// the ladder and of all of them together, and how one settled hand adds to it.
#pragma once

#include <array>
#include <cstdint>

/// The four bak of a settlement, counted on one side of the table.
struct BakCounts {
    std::int64_t pibak = 0;
    std::int64_t gwangbak = 0;
    std::int64_t gobak = 0;
    std::int64_t mungdda = 0;

    friend bool operator==(const BakCounts&, const BakCounts&) = default;
};

/// The hands of one stage, or of all of them.
struct StatsTally {
    std::int64_t hands = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t draws = 0;
    std::int64_t currentStreak = 0;  ///< the wins since the last lost hand
    std::int64_t longestStreak = 0;
    std::int64_t biggestWin = 0;    ///< the most money one won hand brought in
    std::int64_t biggestLoss = 0;   ///< the most money one lost hand cost
    std::int64_t highestScore = 0;  ///< the most points of a won hand, every multiplier in
    std::int64_t goCalls = 0;       ///< the player's own, as are the four below
    std::int64_t bombs = 0;
    std::int64_t shakes = 0;
    std::int64_t bbucks = 0;
    std::int64_t sweeps = 0;
    BakCounts given;  ///< the bak the player's wins laid on the opponent
    BakCounts taken;  ///< the bak the opponent's wins laid on the player

    /// Won hands in percent of all hands; 0 before the first hand.
    [[nodiscard]] double winRate() const;

    friend bool operator==(const StatsTally&, const StatsTally&) = default;
};

inline constexpr int StageCount = 4;

struct PlayStats {
    StatsTally total;
    /// 제1관 to 제4관.
    std::array<StatsTally, StageCount> stages{};

    friend bool operator==(const PlayStats&, const PlayStats&) = default;
};

/// One settled hand as the statistics count it.
struct HandFacts {
    enum class Outcome { Won, Lost, Drawn };

    int stage = 0;  ///< 0 to 3; a stage past the last counts as the last
    Outcome outcome = Outcome::Drawn;
    std::int64_t money = 0;  ///< the money the hand settled
    std::int64_t score = 0;  ///< the winner's points after every multiplier
    int goCalls = 0;
    int bombs = 0;
    int shakes = 0;
    int bbucks = 0;
    int sweeps = 0;
    /// The winner's settlement.
    bool pibak = false;
    bool gwangbak = false;
    bool gobak = false;
    bool mungdda = false;
};

/// The stage a hand counts under: `stage` held within 0 to 3.
[[nodiscard]] int statsStage(int stage);

/// Adds a settled hand to its stage and to the total.
void countHand(PlayStats& stats, const HandFacts& hand);

/// A won hand was pushed: its money went back, so it is no longer the biggest win it may
/// have been. `before` is the statistics as they were before that hand was counted; the
/// hand itself stays counted.
void withdrawPushedMoney(PlayStats& stats, const PlayStats& before, int stage);
