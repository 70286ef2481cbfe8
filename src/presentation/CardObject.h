// The scene object that shows a card: it is named after the card's file name with
// "(Clone)" appended, the name every made copy of a resource carries.
#pragma once

#include <string>

#include "cards/Card.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

/// The name of a card's scene object ("3-2" → "3-2(Clone)").
[[nodiscard]] std::string cardObjectName(const Card& card);

/// The scene object of a card in `world`, or none.
[[nodiscard]] engine::GameObject* cardObject(const engine::World& world, const Card& card);
