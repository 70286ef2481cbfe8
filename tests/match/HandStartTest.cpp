// The opening of a hand: who leads, the bonus cards on the opening floor, and four of a
// month at the deal (where it is looked for and in which order, the answers each finder
// may give, and the outright win of ten points that a claim makes).
#include <gtest/gtest.h>

#include "match/StackedHand.h"

namespace {

using namespace ruletest;

// All four cards of a month, so no other list in the same layout can hold a card of it without
// laying it twice.
const Names FourMarch{"3-1", "3-2", "3-3", "3-4"};
const Names FourJune{"6-1", "6-2", "6-3", "6-4"};

// The first list is taken by value and extended, so the shared constants passed in stay four cards
// long for the other cases.
Names plus(Names list, const Names& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

TEST(RulesLeader, TheFirstHandOfARunIsThePlayersLead) {
    // A fresh hand has no leader set, which is what marks it as the first of a run.
    HandState s;
    rules::chooseLeader(s);
    EXPECT_EQ(s.whoFirst, number(Side::Player));
    // The opponent is used because the player is the first-hand choice; a leader wrongly chosen
    // anew would not show if it were the player again.
    s.whoFirst = number(Side::Npc);
    rules::chooseLeader(s);
    EXPECT_EQ(s.whoFirst, number(Side::Npc)) << "a later hand keeps the leader it was given";
}

class RulesOpeningBonus : public ::testing::TestWithParam<Side> {};

TEST_P(RulesOpeningBonus, GoesToTheLeaderAndIsReplacedFromThePile) {
    // The replacement for the first bonus card is the second one: it goes the same way.
    const Side leader = GetParam();
    // The pile is drawn from the end of the list: 13-2 replaces 13-1, proves to be a bonus card
    // too, and is replaced in turn by 5-4.
    HandState s = StackedHand{.player = {"1-1"},
                              .npc = {"2-1"},
                              .floor = {"9-2", "13-1", "10-2"},
                              .pileTop = {"5-4", "13-2"},
                              .toMove = leader}
                      .deal();
    RuleSteps opening = rules::takeOpeningBonuses(s);
    const std::vector<RuleEvent> events = opening.collect();
    SCOPED_TRACE(lines(events));
    EXPECT_EQ(countOf(events, RuleEventKind::OpeningBonusTaken), 2);
    // Not sorted, so this also checks that the bonus card from the floor is taken before the one
    // drawn from the pile.
    EXPECT_EQ(names(s.gainOf(leader)), (Names{"13-1", "13-2"}));
    EXPECT_TRUE(s.gainOf(other(leader)).empty());
    // The ordinary replacement goes to the end of the floor, not into the gap the bonus card left.
    EXPECT_EQ(names(s.floorCard), (Names{"9-2", "10-2", "5-4"}));
    // The floor is kept twice, as a list of cards and in the floor object. Both must change
    // together when a bonus card leaves and its replacement arrives.
    EXPECT_EQ(s.floor.cardCount(), 3);
    EXPECT_EQ(cardsOutOfPlace(s), "") << s;
}

INSTANTIATE_TEST_SUITE_P(Leaders, RulesOpeningBonus, ::testing::Values(Side::Player, Side::Npc),
                         [](const auto& info) {
                             // Only letters, digits and underscores may appear in a test name;
                             // these words show which leader failed, where the default would be an
                             // index.
                             return std::string(info.param == Side::Player ? "Player" : "Npc");
                         });

TEST(RulesFourOfAMonth, TheMonthOfTheFirstCardHeldFourTimesCounts) {
    // Months 7 and 3 are both complete and interleaved. The hand's order decides, so 7 is found
    // through the leading 7-1, although 3 is the lower month.
    HandState s = StackedHand{.player = {"7-1", "3-1", "7-2", "3-2", "7-3", "3-3", "7-4", "3-4"},
                              .npc = {"1-1", "1-2", "1-3", "2-1"}}
                      .deal();
    EXPECT_EQ(rules::fourOfAMonth(s, FourOfAMonthList::PlayerHand), 7);
    // The opponent holds four cards, but only three share a month, so the size of the hand must
    // not be mistaken for a find.
    EXPECT_EQ(rules::fourOfAMonth(s, FourOfAMonthList::NpcHand), 0) << "three are not four";
    EXPECT_EQ(rules::fourOfAMonth(s, FourOfAMonthList::Floor), 0) << "an empty floor";
}

struct FindCase {
    const char* what;
    StackedHand table;
    // Empty when nothing should be found; month is then not compared.
    std::optional<FourOfAMonthList> finder;
    int month;
    std::vector<int> answers;  // what the player may answer

    friend void PrintTo(const FindCase& c, std::ostream* os) { *os << c.what; }
};

class RulesFourOfAMonthFound : public ::testing::TestWithParam<FindCase> {};

TEST_P(RulesFourOfAMonthFound, IsLookedForInThePlayersHandThenTheOpponentsThenTheFloor) {
    const FindCase& c = GetParam();
    HandState s = c.table.deal();
    const std::optional<rules::FourOfAMonthFind> found = rules::checkFourOfAMonth(s);
    // Must stop the test on a mismatch, since both optionals are dereferenced further down.
    ASSERT_EQ(found.has_value(), c.finder.has_value());
    // Checked on either path: without a find there is no question, so the list of answers has to
    // be empty.
    EXPECT_EQ(rules::legalAnswers(s), c.answers);
    if (!found) {
        // With nothing to ask, the check itself hands the turn to the leader; the row without a
        // find has the opponent leading, so a fixed choice of the player would fail.
        EXPECT_EQ(s.turn, s.whoFirst) << "the leader moves";
        EXPECT_EQ(s.chongtongwin, 0);
        return;
    }
    EXPECT_EQ(found->finder, *c.finder);
    EXPECT_EQ(found->month, c.month);
    EXPECT_EQ(s.turn, static_cast<int>(Waiting::FourOfAMonth));
    // The finder is stored in the hand because the step that later settles the answer is given
    // nothing else.
    EXPECT_EQ(s.chongtongwin, static_cast<int>(*c.finder));
}

// Two rows hold two sets of four to prove the order. With June in the opponent's hand and March on
// the floor, 6 is reported; with March in the player's hand and June in the opponent's, 3 is.
// Playing on is offered only for the player's own four.
INSTANTIATE_TEST_SUITE_P(
    Where, RulesFourOfAMonthFound,
    ::testing::Values(
        FindCase{"none", {.player = {"1-1"}, .npc = {"2-1"}, .toMove = Side::Npc}, {}, 0, {}},
        FindCase{"in the player's hand: he may play on or claim",
                 {.player = plus(FourMarch, {"1-1"}), .npc = {"2-1"}},
                 FourOfAMonthList::PlayerHand,
                 3,
                 {1, 2}},
        FindCase{"in both hands: only the player's counts",
                 {.player = plus(FourMarch, {"1-1"}), .npc = plus(FourJune, {"2-1"})},
                 FourOfAMonthList::PlayerHand,
                 3,
                 {1, 2}},
        FindCase{"in the opponent's hand: the player only confirms",
                 {.player = {"1-1"}, .npc = plus(FourJune, {"2-1"}), .floor = FourMarch},
                 FourOfAMonthList::NpcHand,
                 6,
                 {2}},
        FindCase{"on the floor: the player only confirms",
                 {.player = {"1-1"}, .npc = {"2-1"}, .floor = plus(FourJune, {"9-1"})},
                 FourOfAMonthList::Floor,
                 6,
                 {2}}),
    [](const auto& info) { return std::to_string(info.index); });

struct AnswerCase {
    const char* what;
    StackedHand table;
    // 1 plays on and 2 claims or confirms.
    int answer;
    // The expected outcome number, or 0 when the hand goes on.
    int win;

    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.what; }
};

class RulesFourOfAMonthAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(RulesFourOfAMonthAnswer, AClaimWinsTenOutright) {
    const AnswerCase& c = GetParam();
    HandState s = c.table.deal();
    // Carried over from earlier hands: neither applies to a hand won outright.
    s.nagari = 4;
    // Set after the deal and above 1, so that a claim which applied either of them would not come
    // out at exactly ten.
    s.pushCount = 4;
    // Opens the question; the answer on the next line is accepted only while it waits.
    ASSERT_TRUE(rules::checkFourOfAMonth(s));
    // Only records the answer. The turn does not move and nothing is won until answerFourOfAMonth
    // runs.
    ASSERT_TRUE(rules::answerQuestion(s, c.answer));
    EXPECT_EQ(s.turn, static_cast<int>(Waiting::FourOfAMonth)) << "its own step gives the turn";
    RuleSteps answered = rules::answerFourOfAMonth(s);
    const std::vector<RuleEvent> events = answered.collect();
    SCOPED_TRACE(lines(events));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().kind, RuleEventKind::FourOfAMonthAnswered);
    EXPECT_EQ(s.win, c.win);
    if (c.win == 0) {
        EXPECT_EQ(s.turn, static_cast<int>(Waiting::Player)) << "played on: the player moves";
        EXPECT_EQ(s.isGo, -1) << "the answer is used up";
        // Playing on leaves the push for the ordinary end of the hand, in contrast to a claim,
        // which resets it to 1.
        EXPECT_EQ(s.pushCount, 4);
        return;
    }
    EXPECT_EQ(events.back().kind, RuleEventKind::HandEnded);
    EXPECT_EQ(s.turn, 0);
    // Valid only past the early return: a win of 0 names no side.
    const ScoreBoard& winner = s.boardOf(sideOf(c.win));
    EXPECT_EQ(winner.score, 10);
    EXPECT_EQ(winner.finalScore, 10) << "no multiplier applies";
    EXPECT_EQ(winner.goCount, 0);
    EXPECT_EQ(winner.hundleCount, 0);
    EXPECT_EQ(s.pushCount, 1) << "the push is used up";
}

