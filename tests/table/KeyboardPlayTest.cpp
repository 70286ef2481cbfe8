// The keyboard and the mouse's month lights on a real table: every key becomes the touch
// a finger would make, so it plays only what a touch could play.
#include <algorithm>

#include "bridge/DesktopNativeSide.h"
#include "presentation/PopUpManager.h"
#include "table/KeyboardPlay.h"
#include "table/MonthHighlight.h"
#include "table/TableFixture.h"

namespace {

using engine::Key;

// The hand is sorted by month at the deal: 1-1 1-2 2-1 2-2 3-1 4-2 5-1 6-1 7-1 8-1. The
// 4-2 has two floor cards to choose from; the opponent holds no card of the player's.
const std::vector<std::string> Hand{"4-2", "1-1", "1-2", "2-1", "2-2",
                                    "3-1", "5-1", "6-1", "7-1", "8-1"};
const std::vector<std::string> Npc{"1-3", "2-3", "3-2", "5-2",  "6-2",
                                   "7-2", "8-2", "9-1", "10-1", "11-3"};
// April is the only month shared with the player's hand, so only the 4-2 raises a choice. There is
// no March card either, so the flipped 3-3 takes nothing and the captures stay easy to predict.
const std::vector<std::string> Floor{"4-1", "4-3", "9-2", "10-2", "11-1", "12-1", "12-2", "10-3"};

// Starts each test on a stacked table already waiting for the player's card, with the keyboard and
// hover components installed. Keys and pointer moves go in through the world's input queue, and
// the results are read from the hand, the lit cards and the popups.
class KeyboardPlayTest : public GameTableTest {
  protected:
    void SetUp() override {
        GameTableTest::SetUp();
        // The services keep a pointer to the fixture's own member, which outlives TearDown.
        hw->world().services().native = &desktop;
        content::installKeyboardAndHover(hw->world());
        // The cards must be stacked before boot, which starts the deal.
        stack(Hand, Npc, Floor, {"3-3"});
        boot();
        ASSERT_TRUE(dealt());
        ASSERT_TRUE(waitForCard());
    }
    bool waitForCard() {
        return hw->runUntil(
            [this] { return GameManager::turn == 2 && gm().turn_ing == 2 && gm().touchOn; }, 30);
    }
    std::vector<std::string> hand() { return names(gm().hand.playerCard); }
    // Compares bare card names such as "4-2", without the "(Clone)" that table objects carry.
    bool inHand(const std::string& card) {
        const auto h = hand();
        return std::find(h.begin(), h.end(), card) != h.end();
    }
    void hover(const std::string& object) {
        const engine::GameObject* o = hw->world().find(object);
        // A fatal assertion leaves only this helper, not the calling test, which goes on without
        // the pointer having moved.
        ASSERT_NE(o, nullptr) << object;
        hoverAt(hw->world().worldToScreen(o->worldPosition()));
    }
    void hoverAt(engine::Vec2 at) {
        hw->world().inputQueue().push({engine::InputEvent::Kind::PointerMove, at});
        // The move is only queued until a frame runs; after this one the lights can be checked.
        hw->runFrames(1);
    }
    /// Whether the key, in its frame, asked for a touch.
    bool touchMadeFor(Key key) {
        hw->world().inputQueue().push({engine::InputEvent::Kind::KeyDown, {}, key});
        hw->runFrames(1);
        // The frame consumes the key, and the touch made from it waits in the queue for the next
        // frame. A queue that is not empty therefore means the key was accepted. The touch is
        // still pending: a caller must drop it or let it play.
        return !hw->world().inputQueue().empty();
    }
    MonthHighlight& lights() { return *hw->world().findComponent<MonthHighlight>(); }
    std::vector<std::string> litNames() {
        std::vector<std::string> out;
        for (engine::ObjectId id : lights().litCards())
            out.push_back(hw->world().findById(id)->name());
        // Sorted so that tests can compare names without relying on the order of litCards.
        std::sort(out.begin(), out.end());
        return out;
    }
    int shownGlows() {
        int shown = 0;
        // Only glows being drawn count; a hidden MonthGlow object may remain in the world.
        for (const engine::GameObject* o : hw->world().objects())
            shown += o->name() == "MonthGlow" && o->rendererEnabled() ? 1 : 0;
        return shown;
    }

