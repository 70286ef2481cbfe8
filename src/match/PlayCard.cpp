// The first half of a turn: the hand card chosen, the special plays recognised (a bonus
// card, a bomb card, a bomb, a shake), the card laid on the floor and what it will
// capture noted in `getCard`. Nothing leaves the floor before the flip.
#include <algorithm>
#include <string>

#include "presentation/CardInit.h"
#include "presentation/CardObject.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "table/GameManager.h"
#include "presentation/SoundSwitch.h"

namespace {

bool chosen(const std::string& name) {
    return name.find('-') != std::string::npos || name.find("bomb") != std::string::npos;
}

/// The last hand position whose object has that name; 0 when none has.
std::size_t positionByObjectName(const std::vector<Card>& hand, const std::string& name) {
    std::size_t position = 0;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (hand[i].fileName + "(Clone)" == name)
            position = i;
    }
    return position;
}

}  // namespace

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
    auto monthCount = [](const std::vector<Card>& list, int month) {
        return static_cast<int>(std::count_if(
            list.begin(), list.end(), [month](const Card& c) { return c.number == month; }));
    };
    bombCheckNumber.fill(0);
    std::size_t bombMonths = 0;
    std::vector<Card>& hand = *playerCard;
    for (Card& card : hand) {
        const int m = card.number;
        // Bonus and bomb cards pair with nothing: no marker, whatever their counts say
        // (four bomb cards in the hand would otherwise read as a whole month in sight).
        if (m == Card::BonusMonth || m == Card::BombMonth) {
            card.safe = card.enable = card.bomb = false;
            continue;
        }
        // Safe: all four of its month are in the player's sight.
        const int seen = monthCount(npcGainCard, m) + monthCount(playerGainCard, m) +
                         monthCount(*floorCard, m) + monthCount(hand, m);
        card.safe = seen == 4;
        card.enable = monthCount(*floorCard, m) > 0;
        card.bomb = monthCount(hand, m) == 3 && card.enable;
        if (card.bomb &&
            std::find(bombCheckNumber.begin(), bombCheckNumber.end(), m) == bombCheckNumber.end() &&
            bombMonths < bombCheckNumber.size()) {
            bombCheckNumber[bombMonths++] = m;
        }
    }
    reDrawUserCard();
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

// --- the plays -------------------------------------------------------------------------

engine::Routine GameManager::playerHit() {
    co_await checkUserPae();
    // The markers helped choose the card; once it is played they would mark a hand that
    // is about to close up (and the empty slot while two floor cards are offered).
    hideHandMarkers();
    co_await playHandCard(2);
    hitname.clear();
}

engine::Routine GameManager::pcHit() {
    co_await npcAI();
    co_await checkNpcPae();
    co_await playHandCard(1);
    aiPae.clear();
}

