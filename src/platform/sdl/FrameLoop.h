// The window's frame loop: input, one step of the world on the scaled wall clock, the
// drawing, screenshots on a game-time schedule, and the present, paced by the display's
// refresh so that it never spins. A frame is drawn and presented only when the picture
// changed; while nothing is due (the table waits for a touch, say) the loop sleeps until
// input comes or the world's next routine, timer, tween or animation frame is due.
// While the window is minimised no frame runs at all and the sound is muted: the game
// stands still until the window comes back. In a web page the browser's animation
// callback runs each frame instead, and the loop never sleeps.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/Time.h"
#include "platform/sdl/MinimisedPause.h"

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
    /// One frame: input, a step of the world, the drawing when due. False when the run
    /// ends after it (`status` then says how).
    bool frame(engine::RealClock& clock, double sleptSec, int& status);
#ifdef __EMSCRIPTEN__
    /// Hands the frames to the browser's animation callback; never returns.
    int runInBrowser();
#endif
    [[nodiscard]] bool screenshotDue() const;
    /// Saves the screenshots that are due; false (logged) when one cannot be saved.
    bool takeDueScreenshots();
    /// Sleeps, muted, until the window is restored or closed; no world steps meanwhile.
    void holdWhileMinimised();
    /// The run time of the next frame that has something to do; none when only input
    /// can bring one.
    [[nodiscard]] std::optional<engine::Seconds> nextFrameAt() const;

    DesktopPlatform* platform_;
    engine::World* world_;
    LoopSettings settings_;
    int shotsTaken_ = 0;
    engine::Seconds nextShotAt_ = 0;
    MinimiseWatch minimise_;  // from the loop's making on
    int framesShown_ = 0;
};

}  // namespace platform
