// The match controller's hand-over to the captured rows.
#include "table/GameManager.h"
#include "presentation/GainCardManager.h"

engine::Routine GameManager::gainCardDraw(int who) {
    // Lay out the side's captured cards, then give the slides a moment.
    if (gainCardManager != nullptr) {
        if (who == 1) {
            gainCardManager->reDraw(npcGainCard, 1);
        } else if (who == 2) {
            gainCardManager->reDraw(playerGainCard, 2);
        }
    }
    co_await engine::seconds(0.2);
}
