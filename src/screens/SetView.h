// The menu screens' camera: it keeps the portrait 9:16 layout whole on any screen, with
// black bars where the screen has room to spare, cleared black before every frame.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

class SetView : public engine::Behaviour {
  public:
    static constexpr float LayoutAspect = 0.5625f;

    /// The camera's part of the screen, in fractions of it.
    engine::Rect rect{0, 0, 1, 1};

    void awake() override;
};
