// Counting captured cards into points, and turning points into settlement points, on
// the real table with the captured lists set by hand.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "table/TableFixture.h"

namespace {

// Wraps the counting steps in a routine the table can drive over several frames. The steps live in
// the routine's own frame, so they outlast each pause; the manager is held by reference and must
// outlive the routine.
engine::Routine countScore(GameManager& gm) {
    RuleSteps count = rules::calcScore(GameManager::hand);
    co_await gm.runSteps(count);
}

// The names must be ones the deck knows. The cards are copied, so a count that changes a captured
// card's value leaves the deck's card as it was.
std::vector<Card> cardsNamed(const std::vector<std::string>& names) {
    std::vector<Card> out;
    for (const auto& n : names)
        out.push_back(*deckCard(n));
    return out;
}

class ScoringTest : public GameTableTest {
  protected:
    // A real deal comes first so that the boards, texts and objects the rules work on exist. If
    // the deal fails, GoogleTest skips the test body.
    void SetUp() override {
        GameTableTest::SetUp();
        boot();
        ASSERT_TRUE(dealt());
        GameManager::turn = 0;  // nobody moves while the lists are set by hand
    }
    /// Scores a side's captured cards as its end of turn does.
    int score(int side, const std::vector<std::string>& gain) {
        (side == 2 ? gm().hand.playerGainCard : gm().hand.npcGainCard) = cardsNamed(gain);
        // The counting call gets no side as an argument; the turn tells it whose cards to count,
        // so it is set before the routine starts.
        GameManager::turn = side;
        gm().startRoutine(countScore(gm()));
        // The count spreads over frames, with banners on the way, so the table runs on for a while
        // before the score is read.
        hw->runFor(6);
        // Back to nobody's turn, so that neither side moves between two counts in one test.
        GameManager::turn = 0;
        return side == 2 ? gm().hand.playerScore : gm().hand.npcScore;
    }
    // Lists the banners since the test began, not just those of the last count, which is what lets
    // a test see that a second count added none.
    std::vector<std::string> banners() {
        std::vector<std::string> out;
        for (const auto& e : events("banner"))
            out.push_back(e.value.get<std::string>());
        return out;
    }
};

struct PointCase {
    const char* what;
    std::vector<std::string> gain;
    int points;
    friend void PrintTo(const PointCase& c, std::ostream* os) { *os << c.what; }
};

class PointTableTest : public ScoringTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointTableTest, CapturedCardsScoreByThePointTable) {
    // Only the player's side is scored by this table; the tests below cover the opponent's.
    EXPECT_EQ(score(2, GetParam().gain), GetParam().points);
}

