/*
 * Turns rule events into counts per side, and a settled hand into facts for the statistics keeper.
 * The running tally is one shared object: the table resets it when a hand starts, and the undo
 * overwrites it from the snapshot. Settling reads it, so a hand must be settled before the next
 * one starts.
 */
#include "table/HandStats.h"

#include <algorithm>

#include "persistence/StatsKeeper.h"

void HandTally::count(const RuleEvent& event) {
    SideTally& side = event.side == Side::Player ? player : npc;
    switch (event.kind) {
        case RuleEventKind::Shaken:
            ++side.shakes;
            break;
        case RuleEventKind::Bombed:
            ++side.bombs;
            break;
        case RuleEventKind::CapturesTaken:
            lastTaker = event.side;
            break;
        case RuleEventKind::BannerShown:
            // The sweep goes to lastTaker, not to event.side, so the captures must be reported
            // before their banner: after captures by Npc, an SSUL banner raises npc.sweeps.
            if (event.banner == DrawType::SSUL)
                ++(lastTaker == Side::Player ? player : npc).sweeps;
            break;
        default:
            break;
    }
}

namespace handStats {

HandTally& current() {
    static HandTally tally;
    return tally;
}

HandTally& atUndoSnapshot() {
    static HandTally tally;
    return tally;
}

HandFacts factsOf(const HandResult& hand, const ScoreBoard& player, const HandTally& tally,
                  int stage) {
    HandFacts facts;
    facts.stage = statsStage(stage);
    // With any other win value the outcome, money and score keep their defaults, while the counts
    // below are still filled in.
    if (hand.win == 2 || hand.win == 1) {
        facts.outcome = hand.win == 2 ? HandFacts::Outcome::Won : HandFacts::Outcome::Lost;
        facts.money = hand.end.amount;
        facts.score = hand.settlement.finalScore;
        for (const Factor& factor : hand.settlement.factors) {
            // Each flag is or-ed with itself so that a later factor of another kind cannot clear
            // it.
            facts.pibak = facts.pibak || factor.kind == FactorKind::PiBak;
            facts.gwangbak = facts.gwangbak || factor.kind == FactorKind::GwangBak;
            facts.gobak = facts.gobak || factor.kind == FactorKind::GoBak;
            facts.mungdda = facts.mungdda || factor.kind == FactorKind::Mungdda;
        }
    }
    facts.goCalls = std::max(player.goCount, 0);
    facts.bbucks = std::max(player.bbuckCount, 0);
    facts.shakes = tally.player.shakes;
    facts.bombs = tally.player.bombs;
    facts.sweeps = tally.player.sweeps;
    return facts;
}

void countSettledHand(const HandResult& hand, const ScoreBoard& player, int stage) {
    if (StatsKeeper* keeper = StatsKeeper::Instance())
        keeper->countHand(factsOf(hand, player, current(), stage));
}

void countPush() {
    if (StatsKeeper* keeper = StatsKeeper::Instance())
        keeper->handPushed();
}

}  // namespace handStats
