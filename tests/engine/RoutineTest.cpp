// Timed routines: waits by the virtual clock, routines waiting on routines, and stopping
// every routine of a component from inside one of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/HeadlessWorld.h"

namespace {

using engine::Routine;

// Routines that note each step together with the frame it ran in, so tests can check both order
// and timing.
class Steps : public engine::Behaviour {
  public:
    std::vector<std::string> log;
    // Gives the frame of the first step with this name, or -1 if it never ran.
    int frameOf(const std::string& step) const {
        for (const auto& [name, frame] : frames) {
            if (name == step)
                return frame;
        }
        return -1;
    }
    std::vector<std::pair<std::string, int>> frames;

    void mark(const std::string& step) {
        log.push_back(step);
        frames.emplace_back(step, static_cast<int>(world().frameCount()));
    }

    Routine child() {
        mark("child begins");
        co_await engine::seconds(0.5);
        mark("child ends");
    }
    Routine parent() {
        mark("parent begins");
        // The child's body runs at once, up to its own wait, and the parent goes on in the frame
        // in which the child ends.
        co_await child();
        mark("parent resumes");
        co_await engine::nextFrame();
        mark("parent ends");
    }
    Routine stopper() {
        mark("stopper begins");
        co_await engine::seconds(0.1);
        // The call returns and the body runs on to its next co_await, from which it is never
        // resumed.
        stopAllRoutines();
        mark("stopper stopped all");
        co_await engine::nextFrame();
        mark("never");
    }
    Routine forever() {
        for (;;) {
            co_await engine::nextFrame();
            mark("tick");
        }
    }
};

TEST(Routine, AwaitedRoutineRunsAtOnceAndItsParentResumesWhenItEnds) {
    engine::HeadlessWorld hw;
    auto& steps = hw.world().createObject("o").addComponent<Steps>();
    steps.startRoutine(steps.parent());
    // No frame has run yet: startRoutine itself carries the body to its first wait.
    EXPECT_EQ(steps.log, (std::vector<std::string>{"parent begins", "child begins"}));

    hw.runFor(0.5);
    EXPECT_EQ(steps.log.back(), "parent resumes");
    // 0.5 s at 60 frames a second: the child resumes on frame 30, exactly at its deadline.
    EXPECT_EQ(steps.frameOf("child ends"), 30);
    EXPECT_EQ(steps.frameOf("parent resumes"), 30);
    hw.runFrames(1);
    // The parent's nextFrame was awaited on frame 30, so its last step falls on 31.
    EXPECT_EQ(steps.frameOf("parent ends"), 31);
    EXPECT_EQ(hw.world().routines().activeCount(), 0u);
}

TEST(Routine, StopAllFromInsideEndsEveryRoutineOfTheComponentIncludingItself) {
    engine::HeadlessWorld hw;
    auto& steps = hw.world().createObject("o").addComponent<Steps>();
    auto& other = hw.world().createObject("p").addComponent<Steps>();
    steps.startRoutine(steps.stopper());
    steps.startRoutine(steps.forever());
    other.startRoutine(other.forever());

    // The stopper acts after 0.1 s, about 6 frames, so its neighbour ticks fewer than 10 times,
    // while the other component ticks on for about 60 frames.
    hw.runFor(1.0);
    EXPECT_EQ(std::count(steps.log.begin(), steps.log.end(), "never"), 0);
    const auto ticksAtStop = std::count(steps.log.begin(), steps.log.end(), "tick");
    EXPECT_GT(ticksAtStop, 0);
    EXPECT_LT(ticksAtStop, 10) << "the forever routine must have stopped with the stopper";
    EXPECT_GT(std::count(other.log.begin(), other.log.end(), "tick"), 50)
        << "another component's routines go on";
    // The one left is the other component's endless routine.
    EXPECT_EQ(hw.world().routines().activeCount(), 1u);
}

TEST(Routine, WaitingOnAStartedRoutineByItsHandle) {
    engine::HeadlessWorld hw;
    auto& steps = hw.world().createObject("o").addComponent<Steps>();
    auto handle = steps.startRoutine(steps.child());
    bool resumed = false;
    // The routine reaches its captures through this lambda object, so the lambda is kept in a
    // variable that outlives the waiting; called as a temporary, it would be gone before the
    // routine resumes.
    auto waiter = [&]() -> Routine {
        co_await engine::waitFor(handle);
        resumed = true;
    };
    steps.startRoutine(waiter());
    hw.runFor(0.45);
    EXPECT_FALSE(resumed);
    // 0.51 s in total, just past the child's wait of 0.5 s; the check before it stood at 0.45 s.
    hw.runFor(0.06);
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(handle.finished());
}

TEST(Routine, RoutinesEndWithTheirObject) {
    engine::HeadlessWorld hw;
    auto& object = hw.world().createObject("o");
    auto& steps = object.addComponent<Steps>();
    steps.startRoutine(steps.parent());
    hw.world().destroy(object);
    hw.runFrames(1);
    // Both the parent and the child it was waiting on are gone.
    EXPECT_EQ(hw.world().routines().activeCount(), 0u);
    hw.runFor(1.0);  // nothing resumes into the destroyed component
}

}  // namespace
