// Go or Stop at the end of a turn: the threshold, the stored score after a Go, the last
// card, the opponent's rule, and the September animal's question.
#include <algorithm>

#include "content/GameContent.h"
#include "match/RulePlaySteps.h"
#include "table/ScoreLinesShown.h"
#include "table/TableFixture.h"

namespace {

// Builds the cards in the order the names are given, which the September test relies on when it
// reads the first captured card back by index. The result of deckCard is dereferenced unchecked,
// so each name must be one it can find.
std::vector<Card> cardsNamed(const std::vector<std::string>& names) {
    std::vector<Card> out;
    for (const auto& n : names)
        out.push_back(*deckCard(n));
    return out;
}

// Plays the close of a turn as one coroutine: the score is counted first, then the end-of-turn
// steps for that side run on it. Side 2 is the player and any other value the opponent. Both step
// lists are locals of the coroutine, so they stay alive while it is suspended, for instance while
// a question waits for its answer.
engine::Routine scoreAndEndTurn(GameManager& gm, int side) {
    RuleSteps count = rules::calcScore(GameManager::hand);
    co_await gm.runSteps(count);
    RuleSteps end = side == 2 ? rules::endOfPlayerTurn(GameManager::hand)
                              : rules::endOfNpcTurn(GameManager::hand);
    co_await gm.runSteps(end);
}

// Captured cards worth a given score for the player: pi beyond nine.
std::vector<std::string> piWorth(int points) {
    // Ten pi make the first point and each further one adds a point, so piWorth(7) takes 9 + 7 =
    // 16 cards. With twenty names in the table, points may not go above 11.
    static const std::vector<std::string> pi{"1-3", "1-4", "2-3", "2-4", "3-3",  "3-4", "4-3",
                                             "4-4", "5-3", "5-4", "6-3", "6-4",  "7-3", "7-4",
                                             "8-3", "8-4", "9-3", "9-4", "10-3", "10-4"};
    return {pi.begin(), pi.begin() + 9 + points};
}

// Each test puts captured cards in place, ends a turn through endTurn and then answers or checks
// whatever the turn stopped at. In these tests turn 1 is the opponent, 2 the player, 4 the Go or
// Stop question and 6 the September question; win is 0 while undecided, 1 for the opponent, 2 for
// the player and 3 for a draw.
class GoStopTest : public GameTableTest {
  protected:
    void SetUp() override {
        GameTableTest::SetUp();
        boot();
        ASSERT_TRUE(dealt());
        GameManager::turn = 0;
    }
    /// Ends a side's turn with these captured cards; returns once it waits or is over.
    void endTurn(int side, const std::vector<std::string>& gain) {
        (side == 2 ? gm().hand.playerGainCard : gm().hand.npcGainCard) = cardsNamed(gain);
        GameManager::turn = side;
        gm().turn_ing = 0;
        handle = gm().startRoutine(scoreAndEndTurn(gm(), side));
        // A turn of 3 or more means the routine is waiting for an answer, so the handle is still
        // unfinished then. The result of runUntil is dropped here, so a timeout shows only in the
        // checks that follow.
        hw->runUntil([this] { return handle.finished() || GameManager::turn >= 3; }, 10);
    }
    // Counts over the events recorded so far, not just the latest turn. A second question
    // therefore shows as 2, and an unchanged count means nothing new was asked.
    int popupsOf(int kind) {
        const auto p = events("popup");
        return static_cast<int>(
            std::count_if(p.begin(), p.end(), [kind](const auto& e) { return e.value == kind; }));
    }
    // Kept after endTurn returns, so a test can press a button and then wait for the same routine
    // to finish.
    engine::RoutineHandle handle;
};

TEST_F(GoStopTest, SevenOpensTheQuestionAndSixDoesNot) {
    // Fifteen pi make six points, one short of the threshold, so the turn passes straight to the
    // opponent.
    endTurn(2, piWorth(6));
    EXPECT_EQ(popupsOf(1), 0);
    EXPECT_EQ(GameManager::turn, 1);
    EXPECT_EQ(GameManager::playerScoreBoard.score, 6);

    endTurn(2, piWorth(7));
    EXPECT_EQ(popupsOf(1), 1);
    EXPECT_EQ(GameManager::turn, 4);
    EXPECT_TRUE(hw->world().find("textStopScore")->rendererEnabled());
}

TEST_F(GoStopTest, AfterAGoOnlyAHigherScoreAsksAgain) {
    endTurn(2, piWorth(7));
    ASSERT_TRUE(hw->press("Btn_Go"));
    ASSERT_TRUE(hw->runUntil([this] { return handle.finished(); }, 10));
    EXPECT_EQ(GameManager::playerScoreBoard.goCount, 1);
    EXPECT_EQ(GameManager::turn, 1);
    EXPECT_TRUE(hw->world().find("idc_player_go_1")->rendererEnabled());

    endTurn(2, piWorth(7));
    EXPECT_EQ(popupsOf(1), 1) << "the same seven asks nothing";
    endTurn(2, piWorth(8));
    EXPECT_EQ(popupsOf(1), 2);
}

TEST_F(GoStopTest, TheQuestionSaysWhatTheScoreHasJustDone) {
    auto headline = [this] {
        // The popup is looked up again on each call, since a later question may come with a new
        // one. A missing popup gives an empty string, which fails the comparison instead of
        // dereferencing null.
        const engine::GameObject* popup = hw->world().find("Pop_GoandStop(Clone)");
        return popup != nullptr ? popup->findChild("textHeadline")->text() : std::string();
    };
    endTurn(2, piWorth(7));
    EXPECT_EQ(headline(), "7점이 났습니다!");
    EXPECT_EQ(hw->world().find("textStopScore")->text(), "70냥");
    ASSERT_TRUE(hw->press("Btn_Go"));
    ASSERT_TRUE(hw->runUntil([this] { return handle.finished(); }, 10));

    // Eighteen pi are nine points. The headline gives that count without the extra point for the
    // Go, which the stop sum does include.
    endTurn(2, piWorth(9));
    EXPECT_EQ(headline(), "9점으로 올랐습니다!") << "not the seven of the first offer";
}

TEST_F(GoStopTest, TheQuestionListsThePointsThatMadeTheScoreWithTheGoBonus) {
    auto lines = [this] {
        const engine::GameObject* popup = hw->world().find("Pop_GoandStop(Clone)");
        return popup != nullptr ? scoreLinesShown(*popup) : std::vector<std::string>{};
    };
    // Three gwang and the birds: 8 points.
    endTurn(2, {"1-1", "3-1", "8-1", "2-1", "4-1", "8-2", "1-3"});
    EXPECT_EQ(lines(), (std::vector<std::string>{"광 3장 3점", "고도리 5점"}));
    ASSERT_TRUE(hw->press("Btn_Go"));
    ASSERT_TRUE(hw->runUntil([this] { return handle.finished(); }, 10));

    // Ten pi more: 9 points, and the Go already called counts one.
    endTurn(2, {"1-1", "3-1", "8-1", "2-1", "4-1", "8-2", "1-3", "1-4", "2-3", "2-4", "3-3", "3-4",
                "4-3", "4-4", "5-3", "5-4"});
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"광 3장 3점", "피 10장 1점", "고도리 5점", "1고 +1"}));
}

