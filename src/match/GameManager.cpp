/*
 * Resets run-wide statics; nagari and pushCount restart at 1, not 0.
 */
#include "match/GameManager.h"

void GameManager::resetRunState() {
    bInGameCallExit = false;
    turn = 0;
    win = 0;
    nagari = 1;
    whoFirst = 0;
    pushCount = 1;
    completeFloor = false;
}