engine::Routine GameManager::playHandCard(int who) {
    std::vector<Card>& hand = handOf(who);
    if (hand.empty())
        co_return;
    PlayCode& playCode = who == 2 ? iplayerBomb : inpcBomb;

    // Which card: the touched one, or the opponent's choice.
    std::size_t shootNumber = 0;
    if (who == 2) {
        shootNumber = positionByObjectName(hand, hitname);
    } else if (aiPae == "0-0") {
        // No preference: the first card, unless its month is the pile top's.
        const bool firstMatchesPile =
            !pileCard->empty() && hand.front().number == pileCard->back().number;
        shootNumber = hand.size() > 1 && firstMatchesPile ? 1 : 0;
    } else {
        shootNumber = positionByObjectName(hand, aiPae);
        aiPae.clear();
    }
    hitCard = hand[shootNumber];
    if (who == 1 && hand.size() <= npcCover.size()) {
        if (engine::GameObject* c = npcCover[hand.size() - 1])
            c->setRendererEnabled(false);
    }
    recordCardEvent("play", who, hitCard);

    // A bomb card from an earlier bomb: only the pile is flipped.
    if (hitCard.values == Card::BombWorth) {
        playCode = PlayCode::BombCard;
        if (engine::GameObject* o = cardObject(world(), hitCard))
            world().destroy(*o);
        hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(shootNumber));
        co_return;
    }

    // A bonus card: captured at once, replaced from the pile, and the side plays again.
    if (hitCard.isBonus()) {
        co_await playBonusCard(who, shootNumber);
        co_return;
    }

    // Three of a month in hand: a bomb when the floor holds the fourth, else a shake.
    const int month = hitCard.number;
    getCard.clear();
    std::vector<std::size_t> sameMonth;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (hand[i].number == month) {
            getCard.push_back(hand[i]);
            sameMonth.push_back(i);
        }
    }
    const auto floorMatch = std::find_if(floorCard->begin(), floorCard->end(),
                                         [month](const Card& c) { return c.number == month; });
    if (sameMonth.size() == 3 && floorMatch != floorCard->end()) {
        getCard.push_back(*floorMatch);
        playCode = PlayCode::Bomb;
        ++boardOf(who).hundleCount;
        for (auto it = sameMonth.rbegin(); it != sameMonth.rend(); ++it) {
            hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(*it));
        }
        co_return;
    }
    if (sameMonth.size() == 3) {
        ++boardOf(who).hundleCount;
        if (who == 2)
            playVib();
        SoundSwitch::play(Sound::Shake);
        // A named array: a braced temporary handed to a routine inside co_await is
        // destroyed twice by g++ 12.
        const std::array<std::string, 3> shaken{getCard[0].fileName, getCard[1].fileName,
                                                getCard[2].fileName};
        co_await DrawHundle(shaken);
    }

    // An ordinary play: the card alone is pending.
    getCard.clear();
    hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(shootNumber));
    getCard.push_back(hitCard);

    // Lay it on the floor.
    co_await cardInit->checkFloorCard(hitCard, who == 2 ? 2 : 1);
    floorCard->push_back(hitCard);

    // What it finds there of its month.
    std::vector<std::size_t> sameCardPos;
    for (std::size_t i = 0; i + 1 < floorCard->size(); ++i) {
        if ((*floorCard)[i].number == month)
            sameCardPos.push_back(i);
    }
    switch (sameCardPos.size()) {
        case 0:
            getCard.clear();  // nothing to take: the card stays on the floor
            break;
        case 1:
            getCard.push_back((*floorCard)[sameCardPos[0]]);
            break;
        case 2: {
            const Card first = (*floorCard)[sameCardPos[0]];
            const Card second = (*floorCard)[sameCardPos[1]];
            if (who == 2) {
                if (first.values == second.values) {
                    chooseNum = 1;  // alike: no need to ask
                } else {
                    turn = 3;
                    co_await chooseCard(first, second);
                }
            } else {
                chooseNum = first.values < second.values ? 1 : 0;  // the higher card
            }
            getCard.push_back((*floorCard)[sameCardPos[static_cast<std::size_t>(chooseNum)]]);
            break;
        }
        default:
            // Three on the floor: the card eats the stack.
            for (std::size_t p : sameCardPos)
                getCard.push_back((*floorCard)[p]);
            co_await eatStackWithPlayedCard(who, month);
            break;
    }
}

engine::Routine GameManager::playBonusCard(int who, std::size_t position) {
    std::vector<Card>& hand = handOf(who);
    const Card bonus = hand[position];
    hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(position));
    gainOf(who).push_back(bonus);
    if (!pileCard->empty()) {
        hand.push_back(drawFromPile());
        sortHand(hand, AscNumber{});
    }
    if (who == 2) {
        reDrawUserCard();
        SoundSwitch::play(Sound::CardGain);
        co_await gainCardDraw(2);
        co_await getPi(2);
        co_await gainCardDraw(2);
        // A fresh turn for the same side, with no flip for the bonus card.
        npcTurnComplete = true;
        timeRollComplete = false;
        itemCheat = true;
        chooseNum = -1;
        turn = 2;
        turn_ing = 0;
        iplayerBomb = PlayCode::Bonus;
    } else {
        reDrawNpcCard();
        co_await engine::seconds(0.1);
        SoundSwitch::play(Sound::CardGain);
        co_await gainCardDraw(1);
        co_await engine::seconds(0.1);
        co_await getPi(1);
        SoundSwitch::play(Sound::CardGain);
        co_await gainCardDraw(1);
        co_await engine::seconds(0.4);
        chooseNum = -1;
        turn = 1;
        turn_ing = 0;
        touchOn = true;
        inpcBomb = PlayCode::Bonus;
    }
    hitname.clear();
    aiPae.clear();
    stopAllRoutines();
    co_await engine::nextFrame();  // the turn ends here; the routine never resumes
}

engine::Routine GameManager::eatStackWithPlayedCard(int who, int month) {
    co_await eatStack(who, month);
    // Bonus cards lying on the stack go with it, each with one more pi.
    for (const auto& [key, card] : dicServiceBackup) {
        if (key.substr(0, key.find('-')) != std::to_string(month))
            continue;
        gainOf(who).push_back(card);
        co_await getPi(who);
    }
}

