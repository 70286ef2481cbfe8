// The rules of a hand in a few lines, as a guide: lay out the cards, play one, and read
// what the turn reports and the hand it leaves. No table, no clock: a hand is a value.
#include <gtest/gtest.h>

#include "match/HandRules.h"
#include "match/StackedHand.h"

namespace {

using namespace ruletest;

TEST(RulesGuide, APlayedCardTakesItsPairAndTheFlipTakesAnother) {
    // The player holds the January gwang; the floor has a January pi and a September pi;
    // the pile's top card is the other September pi.
    HandState s = StackedHand{
        .player = {"1-1", "5-1"},
        .npc = {"2-1", "6-1"},
        .floor = {"1-3", "9-4", "11-1"},
        .pileTop = {
            "9-3"}}.deal();

    // The whole turn of the player, from the card played to the end of the turn.
    RuleSteps turn =
        rules::playTurn(s, Side::Player, positionOf(s.playerCard, "1-1"), NumberedBombCards);
    const std::vector<RuleEvent> events = turn.collect();

    // What happened, in order: the play and the flip each laid a card, the four cards
    // were taken, the score counted and the turn ended without a question.
    EXPECT_EQ(
        kindsAmong(events, {RuleEventKind::Played, RuleEventKind::Flipped, RuleEventKind::Laid,
                            RuleEventKind::CapturesTaken, RuleEventKind::ScoreCounted,
                            RuleEventKind::TurnEnded}),
        (std::vector<RuleEventKind>{
            RuleEventKind::Played, RuleEventKind::Laid, RuleEventKind::Flipped, RuleEventKind::Laid,
            RuleEventKind::CapturesTaken, RuleEventKind::ScoreCounted, RuleEventKind::TurnEnded}))
        << lines(events);
    EXPECT_TRUE(banners(events).empty()) << lines(events);

    // The hand it leaves: the captures are the player's, one floor card is left, every
    // card is in one place, and the opponent moves next.
    EXPECT_EQ(sorted(names(s.playerGainCard)), (Names{"1-1", "1-3", "9-3", "9-4"}));
    EXPECT_EQ(names(s.floorCard), (Names{"11-1"}));
    EXPECT_EQ(s.floor.cardCount(), 1);
    EXPECT_EQ(names(s.playerCard), (Names{"5-1"}));
    EXPECT_EQ(s.playerScore, 0);
    EXPECT_EQ(s.turn, static_cast<int>(Waiting::Npc));
    EXPECT_EQ(cardsOutOfPlace(s), "");
}

}  // namespace
