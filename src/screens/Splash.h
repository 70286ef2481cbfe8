// The start-up screen: the title for a moment, then the main menu.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Time.h"

class Splash : public engine::Behaviour {
  public:
    static constexpr engine::Seconds ShowFor = 3;

    void start() override;
    /// Leaves for the main menu.
    void MoveMenu();
};
