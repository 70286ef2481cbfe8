// What a turn makes of the played and the flipped card, one case per event: jjock,
// ddadak, bbuck, eating a stack (dealt, the opponent's, one's own), the sweep, the last
// card's exceptions, bonus cards from the hand and from the pile, and the third bbuck.
// Every card must still be in exactly one place after the turn.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/StackedHand.h"

namespace {

using namespace ruletest;

// A quiet table: the player holds months 1 to 8, the floor months 9 to 12, and the
// opponent has one pi captured for the player to take.
const Names Hand{"1-1", "1-2", "2-1", "2-2", "3-1", "4-1", "5-1", "6-1", "7-1", "8-1"};
// Two cards of each month, eight in all. None shares a month with the hand, so a played card finds
// a partner only when a case swaps one in, and the floorAfter counts start from 8.
const Names Floor{"9-2", "10-2", "11-1", "11-2", "12-1", "12-2", "9-3", "10-3"};
const Names NpcHand{"12-3"};
// When a case takes this pi, 10-4 shows up both in `captured` and in `piTaken`.
const Names NpcGain{"10-4"};

/// The list with `out` replaced by `in`.
Names with(Names list, const std::string& out, const std::string& in) {
    // The list is a copy, so the shared constants stay as they are. Order and length are kept, and
    // a name that is not in the list changes nothing, without any error.
    std::replace(list.begin(), list.end(), out, in);
    return list;
}

/// The quiet floor with three of June dealt onto it.
const Names ThreeJune = with(with(with(Floor, "9-3", "6-2"), "10-3", "6-3"), "9-2", "6-4");

// The last name in `pileTop` is flipped first: {"2-4", "13-2"} turns up the bonus card 13-2 and
// then 2-4. Fields not named here keep their defaults, and a case sets them afterwards on the
// returned table.
StackedHand quietTable(Names floor, Names pileTop) {
    return {.player = Hand,
            .npc = NpcHand,
            .floor = std::move(floor),
            .pileTop = std::move(pileTop),
            .npcGain = NpcGain};
}

// One turn by the player: the table it starts from, the card played, and what the turn must leave
// behind. The events are compared through `banners` and `piTaken`, the state through the remaining
// fields.
struct TurnCase {
    const char* what;
    StackedHand table;
    std::string play;
    std::vector<DrawType> banners;  // in order
    // Sorted as text, not by month, so 10-4 and 13-1 come before 3-1 and 6-1.
    Names captured;                 // the player's captured cards afterwards, sorted
    // Compared without sorting, so a new case must list the pi in the order the turn takes them.
    Names piTaken;                  // from the opponent, in order
    // Bonus cards lying on a stack are not counted: the bbuck with two of them still gives 8 + 1
    // played + 1 flipped = 10.
    int floorAfter;                 // cards on the floor afterwards
    // Cases that leave this out expect the turn to pass to the opponent.
    Waiting next = Waiting::Npc;    // what the hand waits for afterwards

    // GoogleTest finds this by argument lookup and prints the description when a case fails, which
    // matters because the cases are named by index only.
    friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.what; }
};

class RulesTurnEvents : public ::testing::TestWithParam<TurnCase> {};

// Deals the case's table, plays one card for the player and compares events and state with the
// case. A new event needs only a new entry in the list below, as long as it settles within one
// turn.
TEST_P(RulesTurnEvents, TheTurnSettlesItsEvent) {
    const TurnCase& c = GetParam();
    HandState s = c.table.deal();
    const std::vector<RuleEvent> events = playCard(s, Side::Player, c.play);
    // Set before the first check, so that a failure in any check below also prints the events of
    // the turn.
    SCOPED_TRACE(lines(events));
    EXPECT_EQ(banners(events), c.banners);
    // The order in which cards were captured is left out of the comparison by sorting.
    EXPECT_EQ(sorted(names(s.playerGainCard)), c.captured);
    EXPECT_EQ(piTakenBy(events, Side::Player), c.piTaken);
    EXPECT_EQ(static_cast<int>(s.floorCard.size()), c.floorAfter);
    // The floor is held twice, as a list of cards and as a grid. Both must give the same count, or
    // one was updated without the other.
    EXPECT_EQ(s.floor.cardCount(), c.floorAfter) << s.floor.floorCardStatus();
    EXPECT_EQ(s.turn, static_cast<int>(c.next));
    EXPECT_TRUE(s.getCard.empty()) << "nothing stays pending after a turn";
    // The turn must settle in one call. This holds even for the ddadak case, where 3-1 meets both
    // 3-3 and 3-4 on the floor.
    EXPECT_EQ(countOf(events, RuleEventKind::FloorChoiceAsked), 0);
    // The helper returns a text that is empty when the cards are in order, so a failure shows what
    // is wrong along with the whole state.
    EXPECT_EQ(cardsOutOfPlace(s), "") << s;
}

