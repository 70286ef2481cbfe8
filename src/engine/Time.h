// Game time. Every wait, tween and timer reads the world's clock, never the wall clock.
#pragma once

#include <algorithm>
#include <chrono>

namespace engine {

/// A duration or a point of game time, in seconds.
using Seconds = double;

/// Two game times closer than this count as equal, so that a wait of 0.5 s resumes
/// on the frame stamped 0.5 s even when the sum of frame steps rounds below it.
inline constexpr Seconds TimeEpsilon = 1e-6;

/// The fixed step of the headless virtual clock: sixty frames a second.
inline constexpr Seconds VirtualFrameStep = 1.0 / 60.0;

/// The wall clock of a window run, scaled: each call to `tick` returns the game time
/// that has passed since the previous call.
class RealClock {
  public:
    explicit RealClock(double timeScale = 1.0) : scale_(timeScale) {}

    /// Game seconds since the previous tick (0 on the first call). `sleptSec` of the wall
    /// time went by in a sleep the caller chose (nothing was due): that time counts in
    /// full. The rest is a stall (a dragged window, a debugger) and counts as at most a
    /// quarter of a second.
    Seconds tick(Seconds sleptSec = 0) {
        const auto now = std::chrono::steady_clock::now();
        const Seconds wall = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
        started_ = true;
        last_ = now;
        return gameSeconds(wall, sleptSec, scale_);
    }

    /// The game time of `wallSec` of wall time, `sleptSec` of it in a chosen sleep.
    [[nodiscard]] static Seconds gameSeconds(Seconds wallSec, Seconds sleptSec, double scale) {
        const Seconds slept = std::clamp(sleptSec, 0.0, wallSec);
        return (slept + std::min(wallSec - slept, MaxStallSec)) * scale;
    }

    /// Game seconds that have passed since the last tick.
    [[nodiscard]] Seconds sinceTick() const {
        if (!started_)
            return 0;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - last_).count() *
               scale_;
    }
    [[nodiscard]] double scale() const { return scale_; }

  private:
    static constexpr Seconds MaxStallSec = 0.25;

    double scale_;
    bool started_ = false;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace engine
