// The rules of a hand in a few lines, as a guide: lay out the cards, play one, and read
// what the turn reports and the hand it leaves. No table, no clock: a hand is a value.
// Then the same hand driven by actions: the hand says what it waits for (its phase) and
// what it takes now (its legal actions); each action returns its events and leaves the
// hand waiting for the next, and a question is answered by an action too.
#include <gtest/gtest.h>

#include "match/HandMachine.h"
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

TEST(RulesGuide, ACardPlayedAsAnActionStopsAtTheFloorChoiceWhichAnActionAnswers) {
    // The player's January pi finds the January gwang and the other January pi on the
    // floor: the player chooses which it takes.
    HandState s = StackedHand{
        .player = {"1-3", "5-1"},
        .npc = {"2-1", "6-1"},
        .floor = {"1-1", "1-4", "11-1"},
        .pileTop = {
            "10-1"}}.deal();
    // A hand laid out by hand waits for the card of the side to move (a dealt hand,
    // `rules::apply(s, Action::dealFromSeed(seed))`, does so by itself).
    rules::waitForCard(s);
    EXPECT_EQ(s.phase.kind, PhaseKind::PlayCard);
    EXPECT_EQ(rules::legalActions(s),
              (std::vector<Action>{Action::Play{"1-3"}, Action::Play{"5-1"}}));

    // The card is named, not placed: the turn runs to the question and stops there.
    const rules::Applied played = rules::apply(s, Action::Play{"1-3"});
    ASSERT_EQ(played.refusal, "");
    ASSERT_FALSE(played.events.empty());
    EXPECT_EQ(played.events.back().kind, RuleEventKind::FloorChoiceAsked) << lines(played.events);
    EXPECT_EQ(s.phase.kind, PhaseKind::FloorChoice);
    EXPECT_EQ(s.phase.first.fileName, "1-1");
    EXPECT_EQ(s.phase.second.fileName, "1-4");
    EXPECT_EQ(rules::legalActions(s),
              (std::vector<Action>{Action::ChooseFloor{0}, Action::ChooseFloor{1}}));

    // What the hand does not take now is refused, and the hand stays as it was.
    const HandState asked = s;
    const rules::Applied wrong = rules::apply(s, Action::Answer{1});
    EXPECT_EQ(wrong.refusal,
              "the hand waits for the player's choice of two floor cards, not an answer");
    EXPECT_EQ(s, asked);

    // The hand at the question is a value: a copy goes on by itself. One takes the gwang,
    // the other the pi; both turns then run to their end and the opponent moves.
    HandState other = s;
    ASSERT_EQ(rules::apply(s, Action::ChooseFloor{0}).refusal, "");
    ASSERT_EQ(rules::apply(other, Action::ChooseFloor{1}).refusal, "");
    EXPECT_EQ(sorted(names(s.playerGainCard)), (Names{"1-1", "1-3"}));
    EXPECT_EQ(sorted(names(other.playerGainCard)), (Names{"1-3", "1-4"}));
    for (const HandState* hand : {&s, &other}) {
        EXPECT_EQ(hand->phase.kind, PhaseKind::PlayCard);
        EXPECT_EQ(hand->phase.side, Side::Npc);
        EXPECT_EQ(cardsOutOfPlace(*hand), "");
    }
}

TEST(RulesGuide, GoOrStopIsAnAnswerAndACopyCanTakeTheOther) {
    // Fifteen pi captured are six points; the player's September pi takes the other and
    // makes eight: the turn asks Go or Stop.
    HandState s = StackedHand{.player = {"9-3", "11-1"},
                              .npc = {"3-1", "4-1"},
                              .floor = {"9-4", "12-1"},
                              .pileTop = {"10-1"},
                              .playerGain = {"1-3", "1-4", "2-3", "2-4", "3-3", "3-4", "4-3", "4-4",
                                             "5-3", "5-4", "6-3", "6-4", "7-3", "7-4", "8-3"}}
                      .deal();
    rules::waitForCard(s);
    const rules::Applied played = rules::apply(s, Action::Play{"9-3"});
    EXPECT_EQ(played.events.back().kind, RuleEventKind::GoStopAsked) << lines(played.events);
    EXPECT_EQ(s.phase.kind, PhaseKind::GoStop);
    EXPECT_EQ(rules::legalActions(s), (std::vector<Action>{Action::Answer{1}, Action::Answer{2}}));

    // Go: the hand goes on with the opponent's card. Stop, from a copy: the hand is over.
    HandState stopped = s;
    const rules::Applied go = rules::apply(s, Action::Answer{1});
    EXPECT_EQ(countOf(go.events, RuleEventKind::GoCalled), 1) << lines(go.events);
    EXPECT_EQ(s.phase.kind, PhaseKind::PlayCard);
    EXPECT_EQ(s.phase.side, Side::Npc);

    const rules::Applied stop = rules::apply(stopped, Action::Answer{2});
    EXPECT_EQ(stop.events.back().kind, RuleEventKind::HandEnded) << lines(stop.events);
    EXPECT_EQ(stopped.phase.kind, PhaseKind::Over);
    EXPECT_EQ(stopped.win, static_cast<int>(Outcome::PlayerWins));
    EXPECT_TRUE(rules::legalActions(stopped).empty());
}

}  // namespace