    DesktopNativeSide desktop;
};

TEST_F(KeyboardPlayTest, ADigitPlaysThatHandCardAndOneOrTwoChoosesTheFloorCard) {
    // Sorting by month puts the 4-2 sixth, at index 5, though it was stacked first; hence Digit6
    // below.
    ASSERT_EQ(hand()[5], "4-2");
    EXPECT_TRUE(touchMadeFor(Key::Digit0)) << "the tenth card, 8-1, would be played";
    hw->world().inputQueue() = engine::InputQueue{};  // dropped: this hand plays the 4-2
    hw->pressKey(Key::Digit6);
    ASSERT_TRUE(hw->runUntil([] { return GameManager::turn == 3; }, 10)) << "4-2 asks";
    // The card has left the hand while the choice is still open, so the count is already 9.
    EXPECT_FALSE(inHand("4-2"));
    EXPECT_EQ(hand().size(), 9u);

    hw->pressKey(Key::Digit2);
    ASSERT_TRUE(hw->runUntil([] { return GameManager::turn == 1; }, 30));
    auto gain = names(gm().hand.playerGainCard);
    std::sort(gain.begin(), gain.end());
    EXPECT_EQ(gain, (std::vector<std::string>{"4-2", "4-3"})) << "2 is the second card";
}

TEST_F(KeyboardPlayTest, ArrowsSelectAHandCardAndEnterPlaysIt) {
    hw->pressKey(Key::Right);  // the first card
    // The first Right selects card 1, seven more reach card 8, and Left steps back to card 7, the
    // 5-1.
    for (int i = 0; i < 7; ++i)
        hw->pressKey(Key::Right);
    hw->pressKey(Key::Left);
    EXPECT_EQ(lights().litMonth(), 5) << "the selection lights its month like a hover: 5-1";
    hw->pressKey(Key::Enter);
    // With no May card on the floor the 5-1 asks nothing, so the turn simply passes.
    hw->runUntil([] { return GameManager::turn != 2; }, 30);
    EXPECT_FALSE(inHand("5-1"));
    EXPECT_EQ(hand().size(), 9u) << "one card played";
}

TEST_F(KeyboardPlayTest, KeysPlayNothingOutOfThePlayersTurnOrUnderTheExitQuestion) {
    // The exit question holds the table: no key plays, and Enter keeps the game.
    hw->pressBack();
    ASSERT_NE(hw->world().find("ExitQuestion"), nullptr);
    for (Key key : {Key::Digit1, Key::Right, Key::G, Key::S}) {
        EXPECT_FALSE(touchMadeFor(key)) << "under the question";
        // Two more frames, so that a touch arriving late would still be caught by the hand count
        // after the loop.
        hw->runFrames(2);
    }
    EXPECT_EQ(hand().size(), 10u);
    hw->pressKey(Key::Enter);
    hw->runFrames(2);
    EXPECT_EQ(hw->world().find("ExitQuestion"), nullptr) << "Enter answers no";
    EXPECT_FALSE(hw->world().quitRequested());

    // The opponent's turn: a digit plays nothing, then or later.
    hw->press("1-1(Clone)");
    ASSERT_TRUE(hw->runUntil([] { return GameManager::turn == 1; }, 30));
    EXPECT_FALSE(touchMadeFor(Key::Digit1)) << "in the opponent's turn";
    // Waiting until the player's next turn shows that the digit was not kept and played then: the
    // hand still has 9 cards.
    ASSERT_TRUE(waitForCard());
    EXPECT_EQ(hand().size(), 9u);
    EXPECT_TRUE(gm().touchOn) << "the table still waits for the player's card";
}

TEST_F(KeyboardPlayTest, LeftAndRightNameTheLeftAndTheRightCardOfAChoice) {
    hw->pressKey(Key::Digit6);  // the 4-2: two April cards on the floor
    ASSERT_TRUE(hw->runUntil([] { return GameManager::turn == 3; }, 10));
    hw->runFrames(2);
    auto selected = [this] {
        // Looked up afresh on each call; a null pointer means that nothing is selected.
        const engine::GameObject* o = hw->world().findComponent<KeyboardPlay>()->selectedCard();
        return o != nullptr ? o->name() : std::string("none");
    };
    EXPECT_EQ(selected(), "none");
    // The arrows name a side instead of stepping: the first Right goes straight to the second
    // card, and another Right stays there without wrapping to the first.
    for (const auto& [key, card] : {std::pair{Key::Right, "CHOOSE_2"},
                                    {Key::Right, "CHOOSE_2"},
                                    {Key::Left, "CHOOSE_1"},
                                    {Key::Right, "CHOOSE_2"}}) {
        hw->pressKey(key);
        EXPECT_EQ(selected(), card);
    }
    hw->pressKey(Key::Enter);
    ASSERT_TRUE(hw->runUntil([] { return GameManager::turn == 1; }, 30));
    auto gain = names(gm().hand.playerGainCard);
    std::sort(gain.begin(), gain.end());
    EXPECT_EQ(gain, (std::vector<std::string>{"4-2", "4-3"})) << "the right card, 4-3";
}

TEST_F(KeyboardPlayTest, EscapeAnswersTheExitQuestionNoAndTheTableGoesOn) {
    hw->pressBack();
    const engine::GameObject* question = hw->world().find("ExitQuestion");
    ASSERT_NE(question, nullptr);
    // It says what it asks, and dims the table behind it.
    const engine::GameObject* title = question->findChild("exitTitleText");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "게임 종료");
    const engine::GameObject* dim = question->findChild("dim");
    ASSERT_NE(dim, nullptr);
    EXPECT_TRUE(dim->rendererEnabled());
    // A larger z lies farther from the viewer, so the dimming is drawn behind the panel.
    EXPECT_GT(dim->worldPosition().z, question->findChild("panel")->worldPosition().z)
        << "behind the question";

