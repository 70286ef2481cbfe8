// Go or Stop at the end of a turn: the question at seven and then only at a higher
// score, the Go count and the stored score, the last card that stops by itself, the
// opponent's own rule, the drawn hand, and the player's September animal question.
#include <gtest/gtest.h>

#include "match/RulePlaySteps.h"
#include "match/StackedHand.h"

namespace {

using namespace ruletest;

/// Captured single pi worth `points` (pi beyond nine).
Names piWorth(int points) {
    // Twenty cards, which bounds points at 11; a larger value would read past the end of the list.
    // Both iterators below must come from this one object.
    static const Names pi{"1-3", "1-4", "2-3", "2-4", "3-3", "3-4", "4-3", "4-4", "5-3",  "5-4",
                          "6-3", "6-4", "7-3", "7-4", "8-3", "8-4", "9-3", "9-4", "10-3", "10-4"};
    // The tenth pi makes the first point, so seven points need 9 + 7 = 16 cards.
    return {pi.begin(), pi.begin() + 9 + points};
}

/// Both sides hold cards; nobody has captured anything.
HandState cardsInBothHands() {
    // Two cards a side keep the last-card and drawn-hand rules out of play. endTurn plays no card,
    // so the hands stay this size however often it is called, unless a test clears them.
    return StackedHand{.player = {"1-1", "2-1"}, .npc = {"3-1", "4-1"}}.deal();
}

/// The end of `side`'s turn with these captured cards: the count, then Go or Stop. A
/// question on the way takes `answer` (none when 0).
std::vector<RuleEvent> endTurn(HandState& s, Side side, const Names& gain, int answer = 0) {
    // Replaces the captured cards instead of adding to them, so each call states the full set. The
    // score boards are left alone, which is how a second call on the same hand acts as a later
    // turn with the earlier Go and stored score in force.
    s.gainOf(side) = cards(gain);
    s.turn = number(side);
    RuleSteps count = rules::calcScore(s);
    // The count has to be run to its end before the end of the turn begins, since that step
    // decides by the score counted here.
    std::vector<RuleEvent> events = count.collect();
    // The two sides have separate rules: the player may be asked, while the opponent decides for
    // itself.
    RuleSteps end = side == Side::Player ? rules::endOfPlayerTurn(s) : rules::endOfNpcTurn(s);
    while (const RuleEvent* e = end.next()) {
        events.push_back(*e);
        const bool question =
            e->kind == RuleEventKind::GoStopAsked || e->kind == RuleEventKind::SeptemberAnimalAsked;
        // With 0 the question is passed by unanswered. The same answer goes to either kind of
        // question: 1 means Go or a double pi, 2 means Stop or a ten.
        if (question && answer != 0) {
            // An ASSERT cannot be used here, because it needs a function that returns void.
            EXPECT_TRUE(rules::answerQuestion(s, answer));
        }
    }
    return events;
}

TEST(RulesGoStop, SevenAsksAndSixDoesNot) {
    for (const int points : {6, 7}) {
        SCOPED_TRACE(points);
        HandState s = cardsInBothHands();
        s.playerGainCard = cards(piWorth(points));
        s.turn = number(Side::Player);
        rules::calcScore(s).finish();
        RuleSteps end = rules::endOfPlayerTurn(s);
        // Only the first event is looked at: it must already be the question at seven and the
        // plain end of the turn at six.
        const RuleEvent* e = end.next();
        ASSERT_NE(e, nullptr);
        if (points == 6) {
            EXPECT_EQ(e->kind, RuleEventKind::TurnEnded) << describe(*e);
            // A score too low for a question is still stored on the board.
            EXPECT_EQ(s.playerScoreBoard.score, 6);
            continue;
        }
        ASSERT_EQ(e->kind, RuleEventKind::GoStopAsked) << describe(*e);
        EXPECT_EQ(e->count, 7);
        EXPECT_EQ(s.turn, static_cast<int>(Waiting::GoOrStop));
        // 1 is Go and 2 is Stop.
        EXPECT_EQ(rules::legalAnswers(s), (std::vector<int>{1, 2}));
    }
}

TEST(RulesGoStop, AfterAGoOnlyAHigherScoreAsksAgain) {
    HandState s = cardsInBothHands();
    const std::vector<RuleEvent> go = endTurn(s, Side::Player, piWorth(7), 1);
    SCOPED_TRACE(lines(go));
    ASSERT_EQ(countOf(go, RuleEventKind::GoCalled), 1);
    EXPECT_EQ(s.playerScoreBoard.goCount, 1);
    EXPECT_EQ(s.playerScoreBoard.score, 7) << "the score the Go was called at is stored";
    EXPECT_EQ(s.turn, static_cast<int>(Waiting::Npc)) << "the opponent moves next";
    EXPECT_EQ(s.isGo, -1) << "the answer is used up";
    EXPECT_EQ(s.win, 0);

    // An answer is offered again, but seven is not above the stored seven, so no question comes up
    // to take it.
    const std::vector<RuleEvent> same = endTurn(s, Side::Player, piWorth(7), 1);
    EXPECT_EQ(countOf(same, RuleEventKind::GoStopAsked), 0) << lines(same);

    // Eight is above the stored seven, so the question returns, and this time the answer is Stop.
    const std::vector<RuleEvent> higher = endTurn(s, Side::Player, piWorth(8), 2);
    EXPECT_EQ(countOf(higher, RuleEventKind::GoStopAsked), 1) << lines(higher);
    EXPECT_EQ(s.win, static_cast<int>(Outcome::PlayerWins));
    EXPECT_EQ(s.playerScoreBoard.finalScore, 9) << "eight points and one Go";
}

TEST(RulesGoStop, AScoreThatFellIsStoredAndRisingAgainAsksAgain) {
    HandState s = cardsInBothHands();
    endTurn(s, Side::Player, piWorth(7), 1);
    // Five is below the asking limit but replaces the stored seven. Had seven stayed, the next
    // turn at seven would not count as higher and would pass without a question.
    endTurn(s, Side::Player, piWorth(5));
    EXPECT_EQ(s.playerScoreBoard.score, 5);
    const std::vector<RuleEvent> again = endTurn(s, Side::Player, piWorth(7), 1);
    EXPECT_EQ(countOf(again, RuleEventKind::GoStopAsked), 1) << lines(again);
    // The fall in score does not reset the count, so the second Go adds to the first.
    EXPECT_EQ(s.playerScoreBoard.goCount, 2);
}

TEST(RulesGoStop, StopEndsTheHandWonByThePlayer) {
    HandState s = cardsInBothHands();
    const std::vector<RuleEvent> events = endTurn(s, Side::Player, piWorth(7), 2);
    SCOPED_TRACE(lines(events));
    EXPECT_EQ(banners(events), std::vector<DrawType>{DrawType::STOP});
    // back() on an empty vector is undefined, so the test must stop here if nothing was reported.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, RuleEventKind::HandEnded);
    EXPECT_EQ(s.win, static_cast<int>(Outcome::PlayerWins));
    EXPECT_EQ(s.turn, 0);
    // No Go was called, so nothing is added to the seven points counted.
    EXPECT_EQ(s.playerScoreBoard.finalScore, 7);
}

TEST(RulesGoStop, TheLastCardStopsByItself) {
    HandState s = cardsInBothHands();
    s.playerCard.clear();
    // No answer is passed, so the Stop can only come from the rule itself. The opponent still
    // holds cards; the player's empty hand is enough.
    const std::vector<RuleEvent> events = endTurn(s, Side::Player, piWorth(7));
    SCOPED_TRACE(lines(events));
    EXPECT_EQ(countOf(events, RuleEventKind::GoStopAsked), 0);
    EXPECT_EQ(banners(events), std::vector<DrawType>{DrawType::STOP});
    EXPECT_EQ(s.win, static_cast<int>(Outcome::PlayerWins));
}

TEST(RulesGoStop, BothHandsEmptyWithoutANewScoreIsADrawnHand) {
    for (const Side side : {Side::Player, Side::Npc}) {
        HandState s = cardsInBothHands();
        s.playerCard.clear();
        s.npcCard.clear();
        // Three points are too few to win. The outcome then records whose turn ended the hand, so
        // each side has its own drawn result.
        const std::vector<RuleEvent> events = endTurn(s, side, piWorth(3));
        EXPECT_EQ(s.win, static_cast<int>(side == Side::Player ? Outcome::DrawnAfterPlayer
                                                               : Outcome::DrawnAfterNpc))
            << lines(events);
        EXPECT_EQ(s.turn, 0);
    }
}

// The opponent's own score is seven in every row; only the player's standing and the opponent's
// remaining cards vary.
struct OpponentCase {
    const char* what;
    int playerScore;
    int playerGo;
    bool cardsLeft;
    bool goes;

