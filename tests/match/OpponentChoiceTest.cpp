// The opponent's fixed priorities: which hand card it plays (a bonus card, then pairs
// with a gwang, a five, a ten in floor order, then a pair away from the pile top's
// month, else its first card unless that one has the pile top's month), and which of two
// floor cards it takes.
#include <gtest/gtest.h>

#include "match/StackedHand.h"

namespace {

using namespace ruletest;

// Two parameterised tests check the priorities at two depths. The first asks the rules only for a
// choice, then lays the same cards in the other seat and asks again. The second plays a whole turn
// and looks at where the two matching floor cards ended up. Each row of a table is one stacked
// layout, and the order of its names matters, because `deal()` keeps hand and floor in the order
// listed.
struct ChoiceCase {
    const char* what;
    Names hand, floor;
    std::string pileTop;
    std::string played;
    // False marks the fallback to the first or second card, where `npcHasPreference` must say that
    // no priority applied.
    bool preferred;  // one of the priorities chose it

    // gtest finds this friend through its argument type and prints the sentence for a failing row
    // instead of the struct's raw bytes.
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.what; }
};

class RulesOpponentChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RulesOpponentChoice, PlaysByItsPriorities) {
    const ChoiceCase& c = GetParam();
    const HandState s =
        StackedHand{.npc = c.hand, .floor = c.floor, .pileTop = {c.pileTop}, .toMove = Side::Npc}
            .deal();
    // The rules return a position in the hand, not a card, so the name is looked up; `at` throws
    // if the position lies past the hand's end.
    EXPECT_EQ(s.npcCard.at(rules::npcChoice(s)).fileName, c.played);
    EXPECT_EQ(rules::npcHasPreference(s), c.preferred);

    // The same priorities read the player's hand for the player's seat.
    const HandState mirrored =
        StackedHand{.player = c.hand, .floor = c.floor, .pileTop = {c.pileTop}}.deal();
    // `toMove` is left at its default here, so the player leads this hand, and `basicChoice` is
    // told the seat.
    EXPECT_EQ(mirrored.playerCard.at(rules::basicChoice(mirrored, Side::Player)).fileName,
              c.played);
}

// Rows that are not about the pile use 9-3 as its top, a month that no hand or floor card in them
// shares. For the avoidance, take hand 6-3, 8-3, floor 6-4 and top 6-1: the June pair is passed
// over, the fallback's first card 6-3 is June too, so 8-3 is played with no preference.
INSTANTIATE_TEST_SUITE_P(
    Priorities, RulesOpponentChoice,
    ::testing::Values(
        ChoiceCase{"a bonus card before any pair", {"3-3", "13-1"}, {"3-1"}, "9-3", "13-1", true},
        ChoiceCase{"a gwang pair before a five pair, whatever the floor order",
                   {"3-3", "5-3"},
                   {"5-2", "3-1"},
                   "9-3",
                   "3-3",
                   true},
        ChoiceCase{"the first floor card with a gwang partner decides",
                   {"1-3", "3-1"},
                   {"3-3", "1-1"},
                   "9-3",
                   "3-1",
                   true},
        ChoiceCase{
            "a five pair before a ten pair", {"2-1", "5-3"}, {"2-3", "5-2"}, "9-3", "5-3", true},
        ChoiceCase{
            "a ten pair before a plain pair", {"6-3", "7-3"}, {"6-4", "7-1"}, "9-3", "7-3", true},
        ChoiceCase{"a gwang pair even of the pile top's month",
                   {"3-3", "7-3"},
                   {"7-4", "3-1"},
                   "3-4",
                   "3-3",
                   true},
        ChoiceCase{"a plain pair away from the pile top's month",
                   {"6-3", "7-3"},
                   {"6-4", "7-4"},
                   "6-1",
                   "7-3",
                   true},
        ChoiceCase{
            "plain pairs go by hand order", {"6-3", "7-3"}, {"7-4", "6-4"}, "9-3", "6-3", true},
        ChoiceCase{"only a pair of the pile top's month: the first card is avoided too",
                   {"6-3", "8-3"},
                   {"6-4"},
                   "6-1",
                   "8-3",
                   false},
        ChoiceCase{"no pair: the first card", {"2-3", "4-3"}, {"9-2"}, "6-1", "2-3", false},
        ChoiceCase{"no pair and the first card of the pile top's month: the second",
                   {"6-3", "8-3"},
                   {"9-2"},
                   "6-1",
                   "8-3",
                   false},
        ChoiceCase{"a single card is played whatever the pile top",
                   {"6-3"},
                   {"9-2"},
                   "6-1",
                   "6-3",
                   false}),
    [](const auto& info) { return std::to_string(info.index); });

struct TakeCase {
    const char* what;
    // The first hand card is the one played; the second only keeps the hand from running out.
    Names hand, floor;
    std::string pileTop;
    std::string taken;  // the floor card of the two that the opponent takes
    std::string left;   // the one left on the floor

    friend void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.what; }
};

class RulesOpponentTakes : public ::testing::TestWithParam<TakeCase> {};

TEST_P(RulesOpponentTakes, OneOfTwoFloorCards) {
    const TakeCase& c = GetParam();
    HandState s =
        StackedHand{.npc = c.hand, .floor = c.floor, .pileTop = {c.pileTop}, .toMove = Side::Npc}
            .deal();
    // This changes `s`: the played card and the pile's flip are both settled before it returns, so
    // the checks below see the table after the turn.
    const std::vector<RuleEvent> events = playCard(s, Side::Npc, c.hand.front());
    SCOPED_TRACE(lines(events));
    EXPECT_EQ(countOf(events, RuleEventKind::FloorChoiceAsked), 0) << "the opponent is never asked";
    const Names gain = sorted(names(s.npcGainCard));
    const Names floor = names(s.floorCard);
    // Both halves are needed: a turn that captured both cards, or neither, would pass only one of
    // these two checks.
    EXPECT_NE(std::find(gain.begin(), gain.end(), c.taken), gain.end());
    EXPECT_NE(std::find(floor.begin(), floor.end(), c.left), floor.end());
    EXPECT_EQ(cardsOutOfPlace(s), "") << s;
}

// In the first three rows the flipped 3-3 finds no March card, so only the played card can take
// one of October. Swapping 10-3 and 10-1 on the floor leaves the played card's capture at 10-1,
// while in the last two rows the same swap changes what the flip takes.
INSTANTIATE_TEST_SUITE_P(
    FloorCards, RulesOpponentTakes,
    ::testing::Values(
        TakeCase{"its played card takes the higher card, the second here",
                 {"10-4", "6-1"},
                 {"10-3", "10-1", "2-1"},
                 "3-3",
                 "10-1",
                 "10-3"},
        TakeCase{"its played card takes the higher card, the first here",
                 {"10-4", "6-1"},
                 {"10-1", "10-3", "2-1"},
                 "3-3",
                 "10-1",
                 "10-3"},
        TakeCase{"its played card takes the first of two alike",
                 {"10-2", "6-1"},
                 {"10-3", "10-4", "2-1"},
                 "3-3",
                 "10-3",
                 "10-4"},
        // The played 2-1 lies on the floor alone; the flipped 10-4 finds two of October.
        TakeCase{"its flip takes the first of two floor cards",
                 {"2-1", "6-1"},
                 {"10-1", "10-3"},
                 "10-4",
                 "10-1",
                 "10-3"},
        TakeCase{"its flip takes the first of two floor cards, though it is worth less",
                 {"2-1", "6-1"},
                 {"10-3", "10-1"},
                 "10-4",
                 "10-3",
                 "10-1"}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
