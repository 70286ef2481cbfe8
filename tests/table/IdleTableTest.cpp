// The real table run as a window that sleeps while nothing is due: waiting for the
// player's touch it needs no frame at all, and a hand plays exactly as frame by frame.
#include "content/GameContent.h"
#include "table/TableFixture.h"

namespace {

bool waitingForTouch(GameManager& gm) {
    return GameManager::turn == 2 && gm.turn_ing == 2 && gm.touchOn;
}

TEST_F(GameTableTest, TheWaitingTableNeedsNoFrameUntilItIsTouched) {
    boot();
    int frames = 0;
    // The deal runs by itself; then only the player's touch can change anything.
    EXPECT_FALSE(hw->runAsWindow([] { return false; }, 60, &frames));
    ASSERT_TRUE(waitingForTouch(gm()))
        << "the window fell asleep before the table waited, at " << hw->world().time() << " s";
    EXPECT_EQ(hw->world().nextWakeTime(), std::nullopt);

    // The touch sets off the play, the flip and whatever follows, until the table waits
    // for the player again: to choose between two floor cards, or for the next touch.
    const std::size_t inHand = gm().hand.playerCard.size();
    ASSERT_TRUE(hw->press(gm().hand.playerCard.front().fileName + "(Clone)"));
    EXPECT_FALSE(hw->runAsWindow([] { return false; }, 60));
    EXPECT_EQ(gm().hand.playerCard.size(), inHand - 1);
    EXPECT_TRUE(GameManager::turn == 3 || waitingForTouch(gm()))
        << "asleep at " << hw->world().time() << " s with turn " << GameManager::turn;
}

TEST_F(GameTableTest, AnAutoplayedHandPlaysTheSameInAWindowThatSleeps) {
    auto playHand = [&](bool asWindow) {
        TearDown();
        SetUp();
        content::installAutoplay(hw->world());
        boot();
        auto ended = [] { return GameManager::win != 0; };
        const bool done = asWindow ? hw->runAsWindow(ended, 900) : hw->runUntil(ended, 900);
        EXPECT_TRUE(done) << (asWindow ? "asleep" : "frame by frame") << ", stalled at "
                          << hw->world().time() << " s, turn " << GameManager::turn;
        std::vector<std::string> plays;
        for (const auto& e : hw->record().ofKind("play"))
            plays.push_back(e.value.dump());
        for (const auto& e : hw->record().ofKind("flip"))
            plays.push_back(e.value.dump());
        return std::make_pair(plays, GameManager::win);
    };
    for (std::uint64_t s = 1; s <= 6; ++s) {
        SCOPED_TRACE("seed " + std::to_string(s));
        seed = s;
        const auto byFrame = playHand(false);
        const auto asleep = playHand(true);
        EXPECT_EQ(asleep, byFrame);
    }
}

}  // namespace
