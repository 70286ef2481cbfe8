// Game time. Every wait, tween and timer reads the world's clock, never the wall clock.
#pragma once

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

    /// Game seconds since the previous tick (0 on the first call); a long stall (a
    /// dragged window, a debugger) counts as at most a quarter of a second.
    Seconds tick() {
        const auto now = std::chrono::steady_clock::now();
        Seconds wall = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
        started_ = true;
        last_ = now;
        if (wall > 0.25)
            wall = 0.25;
        return wall * scale_;
    }

  private:
    double scale_;
    bool started_ = false;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace engine
