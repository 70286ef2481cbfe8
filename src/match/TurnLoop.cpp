// The two turn routines, with their game-speed waits, and the layouts of the hands.
#include <string>

#include "cards/CardInit.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "match/GameManager.h"
#include "presentation/SoundSwitch.h"

namespace {

constexpr int PlayerTurnSound = 3;
constexpr int SweepSound = 17;
constexpr int CardGainSound = 37;

void playSound(int code) {
    if (SoundSwitch* sound = SoundSwitch::Instance())
        sound->PlaySound(code);
}

}  // namespace

// Speed 0 waits longest. Any setting other than 0 and 1 gives 0, and both turn routines then skip
// the wait without suspending.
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

// At setting 2, the first-run value, this still pauses 0.1 s where gameSpeedWaitA gives 0, so the
// captures stay apart from the flip.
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
    playSound(PlayerTurnSound);
    co_await engine::seconds(0.7);

    // The player's card.
    co_await playerHit();
    if (iplayerBomb == 1)
        co_await playerBomb();
    if (cheat != nullptr)
        cheat->setRendererEnabledRecursive(false);
    // This redraw may switch markers on for the cards still in the hand, so the loop that turns
    // them all off must come after it; in the other order they would show during the flip.
    reDrawUserCard();
    for (auto* markers : {&safeFlag, &enableFlag, &bombFlag}) {
        for (engine::GameObject* m : *markers) {
            if (m != nullptr)
                m->setRendererEnabled(false);
        }
    }
    if (const engine::Seconds a = gameSpeedWaitA(); a > 0)
        co_await engine::seconds(a);

    // The pile's card.
    if (iplayerBomb >= -4) {
        // Values from -4 up, a bomb's 1 included, take the first form of the flip and exactly -5
        // the second; below -5 neither call runs.
        co_await ioHit(0);
    } else if (iplayerBomb == -5) {
        co_await ioHit(1);
    }
    if (win != 0)
        co_return;  // a third bbuck ended the hand

    // The captures go to the player's side.
    const int n = removeCard();
    if (const engine::Seconds b = gameSpeedWaitB(); b > 0)
        co_await engine::seconds(b);
    if (n > 0)
        playSound(CardGainSound);
    // A return of 0 is taken below as an empty floor.
    const int k = cardInit->reDrawFloor();
    // The argument names the side: 2 here for the player, 1 in turnPC for the opponent.
    co_await gainCardDraw(2);

    // A swept floor takes a pi, but not with the last card.
    if (!playerCard->empty() && k == 0) {
        playSound(SweepSound);
        co_await DrawShow(static_cast<int>(DrawType::SSUL), 0);
        co_await getPi(2);
        // getPi runs after the first draw of the captures, so they are drawn again before the pi
        // are counted.
        co_await gainCardDraw(2);
        CountPi(2);
    }

    co_await calcScore();
    co_await endOfPlayerTurn();
}

// The same order as turnUser, without the safety check, the turn sound and the marker clearing.
engine::Routine GameManager::turnPC() {
    co_await pcHit();
    if (inpcBomb == 1)
        co_await npcBomb();
    reDrawNpcCard();
    if (const engine::Seconds a = gameSpeedWaitA(); a > 0)
        co_await engine::seconds(a);

    if (inpcBomb >= -4) {
        co_await ioHit(0);
    } else if (inpcBomb == -5) {
        co_await ioHit(1);
    }
    // Leaving here skips the captures, the count and the end of the turn.
    if (win != 0)
        co_return;

    const int n = removeCard();
    if (const engine::Seconds b = gameSpeedWaitB(); b > 0)
        co_await engine::seconds(b);
    if (n > 0)
        playSound(CardGainSound);
    const int k = cardInit->reDrawFloor();
    co_await gainCardDraw(1);

    // After the opponent's last card the hand is empty, so k == 0 alone takes no pi.
    if (!npcCard->empty() && k == 0) {
        playSound(SweepSound);
        co_await DrawShow(static_cast<int>(DrawType::SSUL), 0);
        co_await getPi(1);
        co_await gainCardDraw(1);
        CountPi(1);
    }

    co_await calcScore();
    co_await endOfNpcTurn();
}

void GameManager::reDrawUserCard() {
    const std::vector<Card>& hand = *playerCard;
    // The three marker lists share this index and must reach as far as the shorter of hand and
    // deck.
    for (std::size_t i = 0; i < hand.size() && i < playerDeck.size(); ++i) {
        const Card& card = hand[i];
        if (safeFlag[i] != nullptr)
            safeFlag[i]->setRendererEnabled(false);
        if (enableFlag[i] != nullptr)
            enableFlag[i]->setRendererEnabled(false);
        if (bombFlag[i] != nullptr)
            bombFlag[i]->setRendererEnabled(false);
        // One marker at most per card, bomb before safe before enable: a card that is both bomb
        // and safe shows the bomb marker.
        engine::GameObject* marker = card.bomb     ? bombFlag[i]
                                     : card.safe   ? safeFlag[i]
                                     : card.enable ? enableFlag[i]
                                                   : nullptr;
        if (marker != nullptr)
            marker->setRendererEnabled(true);
        engine::GameObject* o = cardObject(card);
        if (o == nullptr)
            continue;
        o->setScale(1.35f);
        o->setColliderEnabled(true);
        if (card.values == -5)
            o->setRendererEnabled(true);
        o->setPosition(playerDeck[i]);
    }
}

void GameManager::reDrawNpcCard() {
    const std::vector<Card>& hand = *npcCard;
    for (std::size_t i = 0; i < hand.size() && i < npcDeck.size(); ++i) {
        engine::GameObject* o = cardObject(hand[i]);
        if (o == nullptr)
            continue;
        o->setRendererEnabled(true);
        o->setPosition(npcDeck[i]);
    }
}

void GameManager::reDrawPileDeck() {
    const std::vector<Card>& pile = *pileCard;
    for (std::size_t i = 0; i < pile.size(); ++i) {
        engine::GameObject* o = cardObject(pile[i]);
        if (o == nullptr)
            continue;
        // A card object last laid out by reDrawUserCard has scale 1.35 and an active collider;
        // both are undone here.
        o->setScale(1);
        o->setPosition(pileCardPosition(static_cast<int>(i)));
        o->setColliderEnabled(false);
    }
}
