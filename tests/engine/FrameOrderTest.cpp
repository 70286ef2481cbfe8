// The order of one frame, and the lifecycle calls of components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/HeadlessWorld.h"

namespace {

using engine::Routine;

std::vector<std::string> trace;

class Tracer : public engine::Behaviour {
  public:
    void awake() override { trace.push_back("awake"); }
    void start() override {
        trace.push_back("start");
        startRoutine(loop());
        invokeRepeating(0, 1.0 / 60.0, [] { trace.push_back("timer"); });
        auto& marker = world().createObject("marker");
        world().moveTo(marker, {.target = {1, 0, 0}, .duration = 1.0 / 60.0, .onComplete = [] {
                                    trace.push_back("tween");
                                }});
    }
    void update() override { trace.push_back("update"); }
    void onDestroy() override { trace.push_back("destroy"); }

  private:
    Routine loop() {
        for (;;) {
            co_await engine::nextFrame();
            trace.push_back("routine");
        }
    }
};

TEST(FrameOrder, StepsRunInTheirFixedOrder) {
    trace.clear();
    engine::HeadlessWorld hw;
    auto& object = hw.world().createObject("tracer");
    object.addComponent<Tracer>();
    EXPECT_EQ(trace, (std::vector<std::string>{"awake"}));

    hw.runFrames(1);  // start, update; the routine began its wait this frame
    hw.runFrames(1);  // update, routine, tween (its end), timer
    hw.world().destroy(object);
    hw.runFrames(1);

    EXPECT_EQ(trace, (std::vector<std::string>{"awake", "start", "update", "timer", "update",
                                               "routine", "tween", "timer", "update", "routine",
                                               "timer", "destroy"}));
}

TEST(FrameOrder, DestroyedObjectsGoAtTheEndOfTheFrame) {
    engine::HeadlessWorld hw;
    auto& a = hw.world().createObject("a");
    hw.world().destroy(a);
    EXPECT_NE(hw.world().find("a"), nullptr) << "still there until the frame ends";
    hw.runFrames(1);
    EXPECT_EQ(hw.world().find("a"), nullptr);

    auto& b = hw.world().createObject("b");
    hw.world().destroyImmediate(b);
    EXPECT_EQ(hw.world().find("b"), nullptr) << "destroyed at once is not found any more";
}

TEST(FrameOrder, SceneLoadHappensAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    engine::HeadlessWorld hw;
    hw.world().registerScene("A", [](engine::World& w) { w.createObject("inA"); });
    hw.world().registerScene("B", [](engine::World& w) { w.createObject("inB"); });
    hw.boot("A");
    auto& keeper = hw.world().createObject("keeper");
    hw.world().markPersistent(keeper);

    hw.world().loadScene("B");
    EXPECT_NE(hw.world().find("inA"), nullptr);
    hw.runFrames(1);
    EXPECT_EQ(hw.world().find("inA"), nullptr);
    EXPECT_NE(hw.world().find("inB"), nullptr);
    EXPECT_NE(hw.world().find("keeper"), nullptr);
    EXPECT_EQ(hw.world().sceneName(), "B");
    EXPECT_EQ(hw.record().ofKind("scene").size(), 2u);
}

TEST(FrameOrder, AFrameThatLoadsASceneIsNotFitToDrawUntilTheSceneHasStarted) {
    // The table is laid in `start`; a picture taken before it would show the bare scene.
    struct TableLayer : engine::Behaviour {
        void start() override { gameObject().setName("laid"); }
    };
    engine::HeadlessWorld hw;
    hw.world().registerScene(
        "Table", [](engine::World& w) { w.createObject("table").addComponent<TableLayer>(); });
    hw.boot("Table");
    hw.runFrames(1);
    EXPECT_FALSE(hw.world().sceneAwaitsStart());

    hw.world().loadScene("Table");
    hw.runFrames(1);
    EXPECT_TRUE(hw.world().sceneAwaitsStart()) << "the new scene has not started yet";
    EXPECT_NE(hw.world().find("table"), nullptr);

    hw.runFrames(1);
    EXPECT_FALSE(hw.world().sceneAwaitsStart());
    EXPECT_NE(hw.world().find("laid"), nullptr) << "drawable once its components started";
}

}  // namespace
