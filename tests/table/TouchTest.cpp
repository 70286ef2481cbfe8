// The player's touches on the table: the chosen card with its undo snapshot, touches
// that do nothing, and the back key's exit question.
#include "bridge/AndroidManager.h"
#include "bridge/DesktopNativeSide.h"
#include "presentation/PopUpManager.h"
#include "table/TableFixture.h"

namespace {

// Sends presses, raw pointer events and the back key through the headless world and checks what
// the table made of them. A touch taken from the hand shows at once as touchOn turning false and
// an undo snapshot, while its "play" event follows some frames later, so the tests wait for it
// with runUntil. The exit question is checked in two ways: by the calls recorded at the platform's
// native side, and with DesktopNativeSide, which puts a real ExitQuestion object with buttons into
// the world. To prove that nothing happens behind an open question, the tests compare two TableNow
// values taken before and after the touch or the wait.
TEST_F(GameTableTest, TouchingAHandCardTakesTheUndoSnapshotAndPlaysIt) {
    boot();
    ASSERT_TRUE(dealt());
    // A touch during the turn's opening pause is taken and played when the play begins.
    hw->runFrames(2);
    ASSERT_TRUE(gm().touchOn);
    const std::vector<Card> handBefore = gm().hand.playerCard;
    const std::vector<Card> floorBefore = gm().hand.floorCard;
    const std::string chosen = handBefore[3].fileName;
    ASSERT_TRUE(hw->press(chosen + "(Clone)"));
    EXPECT_FALSE(gm().touchOn);
    // The snapshot is of the table before the play, so the chosen card is still in it.
    EXPECT_EQ(gm().undoSnapshot.playerCard, handBefore);
    EXPECT_EQ(gm().undoSnapshot.floorCard, floorBefore);
    EXPECT_EQ(gm().undoSnapshot.floor.GetFloorArray(), cards().GetFloorArray());

    ASSERT_TRUE(hw->runUntil([&] { return !events("play").empty(); }, 5));
    EXPECT_EQ(events("play")[0].value["card"], chosen);
    // Side 2 is the player and side 1 the opponent, the same numbers that turn_ing takes.
    EXPECT_EQ(events("play")[0].value["side"], 2);
    EXPECT_EQ(gm().undoSnapshot.playerCard, handBefore)
        << "later play leaves the snapshot as it was";
}

TEST_F(GameTableTest, TouchesOffTheHandTakeNoSnapshot) {
    boot();
    ASSERT_TRUE(dealt());
    hw->runFrames(2);
    // A floor card has its collider off; the table itself is no card.
    ASSERT_TRUE(hw->press(gm().hand.floorCard.front().fileName + "(Clone)"));
    hw->pressAt(hw->world().worldToScreen({3.3f, 8.0f, 0}));
    EXPECT_TRUE(gm().touchOn);
    EXPECT_TRUE(gm().undoSnapshot.playerCard.empty());
    EXPECT_TRUE(events("play").empty());
}

TEST_F(GameTableTest, TheBackKeyAsksOnceUntilTheQuestionIsAnswered) {
    boot();
    ASSERT_TRUE(dealt());
    hw->pressBack();
    hw->pressBack();
    // The first press sends one call to the native side and sets bInGameCallExit; while that flag
    // stands, further presses send none.
    EXPECT_EQ(hw->platform().native.calls().size(), 1u)
        << "a second press while asking does nothing";
    EXPECT_TRUE(GameManager::bInGameCallExit);
    EXPECT_FALSE(hw->logLines().empty());
    EXPECT_EQ(hw->logLines().back(), "Call In Game Exit Msg...");

    AndroidManager::get_Instance()->RecvEndPgNo("3");
    EXPECT_TRUE(GameManager::bInGameCallExit) << "an answer for no one changes nothing";
    // The answer "2" clears the flag and leaves the game running, so the next back press may ask
    // again and the call count goes from 1 to 2.
    AndroidManager::get_Instance()->RecvEndPgNo("2");
    EXPECT_FALSE(GameManager::bInGameCallExit);
    hw->pressBack();
    EXPECT_EQ(hw->platform().native.calls().size(), 2u);
    // This is the answer that ends the game: it requests the quit.
    AndroidManager::get_Instance()->RecvEndPg();
    EXPECT_TRUE(hw->world().quitRequested());
}

}  // namespace