// The two floor rows differ only in who leads. The floor's four belong to nobody's hand, so the
// same cards and the same answer of 2 win for whichever side has the lead.
INSTANTIATE_TEST_SUITE_P(
    Answers, RulesFourOfAMonthAnswer,
    ::testing::Values(
        AnswerCase{
            "the player plays on", {.player = plus(FourMarch, {"1-1"}), .npc = {"2-1"}}, 1, 0},
        AnswerCase{"the player claims",
                   {.player = plus(FourMarch, {"1-1"}), .npc = {"2-1"}},
                   2,
                   static_cast<int>(Outcome::PlayerWins)},
        AnswerCase{"the opponent's four, confirmed",
                   {.player = {"1-1"}, .npc = plus(FourJune, {"2-1"})},
                   2,
                   static_cast<int>(Outcome::NpcWins)},
        AnswerCase{"the floor's four go to the player leading",
                   {.player = {"1-1"}, .npc = {"2-1"}, .floor = FourJune},
                   2,
                   static_cast<int>(Outcome::PlayerWins)},
        AnswerCase{"the floor's four go to the opponent leading",
                   {.player = {"1-1"}, .npc = {"2-1"}, .floor = FourJune, .toMove = Side::Npc},
                   2,
                   static_cast<int>(Outcome::NpcWins)}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
