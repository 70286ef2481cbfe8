// Bombs (three of a month laid on the fourth, two bomb cards in exchange), the shake
// display, and pi taken from the other side with the flight of the taken card.
#include <algorithm>
#include <string>

#include "presentation/CardInit.h"
#include "engine/GameObject.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "table/GameManager.h"
#include "presentation/SoundSwitch.h"

namespace {

Sound takerSound(int who) {
    return who == 2 ? Sound::PlayerTakesPi : Sound::NpcTakesPi;
}

/// The first card of the list worth exactly `values`.
std::vector<Card>::iterator firstWorth(std::vector<Card>& list, int values) {
    return std::find_if(list.begin(), list.end(),
                        [values](const Card& c) { return c.values == values; });
}

}  // namespace

// --- bombs -----------------------------------------------------------------------------

engine::Routine GameManager::playerBomb() {
    co_await bomb(2);
}

engine::Routine GameManager::npcBomb() {
    co_await bomb(1);
}

engine::Routine GameManager::bomb(int who) {
    std::vector<Card>& hand = handOf(who);
    const int currentBombCount = static_cast<int>(std::count_if(
        hand.begin(), hand.end(), [](const Card& c) { return c.values == Card::BombWorth; }));

    startRoutine(DrawShow(DrawType::BOMB, 0));
    if (who == 2)
        playVib();

    // The three hand cards are laid on the fourth.
    for (std::size_t i = 0; i + 1 < getCard.size(); ++i) {
        const Card c = getCard[i];
        co_await cardInit->checkFloorCard(c, 4);
        floorCard->push_back(c);
    }

    // Two bomb cards come into the hand. Each is laid in its hand slot before the next
    // frame is drawn: made at the origin, it would show over the player's cards.
    for (int i = currentBombCount; i <= currentBombCount + 1; ++i) {
        hand.push_back(makeBombCard(who, i));
        if (who == 2) {
            reDrawUserCard();
        } else {
            reDrawNpcCard();
        }
        co_await engine::seconds(0.05);
    }

    cardInit->reDrawFloor();
    SoundSwitch::play(Sound::Bomb);
    co_await getPi(who);
}

Card GameManager::makeBombCard(int who, int index) {
    engine::GameObject* o = world().instantiate("bomb");
    if (o == nullptr)
        o = &world().createObject("bomb(Clone)");
    // A unique name: the time, the index, then the resource's own name.
    const engine::LocalClock* clock = world().services().localClock;
    const std::string time = clock != nullptr ? clock->timeText() : std::string("000000_000");
    o->setName(time + "_" + std::to_string(index) + "_" + o->name());
    o->setTag(who == 2 ? "Bomb_Player" : "Bomb_Npc");
    o->setColliderEnabled(who == 2);
    return Card(Card::BombMonth,
                o->name().substr(0, o->name().size() - std::string("(Clone)").size()),
                Card::BombWorth);
}

// --- the shake -------------------------------------------------------------------------

engine::Routine GameManager::DrawHundle(std::array<std::string, 3> pname) {
    if (showHundle != nullptr)
        showHundle->setRendererEnabled(true);
    world().recordEvent("banner", "HUNDLE");
    constexpr std::array<float, 3> turnDeg{27, 0, 340};
    for (std::size_t i = 0; i < 3; ++i) {
        engine::GameObject* o = world().instantiate(pname[i]);
        if (o == nullptr)
            continue;
        o->setName(pname[i] + "_HUNDLE");
        o->setTag("HDL");
        o->transform().rotationDeg = turnDeg[i];
        o->setScale(1.35f);
        o->setPosition(hundleDeck[i]);
        o->setColliderEnabled(false);
    }
    co_await engine::seconds(1);
    for (engine::GameObject* o : world().findWithTag("HDL"))
        world().destroy(*o);
    if (showHundle != nullptr)
        showHundle->setRendererEnabled(false);
    co_await engine::seconds(0.2);
}

// --- taking pi -------------------------------------------------------------------------

engine::Routine GameManager::getPi(int who) {
    bCompleteDrawGetPi = false;
    if (handOf(who).empty())
        co_return;  // the last play takes nothing
    const int victim = who == 2 ? 1 : 2;
    std::vector<Card>& from = gainOf(victim);
    auto taken = firstWorth(from, 1);
    if (taken == from.end())
        taken = firstWorth(from, 2);
    if (taken == from.end())
        taken = firstWorth(from, 3);
    if (taken != from.end()) {
        const Card card = *taken;
        gainOf(who).push_back(card);
        from.erase(taken);
        SoundSwitch::play(takerSound(who));
        co_await DrawGetPi(card.fileName, who);
    }
    co_await gainCardDraw(victim);
    CountPi(1);
    CountPi(2);
}

engine::Routine GameManager::getTwoPi(int who) {
    bCompleteDrawGetPi = false;
    if (handOf(who).empty())
        co_return;
    const int victim = who == 2 ? 1 : 2;
    std::vector<Card>& from = gainOf(victim);
    auto take = [&](std::vector<Card>::iterator at, bool withSound) {
        const Card card = *at;
        gainOf(who).push_back(card);
        from.erase(at);
        if (withSound)
            SoundSwitch::play(takerSound(who));
        return card.fileName;
    };
    const auto singles =
        std::count_if(from.begin(), from.end(), [](const Card& c) { return c.values == 1; });
    if (auto dbl = firstWorth(from, 2); dbl != from.end()) {
        // One double pi.
        const std::string name = take(dbl, true);
        co_await DrawGetPi(name, who);
    } else if (singles >= 2) {
        // Two single pi, one after the other.
        const std::string first = take(firstWorth(from, 1), true);
        co_await DrawGetPi(first, who);
        const std::string second = take(firstWorth(from, 1), true);
        co_await DrawGetPi(second, who);
    } else if (auto triple = firstWorth(from, 3); triple != from.end()) {
        const std::string name = take(triple, false);
        co_await DrawGetPi(name, who);
    } else if (auto single = firstWorth(from, 1); single != from.end()) {
        const std::string name = take(single, true);
        co_await DrawGetPi(name, who);
    }
    co_await gainCardDraw(victim);
    CountPi(1);
    CountPi(2);
}

engine::Routine GameManager::DrawGetPi(std::string fileName, int who) {
    bCompleteDrawGetPi = false;
    engine::GameObject* o = world().find(fileName + "(Clone)");
    if (o == nullptr)
        co_return;
    const engine::Vec3 target =
        who == 1 ? engine::Vec3{1.45f, 7.94f, 0} : engine::Vec3{1.45f, 1.8f, 0};
    world().moveTo(*o,
                   {.target = target,
                    .duration = 0.5,
                    .easing = engine::Easing::EaseOutExpo,
                    .onComplete = [this] { CompleteDrawGetPi(); }},
                   this);
    while (!bCompleteDrawGetPi)
        co_await engine::nextFrame();
}
