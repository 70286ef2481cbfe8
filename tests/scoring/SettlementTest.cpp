// The settlement as plain values: the winner's multipliers in their order and where they
// stop, the breakdown the screens show for a settled board, and what the end of a hand
// hands on to the next one (who leads, the drawn-hand and push multipliers, the money).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "scoring/Settlement.h"

namespace {

// Runs the settlement functions on plain boards, mostly from tables of rows, and compares the
// results with fixed values. The first tests send a Hand through settle into settleWinner and read
// back the points, the ordered factors, the money and the flags written on both boards. The next
// ones give settlementOf a board whose outcome is already set and check the text and figures made
// for the screens. The last follow endOfHand, afterPush and afterAnotherHand, where the CarryOver
// returned by one call is the input of the next. The limits declared here serve the rows that
// clamp.
constexpr int Most32 = std::numeric_limits<std::int32_t>::max();
constexpr int Least32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Most64 = std::numeric_limits<std::int64_t>::max();

using K = FactorKind;

// A row names just the fields it changes, so the defaults matter. Multipliers of 1 and an own pi
// of 5 trigger nothing, but otherGwang 0 and otherPi 5 already meet the loser's half of gwang bak
// and pi bak: .gwang = 3 or .pi = 10 alone is enough to set one off. Designated initialisers must
// follow the declaration order, so moving a field breaks rows that name it.
struct Hand {
    int score = 7, goCount = 0, otherGo = 0, hundle = 0;
    bool mungdda = false;
    int gwang = 0, otherGwang = 0, pi = 5, otherPi = 5;
    int push = 1, nagari = 1;
};

// finalScore pins the size of the multipliers and factors their order. Both are needed, because a
// product comes out the same in whatever order it is multiplied.
struct ChainCase {
    const char* what;
    Hand hand;
    int finalScore;
    std::vector<FactorKind> factors;  // in the order they apply
};

// Puts the scorer's half of the hand on one board and the loser's on the other, then passes the
// push multiplier before the drawn-hand one. Both are plain ints, so swapping them would compile
// and show up just in the factor kinds.
SettledBoards settle(const Hand& h) {
    ScoreBoard s, o;
    s.score = h.score;
    s.goCount = h.goCount;
    s.hundleCount = h.hundle;
    s.mungdda = h.mungdda;
    s.gwangCount = h.gwang;
    s.piCount = h.pi;
    // The stake for one point; the money check in the table test multiplies by the same 20.
    s.pandon = 20;
    o.goCount = h.otherGo;
    o.gwangCount = h.otherGwang;
    o.piCount = h.otherPi;
    o.mungdda = true;  // left over from an earlier count of the other side
    return settleWinner(s, o, h.push, h.nagari);
}

// Drops the values and keeps the kinds, so that one vector comparison covers which factors were
// applied, how many and in what order.
std::vector<FactorKind> kindsOf(const Settlement& s) {
    std::vector<FactorKind> kinds;
    for (const Factor& f : s.factors)
        kinds.push_back(f.kind);
    return kinds;
}

TEST(SettleWinner, EachMultiplierAloneAndAllOfThemInTheirOrder) {
    // Each Go up to the seventh adds a point, and from the third on Go also doubles: 2 for three,
    // 4 for four, 64 for eight, where nothing is added. The worked example is 9 + 3 = 12 points,
    // doubled by Go, mungdda, one shake, gwang bak and pi bak: 12 × 32 = 384. Rows come in pairs
    // around a limit, such as seven and eight pi for the loser, so a shifted comparison fails one
    // of them.
    const std::vector<ChainCase> cases{
        {"a plain stop", {}, 7, {}},
        {"two Go only add", {.score = 8, .goCount = 2}, 10, {}},
        {"three Go", {.goCount = 3}, 20, {K::Go}},
        {"eight Go double without adding", {.score = 8, .goCount = 8}, 512, {K::Go}},
        {"nine Go neither add nor double", {.score = 8, .goCount = 9}, 8, {}},
        {"a push of four", {.push = 4}, 28, {K::Push}},
        {"three drawn hands before", {.nagari = 8}, 56, {K::DrawnHands}},
        {"a drawn-hand count the game never makes", {.nagari = 3}, 7, {}},
        {"mungdda", {.mungdda = true}, 14, {K::Mungdda}},
        {"go bak", {.otherGo = 1}, 14, {K::GoBak}},
        {"three shakes", {.hundle = 3}, 56, {K::Shakes}},
        {"four shakes count once", {.hundle = 4}, 7, {}},
        {"gwang bak", {.gwang = 3, .otherGwang = 0}, 14, {K::GwangBak}},
        {"no gwang bak against one gwang", {.gwang = 3, .otherGwang = 1}, 7, {}},
        {"no gwang bak with two gwang", {.gwang = 2, .otherGwang = 0}, 7, {}},
        {"pi bak against seven pi", {.pi = 10, .otherPi = 7}, 14, {K::PiBak}},
        {"pi bak against one pi", {.pi = 10, .otherPi = 1}, 14, {K::PiBak}},
        {"no pi bak against no pi", {.pi = 12, .otherPi = 0}, 7, {}},
        {"no pi bak against eight pi", {.pi = 12, .otherPi = 8}, 7, {}},
        {"no pi bak with nine pi", {.pi = 9, .otherPi = 5}, 7, {}},
        {"the worked example: 9 points after 3 Go",
         {.score = 9, .goCount = 3, .hundle = 1, .mungdda = true, .gwang = 3, .pi = 12},
         384,
         {K::Go, K::Mungdda, K::Shakes, K::GwangBak, K::PiBak}},
        {"every multiplier at once",
         {.score = 7,
          .goCount = 4,
          .otherGo = 2,
          .hundle = 2,
          .mungdda = true,
          .gwang = 3,
          .pi = 10,
          .otherPi = 3,
          .push = 2,
          .nagari = 2},
         (7 + 4) * 4 * 2 * 2 * 2 * 2 * 4 * 2 * 2,
         {K::Go, K::Push, K::DrawnHands, K::Mungdda, K::GoBak, K::Shakes, K::GwangBak, K::PiBak}},
        // Far past 64 bits on the way: the points stop at what a board holds.
        {"the largest score with every multiplier and the largest push",
         {.score = Most32, .goCount = 7, .otherGo = 1, .hundle = 3, .push = Most32},
         Most32,
         {K::Go, K::Push, K::GoBak, K::Shakes}},
        {"the lowest score with every multiplier and the largest push",
         {.score = Least32, .goCount = 7, .otherGo = 1, .hundle = 3, .push = Most32},
         Least32,
         {K::Go, K::Push, K::GoBak, K::Shakes}},
        {"just past 32 bits", {.score = (Most32 / 2) + 1, .mungdda = true}, Most32, {K::Mungdda}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SettledBoards out = settle(c.hand);
        EXPECT_EQ(out.settlement.finalScore, c.finalScore);
        EXPECT_EQ(out.scorer.finalScore, c.finalScore) << "the board keeps the points";
        EXPECT_EQ(kindsOf(out.settlement), c.factors);
        // The 64-bit factor keeps the product out of int arithmetic: in the rows that stop at
        // Most32 the money is 20 × 2,147,483,647, far beyond 32 bits. It also shows that the money
        // follows the clamped points.
        EXPECT_EQ(out.settlement.money, std::int64_t{20} * c.finalScore) << "at the stake";
    }
}

TEST(SettleWinner, WritesTheBakFlagsAndTakesMungddaFromTheOtherSide) {
    // Meets the three bak conditions at once: the loser called a Go, has no gwang against three,
    // and holds seven pi, the highest count that still pays pi bak.
    const SettledBoards bak = settle({.otherGo = 1, .gwang = 3, .pi = 10, .otherPi = 7});
    EXPECT_TRUE(bak.scorer.gobak && bak.scorer.gwangbak && bak.scorer.pibak);
    EXPECT_FALSE(bak.other.mungdda) << "a scorer without mungdda clears the other side's";

    // settle gives the other side mungdda in both runs, so the different outcome comes from the
    // scorer's flag alone.
    const SettledBoards none = settle({.mungdda = true});
    EXPECT_FALSE(none.scorer.gobak || none.scorer.gwangbak || none.scorer.pibak);
    EXPECT_TRUE(none.other.mungdda) << "left alone when the scorer holds mungdda";

    // A flag from an earlier offer goes when its condition has gone.
    ScoreBoard s, o;
    s.score = 7;
    // Nothing on these boards justifies the three flags. They must be cleared before they are used
    // as well as afterwards: if each still doubled, the 7 points would become 56.
    s.gobak = s.gwangbak = s.pibak = true;
    const SettledBoards again = settleWinner(s, o, 1, 1);
    EXPECT_FALSE(again.scorer.gobak || again.scorer.gwangbak || again.scorer.pibak);
    EXPECT_EQ(again.scorer.finalScore, 7);
}

// --- what the screens show -----------------------------------------------------------

ScoreBoard settledBoard(bool mungdda, bool pibak, bool gwangbak, bool gobak, int hundle, int go) {
    // Sets the bak flags directly, without the gwang and pi counts behind them, so the breakdown
    // has to come from the flags and cannot be worked out again from the cards.
    ScoreBoard b;
    b.mungdda = mungdda;
    b.pibak = pibak;
    b.gwangbak = gwangbak;
    b.gobak = gobak;
    b.hundleCount = hundle;
    b.goCount = go;
    return b;
}

TEST(SettlementOf, NamesEachMultiplierInTheScreensOrderAndBreaksAfterTheThird) {
    // nagari stands before pushCount here, while settlementOf takes the push first. The call below
    // swaps them back; keep that in mind when adding a row.
    struct Case {
        const char* what;
        ScoreBoard winner;
        int nagari, pushCount;
        const char* line;
        std::int64_t product;
    };
    // The expected text is exact, including the trailing blanks: one after a Go entry, two after
    // the others. The push label counts pushes, not the multiplier, so 2, 4 and 8 read 1, 2 and 3.
    // For seven Go with four as the push multiplier the product is 2 × 4 × 4 × 32 = 1024, and the
    // fourth entry starts the second line.
    const std::vector<Case> cases{
        {"no multiplier", settledBoard(false, false, false, false, 0, 2), 1, 1, "", 1},
        {"eight Go", settledBoard(false, false, false, false, 0, 8), 1, 1, "[8고] 64배 ", 64},
        {"a push and three Go", settledBoard(false, false, false, false, 0, 3), 1, 2,
         "[밀기1] 2배  [3고] 2배 ", 4},
        {"five multipliers in two lines", settledBoard(true, true, true, true, 1, 0), 1, 1,
         "[멍따] 2배  [피박] 2배  [광박] 2배  \n[고박] 2배  [흔들1] 2배  ", 32},
        {"three shakes after three drawn hands", settledBoard(false, false, false, false, 3, 0), 8,
         1, "[흔들3] 8배  [나가리] 8배  ", 64},
        {"counts the game does not multiply", settledBoard(false, false, false, false, 4, 9), 3, 0,
         "", 1},
        {"seven Go with four pushes", settledBoard(false, true, false, false, 2, 7), 1, 4,
         "[피박] 2배  [흔들2] 4배  [밀기2] 4배  \n[7고] 32배 ", 1024},
        {"the third push", settledBoard(false, false, false, false, 0, 0), 1, 8, "[밀기3] 8배  ",
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Settlement s = settlementOf(c.winner, c.pushCount, c.nagari, 10);
        EXPECT_EQ(s.detailLine(), c.line);
        EXPECT_EQ(s.product(), c.product);
    }
}

TEST(SettlementOf, TheSumNamesThePointsTheProductAndTheStake) {
    ScoreBoard b;
    b.score = 10;
    EXPECT_EQ(settlementOf(b, 1, 1, 10).sumLine(10), "10점 × 10냥") << "no multiplier to name";
    // Two flags and a push of 2 make 2 × 2 × 2 = 8, shown as one product. The stake of 50'000 also
    // checks the thousands separator.
    b.pibak = b.gwangbak = true;
    EXPECT_EQ(settlementOf(b, 2, 1, 50'000).sumLine(50'000), "10점 × 8배 × 50,000냥");
}

TEST(SettlementOf, ThePointsShownCountTheGoUpToSeven) {
    struct Case {
        int score, goCount, shown;
    };
    // The points shown include the added Go but not its doubling: 7 points with three Go show 10,
    // not 20. Eight Go add nothing, and the largest score stays where it is when two more points
    // would overflow it.
    for (const Case& c :
         {Case{7, 3, 10}, Case{8, 7, 15}, Case{8, 8, 8}, Case{7, 0, 7}, Case{Most32, 2, Most32}}) {
        ScoreBoard b;
        b.score = c.score;
        b.goCount = c.goCount;
        EXPECT_EQ(settlementOf(b, 1, 1, 10).points, c.shown)
            << c.score << " points, " << c.goCount << " Go";
    }
}

TEST(SettlementOf, ReadsBackTheSettledPointsAndLeavesTheCarryOverOutOfAnOutrightWin) {
    // A board settled through the chain after two drawn hands lists the carry-over.
    ScoreBoard won;
    won.score = 7;
    won.pandon = 20;
    // 7 points × 4 for the drawn hands is 28, or 560 at a stake of 20. Comparing the whole
    // Settlement below ties the two functions together: a factor added to one and not the other
    // fails here.
    const SettledBoards chained = settleWinner(won, ScoreBoard{}, 1, 4);
    const Settlement shown = settlementOf(chained.scorer, 1, 4, 20);
    EXPECT_EQ(shown, chained.settlement) << "the screens show what the settlement made";

    // Four of a month is worth 10 points whatever the carry-over.
    ScoreBoard outright;
    // The final points equal the plain score although the carry-over passed in is 4. Listing that
    // factor would announce 40 points beside a total of 10, so the list has to stay empty and the
    // money is 10 × 20.
    outright.score = outright.finalScore = 10;
    const Settlement four = settlementOf(outright, 1, 4, 20);
    EXPECT_TRUE(four.factors.empty());
    EXPECT_EQ(four.finalScore, 10);
    EXPECT_EQ(four.money, 200);
}

// --- from hand to hand ---------------------------------------------------------------

ScoreBoard boardWon(int finalScore, int stake) {
    // Fills in the two values the money is made from: 7 final points at a stake of 100 settle 700.
    ScoreBoard b;
    b.finalScore = finalScore;
    b.pandon = stake;
    return b;
}

TEST(EndOfHand, CarriesTheLeadTheMultipliersAndTheMoneyOn) {
    // win is 2 for the player, 1 for the opponent, 3 for a draw after the opponent's move and 4
    // for one after the player's. A CarryOver lists the leader (2 player, 1 opponent), the
    // drawn-hand multiplier and the push multiplier; Purses has the opponent's money first.
    struct Case {
        const char* what;
        int win;
        int playerPoints, npcPoints, stake;
        CarryOver carry;
        Purses purses;
        HandEnd end;
    };
    // In the two rows where 700 is owed from a purse of 700, the all-in flag is already true, so
    // it is raised at equality and not just below it. The opponent then drops to 0, while the
    // player's purse is left untouched.
    const std::vector<Case> cases{
        {"the player wins: he leads, the drawn hands are used up, the push stays",
         2,
         7,
         0,
         100,
         {1, 4, 2},
         {5000, 2000},
         {{2, 1, 2}, 700, false, {4300, 2700}}},
        {"the opponent wins",
         1,
         0,
         7,
         100,
         {2, 1, 1},
         {2000, 2000},
         {{1, 1, 1}, 700, false, {2700, 1300}}},
        {"the opponent cannot pay the whole amount: it pays what it has",
         2,
         7,
         0,
         100,
         {2, 1, 1},
         {700, 2000},
         {{2, 1, 1}, 700, true, {0, 2700}}},
        {"an opponent in debt pays nothing",
         2,
         7,
         0,
         100,
         {2, 1, 1},
         {-50, 2000},
         {{2, 1, 1}, 700, true, {0, 2000}}},
        {"the player cannot pay: the ladder decides his money",
         1,
         0,
         7,
         100,
         {2, 1, 1},
         {5000, 700},
         {{1, 1, 1}, 700, true, {5000, 700}}},
        {"drawn after the opponent's move: it leads, the next hand counts double",
         3,
         0,
         0,
         100,
         {2, 1, 4},
         {2000, 2000},
         {{1, 2, 1}, 0, false, {2000, 2000}}},
        {"drawn after the player's move",
         4,
         0,
         0,
         100,
         {1, 2, 1},
         {2000, 2000},
         {{2, 4, 1}, 0, false, {2000, 2000}}},
        {"a drawn hand with the payer out of money shows it all in",
         3,
         0,
         0,
         100,
         {2, 1, 1},
         {2000, 0},
         {{1, 2, 1}, 0, true, {2000, 0}}},
        {"a stake below zero settles nothing",
         2,
         7,
         0,
         -100,
         {2, 1, 1},
         {5000, 2000},
         {{2, 1, 1}, 0, false, {5000, 2000}}},
        {"the most money a record holds stays the most",
         2,
         7,
         0,
         100,
         {2, 1, 1},
         {5000, Most64},
         {{2, 1, 1}, 700, false, {4300, Most64}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(endOfHand(c.win, boardWon(c.playerPoints, c.stake),
                            boardWon(c.npcPoints, c.stake), c.carry, c.purses),
                  c.end);
    }
}

TEST(EndOfHand, DrawnHandsDoubleTheNextHandUpToEightThenStartAgain) {
    CarryOver carry;
    for (const int expected : {2, 4, 8, 1, 2}) {
        // Feeds the returned carry back in, starting from the default one. The step after 8 goes
        // to 1 rather than 16, and the fifth draw shows that the doubling then starts over.
        carry = endOfHand(3, ScoreBoard{}, ScoreBoard{}, carry, {2000, 2000}).next;
        EXPECT_EQ(carry.nagari, expected);
    }
}

TEST(EndOfHand, APushDoublesTheNextHandAndAnotherHandPlaysForThePlainStake) {
    CarryOver carry{2, 4, 1};
    carry = afterPush(carry);
    EXPECT_EQ(carry, (CarryOver{2, 1, 2})) << "the drawn hands are used up";
    // The assignment inside the macro moves the carry on with each round; EXPECT_EQ evaluates its
    // arguments once, so each round makes one push. The push multiplier goes back to 1 after 8,
    // like the drawn hands.
    for (const int expected : {4, 8, 1})
        EXPECT_EQ((carry = afterPush(carry)).pushCount, expected);
    // Just the push multiplier falls back to 1; the leader and the drawn-hand multiplier of 4
    // stay.
    EXPECT_EQ(afterAnotherHand(CarryOver{2, 4, 8}), (CarryOver{2, 4, 1}));
}

}  // namespace