// The floor counts can be worked out from the eight cards dealt. When nothing matches, both cards
// stay: 8 + 2 = 10. When the play and the flip each take a pair, two floor cards go: 8 - 2 = 6.
// When June is eaten, three go and the flipped 3-3 stays: 8 - 3 + 1 = 6. The tests are named by
// index because GoogleTest names may not contain the spaces and punctuation of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Events, RulesTurnEvents,
    ::testing::Values(
        TurnCase{"nothing matches: both cards stay", quietTable(Floor, {"3-3"}), "1-1", {}, {},
                 {}, 10},
        TurnCase{"the play and the flip each take their pair",
                 quietTable(with(Floor, "9-3", "1-3"), {"9-4"}),
                 "1-1",
                 {},
                 {"1-1", "1-3", "9-2", "9-4"},
                 {},
                 6},
        TurnCase{"jjock: the flip pairs with the played card",
                 quietTable(Floor, {"1-4"}),
                 "1-1",
                 {DrawType::JJOCK},
                 {"1-1", "1-4", "10-4"},
                 {"10-4"},
                 8},
        TurnCase{"ddadak: the play takes one of two, the flip the other",
                 quietTable(with(with(Floor, "9-3", "3-3"), "10-3", "3-4"), {"3-2"}),
                 "3-1",
                 {DrawType::DDADAK},
                 {"10-4", "3-1", "3-2", "3-3", "3-4"},
                 {"10-4"},
                 6},
        TurnCase{"bbuck: three of a month stay on the floor and nothing is taken",
                 quietTable(with(Floor, "9-3", "5-3"), {"5-4"}),
                 "5-1",
                 {DrawType::BBUCK},
                 {},
                 {},
                 10},
        TurnCase{"eating three dealt cards takes them with one pi",
                 quietTable(ThreeJune, {"3-3"}),
                 "6-1",
                 {DrawType::GETPI},
                 {"10-4", "6-1", "6-2", "6-3", "6-4"},
                 {"10-4"},
                 6},
        TurnCase{"eating the opponent's stack takes one pi",
                 [] {
                     StackedHand t = quietTable(ThreeJune, {"3-3"});
                     // The floor is the same as in the case before. Only this note of month 6
                     // makes the stack the opponent's.
                     t.npcBbucks = {6};
                     // Two pi are on offer, so the case also shows that just one goes: 11-3 stays
                     // behind.
                     t.npcGain = {"10-4", "11-3"};
                     return t;
                 }(),
                 "6-1",
                 {DrawType::GETPI},
                 {"10-4", "6-1", "6-2", "6-3", "6-4"},
                 {"10-4"},
                 6},
        TurnCase{"eating one's own stack takes a double pi",
                 [] {
                     StackedHand t = quietTable(ThreeJune, {"3-3"});
                     // With month 6 noted for the player, eating the stack brings the SELFBBUCK
                     // banner and a price of two pi instead of one.
                     t.playerBbucks = {6};
                     // The double 12-4 pays the whole price by itself, so it is taken although
                     // 10-4 is listed first, and 10-4 stays.
                     t.npcGain = {"10-4", "12-4"};
                     return t;
                 }(),
                 "6-1",
                 {DrawType::SELFBBUCK, DrawType::GETPI},
                 {"12-4", "6-1", "6-2", "6-3", "6-4"},
                 {"12-4"},
                 6},
        TurnCase{"eating one's own stack takes two single pi when there is no double",
                 [] {
                     StackedHand t = quietTable(ThreeJune, {"3-3"});
                     t.playerBbucks = {6};
                     // With no double here, two singles pay the price. The third one, 11-4, must
                     // stay, which shows that the taking stops at two.
                     t.npcGain = {"10-4", "11-3", "11-4"};
                     return t;
                 }(),
                 "6-1",
                 {DrawType::SELFBBUCK, DrawType::GETPI},
                 {"10-4", "11-3", "6-1", "6-2", "6-3", "6-4"},
                 {"10-4", "11-3"},
                 6},
        TurnCase{"a played card eating a stack takes the bonus card on it with one more pi",
                 [] {
                     StackedHand t = quietTable(ThreeJune, {"3-3"});
                     t.playerBbucks = {6};
                     // The key is the month and a place counted from 0, the same form the bonus
                     // test below reads back as 5-0 and 5-1.
                     t.bonusOnStack = {{"6-0", "13-1"}};
                     // Two pi for the player's own stack and one for the bonus card make three, so
                     // all three on offer go.
                     t.npcGain = {"10-4", "11-3", "11-4"};
                     return t;
                 }(),
                 "6-1",
                 {DrawType::SELFBBUCK, DrawType::GETPI},
                 {"10-4", "11-3", "11-4", "13-1", "6-1", "6-2", "6-3", "6-4"},
                 {"10-4", "11-3", "11-4"},
                 6},
        TurnCase{"a flipped card eating a stack takes the bonus card on it with no more pi",
                 [] {
                     // June's fourth card is now on the pile. The played 1-1 finds no partner and
                     // stays, so the floor ends at 8 + 1 - 3 = 6.
                     StackedHand t = quietTable(ThreeJune, {"6-1"});
                     // 6-1 leaves the hand because it is on the pile in this case; otherwise the
                     // same card would be dealt twice.
                     t.player = with(Hand, "6-1", "3-3");
                     t.bonusOnStack = {{"6-0", "13-1"}};
                     // The second pi is there to be left: if the bonus card counted here as it
                     // does for a played card, 11-3 would go too.
                     t.npcGain = {"10-4", "11-3"};
                     return t;
                 }(),
                 "1-1",
                 {DrawType::GETPI},
                 {"10-4", "13-1", "6-1", "6-2", "6-3", "6-4"},
                 {"10-4"},
                 6},
        TurnCase{"a sweep with cards left takes a pi",
                 {.player = {"3-1", "5-1"},
                  .npc = NpcHand,
                  .floor = {"3-3", "4-3"},
                  .pileTop = {"4-4"},
                  .npcGain = NpcGain},
                 "3-1",
                 {DrawType::SSUL},
                 {"10-4", "3-1", "3-3", "4-3", "4-4"},
                 {"10-4"},
                 0},
        TurnCase{"the last card makes no sweep and takes no pi",
                 {.player = {"3-1"},
                  .npc = NpcHand,
                  .floor = {"3-3", "1-1"},
                  .pileTop = {"1-4"},
                  .npcGain = NpcGain},
                 "3-1",
                 {},
                 {"1-1", "1-4", "3-1", "3-3"},
                 {},
                 0},
        TurnCase{"the last card makes no bbuck: the pair is taken, the flip stays alone",
                 {.player = {"5-1"},
                  .npc = NpcHand,
                  .floor = {"5-3", "9-2"},
                  .pileTop = {"5-4"},
                  .npcGain = NpcGain},
                 "5-1",
                 {},
                 {"5-1", "5-3"},
                 {},
                 2},
        TurnCase{"the last card's bbuck with a bonus card flipped: it goes to the player "
                 "with no pi",
                 {.player = {"5-1"},
                  .npc = NpcHand,
                  .floor = {"5-3", "9-2"},
                  .pileTop = {"5-4", "13-1"},
                  .npcGain = NpcGain},
                 "5-1",
                 {},
                 {"13-1", "5-1", "5-3"},
                 {},
                 2},
        TurnCase{"the last card's jjock still shows but takes no pi",
                 {.player = {"1-1"},
                  .npc = NpcHand,
                  .floor = {"9-2"},
                  .pileTop = {"1-4"},
                  .npcGain = NpcGain},
                 "1-1",
                 {DrawType::JJOCK},
                 {"1-1", "1-4"},
                 {},
                 1},
        TurnCase{"a bonus card from the pile goes to the player with a pi, and the next is "
                 "flipped",
                 quietTable(Floor, {"2-4", "13-2"}),
                 "1-1",
                 {DrawType::GETPI},
                 {"10-4", "13-2"},
                 {"10-4"},
                 10},
        TurnCase{"two bonus cards flipped on a bbuck lie on the stack",
                 quietTable(with(Floor, "9-3", "5-3"), {"5-4", "13-2", "13-1"}),
                 "5-1",
                 {DrawType::BBUCK},
                 {},
                 {},
                 10},
        TurnCase{"a bonus card from the hand is taken with a pi and the player plays again",
                 [] {
                     // The 3-3 on the pile is not flipped but drawn into the hand, so the floor
                     // keeps its eight cards. Unlike a bonus card from the pile, this one takes
                     // its pi without a GETPI banner.
                     StackedHand t = quietTable(Floor, {"3-3"});
                     t.player = with(Hand, "8-1", "13-1");
                     return t;
                 }(),
                 "13-1",
                 {},
                 {"10-4", "13-1"},
                 {"10-4"},
                 8,
                 Waiting::Player},
        TurnCase{"a third bbuck ends the hand",
                 [] {
                     StackedHand t = quietTable(with(Floor, "9-3", "5-3"), {"5-4"});
                     // Two bbucks are already noted, so the one made with 5-1, 5-3 and 5-4 is the
                     // third. Its cards stay on the floor: 8 + 2 = 10.
                     t.playerBbucks = {11, 12};
                     return t;
                 }(),
                 "5-1",
                 {DrawType::BBUCK, DrawType::THREEBBUCK},
                 {},
                 {},
                 10,
                 Waiting::Nobody}),
    [](const auto& info) { return std::to_string(info.index); });

