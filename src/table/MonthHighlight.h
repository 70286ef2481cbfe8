// While the table waits for the player's card, the hand card under the mouse (or the one
// the keyboard has selected) lights the floor cards of its month, so that the player sees
// what the card would take. A bonus card or a bomb card lights nothing. The light is a
// glow laid over each such floor card; the keyboard's selected card wears a frame of its
// own. The lights are worked out again only when the card in focus changes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class GameManager;
class KeyboardPlay;

class MonthHighlight : public engine::Behaviour {
  public:
    /// The sprites of the two lights.
    static constexpr const char* FloorGlowSprite = "cardGlow";
    static constexpr const char* SelectionSprite = "cardPick";

    void update() override;

    /// The month lit now, 0 for none.
    [[nodiscard]] int litMonth() const { return month_; }
    /// The floor cards lit now.
    [[nodiscard]] const std::vector<engine::ObjectId>& litCards() const { return lit_; }

  private:
    /// The hand card in focus: the keyboard's selection, else the one under the mouse.
    [[nodiscard]] engine::ObjectId focusCard(bool waiting);
    [[nodiscard]] engine::ObjectId handCardAt(engine::Vec2 screen) const;
    [[nodiscard]] bool waitingForCard();
    void show(engine::ObjectId focus, engine::ObjectId selection);
    void makeLights();
    void putOver(engine::GameObject& light, const engine::GameObject& card);

    GameManager* controller_ = nullptr;
    std::uint64_t scene_ = 0;
    KeyboardPlay* keyboard_ = nullptr;

    static constexpr std::size_t MostLit = 4;  // a month has four cards
    std::array<engine::ObjectId, MostLit> glows_{};
    engine::ObjectId selectionFrame_ = 0;
    std::vector<engine::ObjectId> lit_;

    bool waiting_ = false;
    engine::Vec2 lastPointer_;
    engine::ObjectId hovered_ = 0;
    engine::ObjectId focus_ = 0;
    engine::ObjectId selection_ = 0;
    int month_ = 0;
};
