// The end of a hand on the save record and the carry-over: the money moved between the
// two sides (or the ladder stepped when the loser cannot pay), the win or loss counted,
// who leads and the multipliers of the next hand, the record saved; and the two choices
// on the result that play on: a push undoes the hand's money and doubles the next hand,
// another hand plays for the plain stake again.
#include <cassert>

#include "persistence/FileManager.h"
#include "screens/Ladder.h"
#include "table/GameManager.h"
#include "table/HandStats.h"
#include "util/Saturating.h"

namespace {

/// The save record; made when a hand was started without the menus.
DataEntry& record() {
    FileManager* files = FileManager::Instance();
    assert(files != nullptr && "a hand is settled in a world");
    if (files->userdata.empty())
        files->loadOrMakeRecord();
    return files->userdata.front();
}

CarryOver carryOver() {
    return {GameManager::whoFirst, GameManager::nagari, GameManager::pushCount};
}

void carryOn(const CarryOver& next) {
    GameManager::whoFirst = next.whoFirst;
    GameManager::nagari = next.nagari;
    GameManager::pushCount = next.pushCount;
}

/// The hand that has just ended, settled and kept for its result popup.
HandResult settleEndedHand(DataEntry& entry) {
    HandResult hand;
    hand.win = GameManager::win;
    hand.played = carryOver();
    hand.before = {entry.npcMoney, entry.playerMoney};
    hand.level = entry.level;
    hand.stake = GameManager::npcScoreBoard.pandon;
    if (hand.win == 1 || hand.win == 2) {
        const ScoreBoard& winner =
            hand.win == 2 ? GameManager::playerScoreBoard : GameManager::npcScoreBoard;
        hand.settlement =
            settlementOf(winner, hand.played.pushCount, hand.played.nagari, hand.stake);
        hand.lines = scoreLines(winner, hand.win == 2 ? GameManager::hand.playerGainCard
                                                      : GameManager::hand.npcGainCard);
    }
    hand.end = endOfHand(hand.win, GameManager::playerScoreBoard, GameManager::npcScoreBoard,
                         hand.played, hand.before);

    // The money, or the ladder when the loser cannot pay; then the tally. The record may
    // hold any value its fields can: the counts stop at their limits.
    entry.npcMoney = hand.end.purses.npc;
    entry.playerMoney = hand.end.purses.player;
    if (hand.win == 1) {
        if (hand.end.allIn)
            stepBackARung(entry);
        entry.countLose = Util::saturatingIncrement(entry.countLose);
    } else if (hand.win == 2) {
        if (hand.end.allIn)
            climbARung(entry);
        entry.countWin = Util::saturatingIncrement(entry.countWin);
    }
    hand.countWin = entry.countWin;
    hand.countLose = entry.countLose;
    hand.after = {entry.npcMoney, entry.playerMoney};

    carryOn(hand.end.next);
    return hand;
}

}  // namespace

void GameManager::settleHand(SettleStep step) {
    switch (step) {
        case SettleStep::HandEnded: {
            const int stage = record().playTime;  // the stage played, before any climb
            handResult = settleEndedHand(record());
            // A drawn hand moves nothing and is saved all the same.
            FileManager::Instance()->SaveData();
            handStats::countSettledHand(handResult, playerScoreBoard, stage);
            break;
        }
        case SettleStep::Pushed: {
            if (win != 2)
                return;  // only a won hand is pushed
            carryOn(afterPush(carryOver()));
            // The hand's money goes back; its win stays counted.
            DataEntry& entry = record();
            entry.npcMoney = handResult.before.npc;
            entry.playerMoney = handResult.before.player;
            FileManager::Instance()->SaveData();
            handStats::countPush();
            break;
        }
        case SettleStep::AnotherHand:
            carryOn(afterAnotherHand(carryOver()));
            break;
    }
}
