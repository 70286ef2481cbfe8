/*
 * Drives a world frame by frame with the headless services underneath. The run methods step by
 * count, by run time, until a condition holds, or by jumping to the next wake time. The press
 * methods queue input and step the world so that it is read, so a press also costs frames. The log
 * sink set at construction points into this object.
 */
#include "engine/HeadlessWorld.h"

#include <algorithm>

namespace engine {

HeadlessWorld::HeadlessWorld(Seconds frameStep, PreferenceStore* prefs) : frameStep_(frameStep) {
    // The world gets pointers into platform_, which is declared before world_ and so outlives it.
    world_ = std::make_unique<World>(platform_.services(prefs));
    world_->setRecord(&record_);
    // The local clock goes on while a question holds the game.
    platform_.clock.followGameTime([this] { return world_->runTime(); });
    previousSink_ = setLogSink([this](std::string_view line) {
        logLines_.emplace_back(line);
        world_->recordEvent("log", std::string(line));
    });
}

HeadlessWorld::~HeadlessWorld() {
    world_.reset();
    setLogSink(previousSink_);
}

void HeadlessWorld::runFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        world_->step(frameStep_);
}

void HeadlessWorld::runFor(Seconds duration) {
    const Seconds end = world_->runTime() + duration;
    // The epsilon keeps rounding in the summed steps from adding one frame too many.
    while (world_->runTime() + TimeEpsilon < end)
        world_->step(frameStep_);
}

bool HeadlessWorld::runUntil(const std::function<bool()>& done, Seconds maxSeconds) {
    const Seconds end = world_->runTime() + maxSeconds;
    while (!done()) {
        if (world_->runTime() + TimeEpsilon >= end)
            return false;
        world_->step(frameStep_);
    }
    return true;
}

bool HeadlessWorld::runAsWindow(const std::function<bool()>& done, Seconds maxSeconds,
                                int* frames) {
    const Seconds end = world_->time() + maxSeconds;
    while (!done()) {
        const std::optional<Seconds> next = world_->nextWakeTime();
        // Without a wake time only input could move the world on. A wake at or past the limit is
        // not stepped to.
        if (!next || *next >= end)
            return false;
        // With a step of 0.02 at time 5, a wake at 5.5 gives a frame of 0.5 and one at 5.01 gives
        // 0.02.
        world_->step(std::max(frameStep_, *next - world_->time()));
        if (frames != nullptr)
            ++*frames;
    }
    return true;
}

bool HeadlessWorld::press(const std::string& objectName) {
    GameObject* object = world_->find(objectName);
    if (object == nullptr || !object->activeInHierarchy())
        return false;
    // The name only supplies the position, so true means that the touch was sent, not that the
    // object reacted.
    pressAt(world_->worldToScreen(object->worldPosition()));
    return true;
}

void HeadlessWorld::pressAt(Vec2 screen) {
    world_->inputQueue().push({InputEvent::Kind::PointerDown, screen});
    world_->step(frameStep_);
    world_->inputQueue().push({InputEvent::Kind::PointerUp, screen});
    world_->step(frameStep_);
}

void HeadlessWorld::pressBack() {
    world_->inputQueue().push({InputEvent::Kind::BackDown, {}});
    world_->step(frameStep_);
    world_->inputQueue().push({InputEvent::Kind::BackUp, {}});
    world_->step(frameStep_);
}

void HeadlessWorld::pressKey(Key key) {
    world_->inputQueue().push({InputEvent::Kind::KeyDown, {}, key});
    runFrames(3);
}

}  // namespace engine
