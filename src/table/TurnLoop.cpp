// The two turn routines, with their game-speed waits, the hand markers and the layouts
// of the hands.
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "match/HandInvariants.h"
#include "presentation/CardInit.h"
#include "presentation/CardObject.h"
#include "presentation/SoundSwitch.h"
#include "table/GameManager.h"

namespace {

bool chosen(const std::string& name) {
    return name.find('-') != std::string::npos || name.find("bomb") != std::string::npos;
}

}  // namespace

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

// --- the turns -------------------------------------------------------------------------

engine::Routine GameManager::turnUser() {
    co_await checkSafe();
    SoundSwitch::play(Sound::PlayerTurn);
    co_await engine::seconds(0.7);

    // The player's card, once touched.
    co_await checkUserPae();
    // The markers helped choose the card; once it is played they would mark a hand that
    // is about to close up (and the empty slot while two floor cards are offered).
    hideHandMarkers();
    co_await playTurn(Side::Player, rules::handPositionOf(hand.playerCard, hitname));
}

engine::Routine GameManager::turnPC() {
    if (thinker_) {
        std::size_t position = 0;
        co_await thinkOfNpcCard(position);
        co_await playTurn(Side::Npc, position);
        co_return;
    }
    co_await npcAI();
    co_await checkNpcPae();
    // The card `aiPae` names, or with no preference the opponent's first-card rule.
    co_await playTurn(Side::Npc, rules::npcChoice(hand));
}

engine::Routine GameManager::playTurn(Side side, std::size_t position) {
    RuleSteps steps = rules::playTurn(hand, side, position, ruleContext_);
    scoreCounted_ = false;
    co_await runSteps(steps);
    checkHand(side);
    if (win != 0)
        co_return;  // the hand has ended
    endTurnFlags(side);
}

void GameManager::checkHand(Side side) const {
#ifndef NDEBUG
    // Every card in one place and the score as the captures count it; a table that broke
    // either says so in the log (a test that lays out a table by hand may break them).
    if (const std::string faults = invariantFaults(hand, side, scoreCounted_); !faults.empty())
        engine::logLine("the hand broke an invariant: " + faults);
#else
    (void)side;
#endif
}

void GameManager::endTurnFlags(Side side) {
    // The rules have handed the turn on; the table follows.
    turn_ing = 0;
    if (side == Side::Player) {
        playerTurnComplete = true;
        touchOn = true;
    } else {
        npcTurnComplete = true;
        timeRollComplete = false;
        itemCheat = true;
    }
}

engine::Routine GameManager::npcAI() {
    const std::size_t position = rules::npcChoice(hand);
    const bool preferred = position < hand.npcCard.size() && rules::npcHasPreference(hand);
    aiPae = preferred ? hand.npcCard[position].fileName + "(Clone)" : std::string("0-0");
    co_await engine::nextFrame();
}

// --- waiting for the choice ------------------------------------------------------------

engine::Routine GameManager::checkUserPae() {
    while (!chosen(hitname))
        co_await engine::nextFrame();
}

engine::Routine GameManager::checkNpcPae() {
    while (!chosen(aiPae))
        co_await engine::nextFrame();
}

// --- the hand markers ------------------------------------------------------------------

void GameManager::hideHandMarkers() {
    for (auto* markers : {&safeFlag, &enableFlag, &bombFlag}) {
        for (engine::GameObject* m : *markers) {
            if (m != nullptr)
                m->setRendererEnabled(false);
        }
    }
}

engine::Routine GameManager::checkSafe() {
    hideHandMarkers();
    rules::markHand(hand);
    reDrawUserCard();
    co_await engine::nextFrame();
}

// --- the layouts -----------------------------------------------------------------------

void GameManager::reDrawUserCard() {
    const std::vector<Card>& cards = hand.playerCard;
    for (std::size_t i = 0; i < playerDeck.size(); ++i) {
        if (safeFlag[i] != nullptr)
            safeFlag[i]->setRendererEnabled(false);
        if (enableFlag[i] != nullptr)
            enableFlag[i]->setRendererEnabled(false);
        if (bombFlag[i] != nullptr)
            bombFlag[i]->setRendererEnabled(false);
        if (i >= cards.size())
            continue;  // a slot without a card shows no marker
        const Card& card = cards[i];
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
    const std::vector<Card>& cards = hand.npcCard;
    for (std::size_t i = 0; i < cards.size() && i < npcDeck.size(); ++i) {
        engine::GameObject* o = cardObject(world(), cards[i]);
        if (o == nullptr)
            continue;
        o->setRendererEnabled(true);
        o->setPosition(npcDeck[i]);
    }
}
