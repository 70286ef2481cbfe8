// The signs that follow the table frame by frame: "내 차례" while the table waits for the
// player's card (the opponent's turn has its own "상대 차례"), and the chip beside the pile
// that tells how many cards are left to flip.
#include <string>

#include "engine/GameObject.h"
#include "presentation/CardInit.h"
#include "table/GameManager.h"

bool GameManager::playerCardAwaited() const {
    // The very condition under which a touch on a hand card plays it.
    return turn == 2 && turn_ing == 2 && touchOn;
}

void GameManager::refreshTableSigns() {
    if (showMyTurn != nullptr)
        showMyTurn->setRendererEnabled(playerCardAwaited());
    if (textPileCount == nullptr)
        return;
    // The pile counts once the deal has laid it; an empty pile has no chip.
    const std::size_t left = hand.pileCard.size();
    const bool shown = CardInit::bCompleteAni && left > 0;
    textPileCount->setRendererEnabled(shown);
    const std::string count = std::to_string(left);
    if (textPileCount->text() != count)
        textPileCount->setText(count);
}
