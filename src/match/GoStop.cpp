// What follows a side's new score at the end of its turn: the September animal, Go or
// Stop (the player through the popup, the opponent by its rule), a hand that stops by
// itself, a drawn hand, and the answer to four of a month at the deal.
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "match/GameManager.h"
#include "presentation/PopUpManager.h"
#include "presentation/SoundSwitch.h"

namespace {

constexpr int GoStopScore = 7;

/// The Go/Stop question's first line: what the score has just done.
std::string goStopHeadline(int score, int goCount) {
    std::string line = std::to_string(score);
    // The first offer comes with reaching seven; every later one with a higher score.
    line.append(goCount <= 0 ? "점이 났습니다!" : "점으로 올랐습니다!");
    return line;
}

}  // namespace

engine::Routine GameManager::endOfPlayerTurn() {
    ScoreBoard& board = playerScoreBoard;

    // The September animal: a ten or a double pi, asked once it could matter.
    if (playerScore >= 5 && board.gupi >= 0) {
        turn = 6;
        if (popUpManager != nullptr)
            popUpManager->draw(Popup::SeptemberAnimal);
        co_await chooseGo();
        if (isGo == 1 && static_cast<std::size_t>(board.gupi) < playerGainCard.size()) {
            playerGainCard[static_cast<std::size_t>(board.gupi)].values = 2;
            co_await gainCardDraw(2);
            board.gupi = ScoreBoard::GupiDecided;
            co_await calcScore();
        } else {
            board.gupi = ScoreBoard::GupiDecided;
        }
        isGo = -1;
        turn = 2;
    }

    if (playerScore >= GoStopScore && playerScore > board.score) {
        board.score = playerScore;
        const bool cardsLeft = !playerCard->empty();
        turn = 2;
        calcMoney();
        if (!cardsLeft) {
            // The last card stops by itself.
            SoundSwitch::play(Sound::Stop);
            co_await DrawShow(DrawType::STOP, 0);
            co_await endHand(2);
            co_return;
        }
        turn = 4;
        show(textStopScore, true);
        show(textScoreBae, true);
        show(textGoCount, true);
        DrawStopScore();
        engine::GameObject* popup =
            popUpManager != nullptr ? popUpManager->draw(Popup::GoStop) : nullptr;
        if (engine::GameObject* headline =
                popup != nullptr ? popup->findChild("textHeadline") : nullptr)
            headline->setText(goStopHeadline(playerScore, board.goCount));
        co_await chooseGo();
        show(textStopScore, false);
        show(textScoreBae, false);
        if (isGo != 1) {
            SoundSwitch::play(Sound::Stop);
            co_await DrawShow(DrawType::STOP, 0);
            co_await endHand(2);
            co_return;
        }
        show(textGoCount, false);
        // The player's Go is announced as loudly as the opponent's.
        const int n = ++board.goCount;
        co_await DrawShow(DrawType::GO, n);
        startRoutine(WaitSound(SoundType::GO, n));
        ShowIndicator(2, 0, n);
        co_await engine::seconds(0.2);
        inpcBomb = PlayCode::Plain;
        isGo = -1;
    } else if (playerCard->empty() && npcCard->empty()) {
        co_await endHand(4);  // a drawn hand
        co_return;
    } else {
        board.score = playerScore;
        co_await engine::seconds(0.4);
    }

    // The end of the player's turn.
    chooseNum = -1;
    playerTurnComplete = true;
    turn = 1;
    turn_ing = 0;
    touchOn = true;
}

engine::Routine GameManager::endOfNpcTurn() {
    ScoreBoard& board = npcScoreBoard;
    if (npcScore >= GoStopScore && npcScore > board.score) {
        board.score = npcScore;
        const bool cardsLeft = !npcCard->empty();
        calcMoney();
        // The opponent goes only while the player has not gone and has little.
        if (cardsLeft && playerScoreBoard.goCount <= 0 && playerScoreBoard.score <= 4) {
            const int n = ++board.goCount;
            co_await DrawShow(DrawType::GO, n);
            startRoutine(WaitSound(SoundType::GO, n));
            ShowIndicator(1, 0, n);
            co_await engine::seconds(0.2);
        } else {
            SoundSwitch::play(Sound::Stop);
            co_await DrawShow(DrawType::STOP, 0);
            if (cardsLeft)
                calcMoney();
            co_await endHand(1);
            co_return;
        }
    } else if (playerCard->empty() && npcCard->empty()) {
        co_await endHand(3);
        co_return;
    } else {
        board.score = npcScore;
        co_await engine::seconds(0.2);
    }

    // The end of the opponent's turn.
    npcTurnComplete = true;
    timeRollComplete = false;
    itemCheat = true;
    chooseNum = -1;
    turn = 2;
    turn_ing = 0;
    iplayerBomb = PlayCode::Plain;
}

engine::Routine GameManager::chooseGo() {
    for (;;) {
        if (returnPressed) {
            returnPressed = false;
            co_return;
        }
        if (isGo >= 0) {
            // The popup and the amounts shown over it go in the same frame.
            if (popUpManager != nullptr)
                popUpManager->destroy();
            show(textGoCount, false);
            show(textStopScore, false);
            show(textScoreBae, false);
            returnPressed = true;
        }
        co_await engine::nextFrame();
    }
}

engine::Routine GameManager::chooseResult() {
    for (;;) {
        if (returnPressed) {
            returnPressed = false;
            co_return;
        }
        co_await engine::nextFrame();
    }
}

engine::Routine GameManager::chooseChongTong() {
    for (;;) {
        if (returnPressed) {
            returnPressed = false;
            co_return;
        }
        if (isGo == 1) {
            // Played on: the popup and the four cards go, and the player moves.
            if (popUpManager != nullptr)
                popUpManager->destroyAll();
            show(world().find("noticeChongtong"), false);
            isGo = -1;
            turn = 2;  // the player plays on
            co_return;
        }
        if (isGo == 2) {
            if (popUpManager != nullptr)
                popUpManager->destroyAll();
            show(world().find("noticeChongtong"), false);
            const int winner = chongtongwin == 1 ? 2 : (chongtongwin == 2 ? 1 : whoFirst);
            winOutright(winner == 2 ? 2 : 1, 10);
            co_await endHand(winner == 2 ? 2 : 1);
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void GameManager::winOutright(int who, int points) {
    // No multiplier applies to a hand won outright: the points are the settlement, and
    // the push carried over is used up.
    ScoreBoard& board = boardOf(who);
    board.score = points;
    board.finalScore = points;
    board.goCount = 0;
    board.gobak = board.gwangbak = board.pibak = board.mungdda = false;
    board.hundleCount = 0;
    board.bbuckCount = 0;
    pushCount = 1;
}

engine::Routine GameManager::endHand(int w) {
    win = w;
    turn = 0;
    if (popUpManager != nullptr) {
        settleHand(SettleStep::HandEnded);  // the popup shows what the hand settled
        popUpManager->draw(Popup::Result);
    }
    co_await chooseResult();
}
