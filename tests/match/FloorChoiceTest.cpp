// The player's choice between two floor cards of the played or the flipped card's
// month: the turn stops at the question, takes only 0 or 1, and goes on with the card
// chosen. Two cards alike are not asked about.
#include <gtest/gtest.h>

#include "match/StackedHand.h"

namespace {

using namespace ruletest;

// One row of the table. It holds a layout and not a dealt hand, so the test deals a fresh state
// for every row and no row sees what another captured.
struct ChoiceCase {
    const char* what;
    StackedHand table;
    std::string play;
    // Index into the two cards offered: 0 takes the first of asked, 1 the second.
    int answer;
    Names asked;     // the two cards offered, in order
    Names captured;  // the player's captured cards afterwards, sorted
    Names floorAfter;

    // GoogleTest finds this by argument-dependent lookup and prints the description when a row
    // fails, in place of the raw bytes of the struct.
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.what; }
};

// Playing 4-2 meets both 4-1 and 4-3, so the played card raises the question. The pile top then
// decides the rest: 3-3 matches nothing and stays on the floor, while 4-4 takes whichever month-4
// card the answer left.
StackedHand fourOnTheFloor(Names pileTop) {
    return {.player = {"4-2", "1-1"},
            .npc = {"12-3"},
            .floor = {"4-1", "4-3", "9-2"},
            .pileTop = std::move(pileTop)};
}

// Here the question comes from the flip: 1-1 finds no month-1 card and is laid on the floor, then
// the flipped 4-2 meets 4-1 and 4-3.
StackedHand flipFindsTwo() {
    return {.player = {"1-1", "5-1"},
            .npc = {"12-3"},
            .floor = {"4-1", "4-3", "9-2"},
            .pileTop = {"4-2"}};
}

class RulesFloorChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RulesFloorChoice, TheTurnWaitsForTheAnswerAndTakesTheCardChosen) {
    const ChoiceCase& c = GetParam();
    HandState s = c.table.deal();
    // The turn runs only as far as next() asks, and it works on s itself, so s must outlive it and
    // can be inspected and answered between two steps.
    RuleSteps turn =
        rules::playTurn(s, Side::Player, positionOf(s.playerCard, c.play), NumberedBombCards);

    std::vector<RuleEvent> events;
    int asked = 0;
    while (const RuleEvent* e = turn.next()) {
        events.push_back(*e);
        if (e->kind != RuleEventKind::FloorChoiceAsked)
            continue;
        ++asked;
        // The order matters, because the answer is an index into this pair.
        EXPECT_EQ((Names{e->card.fileName, e->other.fileName}), c.asked);
        EXPECT_EQ(s.turn, static_cast<int>(Waiting::FloorChoice));
        EXPECT_EQ(rules::legalAnswers(s), (std::vector<int>{0, 1}));
        // The refused 2 must leave the question open, or the valid answer right after it would
        // fail.
        EXPECT_FALSE(rules::answerFloorChoice(s, 2)) << "only 0 or 1";
        // Stops the test on a refusal: the turn would otherwise resume unanswered and take the
        // first card, making the later checks misleading.
        ASSERT_TRUE(rules::answerFloorChoice(s, c.answer));
    }
    SCOPED_TRACE(lines(events));
    // Without this count, a turn that never asked would skip every check inside the loop
    // unnoticed.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(sorted(names(s.playerGainCard)), c.captured);
    // Left unsorted on purpose: the remaining cards keep their order and a newly laid card comes
    // last, as in 4-3, 9-2, 3-3.
    EXPECT_EQ(names(s.floorCard), c.floorAfter);
    EXPECT_EQ(s.turn, static_cast<int>(Waiting::Npc));
    EXPECT_EQ(cardsOutOfPlace(s), "") << s;
}