TEST_F(GoStopTest, TheQuestionShowsTheMultipliersAStopWouldBringAndTheirSum) {
    auto popupText = [this](const char* name) {
        const engine::GameObject* popup = hw->world().find("Pop_GoandStop(Clone)");
        return popup != nullptr ? popup->findChild(name)->text() : std::string();
    };
    // Seven points of pi alone: nothing multiplies them.
    endTurn(2, piWorth(7));
    EXPECT_EQ(popupText("textFactors"), "배수 없음");
    EXPECT_EQ(popupText("textStopSum"), "7점 × 10냥");
    EXPECT_EQ(hw->world().find("textStopScore")->text(), "70냥");
    ASSERT_TRUE(hw->press("Btn_Go"));
    ASSERT_TRUE(hw->runUntil([this] { return handle.finished(); }, 10));

    // Three gwang more against an opponent with three pi and no gwang: pi bak and gwang
    // bak, listed as the result lists them, double twice what the Stop brings.
    GameManager::npcScoreBoard.piCount = 3;
    std::vector<std::string> gain{"1-1", "3-1", "8-1"};
    for (const std::string& pi : piWorth(7))
        gain.push_back(pi);
    // Three points for the gwang and seven for the pi make ten, and the earlier Go makes eleven.
    // The two doublings give 2 × 2 = 4, so the amount is 11 × 4 × 10 = 440.
    endTurn(2, gain);
    EXPECT_EQ(popupText("textFactors"), "[피박] 2배  [광박] 2배  ");
    EXPECT_EQ(popupText("textStopSum"), "11점 × 4배 × 10냥") << "ten points and the Go";
    EXPECT_EQ(hw->world().find("textStopScore")->text(), "440냥");
}

