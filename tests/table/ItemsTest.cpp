// The two items on the table: the undo takes the hand back to the player's last card
// touch, once per exchange of turns, and spends one item; the look at the pile lifts its
// top card and spends one.
#include <algorithm>
#include <functional>
#include <tuple>

#include "match/HandState.h"
#include "persistence/FileManager.h"
#include "presentation/CardObject.h"
#include "table/TableFixture.h"

namespace {

// Stacks the cards so that the course of a hand is known, plays on to the player's next touch,
// then runs an item on the controller itself and compares the hand with a snapshot taken earlier.
// The undo is a routine and needs frames to run; the look at the pile acts within its call.
class ItemsTest : public GameTableTest {
  protected:
    /// A deal whose first exchange asks nothing: the player pairs the January cards,
    /// the opponent its June ten, and both flips find no partner.
    void playOneExchange() {
        // The lists are the player's hand, the opponent's hand, the floor and the next pile cards.
        // The floor holds one January card, so 1-1 takes 1-3 without a choice, and no July or
        // September card, so 7-3 and 9-3 stay where they fall.
        stack({"1-1", "1-2", "2-1", "2-2", "3-1", "3-2", "4-1", "4-2", "5-1", "5-2"},
              {"6-1", "6-2", "7-1", "7-2", "8-1", "8-2", "9-1", "9-2", "10-1", "10-2"},
              {"1-3", "6-3", "11-1", "11-2", "12-1", "12-2", "3-3", "8-3"}, {"7-3", "9-3"});
        boot();
        ASSERT_TRUE(dealt());
        ASSERT_TRUE(waitForTouch());
        EXPECT_FALSE(gm().canUndo()) << "before the first exchange";
        ASSERT_TRUE(hw->press("1-1(Clone)"));
        // Copied right after the touch, so the expected state stays fixed while the controller
        // plays on.
        snapshot = gm().undoSnapshot;
        // The first wait ends once playerTurnComplete is set, the second when the table takes a
        // touch again; by then the opponent has played too.
        ASSERT_TRUE(hw->runUntil([this] { return gm().playerTurnComplete; }, 20));
        ASSERT_TRUE(waitForTouch());
    }
    // All three conditions must hold together: turn 2 alone is also true while the table is not
    // yet taking a card. Returns false when the limit runs out, so callers assert it.
    bool waitForTouch() {
        return hw->runUntil(
            [this] { return GameManager::turn == 2 && gm().turn_ing == 2 && gm().touchOn; }, 20);
    }
    // A reference into the live record: a count written through it is the one canUndo and
    // canSeePile go by. front() needs userdata to hold an entry.
    DataEntry& record() { return FileManager::Instance()->userdata.front(); }