/// The floor rows that hold a card of `month`, with how many each holds.
std::vector<int> rowsOfMonth(const FloorGrid& floor, int month) {
    std::vector<int> counts;
    for (int row = 0; row < FloorGrid::Rows; ++row) {
        int n = 0;
        for (int column = 0; column < FloorGrid::Columns; ++column)
            n += floor.at(row, column).number == month ? 1 : 0;
        // Rows without the month are left out, so {3} means one row holding three cards, while {2,
        // 1} would mean a stack split over two rows.
        if (n > 0)
            counts.push_back(n);
    }
    return counts;
}

// Checks what a bbuck leaves in the state for later turns: where its cards lie, and whose it is.
TEST(RulesBbuck, TheStackLiesInOneRowAndItsMonthIsNoted) {
    HandState s = quietTable(with(Floor, "9-3", "5-3"), {"5-4"}).deal();
    playCard(s, Side::Player, "5-1");
    EXPECT_EQ(rowsOfMonth(s.floor, 5), std::vector<int>{3});
    EXPECT_EQ(s.playerScoreBoard.bbuckCount, 1);
    // The first bbuck's month is found at index 1, in step with the count of 1, and not at index
    // 0.
    EXPECT_EQ(s.playerBbuckNum[1], 5);
    EXPECT_EQ(s.npcScoreBoard.bbuckCount, 0);
}