engine::Routine GameManager::eatStack(int who, int month) {
    const auto& made = bbuckNumOf(who);
    if (std::count(made.begin(), made.end(), month) == 1) {
        // The side eats a stack it made itself.
        co_await DrawShow(DrawType::SELFBBUCK, 0);
        co_await DrawShow(DrawType::GETPI, 0);
        co_await getTwoPi(who);
    } else {
        co_await DrawShow(DrawType::GETPI, 0);
        co_await getPi(who);
    }
}

// --- the choice between two floor cards ------------------------------------------------

namespace {

/// The two offered cards lie on one modal layer, so that only they take a touch while
/// the choice waits. The layer goes with the routine, however it ends: a choice left
/// open would hold every touch of the table.
class ChoiceLayer {
  public:
    explicit ChoiceLayer(engine::World& world) : world_(&world), id_(makeLayer(world).id()) {}
    ChoiceLayer(const ChoiceLayer&) = delete;
    ChoiceLayer& operator=(const ChoiceLayer&) = delete;
    ~ChoiceLayer() { close(); }

    [[nodiscard]] engine::GameObject* object() const { return world_->findById(id_); }
    void close() {
        if (engine::GameObject* layer = object(); layer != nullptr && !layer->destroyPending())
            world_->destroy(*layer);
    }

  private:
    static engine::GameObject& makeLayer(engine::World& world) {
        engine::GameObject& layer = world.createObject("ChoiceLayer");
        layer.setModality(engine::Modality::Modal);
        return layer;
    }

    engine::World* world_;
    engine::ObjectId id_;
};

}  // namespace

engine::Routine GameManager::chooseCard(Card c1, Card c2) {
    if (popupBack != nullptr)
        popupBack->setRendererEnabled(true);
    ChoiceLayer layer(world());
    auto offer = [this, &layer](const Card& c, const char* name, const char* tag, engine::Vec3 at) {
        engine::GameObject* o = world().instantiate(c.fileName);
        if (o == nullptr)
            o = &world().createObject(name);
        o->setName(name);
        o->setTag(tag);
        o->setParent(layer.object());  // the layer lies at the origin: positions stay
        o->setScale(1.7f);
        o->setPosition(at);
        o->setColliderEnabled(true);
        return o;
    };
    offer(c1, "CHOOSE_1", "select_1", {-0.46f, 4.81f, -1.56f});
    offer(c2, "CHOOSE_2", "select_2", {1.44f, 4.81f, -1.56f});
    world().recordEvent("choice", nlohmann::json::array({c1.fileName, c2.fileName}));
    for (;;) {
        if (returnPressed) {
            returnPressed = false;
            co_return;
        }
        if (chooseNum >= 0) {
            layer.close();  // with both cards
            if (popupBack != nullptr)
                popupBack->setRendererEnabled(false);
            returnPressed = true;
        }
        co_await engine::nextFrame();
    }
}

// --- four of a month and the pending captures ------------------------------------------

int GameManager::check4Card(int param) const {
    static const std::vector<Card> none;
    const std::vector<Card>& list =
        param == 3 ? *floorCard : (param == 2 ? *npcCard : (param == 1 ? *playerCard : none));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int month = list[i].number;
        const auto count = std::count_if(list.begin() + static_cast<std::ptrdiff_t>(i), list.end(),
                                         [month](const Card& c) { return c.number == month; });
        if (count == 4)
            return month;
    }
    return 0;
}

int GameManager::removeCard() {
    const int n = static_cast<int>(getCard.size());
    for (const Card& pending : getCard) {
        auto onFloor =
            std::find_if(floorCard->begin(), floorCard->end(),
                         [&pending](const Card& c) { return c.fileName == pending.fileName; });
        if (onFloor == floorCard->end())
            continue;
        if (cardInit != nullptr)
            cardInit->removefloorCard(*onFloor);
        if (turn == 1)
            npcGainCard.push_back(*onFloor);
        if (turn == 2)
            playerGainCard.push_back(*onFloor);
        floorCard->erase(onFloor);
    }
    getCard.clear();
    return n;
}

// --- shared steps ----------------------------------------------------------------------

void GameManager::hidePileBack() {
    if (engine::GameObject* back = world().find("cover_" + std::to_string(pileCard->size()))) {
        back->setRendererEnabled(false);
    }
}

Card GameManager::drawFromPile() {
    const Card top = pileCard->back();
    pileCard->pop_back();
    hidePileBack();
    return top;
}

void GameManager::recordCardEvent(const char* kind, int who, const Card& card) {
    world().recordEvent(kind, nlohmann::json{{"side", who}, {"card", card.fileName}});
}