    HandState snapshot;
};

TEST_F(ItemsTest, UndoTakesTheHandBackToThePlayersTouchOncePerExchange) {
    playOneExchange();
    // The captures must differ from the snapshot first (1-1 and 1-3 are taken by now), or the
    // comparison after the undo would prove nothing.
    ASSERT_NE(names(gm().hand.playerGainCard), names(snapshot.playerGainCard));
    const int before = record().countRollback;
    ASSERT_TRUE(gm().canUndo());

    gm().startRoutine(gm().Recv_Item_Time_Roll());
    int signedFrames = 0;  // its own banner says what happens; the opponent's sign is not up
    ASSERT_TRUE(hw->runUntil(
        [this, &signedFrames] {
            // The stop condition doubles as a probe: each time it is evaluated it counts whether
            // the waiting sign is showing.
            signedFrames += gm().showWait->rendererEnabled() ? 1 : 0;
            return gm().timeRollComplete;
        },
        10));
    ASSERT_TRUE(waitForTouch());
    EXPECT_EQ(signedFrames, 0) << "상대 차례 during the undo";
    // differences returns an empty text for equal hands; otherwise the text itself shows what was
    // not restored.
    EXPECT_EQ(differences(gm().hand, snapshot), "") << gm().hand;
    EXPECT_EQ(record().countRollback, before - 1);
    // Covers are numbered from 0 at the bottom, so a pile of 20 has its top card under cover_19.
    // The size is read after the undo, when the flipped cards are back.
    EXPECT_EQ(hw->world()
                  .find("cover_" + std::to_string(gm().hand.pileCard.size() - 1))
                  ->rendererEnabled(),
              true)
        << "the pile's top card is under its back again";

    // A second undo before the opponent's next turn does nothing and spends nothing.
    EXPECT_FALSE(gm().canUndo());
    gm().startRoutine(gm().Recv_Item_Time_Roll());
    // The routine is started although canUndo refuses, and given time to run, so its own refusal
    // is tested as well.
    hw->runFor(2);
    EXPECT_EQ(record().countRollback, before - 1);
    EXPECT_EQ(differences(gm().hand, snapshot), "");
}

TEST_F(ItemsTest, UndoDoesNothingWithNoItemLeftOrOnTheOpponentsTurn) {
    playOneExchange();
    record().countRollback = 0;
    EXPECT_FALSE(gm().canUndo());
    // The count is restored so that only the turn can be the reason for the next refusal.
    record().countRollback = 3;
    GameManager::turn = 1;
    EXPECT_FALSE(gm().canUndo());
    gm().startRoutine(gm().Recv_Item_Time_Roll());
    hw->runFrames(3);
    EXPECT_EQ(record().countRollback, 3);
}

TEST_F(ItemsTest, UndoIsRefusedWhereverItMustDoNothing) {
    playOneExchange();
    ASSERT_TRUE(gm().canUndo());
    struct Case {
        const char* when;
        // Puts the table into the one state that must forbid the undo; the rest stays as it was
        // when canUndo was true.
        std::function<void(GameManager&)> make;
    };
    const Case cases[] = {
        {"on the opponent's turn", [](GameManager&) { GameManager::turn = 1; }},
        {"under the Go/Stop question", [](GameManager&) { GameManager::turn = 4; }},
        {"under the September animal's question", [](GameManager&) { GameManager::turn = 6; }},
        {"after the hand ended",
         [](GameManager&) {
             GameManager::turn = 0;
             GameManager::win = 2;
         }},
        {"after a card touch", [](GameManager& g) { g.touchOn = false; }},
        {"once already in this exchange", [](GameManager& g) { g.timeRollComplete = true; }},
    };
    const HandState before = gm().hand;
    const int count = record().countRollback;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Two cases overwrite these flags, so they are saved before each case and put back after
        // it. Otherwise a later case could be refused for an earlier case's reason.
        const bool touchOn = gm().touchOn;
        const bool rolled = gm().timeRollComplete;
        c.make(gm());
        EXPECT_FALSE(gm().canUndo());
        gm().startRoutine(gm().Recv_Item_Time_Roll());
        hw->runFrames(2);
        EXPECT_EQ(record().countRollback, count) << "nothing spent";
        // Back to the player's turn in a running hand, the state in which canUndo held before the
        // loop.
        GameManager::turn = 2;
        GameManager::win = 0;
        gm().touchOn = touchOn;
        gm().timeRollComplete = rolled;
    }
    EXPECT_EQ(differences(gm().hand, before), "");
}

TEST_F(ItemsTest, TheLookAtThePileLiftsTheTopCardForOneItem) {
    playOneExchange();
    // Exactly one item, so the look uses up the last and the second call below meets an empty
    // count.
    record().countSeePile = 1;
    // The top of the pile is the back of the list.
    const Card top = gm().hand.pileCard.back();
    const engine::Vec3 at = cardObject(hw->world(), top)->position();
    gm().Recv_Item_Cheat_On();
    EXPECT_EQ(record().countSeePile, 0);
    // A smaller z is nearer the viewer, so the card has been lifted in front of where it lay.
    EXPECT_LT(cardObject(hw->world(), top)->position().z, at.z);
    EXPECT_TRUE(hw->world().find("PopUpCheating")->rendererEnabled());
    EXPECT_FALSE(gm().canSeePile()) << "once per look";

    // Touching the overlay closes the look and plays no card.
    ASSERT_TRUE(hw->press("PopUpCheating"));
    EXPECT_NEAR(cardObject(hw->world(), top)->position().z, at.z, 1e-5);
    EXPECT_TRUE(gm().touchOn);
    EXPECT_FALSE(gm().canSeePile()) << "no item left";
    gm().Recv_Item_Cheat_On();
    // With nothing left the call is ignored: the count stays 0 and does not become -1.
    EXPECT_EQ(record().countSeePile, 0);
}

