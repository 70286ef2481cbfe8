// The second half of a turn: the pile's top card turned over, bonus cards kept, the
// flipped card laid, and what the played and the flipped card take together settled:
// jjock, ddadak, bbuck, eating a stack, self-bbuck and three-bbuck.
#include <algorithm>
#include <string>

#include "presentation/CardInit.h"
#include "presentation/CardObject.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "table/GameManager.h"
#include "presentation/SoundSwitch.h"

engine::Routine GameManager::ioHit(int isBomb) {
    const int who = turn;
    std::vector<Card> tempService;
    int serviceCount = 0;

    // Turn the top card over; bonus cards that come up are kept and the next one turned.
    ioCard = drawFromPile();
    recordCardEvent("flip", who, ioCard);
    while (ioCard.isBonus()) {
        co_await engine::seconds(0.3);
        if (engine::GameObject* o = cardObject(world(), ioCard)) {
            o->setPosition({0.51f, 4.89f, -1.62f});
            o->setScale(3);
            const int speed = preference("Gamespeed");
            if (speed < 2) {
                o->playClip("Flip");
                co_await engine::seconds(0.5);
            } else if (speed == 2) {
                co_await engine::seconds(0.1);
            }
            SoundSwitch::play(Sound::LandOnCard);
            // The bonus card rests beside the play.
            const bool first = serviceCount == 0;
            engine::Vec3 at;
            if (isBomb == 1) {
                at = first ? engine::Vec3{0.53f, 6.21f, 0} : engine::Vec3{0.63f, 6.11f, -0.1f};
            } else {
                const engine::GameObject* played = cardObject(world(), hitCard);
                const engine::Vec3 base = played != nullptr ? played->position() : engine::Vec3{};
                at = base +
                     (first ? engine::Vec3{0.1f, -0.1f, -0.4f} : engine::Vec3{0.2f, -0.2f, -0.5f});
            }
            o->setPosition(at);
            o->setScale(1);
        }
        if (who == 1 || who == 2)
            tempService.push_back(ioCard);
        co_await engine::seconds(0.2);
        if (pileCard->empty())
            break;
        ioCard = drawFromPile();
        recordCardEvent("flip", who, ioCard);
        ++serviceCount;
    }
    if (pileCard->empty() && cover != nullptr)
        cover->setRendererEnabled(false);
    co_await engine::seconds(0.2);

    // Lay the flipped card.
    co_await cardInit->checkFloorCard(ioCard, 3);
    floorCard->push_back(ioCard);
    getCard.push_back(ioCard);

    // Its month on the floor, leaving out itself and (when a card was played) the played
    // card just before it.
    const int f = ioCard.number;
    const int p = hitCard.number;
    const std::size_t scanned = floorCard->size() - (isBomb == 0 ? 2 : 1);
    std::vector<std::size_t> sameCardPos;
    for (std::size_t i = 0; i < scanned && i < floorCard->size(); ++i) {
        if ((*floorCard)[i].number == f)
            sameCardPos.push_back(i);
    }
    const bool samePlay = f == p;
    auto dropFlippedFromPending = [this] {
        auto it = std::find(getCard.begin(), getCard.end(), ioCard);
        if (it != getCard.end())
            getCard.erase(it);
    };

    switch (sameCardPos.size()) {
        case 0:
            if (!samePlay) {
                dropFlippedFromPending();  // it stays on the floor
            } else {
                // The flipped card pairs with the played card that found nothing: jjock.
                SoundSwitch::play(Sound::Jjock);
                co_await DrawShow(DrawType::JJOCK, 0);
                getCard.push_back(hitCard);
                co_await getPi(who);
            }
            co_await handOutFlippedBonusCards(who, tempService);
            break;
        case 1:
            if (samePlay) {
                co_await makeBbuck(who, tempService);
                co_return;
            }
            co_await handOutFlippedBonusCards(who, tempService);
            getCard.push_back((*floorCard)[sameCardPos[0]]);
            break;
        case 2:
            if (samePlay) {
                // The played card took one of two; the flipped card takes the other: ddadak.
                getCard.push_back((*floorCard)[sameCardPos[chooseNum == 0 ? 1 : 0]]);
                co_await DrawShow(DrawType::DDADAK, 0);
                co_await getPi(who);
            } else {
                const Card first = (*floorCard)[sameCardPos[0]];
                const Card second = (*floorCard)[sameCardPos[1]];
                if (who == 2) {
                    if (first.values == second.values) {
                        chooseNum = 1;
                    } else {
                        turn = 3;
                        chooseNum = -1;
                        co_await chooseCard(first, second);
                    }
                } else {
                    chooseNum = 0;  // the opponent takes the first in floor order
                }
                getCard.push_back((*floorCard)[sameCardPos[static_cast<std::size_t>(chooseNum)]]);
            }
            co_await handOutFlippedBonusCards(who, tempService);
            break;
        default:
            // Three on the floor: the flipped card eats them (no extra pi for stacked bonus
            // cards this way).
            for (std::size_t at : sameCardPos)
                getCard.push_back((*floorCard)[at]);
            co_await eatStack(who, f);
            for (const auto& [key, card] : dicServiceBackup) {
                if (key.substr(0, key.find('-')) == std::to_string(f))
                    gainOf(who).push_back(card);
            }
            co_await handOutFlippedBonusCards(who, tempService);
            break;
    }
}

