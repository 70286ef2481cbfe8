// The built-in player of --autoplay and the simulation: it touches the screen for the
// human through the same input path, choosing cards, answering every question and
// pressing the buttons that lead on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Time.h"

class GameManager;

class AutoPlayer : public engine::Behaviour {
  public:
    /// Game seconds between two touches, so that a person can follow.
    engine::Seconds pauseSec = 0.35;

    void update() override;

    /// The hand card it would play now (its object name), or an empty text.
    [[nodiscard]] std::string chooseHandCard(const GameManager& gm) const;

  private:
    /// Touches an object that is shown and touchable; false when it is not.
    bool touch(const std::string& objectName);
    /// Touches the screen at that point, whatever lies there.
    void touchAt(engine::Vec2 screen);
    /// The menus and the result screen: the touches that lead to the next hand.
    void leadOnOutsideTheTable();
    /// In the selection popup: confirms the popup on top, else faces the opponent on offer.
    void chooseOpponent();
    bool touchFirstOf(std::initializer_list<const char*> names);
    void releasePointer();

    /// The scene's controller, looked up once per scene.
    GameManager* controller();

    engine::Seconds nextActionAt_ = 0;
    GameManager* controller_ = nullptr;
    std::uint64_t controllerScene_ = 0;
    bool pointerDown_ = false;
};
