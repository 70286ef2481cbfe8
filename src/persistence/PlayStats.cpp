/*
 * Folds each settled hand into two tallies, the total and that of its stage, through the same
 * counting step. Counts stop at the 64-bit maximum, and bests only give way to larger values.
 * Taking back a pushed win needs a copy of the statistics made before that hand was counted.
 */
#include "persistence/PlayStats.h"

#include <algorithm>
#include <limits>

namespace {

/// One more, stopping at the limit: a count read from a file may be as large as it likes.
void bump(std::int64_t& count, std::int64_t by = 1) {
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    // Compares before adding, so the sum cannot overflow: with count at Max - 1 and by at 3, the
    // room left is 1 and count becomes Max.
    count = by > Max - count ? Max : count + by;
}

void countBak(BakCounts& bak, const HandFacts& hand) {
    if (hand.pibak)
        bump(bak.pibak);
    if (hand.gwangbak)
        bump(bak.gwangbak);
    if (hand.gobak)
        bump(bak.gobak);
    if (hand.mungdda)
        bump(bak.mungdda);
}

void countIn(StatsTally& tally, const HandFacts& hand) {
    bump(tally.hands);
    switch (hand.outcome) {
        case HandFacts::Outcome::Won:
            bump(tally.wins);
            bump(tally.currentStreak);
            tally.longestStreak = std::max(tally.longestStreak, tally.currentStreak);
            tally.biggestWin = std::max(tally.biggestWin, hand.money);
            tally.highestScore = std::max(tally.highestScore, hand.score);
            countBak(tally.given, hand);
            break;
        case HandFacts::Outcome::Lost:
            bump(tally.losses);
            tally.currentStreak = 0;
            tally.biggestLoss = std::max(tally.biggestLoss, hand.money);
            countBak(tally.taken, hand);
            break;
        case HandFacts::Outcome::Drawn:
            // A drawn hand is played again for double: it neither ends nor lengthens a run
            // of wins.
            bump(tally.draws);
            break;
    }
    // A negative number counts as 0, so it cannot shrink a tally.
    bump(tally.goCalls, std::max(hand.goCalls, 0));
    bump(tally.bombs, std::max(hand.bombs, 0));
    bump(tally.shakes, std::max(hand.shakes, 0));
    bump(tally.bbucks, std::max(hand.bbucks, 0));
    bump(tally.sweeps, std::max(hand.sweeps, 0));
}

}  // namespace

double StatsTally::winRate() const {
    if (hands <= 0)
        return 0;
    // Draws are in the divisor too: 1 win, 1 loss and 2 draws give 25.
    return 100.0 * static_cast<double>(wins) / static_cast<double>(hands);
}

int statsStage(int stage) {
    return std::clamp(stage, 0, StageCount - 1);
}

void countHand(PlayStats& stats, const HandFacts& hand) {
    countIn(stats.total, hand);
    // A stage's streak sees only its own hands, so a loss elsewhere ends the total's streak but
    // not this one.
    countIn(stats.stages[static_cast<std::size_t>(statsStage(hand.stage))], hand);
}

void withdrawPushedMoney(PlayStats& stats, const PlayStats& before, int stage) {
    const auto s = static_cast<std::size_t>(statsStage(stage));
    // Must run before another hand is counted, or that hand's biggest win would be lost as well.
    stats.total.biggestWin = before.total.biggestWin;
    stats.stages[s].biggestWin = before.stages[s].biggestWin;
}
