#include "platform/sdl/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/sdl/DesktopPlatform.h"

namespace platform {

FrameLoop::FrameLoop(DesktopPlatform& platform, engine::World& world, LoopSettings settings)
    : platform_(&platform), world_(&world), settings_(std::move(settings)) {
    nextShotAt_ = settings_.screenshotEverySec.value_or(0);
}

namespace {

// A sleep with nothing due still ends this often, so that a lost wake-up costs no more.
constexpr double MaxSleepSec = 5;

}  // namespace

int FrameLoop::run() {
#ifdef __EMSCRIPTEN__
    return runInBrowser();
#endif
    engine::RealClock clock(settings_.timeScale);
    const Uint64 ticksPerSec = SDL_GetPerformanceFrequency();
    const Uint64 framePeriod = ticksPerSec / static_cast<Uint64>(platform_->window().refreshRate());
    const double framePeriodSec = 1.0 / platform_->window().refreshRate();
    int status = 0;
    double sleptSec = 0;
    for (;;) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        const bool goOn = frame(clock, sleptSec, status);
        sleptSec = 0;
        if (!goOn)
            break;

        // Nothing due for longer than a frame: sleep until then, or until input comes.
        const std::optional<engine::Seconds> next = nextFrameAt();
        const double ahead =
            next ? (*next - world_->runTime() - clock.sinceTick()) / clock.scale() : MaxSleepSec;
        if (ahead > framePeriodSec) {
            sleptSec = platform_->window().waitForEvent(std::min(ahead, MaxSleepSec));
            continue;
        }
        // A present that waited for the display has paced the frame already; otherwise
        // (offscreen, no vsync, a hidden window, nothing drawn) sleep out the rest of it.
        const Uint64 spent = SDL_GetPerformanceCounter() - frameStart;
        if (spent < framePeriod) {
            const Uint64 restMs = (framePeriod - spent) * 1000 / ticksPerSec;
            if (restMs > 0)
                SDL_Delay(static_cast<Uint32>(restMs));
        }
    }
    world_->applicationQuit();
    return status;
}

bool FrameLoop::frame(engine::RealClock& clock, double sleptSec, int& status) {
    platform_->pumpEvents(*world_);
    if (minimise_.minimised()) {
        holdWhileMinimised();
        // The time the window spent minimised is not game time.
        clock.tick();
        sleptSec = 0;
        // The restore, or the close that ended the hold, which this frame carries out.
        platform_->pumpEvents(*world_);
    }
    world_->step(clock.tick(sleptSec));
    // A scene loaded at the end of this frame starts in the next one: until then the
    // last picture stays on the screen, and a screenshot waits for the next frame.
    if (!world_->sceneAwaitsStart() && (screenshotDue() || platform_->needsDraw(*world_))) {
        platform_->draw(*world_);
        if (!takeDueScreenshots()) {
            status = 1;
            return false;
        }
        platform_->present();
        ++framesShown_;
    }
    if (world_->quitRequested())
        return false;
    // The run's own time: a question that holds the game does not hold the run.
    return !(settings_.quitAfterSec &&
             world_->runTime() + engine::TimeEpsilon >= *settings_.quitAfterSec);
}

#ifdef __EMSCRIPTEN__
namespace {

// The page's hooks (index.html): a new picture is on the canvas; another scene shows
// (the table keeps the screen awake); the game has ended.
EM_JS(void, tellPageFrameShown, (int count), {
    if (Module.onFrameShown)
        Module.onFrameShown(count);
});
EM_JS(void, tellPageSceneShown, (const char* name), {
    if (Module.onSceneShown)
        Module.onSceneShown(UTF8ToString(name));
});
EM_JS(void, tellPageQuit, (int status), {
    if (Module.onQuit)
        Module.onQuit(status);
});

}  // namespace

int FrameLoop::runInBrowser() {
    // The browser calls each frame from its animation callback, which paces the loop; the
    // call below never returns, and what this run set up stays alive for the page's life.
    struct Run {
        FrameLoop* loop;
        engine::RealClock clock;
        int status = 0;
        int shown = 0;
        std::string scene;
    };
    static Run run{this, engine::RealClock(settings_.timeScale)};
    emscripten_set_main_loop_arg(
        [](void* arg) {
            Run& r = *static_cast<Run*>(arg);
            const bool goOn = r.loop->frame(r.clock, 0, r.status);
            // The page learns of each new picture (its first one ends the loading).
            if (r.loop->framesShown_ != r.shown) {
                r.shown = r.loop->framesShown_;
                tellPageFrameShown(r.shown);
            }
            if (r.loop->world_->sceneName() != r.scene && !r.loop->world_->sceneAwaitsStart()) {
                r.scene = r.loop->world_->sceneName();
                tellPageSceneShown(r.scene.c_str());
            }
            if (!goOn) {
                emscripten_cancel_main_loop();
                r.loop->world_->applicationQuit();
                tellPageQuit(r.status);
            }
        },
        &run, 0, 1);
    return run.status;
}
#endif

void FrameLoop::holdWhileMinimised() {
    const SoundHold muted(world_->services().audio);
    // Closing the window from the task bar ends the hold too: the frame after it quits.
    while (minimise_.minimised() && !SDL_HasEvent(SDL_QUIT)) {
        platform_->window().waitForEvent(MaxSleepSec);
        if (SDL_HasEvent(SDL_QUIT))
            break;
        // What comes meanwhile waits in the world's queue for its next frame.
        platform_->pumpEvents(*world_);
    }
}

std::optional<engine::Seconds> FrameLoop::nextFrameAt() const {
    // The run's clock goes on while a question holds the game's: game times are carried
    // over to it from now.
    const engine::Seconds now = world_->runTime();
    if (platform_->needsDraw(*world_))
        return now;
    auto inRunTime = [&](std::optional<engine::Seconds> gameTime) {
        return gameTime ? std::optional(*gameTime - world_->time() + now) : gameTime;
    };
    std::optional<engine::Seconds> earliest = inRunTime(world_->nextWakeTime());
    auto consider = [&](std::optional<engine::Seconds> t) {
        if (t && (!earliest || *t < *earliest))
            earliest = t;
    };
    consider(inRunTime(platform_->nextDrawTime(*world_)));
    if (settings_.screenshotEverySec)
        consider(nextShotAt_);
    consider(settings_.quitAfterSec);
    return earliest;
}

bool FrameLoop::screenshotDue() const {
    return settings_.screenshotEverySec && world_->runTime() + engine::TimeEpsilon >= nextShotAt_;
}

bool FrameLoop::takeDueScreenshots() {
    if (!settings_.screenshotEverySec)
        return true;
    const engine::Seconds every = *settings_.screenshotEverySec;
    const engine::Seconds now = world_->runTime();
    if (now + engine::TimeEpsilon < nextShotAt_)
        return true;
    char name[32];
    std::snprintf(name, sizeof name, "shot-%04d.png", shotsTaken_ + 1);
    std::string error;
    if (!platform_->saveScreenshot(settings_.screenshotDir / name, error)) {
        engine::logLine("error: " + error);
        return false;
    }
    ++shotsTaken_;
    // One picture a frame at most: after a stall (or at a high time scale) the times
    // that went by are skipped, and the names stay without gaps.
    nextShotAt_ += every;
    if (nextShotAt_ <= now + engine::TimeEpsilon)
        nextShotAt_ = (std::floor((now + engine::TimeEpsilon) / every) + 1) * every;
    return true;
}

}  // namespace platform
