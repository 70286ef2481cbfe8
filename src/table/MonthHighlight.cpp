/*
 * Lights the floor cards that share a month with the hand card in focus, and frames the card
 * selected by keyboard. Once a frame the update finds the focus, which is 0 unless the table waits
 * for a hand card, and calls show only if the focus or the selection differs from what was last
 * shown. The lights are a fixed set of objects that show switches off and lays out anew.
 * Everything remembered, their ids included, is dropped after a scene load.
 */
#include "table/MonthHighlight.h"

#include <charconv>
#include <string>

#include "cards/Card.h"
#include "engine/World.h"
#include "presentation/CardObject.h"
#include "table/GameManager.h"
#include "table/KeyboardPlay.h"

namespace {

/// In front of the card it lies over, by a little.
constexpr float LightInFront = 0.02f;

/// The month a card object's name starts with ("3-1(Clone)" → 3), 0 when it names none
/// that lies on the floor: a bomb card, a bonus card.
int monthOfName(const std::string& name) {
    int month = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), month);
    // The number must be followed by a dash: "12-3" gives 12, while "bomb" has no number to read
    // and "12" alone ends too early. "13-1" reads well but falls outside 1 to 12, so it gives 0
    // too.
    if (error != std::errc() || end == name.data() + name.size() || *end != '-')
        return 0;
    return month >= 1 && month <= 12 ? month : 0;
}

}  // namespace

void MonthHighlight::update() {
    engine::World& w = world();
    if (controller_ == nullptr || scene_ != w.sceneLoads()) {
        controller_ = w.findComponent<GameManager>();
        scene_ = w.sceneLoads();
        keyboard_ = gameObject().getComponent<KeyboardPlay>();
        // Ids of the former scene's lights are forgotten, and makeLights creates new ones at the
        // next show.
        glows_ = {};
        selectionFrame_ = 0;
        lit_.clear();
        lit_.reserve(MostLit);
        hovered_ = focus_ = selection_ = 0;
        month_ = 0;
        waiting_ = false;
    }
    if (controller_ == nullptr)
        return;
    const bool waiting = waitingForCard();
    const engine::ObjectId focus = focusCard(waiting);
    const engine::GameObject* selected = keyboard_ != nullptr ? keyboard_->selectedCard() : nullptr;
    // The back key's question covers the table: the selection's frame goes with the lights.
    const engine::ObjectId selection =
        selected != nullptr && !w.input().backPressed ? selected->id() : 0;
    // A focus of 0 also goes through show, which is how the lights go out when the wait ends.
    if (focus != focus_ || selection != selection_)
        show(focus, selection);
}

bool MonthHighlight::waitingForCard() {
    const GameManager& gm = *controller_;
    // The back key opens the exit question in this frame; the lights go before it stands.
    return GameManager::turn == 2 && gm.turn_ing == 2 && gm.touchOn &&
           !world().input().backPressed && world().topModal() == nullptr;
}

engine::ObjectId MonthHighlight::focusCard(bool waiting) {
    const engine::InputState& in = world().input();
    // The mouse is looked under only when it moved or the wait began.
    if (waiting && (!waiting_ || !(in.pointerScreen == lastPointer_)))
        hovered_ = handCardAt(in.pointerScreen);
    // Updated only after the test above, which needs the values of the frame before to notice the
    // start of a wait or a move.
    waiting_ = waiting;
    lastPointer_ = in.pointerScreen;
    if (!waiting)
        return 0;
    // The keyboard wins while it has a selection. A mouse move clears that selection in
    // KeyboardPlay, and the card under the pointer takes over.
    if (keyboard_ != nullptr) {
        if (const engine::GameObject* selected = keyboard_->selectedCard())
            return selected->id();
    }
    return hovered_;
}

engine::ObjectId MonthHighlight::handCardAt(engine::Vec2 screen) const {
    const std::optional<engine::RayHit> hit = world().raycast(screen);
    if (!hit)
        return 0;
    // Only the object the ray hit counts: if it is not a hand card the result is 0, even with a
    // hand card behind it.
    for (const Card& card : GameManager::hand.playerCard) {
        if (cardObject(world(), card) == hit->object)
            return hit->object->id();
    }
    return 0;
}

void MonthHighlight::show(engine::ObjectId focus, engine::ObjectId selection) {
    engine::World& w = world();
    makeLights();
    focus_ = focus;
    selection_ = selection;
    for (engine::ObjectId id : glows_) {
        if (engine::GameObject* glow = w.findById(id))
            glow->setRendererEnabled(false);
    }
    lit_.clear();
    const engine::GameObject* card = w.findById(focus);
    month_ = card != nullptr ? monthOfName(card->name()) : 0;
    if (month_ != 0) {
        for (const Card& floorCard : GameManager::hand.floorCard) {
            // The number of cards lit so far is also the index of the next free glow: with two
            // lit, the third card takes glows_[2]. The size test keeps that index below MostLit,
            // and a card skipped further down uses up no glow.
            if (floorCard.number != month_ || lit_.size() == MostLit)
                continue;
            const engine::GameObject* o = cardObject(w, floorCard);
            engine::GameObject* glow = w.findById(glows_[lit_.size()]);
            if (o == nullptr || glow == nullptr || !o->activeInHierarchy())
                continue;
            putOver(*glow, *o);
            lit_.push_back(o->id());
        }
    }
    if (engine::GameObject* frame = w.findById(selectionFrame_)) {
        const engine::GameObject* selected = w.findById(selection);
        frame->setRendererEnabled(selected != nullptr);
        if (selected != nullptr)
            putOver(*frame, *selected);
    }
}

void MonthHighlight::putOver(engine::GameObject& light, const engine::GameObject& card) {
    const engine::Vec3 at = card.worldPosition();
    // A smaller z is nearer the viewer: over a card at z -0.1 the light lies at -0.12. World
    // values are used because a card may hang under a scaled or moved parent.
    light.setPosition({at.x, at.y, at.z - LightInFront});
    light.setScale(card.worldScale());
    light.setRendererEnabled(true);
}

void MonthHighlight::makeLights() {
    engine::World& w = world();
    auto make = [&w](const char* name, const char* sprite) {
        engine::GameObject& o = w.createObject(name);
        o.setSprite(sprite);
        o.setColliderEnabled(false);  // a light is never touched: the card under it is
        o.setRendererEnabled(false);
        return o.id();
    };
    // Runs at each show but creates only what is missing, so the ids can be used right after it.
    for (engine::ObjectId& id : glows_) {
        if (w.findById(id) == nullptr)
            id = make("MonthGlow", FloorGlowSprite);
    }
    if (w.findById(selectionFrame_) == nullptr)
        selectionFrame_ = make("KeySelection", SelectionSprite);
}
