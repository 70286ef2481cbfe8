// The counters and amounts on the table: each side's pi, gwang, tens and fives, and the
// money a Stop would bring while the player's Go/Stop popup is open.
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "table/GameManager.h"
#include "util/Util.h"

void GameManager::DrawCountPi() {
    setText(textPlayerCountPi, std::to_string(playerScoreBoard.piCount));
    setText(textNpcCountPi, std::to_string(npcScoreBoard.piCount));
    setText(textPlayerCountGwang, std::to_string(playerScoreBoard.gwangCount));
    setText(textNpcCountGwang, std::to_string(npcScoreBoard.gwangCount));
    setText(textPlayerCountTen, std::to_string(playerScoreBoard.tenCount));
    setText(textNpcCountTen, std::to_string(npcScoreBoard.tenCount));
    setText(textPlayerCountFive, std::to_string(playerScoreBoard.fiveCount));
    setText(textNpcCountFive, std::to_string(npcScoreBoard.fiveCount));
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