namespace {

/// Everything a stray touch or a moving opponent could change on the table.
struct TableNow {
    // The lists are compared card by card and in order, so a card that changes its list or its
    // place makes two values differ.
    std::vector<Card> player, npc, floor, pile, playerGain, npcGain, undoHand;
    int turn = 0;
    int turnIng = 0;
    bool touchOn = false;
    // Counts the recorded events of every kind, which also catches an action that leaves the cards
    // where they were.
    std::size_t events = 0;
    std::uint64_t sceneLoads = 0;
    bool operator==(const TableNow&) const = default;
};

// Runs the table with the desktop's own exit question, an object in the world that must be
// answered through its buttons.
class ExitQuestionTest : public GameTableTest {
  protected:
    void SetUp() override {
        GameTableTest::SetUp();
        // The world exists only after the base SetUp. It keeps a pointer to the member desktop,
        // which stays valid because TearDown drops the world before the fixture's members are
        // destroyed.
        hw->world().services().native = &desktop;
    }
    TableNow tableNow() {
        GameManager& g = gm();
        return {g.hand.playerCard,
                g.hand.npcCard,
                g.hand.floorCard,
                g.hand.pileCard,
                g.hand.playerGainCard,
                g.hand.npcGainCard,
                g.undoSnapshot.playerCard,
                GameManager::turn,
                g.turn_ing,
                g.touchOn,
                hw->record().events().size(),
                hw->world().sceneLoads()};
    }
    bool playerMayTouch() {
        // Waits past the turn's opening pause. A snapshot taken sooner could differ from a later
        // one just because the turn itself moved on.
        return hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 10);
    }
    void ask() {
        hw->pressBack();
        ASSERT_NE(hw->world().find("ExitQuestion"), nullptr);
    }
    std::string handCard(std::size_t i) { return (gm().hand.playerCard)[i].fileName + "(Clone)"; }

    DesktopNativeSide desktop;
};

TEST_F(ExitQuestionTest, NoTouchReachesTheTableWhileTheQuestionIsOpen) {
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(playerMayTouch());
    ask();
    const TableNow asked = tableNow();
    const std::string card = handCard(2);
    // The press itself must succeed, so that the unchanged table below is due to the open question
    // and not to a card that was not found.
    ASSERT_TRUE(hw->press(card));
    hw->runFor(3);
    EXPECT_EQ(tableNow(), asked) << "the card stays in the hand and nothing moves";

    ASSERT_TRUE(hw->press("Btn_ExitNo"));
    ASSERT_TRUE(hw->press(card));
    EXPECT_FALSE(gm().touchOn) << "answered, the table takes touches again";
    ASSERT_TRUE(hw->runUntil([&] { return !events("play").empty(); }, 5));
    // The object's name carries a suffix that the event lacks: "3-1(Clone)" is cut at the bracket
    // to "3-1".
    EXPECT_EQ(events("play")[0].value["card"], card.substr(0, card.find('(')));
}

TEST_F(ExitQuestionTest, TheOpponentWaitsForTheAnswer) {
    // The player's 1-1 takes the floor's 1-3 and the flipped 5-3 pairs with nothing.
    stack({"1-1", "1-2", "2-1", "2-2", "3-1", "3-2", "4-1", "4-2", "5-1", "5-2"},
          {"6-1", "6-2", "7-1", "7-2", "8-1", "8-2", "9-1", "9-2", "10-1", "10-2"},
          {"11-1", "11-2", "12-1", "12-2", "1-3", "2-3", "3-3", "4-3"}, {"6-3", "5-3"});
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(playerMayTouch());
    ASSERT_TRUE(hw->press("1-1(Clone)"));
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 1; }, 20));
    ask();
    const TableNow asked = tableNow();
    // As long as the limit given to the opponent's play after the answer, so a pending move would
    // have had time to show.
    hw->runFor(10);
    EXPECT_EQ(tableNow(), asked) << "the opponent does not play behind the question";

    ASSERT_TRUE(hw->press("Btn_ExitNo"));
    // The first event is the player's 1-1, the second the opponent's card.
    ASSERT_TRUE(hw->runUntil([&] { return events("play").size() == 2; }, 10));
    EXPECT_EQ(events("play")[1].value["side"], 1);
}

