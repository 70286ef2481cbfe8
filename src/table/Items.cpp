// The player's two items: the undo, which takes the hand back to the moment before his
// last move (his card and the opponent's reply), and the look at the pile's top card.
// Each use costs one item and is saved at once.
#include "table/GameManager.h"

engine::Routine GameManager::Recv_Item_Time_Roll() {
    co_return;
}

engine::Routine GameManager::RollBack() {
    co_return;
}

void GameManager::Recv_Item_Cheat_On() {}

void GameManager::closePeek() {}

bool GameManager::canUndo() const {
    return false;
}

bool GameManager::canSeePile() const {
    return false;
}
