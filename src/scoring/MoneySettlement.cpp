// The scoring side's settlement points, and the money they bring on the player's Go/Stop
// popup; the multipliers themselves are the settlement's.
#include <string>

#include "engine/GameObject.h"
#include "match/GameManager.h"
#include "scoring/Settlement.h"
#include "util/Util.h"

void GameManager::calcMoney() {
    if (turn != 1 && turn != 2)
        return;
    ScoreBoard& s = boardOf(turn);
    ScoreBoard& o = boardOf(turn == 2 ? 1 : 2);
    const SettledBoards settled = settleWinner(s, o, pushCount, nagari);
    s = settled.scorer;
    o = settled.other;
}

void GameManager::DrawStopScore() {
    const ScoreBoard& board = playerScoreBoard;
    const Settlement settled = settlementOf(board, pushCount, nagari, board.pandon);
    // The money the Stop would bring, in 냥 like every amount on the table.
    if (textStopScore != nullptr)
        textStopScore->setText(Util::groupedNumber(settled.money).append("냥"));
    if (textGoCount != nullptr)
        textGoCount->setText(std::to_string(board.goCount + 1));
}