TEST_F(ExitQuestionTest, TheResultButtonsWaitForTheAnswer) {
    boot();
    ASSERT_TRUE(dealt());
    // A drawn hand: the result shows its more-games button.
    GameManager::win = 4;
    // Ends the hand by hand: with win set, turn goes to 0 as after a hand played out, and
    // settleHand then brings up the result.
    GameManager::turn = 0;
    GameManager::settleHand(SettleStep::HandEnded);
    ASSERT_NE(hw->world().findComponent<PopUpManager>()->draw(Popup::Result), nullptr);
    hw->runFrames(1);
    ask();
    const TableNow asked = tableNow();
    ASSERT_TRUE(hw->press("Btn_more"));
    hw->runFrames(1);
    EXPECT_EQ(tableNow(), asked) << "no new hand is dealt behind the question";

    ASSERT_TRUE(hw->press("Btn_ExitNo"));
    ASSERT_TRUE(hw->press("Btn_more"));
    hw->runFrames(1);
    // The button deals the next hand by loading the scene again, so the load count shows whether
    // it worked: unchanged while asked, one more after the answer.
    EXPECT_EQ(hw->world().sceneLoads(), asked.sceneLoads + 1) << "the next hand";
}

TEST_F(GameTableTest, AQuickTapOnAHandCardIsATouch) {
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 10));
    const std::vector<Card> handBefore = gm().hand.playerCard;
    auto at = [&](std::size_t i) {
        const engine::GameObject* o = hw->world().find(handBefore[i].fileName + "(Clone)");
        return hw->world().worldToScreen(o->worldPosition());
    };
    // Two taps, each down and up between the same two frames (a touchpad, a slow frame).
    engine::InputQueue& input = hw->world().inputQueue();
    // All four events are queued before a single frame runs, so that frame has to handle both
    // taps. The first one turns touchOn off, and the second, on card 7, must then change nothing.
    for (std::size_t i : {4u, 7u}) {
        input.push({engine::InputEvent::Kind::PointerDown, at(i)});
        input.push({engine::InputEvent::Kind::PointerUp, at(i)});
    }
    hw->runFrames(1);
    EXPECT_FALSE(gm().touchOn);
    EXPECT_EQ(gm().undoSnapshot.playerCard, handBefore);
    ASSERT_TRUE(hw->runUntil([&] { return !events("play").empty(); }, 5));
    EXPECT_EQ(events("play")[0].value["card"], handBefore[4].fileName) << "the first tap counts";
}

TEST_F(GameTableTest, TheDesktopExitQuestionAnswersThroughTheBridge) {
    DesktopNativeSide desktop;
    hw->world().services().native = &desktop;
    boot();
    ASSERT_TRUE(dealt());
    hw->pressBack();
    hw->runFrames(1);
    ASSERT_NE(hw->world().find("ExitQuestion"), nullptr);
    ASSERT_TRUE(hw->press("Btn_ExitNo"));
    hw->runFrames(1);
    EXPECT_EQ(hw->world().find("ExitQuestion"), nullptr);
    EXPECT_FALSE(GameManager::bInGameCallExit);
    EXPECT_FALSE(hw->world().quitRequested());

    hw->pressBack();
    hw->runFrames(1);
    ASSERT_TRUE(hw->press("Btn_ExitYes"));
    // No frame is run after the press: the quit must already be requested when it returns.
    EXPECT_TRUE(hw->world().quitRequested());
}

}  // namespace
