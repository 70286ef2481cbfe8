// The signs that follow the table: "패를 나누는 중" while the cards are dealt, "내 차례"
// exactly while the table waits for the player's card, "상대 차례" exactly while the
// opponent's turn runs (never during the deal, the player's turn, an undo or after the
// hand), and the chip beside the pile that counts the cards left as they are flipped.
#include <set>
#include <string>
#include <utility>

#include "content/GameContent.h"
#include "engine/GameObject.h"
#include "table/TableFixture.h"

namespace {

TEST_F(GameTableTest, TheSignsFollowTheTurnsAndThePileThroughAWholeHand) {
    // The first hand of a run is the player's lead; a later one may be the opponent's.
    for (const auto& [s, leader] : {std::pair{3u, 0}, std::pair{8u, 1}, std::pair{21u, 0}}) {
        SCOPED_TRACE("seed " + std::to_string(s) + ", leader " + std::to_string(leader));
        TearDown();
        seed = s;
        SetUp();
        GameManager::whoFirst = leader;
        content::installAutoplay(hw->world());
        boot();
        GameManager& table = gm();
        ASSERT_NE(table.showMyTurn, nullptr);
        ASSERT_NE(table.textPileCount, nullptr);

        bool wasAwaited = false, wasLaid = false, wasOpponents = false;
        std::size_t pileBefore = 0;
        int awaitedFrames = 0, opponentFrames = 0, dealFrames = 0;
        std::set<std::string> counts;
        auto everyFrame = [&] {
            // The sign follows the frame after the turn changes hands; a state that held
            // over two frames shows exactly.
            const bool awaited = table.playerCardAwaited();
            if (awaited == wasAwaited) {
                EXPECT_EQ(table.showMyTurn->rendererEnabled(), awaited)
                    << "at " << hw->world().time() << " s, turn " << GameManager::turn;
            }
            EXPECT_FALSE(table.showMyTurn->rendererEnabled() && table.showWait->rendererEnabled())
                << "both turns signed at " << hw->world().time() << " s";
            // "상대 차례" stands from the frame the opponent's turn starts to the frame after
            // it ends, and at no other time.
            const bool opponents = table.turn_ing == 1;
            if (table.showWait->rendererEnabled()) {
                EXPECT_TRUE(opponents || wasOpponents)
                    << "상대 차례 at " << hw->world().time() << " s, turn " << GameManager::turn
                    << ", dealt " << CardInit::bCompleteAni;
            } else {
                EXPECT_FALSE(opponents) << "an unsigned opponent's turn at " << hw->world().time();
            }
            wasOpponents = opponents;
            // "패를 나누는 중" while the cards fly, before either turn.
            if (table.showDealing->rendererEnabled()) {
                ++dealFrames;
                EXPECT_FALSE(table.turn_ing != 0 || table.showWait->rendererEnabled() ||
                             table.showMyTurn->rendererEnabled())
                    << "the deal signed at " << hw->world().time() << " s";
            }
            awaitedFrames += awaited ? 1 : 0;
            opponentFrames += table.showWait->rendererEnabled() ? 1 : 0;
            wasAwaited = awaited;

            const std::size_t pile = table.hand.pileCard.size();
            const bool laid = CardInit::bCompleteAni && wasLaid;
            wasLaid = CardInit::bCompleteAni;
            if (laid && pile == pileBefore && pile > 0) {
                EXPECT_TRUE(table.textPileCount->rendererEnabled());
                EXPECT_EQ(table.textPileCount->text(), std::to_string(pile));
                counts.insert(table.textPileCount->text());
            }
            if (laid && pile == 0 && pileBefore == 0) {
                EXPECT_FALSE(table.textPileCount->rendererEnabled()) << "an empty pile";
            }
            pileBefore = pile;
            return GameManager::win != 0;
        };
        ASSERT_TRUE(hw->runUntil(everyFrame, 900)) << "stalled, turn " << GameManager::turn;
        EXPECT_GT(awaitedFrames, 0);
        EXPECT_GT(opponentFrames, 0);
        EXPECT_GT(dealFrames, 0);
        EXPECT_GE(counts.size(), 8u) << "the chip counts down with the flips";
        EXPECT_FALSE(table.showMyTurn->rendererEnabled()) << "the hand is over";
        EXPECT_TRUE(hw->runUntil([&] { return !table.showWait->rendererEnabled(); }, 3))
            << "the opponent's sign stays over the result";
    }
}

TEST_F(GameTableTest, TheSignsOfWaitingKeepTheirDotsRunning) {
    // The dots run on while the opponent thinks or the cards are dealt: each sign cycles
    // through pictures that differ, each of them drawn, so that a long wait never looks
    // like a frozen screen.
    boot();
    ASSERT_NE(hw->world().manifest(), nullptr);
    for (const engine::GameObject* sign : {gm().showWait, gm().showDealing}) {
        ASSERT_NE(sign, nullptr);
        SCOPED_TRACE(sign->name());
        ASSERT_TRUE(sign->spriteAnimation());
        const engine::SpriteAnimation& dots = *sign->spriteAnimation();
        EXPECT_TRUE(dots.loop);
        EXPECT_GT(dots.framesPerSecond, 1.5f) << "a change a second at least";
        EXPECT_EQ(std::set<std::string>(dots.frames.begin(), dots.frames.end()).size(), 3u);
        for (const std::string& frame : dots.frames)
            EXPECT_NE(hw->world().manifest()->find(frame), nullptr) << frame;
    }
}

TEST_F(GameTableTest, TheWaitingTableSignsThePlayersTurnUntilHisCardIsTouched) {
    boot();
    // Asleep while it waits for the touch: the sign must already stand.
    EXPECT_FALSE(hw->runAsWindow([] { return false; }, 60));
    GameManager& table = gm();
    ASSERT_TRUE(table.playerCardAwaited());
    EXPECT_TRUE(table.showMyTurn->rendererEnabled());
    EXPECT_FALSE(table.showWait->rendererEnabled());
    EXPECT_EQ(table.textPileCount->text(), std::to_string(table.hand.pileCard.size()));

    // The touch takes the sign away in the frame that plays the card.
    const std::size_t pile = table.hand.pileCard.size();
    ASSERT_TRUE(hw->press(table.hand.playerCard.front().fileName + "(Clone)"));
    EXPECT_FALSE(table.playerCardAwaited());
    EXPECT_FALSE(table.showMyTurn->rendererEnabled());
    auto flipped = [&] { return table.hand.pileCard.size() < pile; };
    ASSERT_TRUE(hw->runUntil([&] { return flipped() || GameManager::turn == 3; }, 10));
    if (!flipped()) {
        // The card matched two floor cards: take the first, and the flip follows.
        ASSERT_TRUE(hw->press("CHOOSE_1"));
        ASSERT_TRUE(hw->runUntil(flipped, 10));
    }
    EXPECT_TRUE(
        hw->runUntil([&] { return table.textPileCount->text() == std::to_string(pile - 1); }, 0.1))
        << "the flip is counted at once";
}

}  // namespace