    hw->pressBack();
    hw->runFrames(2);
    // Searched by name again, because the earlier pointer belongs to an object that has been
    // removed.
    EXPECT_EQ(hw->world().find("ExitQuestion"), nullptr) << "the back key answers no";
    EXPECT_FALSE(hw->world().quitRequested());
    EXPECT_FALSE(GameManager::bInGameCallExit);
    // A card that really plays proves that the table accepts input again, not only that the
    // question has gone.
    hw->pressKey(Key::Digit1);
    ASSERT_TRUE(hw->runUntil([] { return GameManager::turn == 1; }, 30)) << "the table plays on";

    hw->pressBack();
    EXPECT_NE(hw->world().find("ExitQuestion"), nullptr) << "and the back key asks again";
}

TEST_F(KeyboardPlayTest, TheItemsAndTheSeptemberQuestionHaveTheirKeys) {
    // L lifts the pile's top card, and puts it back.
    ASSERT_TRUE(gm().itemCheat);
    // itemCheat is true while a look can be opened and false while one is open, so the same key
    // opens and closes it.
    hw->pressKey(Key::L);
    hw->runFrames(2);
    EXPECT_FALSE(gm().itemCheat) << "the look is open";
    hw->pressKey(Key::L);
    hw->runFrames(2);
    EXPECT_TRUE(gm().itemCheat) << "the card is back";

    // U takes back the exchange just played.
    hw->pressKey(Key::Digit2);  // the 1-1
    ASSERT_TRUE(hw->runUntil([this] { return gm().playerTurnComplete; }, 30));
    ASSERT_TRUE(waitForCard());
    // The undo needs a finished exchange and a table waiting for a card, hence the two waits
    // before U.
    ASSERT_TRUE(gm().canUndo());
    hw->pressKey(Key::U);
    ASSERT_TRUE(hw->runUntil([this] { return gm().timeRollComplete; }, 10));
    ASSERT_TRUE(waitForCard());
    // The count goes from 9 back to 10.
    EXPECT_EQ(hand().size(), 10u) << "the 1-1 is back in the hand";

    // P and T answer the September question, as its two buttons would.
    for (const auto& [key, answer] : {std::pair{Key::P, 1}, {Key::T, 2}}) {
        // Reset to a value that neither key gives, so the answer 1 or 2 must come from this key
        // press.
        gm().hand.isGo = -1;
        // The question is drawn directly, so no hand has to be played up to it.
        ASSERT_NE(gm().popUpManager->draw(Popup::SeptemberAnimal), nullptr);
        hw->runFrames(1);
        hw->pressKey(key);
        hw->runFrames(2);
        EXPECT_EQ(gm().hand.isGo, answer);
        // The popup is removed and a frame run, so that the second key meets a fresh question.
        gm().popUpManager->destroyAll();
        hw->runFrames(1);
    }
}

TEST_F(KeyboardPlayTest, HoveringAHandCardLightsTheFloorCardsOfItsMonthOnly) {
    hover("4-2(Clone)");
    EXPECT_EQ(lights().litMonth(), 4);
    EXPECT_EQ(litNames(), (std::vector<std::string>{"4-1(Clone)", "4-3(Clone)"}));
    // One glow for each lit card: 4-1 and 4-3.
    EXPECT_EQ(shownGlows(), 2);

    hover("1-1(Clone)");
    EXPECT_EQ(lights().litMonth(), 1);
    EXPECT_TRUE(litNames().empty()) << "no floor card of January";
    EXPECT_EQ(shownGlows(), 0);

    hover("9-2(Clone)");  // a floor card is no hand card
    // Month 0 means that nothing is lit.
    EXPECT_EQ(lights().litMonth(), 0);
    hover("4-2(Clone)");
    hoverAt({1, 1});  // the pointer leaves the hand
    EXPECT_EQ(shownGlows(), 0);

    // A move wakes the waiting table for a few frames; then it sleeps, lit.
    hw->world().inputQueue().push(
        {engine::InputEvent::Kind::PointerMove,
         hw->world().worldToScreen(hw->world().find("4-2(Clone)")->worldPosition())});
    int frames = 0;
    // The condition is never met, so false is the expected result; the frame count and the empty
    // wake time below show that the table went to sleep.
    EXPECT_FALSE(hw->runAsWindow([] { return false; }, 5, &frames));
    EXPECT_LE(frames, 4);
    EXPECT_EQ(hw->world().nextWakeTime(), std::nullopt);
    ASSERT_EQ(shownGlows(), 2);

    hw->press("4-2(Clone)");
    ASSERT_TRUE(hw->runUntil([] { return GameManager::turn == 3; }, 10));
    // The 4-2 is now waiting for its floor card in turn 3, and the hover light must not remain
    // over that choice.
    EXPECT_EQ(shownGlows(), 0) << "the turn has passed";
}

}  // namespace
