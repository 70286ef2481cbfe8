// The points that made a score, line by line: the exact lines of hand-made captures, and
// over thousands of played hands, lines that add up to what the score board holds at
// every count and to the points the settlement starts from at the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/HandRunner.h"
#include "match/StackedHand.h"
#include "scoring/CaptureScore.h"
#include "scoring/ScoreLines.h"
#include "scoring/Settlement.h"

namespace {

using namespace ruletest;

std::vector<std::string> texts(const std::vector<ScoreLine>& lines) {
    std::vector<std::string> out;
    for (const ScoreLine& line : lines)
        out.push_back(line.text());
    return out;
}

// --- hand-made captures ----------------------------------------------------------------

struct LinesCase {
    const char* what;
    Names captured;
    int goCount;
    std::vector<std::string> lines;
};

class ScoreLinesOfCaptures : public ::testing::TestWithParam<LinesCase> {};

TEST_P(ScoreLinesOfCaptures, ListEveryKindAndSetThatScored) {
    const LinesCase& c = GetParam();
    ScoreBoard board;
    board.score = scoreCaptures(cards(c.captured)).points;
    board.goCount = c.goCount;
    const std::vector<ScoreLine> lines = scoreLines(board, cards(c.captured));
    EXPECT_EQ(texts(lines), c.lines);
    int withoutGo = 0;
    for (const ScoreLine& line : lines)
        withoutGo += line.goBonus ? 0 : line.points;
    EXPECT_EQ(withoutGo, board.score);
}

const LinesCase Cases[] = {
    {"nothing scores", {"1-3", "2-3", "5-1"}, 0, {}},
    {"three gwang", {"1-1", "3-1", "8-1"}, 0, {"광 3장 3점"}},
    {"three gwang with the rain gwang make one less",
     {"1-1", "3-1", "12-1"},
     0,
     {"광 3장(비광) 2점"}},
    {"four gwang with the rain gwang", {"1-1", "3-1", "8-1", "12-1"}, 0, {"광 4장 4점"}},
    {"five gwang", {"1-1", "3-1", "8-1", "11-1", "12-1"}, 0, {"광 5장 15점"}},
    {"godori's birds are also tens",
     {"2-1", "4-1", "8-2", "5-1", "6-1", "7-1"},
     0,
     {"열끗 6장 2점", "고도리 5점"}},
    {"four ribbons of no set score nothing", {"12-3", "4-2", "5-2", "6-2"}, 0, {}},
    {"a ribbon set and five ribbons",
     {"1-2", "2-2", "3-2", "4-2", "12-3"},
     0,
     {"띠 5장 1점", "홍단 3점"}},
    {"the three ribbon sets",
     {"1-2", "2-2", "3-2", "6-2", "9-2", "10-2", "4-2", "5-2", "7-2"},
     0,
     {"띠 9장 5점", "홍단 3점", "청단 3점", "초단 3점"}},
    {"nine pi score nothing",
     {"1-3", "1-4", "2-3", "2-4", "3-3", "3-4", "4-3", "4-4", "5-3"},
     0,
     {}},
    {"double and triple pi count as two and three",
     {"11-2", "13-2", "1-3", "1-4", "2-3", "2-4", "3-3"},
     0,
     {"피 10장 1점"}},
    {"a win with gwang, godori, pi and two Go",
     {"1-1", "3-1", "8-1", "2-1", "4-1", "8-2", "11-2", "13-1", "1-3", "1-4", "2-3", "2-4", "3-3",
      "3-4", "4-3", "4-4"},
     2,
     {"광 3장 3점", "피 12장 3점", "고도리 5점", "2고 +2"}},
    {"seven Go still add their count", {"1-1", "3-1", "8-1", "11-1"}, 7, {"광 4장 4점", "7고 +7"}},
    {"eight Go only double", {"1-1", "3-1", "8-1", "11-1"}, 8, {"광 4장 4점"}},
};

INSTANTIATE_TEST_SUITE_P(Captures, ScoreLinesOfCaptures, ::testing::ValuesIn(Cases));

TEST(ScoreLinesOutright, AHandWonOutrightSaysHowItWasWon) {
    ScoreBoard board;
    board.score = 10;  // four of a month at the deal: nothing captured
    EXPECT_EQ(texts(scoreLines(board, {})), std::vector<std::string>{"총통 10점"});
    board.score = 7;  // the third bbuck: whatever was captured is not what scored
    EXPECT_EQ(texts(scoreLines(board, cards({"1-1", "3-1"}))), std::vector<std::string>{"3뻑 7점"});
}

// --- played hands ----------------------------------------------------------------------

/// The lines of a side's board as it stands, checked whenever its last count still
/// matches its captured cards (the other side may have taken pi since): they break the
/// score down, with no outright line, and the Go calls add their bonus.
void expectLinesMakeTheBoard(const HandState& s, Side side) {
    const ScoreBoard& board = s.boardOf(side);
    const std::vector<Card>& captured = s.gainOf(side);
    if (scoreCaptures(captured).points != board.score)
        return;
    const std::vector<ScoreLine> lines = scoreLines(board, captured);
    int cardPoints = 0;
    for (const ScoreLine& line : lines) {
        EXPECT_GT(line.points, 0) << line.text();
        cardPoints += line.goBonus ? 0 : line.points;
        EXPECT_NE(line.label, "점수") << "a count that matches is broken down";
    }
    EXPECT_EQ(cardPoints, board.score) << s;
    const int goBonus = board.goCount >= 1 && board.goCount <= 7 ? board.goCount : 0;
    EXPECT_EQ(linesTotal(lines), board.score + goBonus);
}

/// A game seat that checks both boards' lines at every move and answer it is asked for.
class CheckingSeat final : public Seat {
  public:
    explicit CheckingSeat(const char* name) : seat_(makeSeat(name)) {}
    std::size_t chooseHandCard(const HandState& s, Side side) override {
        check(s);
        return seat_->chooseHandCard(s, side);
    }
    int chooseFloorCard(const HandState& s, Side side, const Card& a, const Card& b) override {
        return seat_->chooseFloorCard(s, side, a, b);
    }
    int answer(const HandState& s, Side side) override {
        check(s);  // the Go/Stop question: the score has just been counted
        return seat_->answer(s, side);
    }
    int checks = 0;

