// The result popup over a full table: every card it overlaps lies behind it, however
// many cards the captured rows hold.
#include <algorithm>
#include <string>
#include <vector>

#include "presentation/GainCardManager.h"
#include "presentation/PopUpManager.h"
#include "table/TableFixture.h"

namespace {

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST_F(GameTableTest, TheResultPopupLiesInFrontOfEveryCardItCovers) {
    boot();
    ASSERT_TRUE(dealt());
    GameManager::turn = 0;

    // Every pi of the deck, captured one by one: each count lays the rows its own way.
    std::vector<Card> pi;
    for (const Card& c : buildDeck()) {
        if (c.values <= 3)
            pi.push_back(c);
    }
    engine::GameObject* popup = gm().popUpManager->draw(Popup::Result);
    ASSERT_NE(popup, nullptr);
    const engine::GameObject* panel = popup->findChild("panel");
    ASSERT_NE(panel, nullptr);
    const auto panelRect = panel->worldRect();
    ASSERT_TRUE(panelRect);
    const float panelZ = panel->worldPosition().z;

    for (const int side : {2, 1}) {
        for (std::size_t n = 1; n <= pi.size(); ++n) {
            const std::vector<Card> captured(pi.begin(),
                                             pi.begin() + static_cast<std::ptrdiff_t>(n));
            gm().gainCardManager->reDraw(captured, side);
            hw->runFor(GainCardManager::SlideTime + 0.1);
            for (const Card& c : captured) {
                const engine::GameObject* card = hw->world().find(c.fileName + "(Clone)");
                ASSERT_NE(card, nullptr);
                const auto rect = card->worldRect();
                if (!card->rendererEnabled() || !rect || !overlaps(*rect, *panelRect))
                    continue;
                EXPECT_GT(card->worldPosition().z, panelZ)
                    << c.fileName << " of " << n << " pi captured by side " << side
                    << " is drawn over the result popup";
            }
        }
    }
}

}  // namespace