// The rows sit on the edges of the rules. Eight single pi and 11-2, worth two, make 10 pi and 1
// point, while nine singles make none; seven singles and 13-2, worth three, also make 10. Chungdan
// gives 3 and the fifth ribbon 1 more, so 4.
INSTANTIATE_TEST_SUITE_P(
    Points, PointTableTest,
    ::testing::Values(
        PointCase{"three gwang", {"1-1", "3-1", "8-1"}, 3},
        PointCase{"three gwang with the rain gwang", {"1-1", "3-1", "12-1"}, 2},
        PointCase{"four gwang with the rain gwang", {"1-1", "3-1", "8-1", "12-1"}, 4},
        PointCase{"five gwang", {"1-1", "3-1", "8-1", "11-1", "12-1"}, 15},
        PointCase{"nine pi score nothing",
                  {"1-3", "1-4", "2-3", "2-4", "3-3", "3-4", "4-3", "4-4", "5-3"},
                  0},
        PointCase{"ten pi, a double pi counting two",
                  {"1-3", "1-4", "2-3", "2-4", "3-3", "3-4", "4-3", "4-4", "11-2"},
                  1},
        PointCase{
            "the triple bonus pi", {"1-3", "1-4", "2-3", "2-4", "3-3", "3-4", "4-3", "13-2"}, 1},
        PointCase{"five tens", {"5-1", "6-1", "7-1", "10-1", "12-2"}, 1},
        PointCase{"godori", {"2-1", "4-1", "8-2"}, 5},
        PointCase{"hongdan", {"1-2", "2-2", "3-2"}, 3},
        PointCase{"chungdan and five fives", {"6-2", "9-2", "10-2", "12-3", "4-2"}, 4},
        PointCase{"chodan", {"4-2", "5-2", "7-2"}, 3},
        PointCase{"the willow ribbon is in no set", {"4-2", "5-2", "12-3"}, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(ScoringTest, EachSetAndGwangLevelIsAnnouncedOncePerHand) {
    score(2, {"2-1", "4-1", "8-2", "1-1", "3-1", "8-1"});
    // The same sets again with one pi added: a count that did not remember what it had announced
    // would show both banners a second time.
    score(2, {"2-1", "4-1", "8-2", "1-1", "3-1", "8-1", "1-3"});
    EXPECT_EQ(banners(), (std::vector<std::string>{"GWANG3", "GODORI"}));
    score(2, {"2-1", "4-1", "8-2", "1-1", "3-1", "8-1", "11-1"});
    EXPECT_EQ(banners().back(), "GWANG4") << "a new gwang level is announced";
}

TEST_F(ScoringTest, MungddaPassesToTheSideThatHoldsSevenTens) {
    const std::vector<std::string> sevenTens{"2-1", "4-1", "5-1", "6-1", "7-1", "10-1", "12-2"};
    score(2, sevenTens);
    EXPECT_TRUE(GameManager::playerScoreBoard.mungdda);
    // Cleared by hand, so that a true value further down can only come from the opponent's own
    // count.
    GameManager::npcScoreBoard.mungdda = false;
    // The opponent is about to hold some of the same tens, and a card cannot lie with both sides.
    gm().hand.playerGainCard.clear();
    // Exactly seven cards, so the flag needs all of them to count as tens, 9-1 included.
    score(1, {"8-2", "9-1", "2-1", "4-1", "5-1", "6-1", "7-1"});
    EXPECT_TRUE(GameManager::npcScoreBoard.mungdda);
    // Only one side may hold the flag; left set here, it would still raise the player's
    // settlement.
    EXPECT_FALSE(GameManager::playerScoreBoard.mungdda);
}

TEST_F(ScoringTest, TheOpponentTurnsItsSeptemberAnimalIntoADoublePiAtSix) {
    // Five tens with the September animal (1 point), godori (5): 6 points; then the
    // animal becomes a double pi: 4 tens, godori still, and 2 pi.
    const int points = score(1, {"9-1", "2-1", "4-1", "8-2", "5-1"});
    EXPECT_EQ(GameManager::npcScoreBoard.gupi, ScoreBoard::GupiDecided);
    // Index 0 is 9-1 because it leads the list given to score(); the card changes its value in
    // place and stays where it is.
    EXPECT_EQ(gm().hand.npcGainCard[0].values, 2);
    // The fifth ten is gone and with it its 1 point, and 2 pi are too few to score, so godori's 5
    // remain.
    EXPECT_EQ(points, 5);
    EXPECT_EQ(GameManager::npcScoreBoard.piCount, 2);
}

// The limits of a 32-bit score, used both as extreme inputs and as the results at which the
// settlement must stop.
constexpr int Most32 = std::numeric_limits<std::int32_t>::max();
constexpr int Least32 = std::numeric_limits<std::int32_t>::min();

// One settlement, filled by position, so a slip in the order of these numbers still compiles. Push
// and nagari are plain factors and mean "no effect" at 1, not 0; 5 pi against 5 is the neutral
// pair for pi.
struct MoneyCase {
    const char* what;
    int score, goCount, otherGo, hundle, tens, gwang, otherGwang, pi, otherPi, push, nagari;
    int finalScore;
    friend void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.what; }
};

class SettlementTest : public ScoringTest, public ::testing::WithParamInterface<MoneyCase> {};

// Go is added first and multiplied after: three go on 7 give (7 + 3) x 2 = 20, four (7 + 4) x 4 =
// 44, seven (8 + 7) x 32 = 480. Eight keep the factor 32, (8 + 8) x 32 = 512, and nine leave the 8
// as it is. The worked example is (9 + 3) x 2 = 24, then doubled for the shake, the seven tens,
// gwang bak and pi bak: 384.
TEST_P(SettlementTest, EveryMultiplierInItsOrder) {
    const MoneyCase& c = GetParam();
    ScoreBoard& s = GameManager::playerScoreBoard;
    ScoreBoard& o = GameManager::npcScoreBoard;
    s.score = c.score;
    s.goCount = c.goCount;
    o.goCount = c.otherGo;
    s.hundleCount = c.hundle;
    // The number of tens reaches the rules only as this flag, so 7 in a row means set and 0 means
    // not set.
    s.mungdda = c.tens >= 7;
    s.gwangCount = c.gwang;
    o.gwangCount = c.otherGwang;
    s.piCount = c.pi;
    o.piCount = c.otherPi;
    // Push and nagari are static and shared by the whole game, so each row sets both, even to 1.
    GameManager::pushCount = c.push;
    GameManager::nagari = c.nagari;
    GameManager::turn = 2;
    // A plain call, unlike the score count: the result is on the board at once and no frames have
    // to run.
    rules::calcMoney(GameManager::hand);
    EXPECT_EQ(s.finalScore, c.finalScore);
}

INSTANTIATE_TEST_SUITE_P(
    Money, SettlementTest,
    ::testing::Values(
        MoneyCase{"a plain stop", 7, 0, 0, 0, 0, 0, 0, 5, 5, 1, 1, 7},
        MoneyCase{"one go", 8, 1, 0, 0, 0, 0, 0, 5, 5, 1, 1, 9},
        MoneyCase{"two go", 8, 2, 0, 0, 0, 0, 0, 5, 5, 1, 1, 10},
        MoneyCase{"three go", 7, 3, 0, 0, 0, 0, 0, 5, 5, 1, 1, 20},
        MoneyCase{"four go", 7, 4, 0, 0, 0, 0, 0, 5, 5, 1, 1, 44},
        MoneyCase{"seven go", 8, 7, 0, 0, 0, 0, 0, 5, 5, 1, 1, 480},
        MoneyCase{"eight go", 8, 8, 0, 0, 0, 0, 0, 5, 5, 1, 1, 512},
        MoneyCase{"nine go", 8, 9, 0, 0, 0, 0, 0, 5, 5, 1, 1, 8},
        MoneyCase{"the worked example: 9 points after 3 go", 9, 3, 0, 1, 7, 3, 0, 12, 5, 1, 1, 384},
        MoneyCase{"go bak", 7, 0, 1, 0, 0, 0, 0, 5, 5, 1, 1, 14},
        MoneyCase{"three shakes", 7, 0, 0, 3, 0, 0, 0, 5, 5, 1, 1, 56},
        MoneyCase{"four shakes count once", 7, 0, 0, 4, 0, 0, 0, 5, 5, 1, 1, 7},
        MoneyCase{"no pi bak against no pi", 7, 0, 0, 0, 0, 0, 0, 12, 0, 1, 1, 7},
        MoneyCase{"no pi bak against eight pi", 7, 0, 0, 0, 0, 0, 0, 12, 8, 1, 1, 7},
        MoneyCase{"pi bak against seven pi", 7, 0, 0, 0, 0, 0, 0, 12, 7, 1, 1, 14},
        MoneyCase{"no gwang bak against one gwang", 7, 0, 0, 0, 0, 3, 1, 5, 5, 1, 1, 7},
        MoneyCase{"a push of four", 7, 0, 0, 0, 0, 0, 0, 5, 5, 4, 1, 28},
        MoneyCase{"after three drawn hands", 7, 0, 0, 0, 0, 0, 0, 5, 5, 1, 8, 56},
        // Far past 64 bits on the way: the settlement stops at what a board holds.
        MoneyCase{"the largest score with every multiplier and the largest push", Most32, 7, 1, 3,
                  7, 3, 0, 12, 5, Most32, 1, Most32},
        MoneyCase{"the lowest score with every multiplier and the largest push", Least32, 7, 1, 3,
                  7, 3, 0, 12, 5, Most32, 1, Least32}),
    [](const auto& info) { return std::to_string(info.index); });

// The board is filled by hand with the result of the worked example above, so only the display is
// tested: 384 x 20 = 7,680, with a comma between the thousands.
TEST_F(ScoringTest, TheWorkedExampleShowsItsMoneyAtAStakeOfTwenty) {
    ScoreBoard& s = GameManager::playerScoreBoard;
    s.finalScore = 384;
    s.pandon = 20;
    s.goCount = 3;
    gm().DrawStopScore();
    EXPECT_EQ(hw->world().find("textStopScore")->text(), "7,680냥");
    // With 3 go called, the text shows the number the next one would have.
    EXPECT_EQ(hw->world().find("textGoCount")->text(), "4");
}

}  // namespace