TEST(RulesBbuck, TheOpponentEatsTheStackWithTheBonusCardsOnIt) {
    // The player's bbuck gathers two bonus cards; the opponent's played card then eats
    // the stack: one pi for the stack and one for each bonus card, no self-bbuck.
    StackedHand table = quietTable(with(Floor, "9-3", "5-3"), {"3-3", "5-4", "13-2", "13-1"});
    // The opponent needs 5-2 to eat the stack. 12-3 stays in hand, so this is not a last card, for
    // which other rules hold.
    table.npc = {"5-2", "12-3"};
    // Four pi for a price of three, so that one must be left over.
    table.playerGain = {"1-3", "1-4", "2-3", "2-4"};
    HandState s = table.deal();
    // The flips are 13-1, then 13-2, then 5-4, which completes the bbuck. 3-3 remains on top for
    // the opponent's turn.
    const std::vector<RuleEvent> bbuck = playCard(s, Side::Player, "5-1");
    EXPECT_EQ(countOf(bbuck, RuleEventKind::BonusStacked), 2) << lines(bbuck);
    ASSERT_EQ(s.dicServiceBackup.size(), 2u);
    // The places on the stack follow the order of flipping: 13-1 came first and has place 0.
    EXPECT_EQ(s.dicServiceBackup["5-0"].fileName, "13-1");
    EXPECT_EQ(s.dicServiceBackup["5-1"].fileName, "13-2");
    EXPECT_EQ(cardsOutOfPlace(s), "") << "the stack's bonus cards lie on it";

    // The second play is made for the opponent, so the test stops here if the turn did not pass.
    ASSERT_EQ(s.turn, static_cast<int>(Waiting::Npc));
    // The flip that follows is 3-3, which matches nothing on the floor and adds no event of its
    // own to the banners.
    const std::vector<RuleEvent> eaten = playCard(s, Side::Npc, "5-2");
    SCOPED_TRACE(lines(eaten));
    EXPECT_EQ(banners(eaten), std::vector<DrawType>{DrawType::GETPI});
    // Ten cards: the 10-4 held from the start, three pi taken, four cards of month 5 and two bonus
    // cards.
    EXPECT_EQ(sorted(names(s.npcGainCard)),
              (Names{"1-3", "1-4", "10-4", "13-1", "13-2", "2-3", "5-1", "5-2", "5-3", "5-4"}));
    EXPECT_EQ(names(s.playerGainCard), (Names{"2-4"}));
    EXPECT_EQ(cardsOutOfPlace(s), "") << s;
}

