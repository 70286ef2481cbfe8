#include "platform/sdl/FrameLoop.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/sdl/DesktopPlatform.h"

namespace platform {

FrameLoop::FrameLoop(DesktopPlatform& platform, engine::World& world, LoopSettings settings)
    : platform_(&platform), world_(&world), settings_(std::move(settings)) {
    nextShotAt_ = settings_.screenshotEverySec.value_or(0);
}

int FrameLoop::run() {
    engine::RealClock clock(settings_.timeScale);
    const Uint64 ticksPerSec = SDL_GetPerformanceFrequency();
    const Uint64 framePeriod = ticksPerSec / static_cast<Uint64>(platform_->window().refreshRate());
    int status = 0;
    for (;;) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        platform_->pumpEvents(*world_);
        world_->step(clock.tick());
        // A scene loaded at the end of this frame starts in the next one: until then the
        // last picture stays on the screen, and a screenshot waits for the next frame.
        if (!world_->sceneAwaitsStart()) {
            platform_->draw(*world_);
            if (!takeDueScreenshots()) {
                status = 1;
                break;
            }
            platform_->present();
        }
        if (world_->quitRequested())
            break;
        // The run's own time: a question that holds the game does not hold the run.
        if (settings_.quitAfterSec &&
            world_->runTime() + engine::TimeEpsilon >= *settings_.quitAfterSec)
            break;

        // A present that waited for the display has paced the frame already; otherwise
        // (offscreen, no vsync, a hidden window) sleep out the rest of the frame.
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
