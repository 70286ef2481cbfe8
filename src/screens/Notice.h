// The notice screen: a short count, then on to the menu.
#pragma once

#include "engine/Behaviour.h"

class Notice : public engine::Behaviour {
  public:
    /// The scene the notice leads to.
    static constexpr const char* NextScene = "MainMenu";
    /// The menu scene this build has, taken when there is no scene of that name.
    static constexpr const char* MenuScene = "Scene_MainMenu";

    /// Ticks left; the tick that finds it at 1 leaves.
    int second = 2;

    void start() override;
    /// One tick of the count.
    void CountDown();
};