engine::Routine GameManager::handOutFlippedBonusCards(int who,
                                                      const std::vector<Card>& bonusCards) {
    // Each bonus card from the pile goes to the side with one pi of the other's.
    for (const Card& bonus : bonusCards) {
        if (turn != 1 && turn != 2)
            break;
        gainOf(who).push_back(bonus);
        co_await DrawShow(DrawType::GETPI, 0);
        co_await getPi(who);
    }
}

engine::Routine GameManager::makeBbuck(int who, const std::vector<Card>& bonusCards) {
    // On the side's last card there is no bbuck: the pair is captured and the flipped card
    // stays on the floor alone.
    if (handOf(who).empty()) {
        if (cardInit != nullptr)
            cardInit->removefloorCard(ioCard);
        if (auto it = std::find(floorCard->begin(), floorCard->end(), ioCard);
            it != floorCard->end()) {
            floorCard->erase(it);
        }
        if (auto it = std::find(getCard.begin(), getCard.end(), ioCard); it != getCard.end())
            getCard.erase(it);
        removeCard();
        for (const Card& bonus : bonusCards)
            gainOf(who).push_back(bonus);
        co_await cardInit->checkFloorCard(ioCard, 5);
        floorCard->push_back(ioCard);
        co_return;
    }

    // A stack of three stays on the floor and nothing is captured this turn.
    SoundSwitch::play(Sound::Bbuck);
    co_await DrawShow(DrawType::BBUCK, 0);
    getCard.clear();
    ScoreBoard& board = boardOf(who);
    ++board.bbuckCount;
    if (board.bbuckCount >= 0 && board.bbuckCount < 10)
        bbuckNumOf(who)[static_cast<std::size_t>(board.bbuckCount)] = ioCard.number;

    if (board.bbuckCount == 3) {
        // The third bbuck wins the hand at once, for seven points. The bonus cards of this
        // flip go to the side's captured cards, so that every card still ends in one place;
        // the seven points stay as they are.
        for (const Card& bonus : bonusCards)
            gainOf(who).push_back(bonus);
        if (!bonusCards.empty()) {
            co_await gainCardDraw(who);
            CountPi(who);
        }
        SoundSwitch::play(Sound::ThreeBbuck);
        co_await DrawShow(DrawType::THREEBBUCK, 0);
        winOutright(who, 7);
        co_await endHand(who);
        co_return;
    }

    // The bonus cards of this flip lie on the stack for whoever eats it.
    const engine::GameObject* flipped = cardObject(world(), ioCard);
    const engine::Vec3 base = flipped != nullptr ? flipped->position() : engine::Vec3{};
    for (std::size_t i = 0; i < bonusCards.size(); ++i) {
        std::string key = std::to_string(ioCard.number) + "-0";
        if (dicServiceBackup.contains(key))
            key = std::to_string(ioCard.number) + "-1";
        dicServiceBackup[key] = bonusCards[i];
        if (engine::GameObject* o = cardObject(world(), bonusCards[i])) {
            const float k = i == 0 ? 0.1f : 0.2f;
            o->setPosition({base.x + k, base.y - k, 0});
        }
    }
}

int GameManager::RemoveService() {
    for (;;) {
        auto bonus = std::find_if(floorCard->begin(), floorCard->end(),
                                  [](const Card& c) { return c.isBonus(); });
        if (bonus == floorCard->end())
            return 0;
        SoundSwitch::play(Sound::CardGain);
        if (whoFirst != 1 && whoFirst != 2)
            return 0;
        // The leader takes it; the pile's top card takes its place.
        const Card taken = *bonus;
        floorCard->erase(bonus);
        if (cardInit != nullptr) {
            cardInit->removefloorCard(taken);
            cardInit->reDrawFloor();
        }
        gainOf(whoFirst).push_back(taken);
        if (pileCard->empty())
            return 0;
        const Card replacement = pileCard->back();
        if (cardInit != nullptr)
            cardInit->addfloorCard(replacement);
        floorCard->push_back(replacement);
        pileCard->pop_back();
        hidePileBack();
    }
}