// In the two ddadak rows both answers end alike. Answer 0 pairs 4-2 with 4-1 and leaves 4-3 for
// the flipped 4-4; answer 1 swaps the two. All four are captured and only 9-2 remains. Tests are
// named by index because the descriptions hold spaces and commas, which test names cannot.
INSTANTIATE_TEST_SUITE_P(
    Answers, RulesFloorChoice,
    ::testing::Values(ChoiceCase{"the played card takes the first",
                                 fourOnTheFloor({"3-3"}),
                                 "4-2",
                                 0,
                                 {"4-1", "4-3"},
                                 {"4-1", "4-2"},
                                 {"4-3", "9-2", "3-3"}},
                      ChoiceCase{"the played card takes the second",
                                 fourOnTheFloor({"3-3"}),
                                 "4-2",
                                 1,
                                 {"4-1", "4-3"},
                                 {"4-2", "4-3"},
                                 {"4-1", "9-2", "3-3"}},
                      ChoiceCase{"the flipped card takes the first",
                                 flipFindsTwo(),
                                 "1-1",
                                 0,
                                 {"4-1", "4-3"},
                                 {"4-1", "4-2"},
                                 {"4-3", "9-2", "1-1"}},
                      ChoiceCase{"the flipped card takes the second",
                                 flipFindsTwo(),
                                 "1-1",
                                 1,
                                 {"4-1", "4-3"},
                                 {"4-2", "4-3"},
                                 {"4-1", "9-2", "1-1"}},
                      ChoiceCase{"after the first is chosen, ddadak takes the other",
                                 fourOnTheFloor({"4-4"}),
                                 "4-2",
                                 0,
                                 {"4-1", "4-3"},
                                 {"4-1", "4-2", "4-3", "4-4"},
                                 {"9-2"}},
                      ChoiceCase{"after the second is chosen, ddadak takes the other",
                                 fourOnTheFloor({"4-4"}),
                                 "4-2",
                                 1,
                                 {"4-1", "4-3"},
                                 {"4-1", "4-2", "4-3", "4-4"},
                                 {"9-2"}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(RulesFloorChoiceAlike, TwoCardsAlikeAreNotAskedAboutAndTheSecondIsTaken) {
    HandState s = StackedHand{
        .player = {"4-2", "1-1"},
        .npc = {"12-3"},
        .floor = {"4-3", "4-4", "9-2"},
        .pileTop = {
            "3-3"}}.deal();
    // The flipped 3-3 matches nothing on the floor, so the captured cards come from the played
    // card alone.
    const std::vector<RuleEvent> events = playCard(s, Side::Player, "4-2");
    EXPECT_EQ(countOf(events, RuleEventKind::FloorChoiceAsked), 0) << lines(events);
    EXPECT_EQ(sorted(names(s.playerGainCard)), (Names{"4-2", "4-4"}));
}

TEST(RulesFloorChoiceAnswers, NoAnswerIsTakenWhileNoChoiceIsOpen) {
    HandState s = fourOnTheFloor({"3-3"}).deal();
    // Copied before the refused answer, so that the comparison also catches an answer quietly
    // stored for a later question.
    const HandState before = s;
    EXPECT_TRUE(rules::legalAnswers(s).empty());
    EXPECT_FALSE(rules::answerFloorChoice(s, 0));
    EXPECT_EQ(differences(before, s), "");
}

TEST(RulesFloorChoiceAnswers, AStepResumedWithoutAnAnswerTakesTheFirst) {
    // Resumed unanswered, the step takes the first card and the player's turn goes on:
    // the played card and the one it took reach his captured cards, not no place.
    HandState s = fourOnTheFloor({"3-3"}).deal();
    // Nothing answers on the way, so the turn passes its own question; the result must equal that
    // of answer 0.
    const std::vector<RuleEvent> events = playCard(s, Side::Player, "4-2");
    EXPECT_EQ(countOf(events, RuleEventKind::FloorChoiceAsked), 1) << lines(events);
    EXPECT_EQ(sorted(names(s.playerGainCard)), (Names{"4-1", "4-2"}));
    EXPECT_EQ(cardsOutOfPlace(s), "");
}

}  // namespace
