// The frame loop on SDL's offscreen driver while the window is minimised: no game time
// passes and the sound is muted until the window is restored, when the volume there was
// comes back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/HeadlessServices.h"
#include "engine/World.h"
#include "platform/sdl/DesktopPlatform.h"
#include "platform/sdl/FrameLoop.h"

namespace {

/// Every volume the game was given, in order (called on the loop's thread only).
class VolumeLog final : public engine::AudioService {
  public:
    std::vector<float> set;
    void setVolume(float volume) override {
        set.push_back(volume);
        volume_ = volume;
    }
    [[nodiscard]] float volume() const override { return volume_; }
    void playMusic(const std::string&) override {}
    void stopMusic() override {}
    void playOneShot(const std::string&) override {}
    float volume_ = 0.6f;
};

void pushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

void pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

double wallSecondsOf(const std::function<void()>& run) {
    const auto started = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

/// An offscreen desktop and an empty world on it whose sound is a `VolumeLog`.
class MinimisedPauseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        ASSERT_TRUE(desktop.open({.audio = false}, error)) << error;
        engine::Services services = headless.services();
        services.audio = &audio;
        world = std::make_unique<engine::World>(services);
        world->registerScene("Empty", [](engine::World&) {});
        world->loadSceneNow("Empty");
    }
    void TearDown() override { world.reset(); }

    platform::DesktopPlatform desktop;
    engine::HeadlessPlatform headless;
    VolumeLog audio;
    std::unique_ptr<engine::World> world;
};

TEST_F(MinimisedPauseTest, TheGameStandsStillAndSilentWhileTheWindowIsMinimised) {
    // A third of a second of game time, with the window minimised from the start for
    // half a second: the run takes the half second longer and its clock still says a third.
    constexpr double PlaySec = 0.3;
    constexpr auto Minimised = std::chrono::milliseconds(500);
    platform::FrameLoop loop(desktop, *world, {.quitAfterSec = PlaySec});
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    std::thread taskBar([&] {
        std::this_thread::sleep_for(Minimised);
        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    int status = -1;
    const double wallSec = wallSecondsOf([&] { status = loop.run(); });
    taskBar.join();

    EXPECT_EQ(status, 0);
    EXPECT_GE(wallSec, 0.5);
    EXPECT_LT(world->runTime(), PlaySec + 0.1);
    EXPECT_LT(world->time(), PlaySec + 0.1);
    EXPECT_EQ(audio.set, (std::vector<float>{0.0f, 0.6f}));
}

TEST_F(MinimisedPauseTest, ClosingTheMinimisedWindowQuitsAtOnce) {
    platform::FrameLoop loop(desktop, *world, {.quitAfterSec = 30});
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Closed from the task bar; were the close lost, the game would only quit once the
    // window came back, three seconds later.
    std::thread taskBar([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        pushQuit();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    const double wallSec = wallSecondsOf([&] { EXPECT_EQ(loop.run(), 0); });
    taskBar.join();

    EXPECT_LT(wallSec, 1.5);
    EXPECT_LT(world->time(), 0.1);
}

}  // namespace
