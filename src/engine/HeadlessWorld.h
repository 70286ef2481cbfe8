// A world for tests and tools: the virtual clock, headless services and a record of
// events. It boots a scene, runs frames, and presses objects by name through the same
// input path a person's touch takes.
//
//     engine::HeadlessWorld hw;
//     hw.world().registerScene("Scene_Main", buildMainScene);
//     hw.boot("Scene_Main");
//     hw.runUntil([&] { return gameIsWaitingForTouch(); }, 30);
//     hw.press("3-3(Clone)");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EventRecord.h"
#include "engine/HeadlessServices.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

class HeadlessWorld {
  public:
    /// `prefs` replaces the in-memory preference store when given (not owned).
    explicit HeadlessWorld(Seconds frameStep = VirtualFrameStep, PreferenceStore* prefs = nullptr);
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;
    ~HeadlessWorld();

    [[nodiscard]] World& world() { return *world_; }
    [[nodiscard]] HeadlessPlatform& platform() { return platform_; }
    [[nodiscard]] EventRecord& record() { return record_; }
    [[nodiscard]] const std::vector<std::string>& logLines() const { return logLines_; }

    void boot(const std::string& scene) { world_->loadSceneNow(scene); }
    void runFrames(int frames);
    /// Runs frames for `duration` seconds (of frames: a paused game runs them too).
    void runFor(Seconds duration);
    /// Runs frames until `done` holds (checked before each frame) or frames of
    /// `maxSeconds` have run; returns whether it held.
    bool runUntil(const std::function<bool()>& done, Seconds maxSeconds);
    /// Runs as a window that sleeps while nothing is due: a frame at once after a busy
    /// one (one fixed step later), else a frame straight at the world's next wake time.
    /// Stops when `done` holds (true), when the world waits for input alone or
    /// `maxSeconds` have passed (false). `frames` counts the frames it ran.
    bool runAsWindow(const std::function<bool()>& done, Seconds maxSeconds, int* frames = nullptr);

    /// Touches the named object: the pointer goes down on its centre for one frame and
    /// up on the next. False when no such object is there to touch.
    bool press(const std::string& objectName);
    /// The pointer goes down at a screen point for one frame, then up.
    void pressAt(Vec2 screen);
    /// The device's back key, pressed for one frame.
    void pressBack();
    /// A keyboard key, pressed for one frame; then the two frames of the touch it may
    /// have turned into (down, up).
    void pressKey(Key key);

  private:
    HeadlessPlatform platform_;
    EventRecord record_;
    std::vector<std::string> logLines_;
    LogSink previousSink_;
    std::unique_ptr<World> world_;
    Seconds frameStep_;
};

}  // namespace engine
