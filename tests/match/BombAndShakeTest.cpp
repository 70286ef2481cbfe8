// Three of a month in hand: a bomb when the floor holds the fourth (the three laid on
// it, two bomb cards in exchange, a pi taken, each bomb card later played for a flip
// alone), a shake when it does not. Both count towards the side's shakes and bombs.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/StackedHand.h"

namespace {

using namespace ruletest;

// A card may stand in just one of these lists, the pile top or the captured cards, since
// cardsOutOfPlace wants each deck card in exactly one place. The hands have ten cards, and the
// size checks below count from there.
const Names ThreeJuly{"7-1", "7-2", "7-3", "1-1", "1-2", "2-1", "2-2", "3-1", "4-1", "5-1"};
const Names Others{"1-3", "2-3", "3-2", "4-2", "5-2", "6-1", "6-2", "8-1", "8-2", "9-1"};
// 7-4 is the lone July card here, and March and June are absent, so a flipped 3-3 or 6-3 finds no
// pair and stays on the floor.
const Names FloorWithJuly{"7-4", "9-2", "10-2", "11-1", "11-2", "12-1", "12-2", "10-3"};

int bombCardsIn(const std::vector<Card>& hand) {
    return static_cast<int>(std::count_if(hand.begin(), hand.end(), [](const Card& c) {
        return c.values == Card::BombWorth && c.number == Card::BombMonth;
    }));
}

/// `side` holds three of July and the floor the fourth; the other side has a pi captured.
/// The pile flips 3-3, then 6-3, then 6-4.
HandState julyBomb(Side side) {
    // pileTop is written from bottom to top: the back of the list is the next flip.
    StackedHand table{.floor = FloorWithJuly, .pileTop = {"6-4", "6-3", "3-3"}, .toMove = side};
    table.player = side == Side::Player ? ThreeJuly : Others;
    table.npc = side == Side::Player ? Others : ThreeJuly;
    (side == Side::Player ? table.npcGain : table.playerGain) = {"10-4"};
    return table.deal();
}

// Each test runs once per side, so it has to read the state through handOf, gainOf and boardOf
// with its parameter, not through a player or npc field.
class RulesBomb : public ::testing::TestWithParam<Side> {};

TEST_P(RulesBomb, ThreeOnTheFourthGiveTwoBombCardsAndAPi) {
    const Side side = GetParam();
    HandState s = julyBomb(side);
    const std::vector<RuleEvent> events = playCard(s, side, "7-2");
    SCOPED_TRACE(lines(events));

    EXPECT_EQ(countOf(events, RuleEventKind::Bombed), 1);
    // The flipped 3-3 raises a Laid event as well, so the count is narrowed by from to the three
    // cards out of the hand.
    int laidOnTheFourth = 0;
    for (const RuleEvent& e : events)
        laidOnTheFourth += e.kind == RuleEventKind::Laid && e.from == 4 ? 1 : 0;
    EXPECT_EQ(laidOnTheFourth, 3);
    EXPECT_EQ(countOf(events, RuleEventKind::BombCardAdded), 2);
    EXPECT_EQ(piTakenBy(events, side), (Names{"10-4"}));

    const std::vector<Card>& hand = s.handOf(side);
    // Ten cards less three plus two make nine. The bomb cards are appended behind the seven
    // ordinary ones, which puts them at 7 and 8.
    EXPECT_EQ(hand.size(), 9u) << "three left, two bomb cards came in";
    EXPECT_EQ(bombCardsIn(hand), 2);
    EXPECT_NE(hand[7].fileName, hand[8].fileName) << "each bomb card has its own name";
    EXPECT_EQ(s.boardOf(side).hundleCount, 1);
    // The names sort as text, so 10-4 comes before 7-1.
    EXPECT_EQ(sorted(names(s.gainOf(side))), (Names{"10-4", "7-1", "7-2", "7-3", "7-4"}));
    EXPECT_EQ(names(s.floorCard),
              (Names{"9-2", "10-2", "11-1", "11-2", "12-1", "12-2", "10-3", "3-3"}));
    EXPECT_EQ(cardsOutOfPlace(s), "") << "bomb cards are no deck cards";
}

TEST_P(RulesBomb, ABombCardFlipsThePileWithoutLayingACard) {
    const Side side = GetParam();
    HandState s = julyBomb(side);
    playCard(s, side, "7-2");
    // The other side's move is left out: the bomb's side moves again.
    s.turn = number(side);
    // Turn and play code are both put back by hand so that playCard can start another play for the
    // same side.
    s.playCodeOf(side) = PlayCode::Plain;

    // The bomb put its two cards at the end of the hand, so the back is one of them.
    const std::string bombCard = s.handOf(side).back().fileName;
    const std::vector<RuleEvent> first = playCard(s, side, bombCard);
    SCOPED_TRACE(lines(first));
    EXPECT_EQ(countOf(first, RuleEventKind::BombCardSpent), 1);
    EXPECT_EQ(countOf(first, RuleEventKind::Laid), 1) << "only the flipped card is laid";
    EXPECT_EQ(s.handOf(side).size(), 8u);
    EXPECT_EQ(bombCardsIn(s.handOf(side)), 1);
    // 6-3 met no June card and waits on the floor as the pair for the next flip, 6-4.
    EXPECT_EQ(names(s.floorCard).back(), "6-3");

    // The second bomb card's flip takes its pair alone.
    s.turn = number(side);
    s.playCodeOf(side) = PlayCode::Plain;
    const std::vector<RuleEvent> second = playCard(s, side, s.handOf(side).back().fileName);
    SCOPED_TRACE(lines(second));
    EXPECT_EQ(bombCardsIn(s.handOf(side)), 0);
    const Names gain = sorted(names(s.gainOf(side)));
    EXPECT_TRUE(std::binary_search(gain.begin(), gain.end(), "6-3"));
    EXPECT_TRUE(std::binary_search(gain.begin(), gain.end(), "6-4"));
    EXPECT_EQ(cardsOutOfPlace(s), "") << s;
}

INSTANTIATE_TEST_SUITE_P(BothSides, RulesBomb, ::testing::Values(Side::Player, Side::Npc),
                         [](const auto& info) {
                             return std::string(info.param == Side::Player ? "Player" : "Npc");
                         });

TEST(RulesBombMarkers, TheThreeCardsOfABombCarryTheBombMarker) {
    HandState s = julyBomb(Side::Player);
    rules::markHand(s);
    // All ten cards are checked, so a marker on one of the seven others fails too.
    for (const Card& c : s.playerCard)
        EXPECT_EQ(c.bomb, c.number == 7) << c.fileName;
    EXPECT_EQ(s.bombCheckNumber[0], 7);
    EXPECT_EQ(s.bombCheckNumber[1], 0);
}

TEST(RulesBombCards, ABombWithTwoBombCardsInHandNamesTheNextTwo) {
    HandState s = julyBomb(Side::Player);
    // With two bomb cards already in hand the numbering goes on from 2, so the callback is asked
    // for 2 and 3 and no number repeats.
    s.playerCard.push_back(Card(Card::BombMonth, "old_0_bomb", Card::BombWorth));
    s.playerCard.push_back(Card(Card::BombMonth, "old_1_bomb", Card::BombWorth));
    std::vector<int> indexes;
    // The callback writes through a reference, so indexes has to outlive the stepping of the turn.
    const rules::RuleContext ctx{.nameBombCard = [&indexes](int index) {
        indexes.push_back(index);
        return std::string("new_").append(std::to_string(index)).append("_bomb");
    }};
    RuleSteps turn = rules::playTurn(s, Side::Player, positionOf(s.playerCard, "7-1"), ctx);
    turn.finish();
    EXPECT_EQ(indexes, (std::vector<int>{2, 3}));
    EXPECT_EQ(bombCardsIn(s.playerCard), 4);
    EXPECT_EQ(s.playerCard.back().fileName, "new_3_bomb");
}

TEST(RulesShake, ThreeOfAMonthNotOnTheFloorAreShownAndCountOnce) {
    // No August card is on the floor, which makes this a shake and not a bomb. The flips, 3-3 and
    // then 5-4, find no pair there either.
    StackedHand table{.player = {"8-1", "8-2", "8-3", "1-1", "1-2", "2-1", "2-2", "3-1", "4-1"},
                      .npc = {"1-3", "2-3", "3-2", "4-2", "5-2", "6-1", "6-2", "7-1", "7-2", "9-1"},
                      .floor = {"7-4", "9-2", "10-2", "11-1", "11-2", "12-1", "12-2", "10-3"},
                      .pileTop = {"5-4", "3-3"}};
    HandState s = table.deal();

    // Stepped one event at a time: at the shake, the three shown cards are pending.
    RuleSteps turn = rules::playTurn(s, Side::Player, 0, NumberedBombCards);
    bool shaken = false;
    while (const RuleEvent* e = turn.next()) {
        if (e->kind != RuleEventKind::Shaken)
            continue;
        shaken = true;
        // getCard has to be read while the turn is paused at this event; after a collected turn
        // just its final state would be left.
        EXPECT_EQ(names(s.getCard), (Names{"8-1", "8-2", "8-3"}));
    }
    // Without this flag a turn that raised no Shaken event would skip the check in the loop
    // unnoticed.
    EXPECT_TRUE(shaken);
    EXPECT_EQ(s.playerScoreBoard.hundleCount, 1);
    EXPECT_EQ(s.playerCard.size(), 8u) << "only the played card left the hand";
    // Eight cards lay on the floor at the start, so index 8 is the first one added, ahead of the
    // flipped 3-3.
    EXPECT_EQ(names(s.floorCard).at(8), "8-1") << "laid on the floor as an ordinary play";

    // The next card of that month, two being left, is an ordinary play.
    s.turn = number(Side::Player);
    const std::vector<RuleEvent> next = playCard(s, Side::Player, "8-2");
    EXPECT_EQ(countOf(next, RuleEventKind::Shaken), 0) << lines(next);
    EXPECT_EQ(s.playerScoreBoard.hundleCount, 1);
    EXPECT_EQ(cardsOutOfPlace(s), "") << s;
}

TEST(RulesShake, FourOfAMonthInHandAreNeitherBombNorShake) {
    // The whole month is in hand, so a rule that asked for at least three would wrongly shake
    // here; it has to be exactly three.
    StackedHand table{.player = {"8-1", "8-2", "8-3", "8-4", "1-1"},
                      .npc = {"1-3", "2-3"},
                      .floor = {"7-4", "9-2"},
                      .pileTop = {"3-3"}};
    HandState s = table.deal();
    const std::vector<RuleEvent> events = playCard(s, Side::Player, "8-1");
    EXPECT_EQ(countOf(events, RuleEventKind::Shaken), 0) << lines(events);
    EXPECT_EQ(countOf(events, RuleEventKind::Bombed), 0);
    EXPECT_EQ(s.playerScoreBoard.hundleCount, 0);
    EXPECT_EQ(s.playerCard.size(), 4u);
}

}  // namespace