TEST(RulesBonusCard, FromTheHandItIsReplacedFromThePileAndFlipsNothing) {
    StackedHand table = quietTable(Floor, {"5-4"});
    table.player = with(Hand, "8-1", "13-1");
    HandState s = table.deal();
    // Read before the play, because the play itself draws from this pile.
    const std::size_t pileBefore = s.pileCard.size();
    const std::vector<RuleEvent> events = playCard(s, Side::Player, "13-1");
    SCOPED_TRACE(lines(events));
    // back() on an empty vector is undefined, so the test must stop here if there are no events.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, RuleEventKind::PlaysAgain);
    EXPECT_EQ(countOf(events, RuleEventKind::Flipped), 0) << "no pile card is flipped for it";
    // Ten cards, less the bonus card, plus the one drawn.
    EXPECT_EQ(s.playerCard.size(), 10u) << "the pile's top card replaced it";
    EXPECT_EQ(s.pileCard.size(), pileBefore - 1);
    EXPECT_TRUE(std::is_sorted(s.playerCard.begin(), s.playerCard.end(), Asc{}))
        << "the drawn card is sorted into the hand";
    // The size alone would not show which card came in; this checks that it is the pile's top
    // card.
    EXPECT_NE(std::find(s.playerCard.begin(), s.playerCard.end(), *deckCard("5-4")),
              s.playerCard.end());
    EXPECT_EQ(s.iplayerBomb, PlayCode::Bonus);
    EXPECT_EQ(s.turn, static_cast<int>(Waiting::Player));
}

TEST(RulesThreeBbuck, TheThirdBbuckWinsSevenAtOnceForEitherSide) {
    for (const Side side : {Side::Player, Side::Npc}) {
        SCOPED_TRACE(side == Side::Player ? "the player" : "the opponent");
        // The flip turns up a bonus card, then the third card of the month: it must still
        // end in the side's captured cards, as there is no stack left to carry it.
        StackedHand table = quietTable(with(Floor, "9-3", "5-3"), {"5-4", "13-1"});
        table.toMove = side;
        // 5-2 completes the same bbuck as the player's 5-1, so one floor and one pile serve both
        // sides.
        table.npc = {"5-2", "12-3"};
        // The usual 10-4 is removed, so that the captured cards compared below are the bonus card
        // alone for either side.
        table.npcGain = {};
        (side == Side::Player ? table.playerBbucks : table.npcBbucks) = {11, 12};
        HandState s = table.deal();
        // A value other than 1, so that the check for 1 below shows the hand's end has set it.
        s.pushCount = 4;
        const std::vector<RuleEvent> events =
            playCard(s, side, side == Side::Player ? "5-1" : "5-2");
        SCOPED_TRACE(lines(events));
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().kind, RuleEventKind::HandEnded);
        EXPECT_EQ(s.win, number(side));
        EXPECT_EQ(s.turn, 0);
        EXPECT_EQ(s.boardOf(side).score, 7);
        EXPECT_EQ(s.boardOf(side).finalScore, 7) << "no multiplier applies";
        EXPECT_EQ(s.pushCount, 1);
        EXPECT_EQ(names(s.gainOf(side)), (Names{"13-1"}));
        // No bonus card may still be noted as lying on a stack once it has gone to the captured
        // cards.
        EXPECT_TRUE(s.dicServiceBackup.empty());
        EXPECT_EQ(cardsOutOfPlace(s), "") << s;
    }
}

}  // namespace
