// When the world next needs a frame: a window sleeps until then, so a wrong answer is
// either a frozen game (too late) or a busy one (too early).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/HeadlessWorld.h"

namespace {

using engine::Routine;
using engine::Seconds;

/// A chain of routines as the game writes them: a timed wait (or a message) sets a flag;
/// a poll sees it, sets a second flag and polls again elsewhere; a poll started before it
/// sees the second flag one frame later and moves an object.
class Chain : public engine::Behaviour {
  public:
    bool first = false;
    bool second = false;
    bool third = false;
    std::vector<std::pair<std::string, Seconds>> steps;

    void awake() override {
        registerHandler("Go", [this](const std::string&) { first = true; });
    }
    void startPolls() {
        startRoutine(secondPoll());
        startRoutine(firstPoll());
    }
    Routine timed() {
        co_await engine::seconds(0.5);
        mark("timed");
        first = true;
    }
    Routine firstPoll() {
        while (!first)
            co_await engine::nextFrame();
        mark("first poll");
        // Nothing the world sees changes: only that this routine now waits elsewhere.
        second = true;
        while (!third)
            co_await engine::nextFrame();
        mark("first poll again");
    }
    Routine secondPoll() {
        while (!second)
            co_await engine::nextFrame();
        mark("second poll");
        third = true;
        gameObject().setPosition({1, 2, 0});
    }

  private:
    void mark(const std::string& step) { steps.emplace_back(step, world().time()); }
};

struct Table {
    engine::HeadlessWorld hw;
    Chain* chain = nullptr;
    Table() {
        chain = &hw.world().createObject("chain").addComponent<Chain>();
        hw.runFrames(2);
    }
    [[nodiscard]] std::optional<Seconds> wake() const {
        return const_cast<engine::HeadlessWorld&>(hw).world().nextWakeTime();
    }
};

TEST(WakeTime, PollingRoutinesLeaveTheWorldIdleUntilAMessageComes) {
    Table t;
    t.chain->startPolls();
    t.hw.runFrames(2);
    EXPECT_EQ(t.wake(), std::nullopt) << "only polls wait: nothing to do until input";

    // A message from outside a frame (the native side's answer, say) wakes the world.
    t.hw.world().sendMessage("chain", "Go");
    ASSERT_EQ(t.wake(), t.hw.world().time());
    EXPECT_TRUE(t.hw.runAsWindow([&] { return t.chain->steps.size() == 3; }, 1))
        << "every poll must see its flag without input";
    t.hw.runFrames(1);
    EXPECT_EQ(t.wake(), std::nullopt);
}

TEST(WakeTime, EachKindOfWaitIsDueAtItsOwnTime) {
    struct Case {
        const char* what;
        std::function<void(engine::World&, Chain&)> begin;
        Seconds dueIn;  // after the time it began; 0: at once
    };
    const std::vector<Case> cases{
        {"a timed wait", [](engine::World&, Chain& c) { c.startRoutine(c.timed()); }, 0.5},
        {"a timer", [](engine::World&, Chain& c) { c.invokeAfter(1.5, [] {}); }, 1.5},
        {"a repeating timer", [](engine::World&, Chain& c) { c.invokeRepeating(0.25, 1, [] {}); },
         0.25},
        {"a tween's delay",
         [](engine::World& w, Chain& c) {
             w.moveTo(c.gameObject(), {.target = {3, 0, 0}, .duration = 1, .delay = 0.4});
         },
         0.4},
        {"an asked-for frame", [](engine::World& w, Chain&) { w.requestFrameAt(w.time() + 2); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t;
        const Seconds began = t.hw.world().time();
        c.begin(t.hw.world(), *t.chain);
        t.hw.runFrames(3);
        ASSERT_TRUE(t.wake().has_value());
        EXPECT_NEAR(*t.wake(), began + c.dueIn, 1e-9);
    }
}

TEST(WakeTime, MovingTweensInputAndChangesNeedTheNextFrame) {
    Table t;
    engine::World& w = t.hw.world();
    w.moveTo(t.chain->gameObject(), {.target = {3, 0, 0}, .duration = 1});
    t.hw.runFrames(2);
    EXPECT_EQ(t.wake(), w.time()) << "a tween under way moves every frame";
    t.hw.runFor(1.1);
    t.hw.runFrames(1);
    EXPECT_EQ(t.wake(), std::nullopt) << "the tween ended";

    w.inputQueue().push({engine::InputEvent::Kind::PointerMove, {10, 10}});
    EXPECT_EQ(t.wake(), w.time()) << "input waits";
    t.hw.runFrames(1);
    EXPECT_EQ(t.wake(), w.time()) << "a component may answer the input in the next frame";
    t.hw.runFrames(1);
    EXPECT_EQ(t.wake(), std::nullopt);

    engine::GameObject& o = t.chain->gameObject();
    const std::uint64_t revision = w.sceneRevision();
    o.setPosition(o.position());
    o.setRendererEnabled(o.rendererEnabled());
    EXPECT_EQ(w.sceneRevision(), revision) << "setting what is already there changes nothing";
    EXPECT_EQ(t.wake(), std::nullopt);
    o.setScale(2.0f);
    EXPECT_NE(w.sceneRevision(), revision);
    EXPECT_EQ(t.wake(), w.time()) << "a changed object is drawn and may lead to more";
}

TEST(WakeTime, AWindowThatSleepsSeesEveryStepWhenAFrameByFrameRunDoes) {
    auto play = [](bool asWindow, int& frames) {
        Table t;
        t.chain->startPolls();
        t.chain->startRoutine(t.chain->timed());
        auto finished = [&] { return t.chain->steps.size() == 4; };
        frames = 0;
        if (asWindow) {
            EXPECT_TRUE(t.hw.runAsWindow(finished, 5, &frames));
        } else {
            while (!finished() && frames < 300) {
                t.hw.runFrames(1);
                ++frames;
            }
        }
        return t.chain->steps;
    };
    int framesByFrame = 0;
    int framesAsleep = 0;
    const auto byFrame = play(false, framesByFrame);
    const auto asleep = play(true, framesAsleep);
    ASSERT_EQ(asleep.size(), byFrame.size());
    for (std::size_t i = 0; i < byFrame.size(); ++i) {
        EXPECT_EQ(asleep[i].first, byFrame[i].first);
        EXPECT_NEAR(asleep[i].second, byFrame[i].second, 1e-9) << asleep[i].first;
    }
    EXPECT_LT(framesAsleep, framesByFrame / 4) << "the half second of waiting is slept";
}

TEST(WakeTime, TheWallClockCountsASleepInFullAndAStallAsAQuarterSecond) {
    struct Case {
        Seconds wall, slept;
        double scale;
        Seconds game;
    };
    const std::vector<Case> cases{
        {0.016, 0, 1, 0.016},  // a frame
        {3.0, 0, 1, 0.25},     // a stall
        {3.0, 3.0, 1, 3.0},    // a chosen sleep until the next routine was due
        {3.5, 3.0, 1, 3.25},   // a sleep, then a stall
        {2.0, 5.0, 1, 2.0},    // never more than the wall time
        {1.0, 1.0, 4, 4.0},    // the time scale applies to both
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::RealClock::gameSeconds(c.wall, c.slept, c.scale), c.game, 1e-12)
            << "wall " << c.wall << " slept " << c.slept;
    }
}

}  // namespace