    friend void PrintTo(const OpponentCase& c, std::ostream* os) { *os << c.what; }
};

class RulesOpponentGoStop : public ::testing::TestWithParam<OpponentCase> {};

TEST_P(RulesOpponentGoStop, GoesOnlyWhileThePlayerIsFarBehind) {
    const OpponentCase& c = GetParam();
    HandState s = cardsInBothHands();
    // Written straight to the board, because the opponent's rule reads the player's stored score
    // and Go count; no captured cards are needed to back them.
    s.playerScoreBoard.score = c.playerScore;
    s.playerScoreBoard.goCount = c.playerGo;
    if (!c.cardsLeft)
        s.npcCard.clear();
    const std::vector<RuleEvent> events = endTurn(s, Side::Npc, piWorth(7));
    SCOPED_TRACE(lines(events));
    EXPECT_EQ(s.npcScoreBoard.goCount, c.goes ? 1 : 0);
    // With a new score of seven there is no third way: the opponent either goes and the hand
    // continues, or stops and wins.
    EXPECT_EQ(s.win, c.goes ? 0 : static_cast<int>(Outcome::NpcWins));
    EXPECT_EQ(s.turn, c.goes ? static_cast<int>(Waiting::Player) : 0);
    EXPECT_EQ(countOf(events, RuleEventKind::GoStopAsked), 0) << "the opponent is never asked";
}

// The limit lies between four and five points. The last two rows keep the player at zero, so that
// one Go by the player, or an empty hand of its own, is seen to force the stop alone.
INSTANTIATE_TEST_SUITE_P(Rule, RulesOpponentGoStop,
                         ::testing::Values(OpponentCase{"the player at three", 3, 0, true, true},
                                           OpponentCase{"the player at four", 4, 0, true, true},
                                           OpponentCase{"the player at five", 5, 0, true, false},
                                           OpponentCase{"the player has gone", 0, 1, true, false},
                                           OpponentCase{"its last card", 0, 0, false, false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(RulesOpponentGoStopAgain, AfterItsGoOnlyAHigherScoreDecidesAgain) {
    HandState s = cardsInBothHands();
    endTurn(s, Side::Npc, piWorth(7));
    ASSERT_EQ(s.npcScoreBoard.goCount, 1);
    // An unchanged seven leads to neither Go nor Stop: the count stays at one and nobody has won.
    endTurn(s, Side::Npc, piWorth(7));
    EXPECT_EQ(s.npcScoreBoard.goCount, 1);
    EXPECT_EQ(s.win, 0);
    // Raised to five so that the decision at eight is a Stop, which shows as a win.
    s.playerScoreBoard.score = 5;
    endTurn(s, Side::Npc, piWorth(8));
    EXPECT_EQ(s.win, static_cast<int>(Outcome::NpcWins));
}

TEST(RulesSeptemberAnimal, ThePlayerIsAskedOnceAndMayMakeItADoublePi) {
    // Five tens with the animal (1) and godori (5): six points.
    const Names gain{"9-1", "2-1", "4-1", "8-2", "5-1"};
    for (const int answer : {1, 2}) {
        SCOPED_TRACE(answer == 1 ? "as a double pi" : "as a ten");
        HandState s = cardsInBothHands();
        s.playerGainCard = cards(gain);
        s.turn = 2;
        rules::calcScore(s).finish();
        RuleSteps end = rules::endOfPlayerTurn(s);
        // The question must come before anything else the end of the turn reports.
        const RuleEvent* e = end.next();
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->kind, RuleEventKind::SeptemberAnimalAsked);
        EXPECT_EQ(s.turn, static_cast<int>(Waiting::SeptemberAnimal));
        EXPECT_EQ(rules::legalAnswers(s), (std::vector<int>{1, 2}));
        ASSERT_TRUE(rules::answerQuestion(s, answer));
        // Resumes the same step that asked, which is what applies the answer to the card and
        // recounts.
        end.finish();

        // The first captured card is 9-1, as gain lists it: worth 2 as a double pi, 8 as a ten.
        EXPECT_EQ(s.playerGainCard[0].values, answer == 1 ? 2 : 8);
        // The decision is kept on the score board, which outlives the turn, so later turns can
        // tell that the question is settled.
        EXPECT_EQ(s.playerScoreBoard.gupi, ScoreBoard::GupiDecided);
        // As a ten it is the fifth, giving 1 + 5 = 6; as a double pi only godori's 5 remains. Both
        // stay below seven, so no Go or Stop question follows.
        EXPECT_EQ(s.playerScore, answer == 1 ? 5 : 6) << "four tens, godori and two pi";
        EXPECT_EQ(s.turn, static_cast<int>(Waiting::Npc));

        // Never asked again in the hand.
        const std::vector<RuleEvent> later = endTurn(s, Side::Player, names(s.playerGainCard));
        EXPECT_EQ(countOf(later, RuleEventKind::SeptemberAnimalAsked), 0) << lines(later);
    }
}

}  // namespace
