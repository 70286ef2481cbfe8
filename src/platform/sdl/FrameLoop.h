// The window's frame loop: input, one step of the world on the scaled wall clock, the
// drawing, screenshots on a game-time schedule, and the present, paced by the display's
// refresh so that it never spins.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/Time.h"

namespace engine {
class World;
}  // namespace engine

namespace platform {

class DesktopPlatform;

struct LoopSettings {
    double timeScale = 1;
    std::optional<engine::Seconds> quitAfterSec;  // of game time
    std::filesystem::path screenshotDir;          // with screenshotEverySec
    std::optional<engine::Seconds> screenshotEverySec;
};

class FrameLoop {
  public:
    /// Neither is owned; both must outlive the loop.
    FrameLoop(DesktopPlatform& platform, engine::World& world, LoopSettings settings);

    /// Runs frames until the player closes the window, the game quits or the time is
    /// up. Returns the exit status: 0, or 1 when a screenshot could not be saved.
    [[nodiscard]] int run();

  private:
    /// Saves the screenshots that are due; false (logged) when one cannot be saved.
    bool takeDueScreenshots();

    DesktopPlatform* platform_;
    engine::World* world_;
    LoopSettings settings_;
    int shotsTaken_ = 0;
    engine::Seconds nextShotAt_ = 0;
};

}  // namespace platform
