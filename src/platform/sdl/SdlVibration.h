// The desktop's vibration: a desk does not shake, so the view does, a few pixels to and
// fro for a fifth of a second. A web page on a phone buzzes the phone instead, through
// the browser's vibration call, where the browser has one.
#pragma once

#include <chrono>
#include <optional>

#include "engine/Math.h"
#include "engine/Services.h"

namespace platform {

class SdlVibration final : public engine::VibrationService {
  public:
    void vibrate() override;

    /// How far the view is pushed now, in pixels; (0, 0) when it is not shaking.
    /// `pixelScale` grows the shake with the size of the view (1 at 540 pixels wide).
    [[nodiscard]] engine::Vec2 offset(float pixelScale = 1) const;
    /// True while the view shakes: every frame must be drawn.
    [[nodiscard]] bool shaking() const;

  private:
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> startedAt_;
};

}  // namespace platform