TEST_F(GoStopTest, TheStopAmountGoesWithThePopupAndThePlayersGoIsAnnounced) {
    endTurn(2, piWorth(7));
    // The frame that takes the popup away takes the amounts shown over it too.
    const engine::Vec2 go = hw->world().worldToScreen(hw->world().find("Btn_Go")->worldPosition());
    // Only the press is sent, followed by a single frame, so that the checks see the very frame in
    // which the popup goes. The release follows after them.
    hw->world().inputQueue().push({engine::InputEvent::Kind::PointerDown, go});
    hw->runFrames(1);
    ASSERT_EQ(hw->world().find("Pop_GoandStop(Clone)"), nullptr);
    for (const char* text : {"textStopScore", "textScoreBae", "textGoCount"})
        EXPECT_FALSE(hw->world().find(text)->rendererEnabled()) << text;
    hw->world().inputQueue().push({engine::InputEvent::Kind::PointerUp, go});

    ASSERT_TRUE(hw->runUntil([this] { return handle.finished(); }, 10));
    const auto b = events("banner");
    EXPECT_TRUE(std::any_of(b.begin(), b.end(), [](const auto& e) { return e.value == "GO"; }))
        << "the player's Go has its banner, like the opponent's";
}

TEST_F(GoStopTest, StopEndsTheHandWonByThePlayer) {
    endTurn(2, piWorth(7));
    ASSERT_TRUE(hw->press("Btn_Stop"));
    hw->runFor(2);
    EXPECT_EQ(GameManager::win, 2);
    EXPECT_EQ(popupsOf(5), 1);
    EXPECT_EQ(GameManager::playerScoreBoard.finalScore, 7);
}

TEST_F(GoStopTest, GAndSAnswerByKeyAndEnterLeadsOnFromTheResult) {
    // The key presses below depend on this handler, so it is installed before the first question
    // opens.
    content::installKeyboardAndHover(hw->world());
    endTurn(2, piWorth(7));
    hw->pressKey(engine::Key::Enter);
    hw->pressKey(engine::Key::Digit1);
    EXPECT_EQ(GameManager::turn, 4) << "only G or S answers the question";
    hw->pressKey(engine::Key::G);
    ASSERT_TRUE(hw->runUntil([this] { return handle.finished(); }, 10));
    EXPECT_EQ(GameManager::playerScoreBoard.goCount, 1);

    endTurn(2, piWorth(9));
    ASSERT_EQ(GameManager::turn, 4);
    hw->pressKey(engine::Key::S);
    hw->runFor(2);
    EXPECT_EQ(GameManager::win, 2);
    ASSERT_NE(hw->world().find("Pop_Result(Clone)"), nullptr);
    hw->runFor(2);
    // Taken just before Enter, so only a scene load that follows the key can raise the count.
    const std::uint64_t loads = hw->world().sceneLoads();
    hw->pressKey(engine::Key::Enter);
    hw->runFrames(2);
    EXPECT_GT(hw->world().sceneLoads(), loads) << "Enter pressed the way on";
}