  private:
    void check(const HandState& s) {
        ++checks;
        expectLinesMakeTheBoard(s, Side::Player);
        expectLinesMakeTheBoard(s, Side::Npc);
    }
    std::unique_ptr<Seat> seat_;
};

TEST(ScoreLinesOverPlayedHands, AddUpToTheBoardAtEveryCountAndToTheSettledPoints) {
    CheckingSeat player("auto");
    CheckingSeat npc("basic");
    Dealer dealer(20261224);
    HandState s;
    int won = 0;
    for (int hand = 1; hand <= 3000 && !HasFailure(); ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        s.pushCount = 1;
        s.nagari = 1;
        startHand(s, 100000, 100000, 10);
        const HandRunResult result = runHand(s, dealer, player, npc, {.swapHands = hand % 2 == 0});
        ASSERT_EQ(result.fault, "");
        expectLinesMakeTheBoard(s, Side::Player);
        expectLinesMakeTheBoard(s, Side::Npc);
        if (result.win != 1 && result.win != 2)
            continue;
        ++won;
        // The winner's lines are the points the result popup shows.
        const Side side = result.win == 2 ? Side::Player : Side::Npc;
        const ScoreBoard& board = s.boardOf(side);
        const std::vector<ScoreLine> lines = scoreLines(board, s.gainOf(side));
        EXPECT_EQ(linesTotal(lines), settlementOf(board, 1, 1, 10).points) << s;
        EXPECT_FALSE(lines.empty());
    }
    EXPECT_GT(won, 1500);
    EXPECT_GT(player.checks + npc.checks, 30000);
}

}  // namespace
