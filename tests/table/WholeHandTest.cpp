// Whole hands played by the built-in player against the opponent, headless: every deal
// must reach its end, with every card accounted for.
#include <cstdlib>

#include "content/GameContent.h"
#include "table/CardPlaces.h"
#include "table/TableFixture.h"

namespace {

TEST_F(GameTableTest, HandsPlayedToTheirEndKeepEveryCard) {
    for (std::uint64_t s = 1;
         s <= static_cast<std::uint64_t>(
                  std::getenv("GOSTOP_HANDS") ? std::atoi(std::getenv("GOSTOP_HANDS")) : 12);
         ++s) {
        SCOPED_TRACE("seed " + std::to_string(s));
        TearDown();
        seed = s;
        SetUp();
        content::installAutoplay(hw->world());
        boot();
        ASSERT_TRUE(hw->runUntil([] { return GameManager::win != 0; }, 900))
            << "stalled at " << hw->world().time() << "s, turn " << GameManager::turn
            << " turn_ing " << gm().turn_ing << " touchOn " << gm().touchOn << " hitname "
            << gm().hitname << " with " << gm().hand.playerCard.size() << " cards in hand";
        EXPECT_EQ(GameManager::turn, 0);
        if (GameManager::win >= 3) {
            EXPECT_TRUE(gm().hand.playerCard.empty() && gm().hand.npcCard.empty())
                << "a drawn hand plays every card";
        }
        // The four-of-a-month and three-bbuck ends leave cards in play; the others do not.
        std::size_t total = gm().hand.playerCard.size() + gm().hand.npcCard.size() +
                            gm().hand.floorCard.size() + gm().hand.pileCard.size() +
                            gm().hand.playerGainCard.size() + gm().hand.npcGainCard.size() +
                            gm().hand.dicServiceBackup.size();
        for (const auto* hand : {&gm().hand.playerCard, &gm().hand.npcCard}) {
            for (const Card& c : *hand)
                total -= c.values == -5 ? 1 : 0;  // bomb cards are no deck cards
        }
        EXPECT_GE(total, 50u);
        EXPECT_EQ(cardsOutOfPlace(gm()), "");
        EXPECT_FALSE(events("popup").empty()) << "the result popup closes the hand";
        EXPECT_EQ(events("popup").back().value, 5);
    }
}

}  // namespace
