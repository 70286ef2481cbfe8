// The captured rows: laid out again when they change, the flight of a pi taken from the
// other side, and the three cards of a shake shown for a second.
#include "engine/GameObject.h"
#include "engine/World.h"
#include "presentation/GainCardManager.h"
#include "table/GameManager.h"

engine::Routine GameManager::gainCardDraw(Side side) {
    // Lay out the side's captured cards, then give the slides a moment.
    if (gainCardManager != nullptr)
        gainCardManager->reDraw(hand.gainOf(side), number(side));
    co_await engine::seconds(0.2);
}

engine::Routine GameManager::DrawGetPi(std::string fileName, Side who) {
    bCompleteDrawGetPi = false;
    engine::GameObject* o = world().find(fileName + "(Clone)");
    if (o == nullptr)
        co_return;
    const engine::Vec3 target =
        who == Side::Npc ? engine::Vec3{1.45f, 7.94f, 0} : engine::Vec3{1.45f, 1.8f, 0};
    world().moveTo(*o,
                   {.target = target,
                    .duration = 0.5,
                    .easing = engine::Easing::EaseOutExpo,
                    .onComplete = [this] { CompleteDrawGetPi(); }},
                   this);
    while (!bCompleteDrawGetPi)
        co_await engine::nextFrame();
}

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
