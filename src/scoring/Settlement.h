// The money side of a hand, as plain values: a winner's points turned into settlement
// points by every multiplier of the game (the Go bonus, push, the drawn-hand carry-over,
// mungdda, go bak, shaking and bombs, gwang bak and pi bak), and what the end of a hand
// hands on to the next one (who leads, the carry-over multipliers, both sides' money).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scoring/ScoreBoard.h"
#include "scoring/ScoreLines.h"

/// The multipliers, in the order the result screen lists them.
enum class FactorKind { Mungdda, PiBak, GwangBak, GoBak, Shakes, DrawnHands, Push, Go };

/// One multiplier that applied, with the text the result screen lists it by.
struct Factor {
    FactorKind kind = FactorKind::Go;
    std::int64_t times = 1;
    std::string text;

    friend bool operator==(const Factor&, const Factor&) = default;
};

/// A winner's points and what made them.
struct Settlement {
    /// The points the doublings start from: the score, plus the Go count up to seven Go.
    std::int32_t points = 0;
    /// The multipliers that applied, in the order they apply.
    std::vector<Factor> factors;
    /// The points after every multiplier, held within 32 bits.
    std::int32_t finalScore = 0;
    /// `finalScore` times the stake: the money at stake.
    std::int64_t money = 0;

    /// The factors multiplied together.
    [[nodiscard]] std::int64_t product() const;
    /// The factors as the result screen writes them: in its own order, each followed by a
    /// space, the first three on one line and the rest on the next.
    [[nodiscard]] std::string detailLine() const;
    /// The sum that makes the money at `stake` a point: "10점 × 4배 × 10냥", or "7점 ×
    /// 10냥" when no multiplier applies.
    [[nodiscard]] std::string sumLine(std::int32_t stake) const;

    friend bool operator==(const Settlement&, const Settlement&) = default;
};

/// The scoring side's settlement, and both boards as it leaves them.
struct SettledBoards {
    ScoreBoard scorer;  ///< `finalScore` and the three bak flags written
    ScoreBoard other;   ///< its mungdda cleared when the scorer holds none
    Settlement settlement;
};

/// The settlement of the side that scores `scorer.score` against `other`, with the
/// carry-over multipliers of the hand; the money is at the scorer's stake.
[[nodiscard]] SettledBoards settleWinner(const ScoreBoard& scorer, const ScoreBoard& other,
                                         int pushCount, int nagari);

/// The settlement a board already holds, read back for the screens: the multipliers its
/// flags and counts stand for, its `finalScore` as it was settled, the money at `stake`.
/// A hand won outright (four of a month, three bbuck) was settled without the drawn-hand
/// carry-over, and its settlement does not list it.
[[nodiscard]] Settlement settlementOf(const ScoreBoard& winner, int pushCount, int nagari,
                                      std::int32_t stake);

// --- from hand to hand ---------------------------------------------------------------

/// What survives from one hand to the next of a run.
struct CarryOver {
    int whoFirst = 0;   ///< who leads: 1 the opponent, 2 the player; 0 before the first hand
    int nagari = 1;     ///< the drawn-hand multiplier: 1, 2, 4 or 8
    int pushCount = 1;  ///< the push multiplier: 1, 2, 4 or 8

    friend bool operator==(const CarryOver&, const CarryOver&) = default;
};

/// Both sides' money.
struct Purses {
    std::int64_t npc = 0;
    std::int64_t player = 0;

    friend bool operator==(const Purses&, const Purses&) = default;
};

/// What the end of a hand does.
struct HandEnd {
    CarryOver next;
    /// The money the hand settles: the winner's `finalScore` times the stake, none below
    /// zero; nothing for a drawn hand.
    std::int64_t amount = 0;
    /// The side that would pay (the player after a loss or a drawn hand on the opponent's
    /// move, the opponent otherwise) cannot pay the whole amount.
    bool allIn = false;
    /// Both sides' money afterwards. A player who is all in pays nothing: the ladder
    /// decides his money.
    Purses purses;

    friend bool operator==(const HandEnd&, const HandEnd&) = default;
};

/// The end of a hand with outcome `win` (1 the opponent won, 2 the player, 3 drawn after
/// the opponent's move, 4 after the player's), the winner's board settled, the stake read
/// from the opponent's board.
[[nodiscard]] HandEnd endOfHand(int win, const ScoreBoard& player, const ScoreBoard& npc,
                                const CarryOver& carry, const Purses& purses);

/// A push after a won hand: the next hand played for double (up to eight times, then once
/// again), without the drawn-hand carry-over.
[[nodiscard]] CarryOver afterPush(const CarryOver& carry);

/// Another hand against the same opponent: for the plain stake again.
[[nodiscard]] CarryOver afterAnotherHand(const CarryOver& carry);

/// A multiplier doubled once more: 1, 2, 4, 8, then 1 again.
[[nodiscard]] int doubledUpToEight(int multiplier);

// --- what the result screen shows ----------------------------------------------------

/// All that the end of a hand settled, as the result popup shows it.
struct HandResult {
    int win = 0;                   ///< the outcome (see `endOfHand`)
    Settlement settlement;         ///< the winner's; empty for a drawn hand
    std::vector<ScoreLine> lines;  ///< the points of the winner's score; none for a drawn hand
    HandEnd end;
    CarryOver played;  ///< the carry-over the hand was played with
    Purses before;     ///< both sides' money before the settlement
    /// Both sides' money on the record after it: the ladder's, when the player could not
    /// pay and stepped back.
    Purses after;
    std::int32_t level = 0;     ///< the opponent's rung before the settlement
    std::int32_t stake = 0;     ///< stake per point
    std::int32_t countWin = 0;  ///< the tally after the hand
    std::int32_t countLose = 0;
};

/// The moments that settle a hand: its end, and the two choices on its result that play
/// on (a push, or another hand).
enum class SettleStep { HandEnded, Pushed, AnotherHand };
