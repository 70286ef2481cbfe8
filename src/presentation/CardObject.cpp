/*
 * Finds a card's scene object by name alone, so cards sharing a file name share one lookup.
 */
#include "presentation/CardObject.h"

#include "engine/World.h"

std::string cardObjectName(const Card& card) {
    return std::string(card.fileName).append("(Clone)");
}

engine::GameObject* cardObject(const engine::World& world, const Card& card) {
    return world.find(cardObjectName(card));
}
