// The player's touches on the table: the chosen card with its undo snapshot, touches
// that do nothing, and the back key's exit question.
#include "bridge/AndroidManager.h"
#include "bridge/DesktopNativeSide.h"
#include "match/TableFixture.h"

namespace {

// Each test boots a table, waits for the deal, sends simulated presses and then reads the
// manager's state and the recorded events. An accepted hand touch closes `touchOn` and fills the
// `time...` copies before the play event appears. The back key raises a static flag that holds off
// further questions until an answer comes back through `AndroidManager`.
TEST_F(GameTableTest, TouchingAHandCardTakesTheUndoSnapshotAndPlaysIt) {
    boot();
    ASSERT_TRUE(dealt());
    // A touch during the turn's opening pause is taken and played when the play begins.
    hw->runFrames(2);
    ASSERT_TRUE(gm().touchOn);
    // Copied by value, since `playerCard` and `floorCard` point at the live lists that the play
    // changes.
    const std::vector<Card> handBefore = *gm().playerCard;
    const std::vector<Card> floorBefore = *gm().floorCard;
    const std::string chosen = handBefore[3].fileName;
    ASSERT_TRUE(hw->press(chosen + "(Clone)"));
    EXPECT_FALSE(gm().touchOn);
    EXPECT_EQ(gm().timePlayerCard, handBefore);
    EXPECT_EQ(gm().timeFloorCard, floorBefore);
    EXPECT_EQ(gm().timeFloorArr, cards().GetFloorArray());

    ASSERT_TRUE(hw->runUntil([&] { return !events("play").empty(); }, 5));
    EXPECT_EQ(events("play")[0].value["card"], chosen);
    EXPECT_EQ(events("play")[0].value["side"], 2);
    // Checked again after the play, because a snapshot that shared the live list would by now lack
    // the chosen card.
    EXPECT_EQ(gm().timePlayerCard, handBefore) << "later play leaves the snapshot as it was";
}

TEST_F(GameTableTest, TouchesOffTheHandTakeNoSnapshot) {
    boot();
    ASSERT_TRUE(dealt());
    hw->runFrames(2);
    // A floor card has its collider off; the table itself is no card.
    ASSERT_TRUE(hw->press(gm().floorCard->front().fileName + "(Clone)"));
    hw->pressAt(hw->world().worldToScreen({3.3f, 8.0f, 0}));
    // Touches are still being accepted, so the empty snapshot and event list come from where the
    // presses landed, not from a closed table.
    EXPECT_TRUE(gm().touchOn);
    EXPECT_TRUE(gm().timePlayerCard.empty());
    EXPECT_TRUE(events("play").empty());
}

TEST_F(GameTableTest, TheBackKeyAsksOnceUntilTheQuestionIsAnswered) {
    boot();
    ASSERT_TRUE(dealt());
    hw->pressBack();
    hw->pressBack();
    EXPECT_EQ(hw->platform().native.calls().size(), 1u)
        << "a second press while asking does nothing";
    EXPECT_TRUE(GameManager::bInGameCallExit);
    EXPECT_FALSE(hw->logLines().empty());
    EXPECT_EQ(hw->logLines().back(), "Call In Game Exit Msg...");

    AndroidManager::get_Instance()->RecvEndPgNo("3");
    EXPECT_TRUE(GameManager::bInGameCallExit) << "an answer for no one changes nothing";
    // Answer "2" means stay: it clears the flag, which is why the next back press reaches the
    // native side as a second call.
    AndroidManager::get_Instance()->RecvEndPgNo("2");
    EXPECT_FALSE(GameManager::bInGameCallExit);
    hw->pressBack();
    EXPECT_EQ(hw->platform().native.calls().size(), 2u);
    AndroidManager::get_Instance()->RecvEndPg();
    EXPECT_TRUE(hw->world().quitRequested());
}

}  // namespace

namespace {

TEST_F(GameTableTest, TheDesktopExitQuestionAnswersThroughTheBridge) {
    DesktopNativeSide desktop;
    // Replaced before `boot()`, so the back key's question goes to the desktop side, which builds
    // it as an object in the world.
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

    // Asking again works only because the No answer cleared the flag.
    hw->pressBack();
    hw->runFrames(1);
    ASSERT_TRUE(hw->press("Btn_ExitYes"));
    EXPECT_TRUE(hw->world().quitRequested());
}

}  // namespace