TEST_F(GoStopTest, TheLastCardStopsByItself) {
    // With no cards left to play, a Go would have no turn to follow it, so seven points end the
    // hand without the question.
    gm().hand.playerCard.clear();
    endTurn(2, piWorth(7));
    hw->runFor(2);
    EXPECT_EQ(popupsOf(1), 0);
    EXPECT_EQ(GameManager::win, 2);
    const auto b = events("banner");
    EXPECT_TRUE(std::any_of(b.begin(), b.end(), [](const auto& e) { return e.value == "STOP"; }));
}

TEST_F(GoStopTest, BothHandsEmptyWithoutANewScoreIsADrawnHand) {
    gm().hand.playerCard.clear();
    gm().hand.npcCard.clear();
    // Twelve pi give the opponent three points, too few to win, and neither side has a card left
    // to change that.
    endTurn(1, piWorth(3));
    hw->runFor(1);
    EXPECT_EQ(GameManager::win, 3) << "drawn after the opponent's move";
}

TEST_F(GoStopTest, TheOpponentGoesOnlyWhileThePlayerIsFarBehind) {
    // Set directly on the score board, because endTurn gives cards only to the side whose turn it
    // ends.
    GameManager::playerScoreBoard.score = 3;
    endTurn(1, piWorth(7));
    hw->runFor(3);
    EXPECT_EQ(GameManager::npcScoreBoard.goCount, 1);
    EXPECT_EQ(GameManager::win, 0);

    GameManager::playerScoreBoard.score = 5;
    // Eight rather than seven, so the opponent's score has risen since its Go and the choice comes
    // up again.
    endTurn(1, piWorth(8));
    hw->runFor(3);
    EXPECT_EQ(GameManager::win, 1) << "with the player at five it stops";
}

TEST_F(GoStopTest, TheOpponentStopsOnceThePlayerHasGone) {
    // The opponent holds the same seven points as in its Go above; here the player's Go is what
    // turns the answer into a Stop.
    GameManager::playerScoreBoard.goCount = 1;
    endTurn(1, piWorth(7));
    hw->runFor(3);
    EXPECT_EQ(GameManager::npcScoreBoard.goCount, 0);
    EXPECT_EQ(GameManager::win, 1);
}

TEST_F(GoStopTest, TheSeptemberAnimalIsAskedOnceAndCanBecomeADoublePi) {
    // Five points with the animal among four other tens: godori and a ten.
    const std::vector<std::string> gain{"9-1", "2-1", "4-1", "8-2", "5-1"};
    endTurn(2, gain);
    ASSERT_EQ(GameManager::turn, 6);
    ASSERT_TRUE(hw->press("Btn_GoPi"));
    ASSERT_TRUE(hw->runUntil([this] { return handle.finished(); }, 10));
    EXPECT_EQ(gm().hand.playerGainCard[0].values, 2);
    EXPECT_EQ(GameManager::playerScoreBoard.gupi, ScoreBoard::GupiDecided);
    EXPECT_EQ(gm().hand.playerScore, 5) << "godori still, and two pi";

    std::vector<Card> again = gm().hand.playerGainCard;
    // The captured cards are kept as they stand and the turn is started by hand, because endTurn
    // would build them afresh from their names and lose the animal's change to a double pi.
    gm().hand.playerGainCard = again;
    GameManager::turn = 2;
    handle = gm().startRoutine(scoreAndEndTurn(gm(), 2));
    hw->runUntil([this] { return handle.finished() || GameManager::turn >= 3; }, 10);
    EXPECT_EQ(popupsOf(3), 1) << "never asked again in the hand";
}

}  // namespace
