// The two turn routines, with their game-speed waits, and the layouts of the hands.
#include <string>

#include "presentation/CardInit.h"
#include "presentation/CardObject.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "table/GameManager.h"
#include "presentation/SoundSwitch.h"

namespace {}  // namespace

engine::Seconds GameManager::gameSpeedWaitA() const {
    switch (preference("Gamespeed")) {
        case 0:
            return 0.5;
        case 1:
            return 0.3;
        default:
            return 0;
    }
}

engine::Seconds GameManager::gameSpeedWaitB() const {
    switch (preference("Gamespeed")) {
        case 0:
            return 0.7;
        case 1:
            return 0.5;
        case 2:
            return 0.1;
        default:
            return 0;
    }
}

engine::Routine GameManager::turnUser() {
    co_await checkSafe();
    SoundSwitch::play(Sound::PlayerTurn);
    co_await engine::seconds(0.7);

    // The player's card.
    co_await playerHit();
    if (iplayerBomb == PlayCode::Bomb)
        co_await playerBomb();
    if (cheat != nullptr)
        cheat->setRendererEnabledRecursive(false);
    reDrawUserCard();
    hideHandMarkers();
    if (const engine::Seconds a = gameSpeedWaitA(); a > 0)
        co_await engine::seconds(a);

    co_await flipAndCapture(2);
    if (win != 0)
        co_return;  // a third bbuck ended the hand
    co_await calcScore();
    co_await endOfPlayerTurn();
}

engine::Routine GameManager::turnPC() {
    co_await pcHit();
    if (inpcBomb == PlayCode::Bomb)
        co_await npcBomb();
    reDrawNpcCard();
    if (const engine::Seconds a = gameSpeedWaitA(); a > 0)
        co_await engine::seconds(a);

    co_await flipAndCapture(1);
    if (win != 0)
        co_return;
    co_await calcScore();
    co_await endOfNpcTurn();
}

engine::Routine GameManager::flipAndCapture(int who) {
    // The pile's card: with a played card, or alone after a bomb card.
    const PlayCode playCode = who == 2 ? iplayerBomb : inpcBomb;
    if (playCode != PlayCode::BombCard) {
        co_await ioHit(0);
    } else {
        co_await ioHit(1);
    }
    if (win != 0)
        co_return;

    // The captures go to the side.
    const int n = removeCard();
    if (const engine::Seconds b = gameSpeedWaitB(); b > 0)
        co_await engine::seconds(b);
    if (n > 0)
        SoundSwitch::play(Sound::CardGain);
    const int k = cardInit->reDrawFloor();
    co_await gainCardDraw(who);

    // A swept floor takes a pi, but not with the side's last card.
    if (!handOf(who).empty() && k == 0) {
        SoundSwitch::play(Sound::Sweep);
        co_await DrawShow(DrawType::SSUL, 0);
        co_await getPi(who);
        co_await gainCardDraw(who);
        CountPi(who);
    }
}

void GameManager::reDrawUserCard() {
    const std::vector<Card>& hand = *playerCard;
    for (std::size_t i = 0; i < playerDeck.size(); ++i) {
        if (safeFlag[i] != nullptr)
            safeFlag[i]->setRendererEnabled(false);
        if (enableFlag[i] != nullptr)
            enableFlag[i]->setRendererEnabled(false);
        if (bombFlag[i] != nullptr)
            bombFlag[i]->setRendererEnabled(false);
        if (i >= hand.size())
            continue;  // a slot without a card shows no marker
        const Card& card = hand[i];
        engine::GameObject* marker = card.bomb     ? bombFlag[i]
                                     : card.safe   ? safeFlag[i]
                                     : card.enable ? enableFlag[i]
                                                   : nullptr;
        if (marker != nullptr)
            marker->setRendererEnabled(true);
        engine::GameObject* o = cardObject(world(), card);
        if (o == nullptr)
            continue;
        o->setScale(1.35f);
        o->setColliderEnabled(true);
        if (card.values == Card::BombWorth)
            o->setRendererEnabled(true);
        o->setPosition(playerDeck[i]);
    }
}

void GameManager::reDrawNpcCard() {
    const std::vector<Card>& hand = *npcCard;
    for (std::size_t i = 0; i < hand.size() && i < npcDeck.size(); ++i) {
        engine::GameObject* o = cardObject(world(), hand[i]);
        if (o == nullptr)
            continue;
        o->setRendererEnabled(true);
        o->setPosition(npcDeck[i]);
    }
}