TEST_F(ItemsTest, UndoGivesBackEveryBombPictureWithItsTag) {
    // Both sides bomb in the first exchange; the undo after the second goes back to the
    // player's second touch, with two bomb cards in each hand.
    stack({"1-1", "1-2", "1-3", "2-1", "3-1", "4-1", "5-1", "7-1", "9-1", "10-1"},
          {"6-1", "6-2", "6-3", "2-2", "3-2", "4-2", "5-2", "7-2", "9-3", "10-2"},
          {"1-4", "6-4", "11-1", "12-1", "8-1", "11-2", "12-2", "8-2"},
          {"3-3", "10-3", "9-4", "7-3"});
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(waitForTouch());
    ASSERT_TRUE(hw->press("1-1(Clone)"));
    // Both flags are awaited because this test needs the opponent's bomb as well as the player's
    // before the second touch.
    ASSERT_TRUE(
        hw->runUntil([this] { return gm().playerTurnComplete && gm().npcTurnComplete; }, 20));
    ASSERT_TRUE(waitForTouch());
    // No February card lies on the floor, so this touch asks for no choice. The undo must come
    // back to this moment, with the bombs already played.
    ASSERT_TRUE(hw->press("2-1(Clone)"));
    snapshot = gm().undoSnapshot;
    ASSERT_TRUE(
        hw->runUntil([this] { return gm().playerTurnComplete && gm().npcTurnComplete; }, 20));
    ASSERT_TRUE(waitForTouch());
    auto bombCards = [](const std::vector<Card>& hand) {
        std::vector<std::string> names;
        for (const Card& c : hand) {
            // Bomb cards are told by their worth; the suffix turns the card's name into that of
            // its object on the table.
            if (c.values == Card::BombWorth)
                names.push_back(c.fileName + "(Clone)");
        }
        return names;
    };
    // Without this check a hand with no bomb cards would let the comparison below pass on two
    // empty lists.
    ASSERT_EQ(bombCards(snapshot.playerCard).size(), 2u);
    ASSERT_EQ(bombCards(snapshot.npcCard).size(), 2u);

    gm().startRoutine(gm().Recv_Item_Time_Roll());
    ASSERT_TRUE(hw->runUntil([this] { return gm().timeRollComplete; }, 10));
    ASSERT_TRUE(waitForTouch());
    EXPECT_EQ(differences(gm().hand, snapshot), "");
    for (const auto& [hand, tag, touchable] : {std::tuple{snapshot.playerCard, "Bomb_Player", true},
                                               std::tuple{snapshot.npcCard, "Bomb_Npc", false}}) {
        const std::vector<std::string> expected = bombCards(hand);
        std::vector<std::string> shown;
        for (const engine::GameObject* o : hw->world().findWithTag(tag)) {
            shown.push_back(o->name());
            // The player's bomb cards can be played by touch, the opponent's cannot, so a picture
            // restored for the wrong side shows here.
            EXPECT_EQ(o->colliderEnabled(), touchable) << o->name();
        }
        // Sorted on both sides, as only the set of pictures matters, not the order in which the
        // world lists them.
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> sorted = expected;
        std::sort(sorted.begin(), sorted.end());
        // Whole lists are compared, so a missing picture, a leftover one and a doubled one all
        // fail.
        EXPECT_EQ(shown, sorted) << tag;
    }
}

}  // namespace
