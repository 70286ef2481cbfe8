// The frame loop on SDL's offscreen driver while the window is minimised: no game time
// passes and the sound is muted until the window is restored, when the volume there was
// comes back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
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

TEST(MinimisedPauseTest, TheGameStandsStillAndSilentWhileTheWindowIsMinimised) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::DesktopPlatform desktop;
    std::string error;
    ASSERT_TRUE(desktop.open({.audio = false}, error)) << error;

    engine::HeadlessPlatform headless;
    engine::Services services = headless.services();
    VolumeLog audio;
    services.audio = &audio;
    engine::World world(services);
    world.registerScene("Empty", [](engine::World&) {});
    world.loadSceneNow("Empty");

    // A third of a second of game time, with the window minimised from the start for
    // half a second: the run takes the half second longer and its clock still says a third.
    constexpr double PlaySec = 0.3;
    constexpr auto Minimised = std::chrono::milliseconds(500);
    platform::FrameLoop loop(desktop, world, {.quitAfterSec = PlaySec});
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    std::thread taskBar([&] {
        std::this_thread::sleep_for(Minimised);
        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    const auto started = std::chrono::steady_clock::now();
    const int status = loop.run();
    const double wallSec =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    taskBar.join();

    EXPECT_EQ(status, 0);
    EXPECT_GE(wallSec, 0.5);
    EXPECT_LT(world.runTime(), PlaySec + 0.1);
    EXPECT_LT(world.time(), PlaySec + 0.1);
    EXPECT_EQ(audio.set, (std::vector<float>{0.0f, 0.6f}));
}

}  // namespace
