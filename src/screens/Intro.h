// The blinking "touch the screen" line of the main menu's intro overlay, on the line
// itself: hidden half a second after the menu comes up, then shown for half a second in
// every second and a half, until the overlay goes.
#pragma once

#include "engine/Behaviour.h"

class Intro : public engine::Behaviour {
  public:
    /// Ticks left in this round; the tick that finds it at 1 shows the line.
    int second = 2;

    void start() override;
    /// One tick of the blink.
    void CountDown();

  private:
    void startTicking();
    engine::TimerId timer_ = 0;
};
