// A camera that keeps a 2:3 layout whole on any screen: the full width with bars above
// and below on a taller screen, the full height with bars at the sides on a wider one.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

class FillScreen : public engine::Behaviour {
  public:
    static constexpr float LayoutAspect = 0.6666667f;

    /// The camera's part of the screen, in fractions of it.
    engine::Rect rect{0, 0, 1, 1};

    void start() override;
};
