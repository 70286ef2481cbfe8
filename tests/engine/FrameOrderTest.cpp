// The order of one frame, and the lifecycle calls of components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ArtManifest.h"
#include "engine/Behaviour.h"
#include "engine/HeadlessWorld.h"

namespace {

using engine::Routine;

// Kept at namespace scope so that the captureless lambdas below can write to it; a test that reads
// it has to clear it first.
std::vector<std::string> trace;

// Writes one word for each step of a frame. Start sets up a routine, a timer and a tween together,
// so the order of the words shows the order in which the world runs those steps.
class Tracer : public engine::Behaviour {
  public:
    void awake() override { trace.push_back("awake"); }
    void start() override {
        trace.push_back("start");
        startRoutine(loop());
        // With no delay the timer first fires in the very frame that sets it, after update, and
        // then once a frame.
        invokeRepeating(0, 1.0 / 60.0, [] { trace.push_back("timer"); });
        // The tween moves an object of its own and lasts one frame, so it adds a single "tween",
        // in the second frame.
        auto& marker = world().createObject("marker");
        world().moveTo(marker, {.target = {1, 0, 0}, .duration = 1.0 / 60.0, .onComplete = [] {
                                    trace.push_back("tween");
                                }});
    }
    void update() override { trace.push_back("update"); }
    void onDestroy() override { trace.push_back("destroy"); }

  private:
    // The wait comes before the note, so the first "routine" appears one frame after start.
    Routine loop() {
        for (;;) {
            co_await engine::nextFrame();
            trace.push_back("routine");
        }
    }
};

// By frame, the expected list reads: awake on adding; then start, update, timer; then update,
// routine, tween, timer; then update, routine, timer, destroy.
TEST(FrameOrder, StepsRunInTheirFixedOrder) {
    trace.clear();
    engine::HeadlessWorld hw;
    auto& object = hw.world().createObject("tracer");
    object.addComponent<Tracer>();
    // Adding a component runs awake at once, while start waits for the next frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"awake"}));

    hw.runFrames(1);  // start, update; the routine began its wait this frame
    hw.runFrames(1);  // update, routine, tween (its end), timer
    // The object still gets its whole last frame, and "destroy" closes it.
    hw.world().destroy(object);
    hw.runFrames(1);

    EXPECT_EQ(trace, (std::vector<std::string>{"awake", "start", "update", "timer", "update",
                                               "routine", "tween", "timer", "update", "routine",
                                               "timer", "destroy"}));
}

/// A table that moves by itself: a routine that waits a second, a timer, a tween and an
/// update count, each noting when it acts.
class MovingTable : public engine::Behaviour {
  public:
    int updates = 0;
    bool waited = false;
    int ticks = 0;
    // Belongs to the world; null until start has run in the first frame.
    engine::GameObject* card = nullptr;
    void start() override {
        startRoutine(waitASecond());
        // Fires 0.5 s and 1.0 s after start, so a test can tell one tick from two on either side
        // of the wait's end.
        invokeRepeating(0.5, 0.5, [this] { ++ticks; });
        card = &world().createObject("card");
        world().moveTo(*card, {.target = {2, 0, 0}, .duration = 2});
    }
    void update() override { ++updates; }

  private:
    Routine waitASecond() {
        co_await engine::seconds(1);
        waited = true;
    }
};

/// Counts answers in a counter that outlives it: answering destroys the question.
class Answer : public engine::Behaviour {
  public:
    // Set by the test after the component is added, so awake must not read it; the handler does so
    // when a press arrives.
    int* answers = nullptr;
    void awake() override {
        registerHandler("Recv_Answer", [this](const std::string&) {
            ++*answers;
            // Destroying waits for the end of the frame, so the handler does not pull its own
            // object away while it runs.
            world().destroy(gameObject());
        });
    }
};

TEST(FrameOrder, APausingQuestionHoldsTheWorldStillUntilItIsAnswered) {
    engine::HeadlessWorld hw;
    engine::ArtManifest manifest;
    manifest.add("button", {"button.svg", {1, 1}});
    hw.world().setManifest(&manifest);
    hw.world().createObject("Main Camera").camera().emplace();
    auto& table = hw.world().createObject("table").addComponent<MovingTable>();
    hw.runFor(0.6);  // the routine is half way, the card 0.3 along, one tick fired
    ASSERT_EQ(table.ticks, 1);
    // Time, card position and update count are copied here, to be compared after the pause.
    const engine::Seconds asked = hw.world().time();
    const engine::Vec3 cardAt = table.card->position();
    const int updates = table.updates;

    auto& question = hw.world().createObject("question");
    // The world is paused from this call on, before another frame has run.
    question.setModality(engine::Modality::Pausing);
    int answers = 0;
    question.addComponent<Answer>().answers = &answers;
    auto& yes = hw.world().createObject("Btn_answer");
    yes.setParent(&question);
    yes.setSprite("button");
    yes.button() = engine::ButtonBinding{"question", "Recv_Answer", ""};
    EXPECT_TRUE(hw.world().paused());
    hw.runFor(5);
    EXPECT_EQ(hw.world().time(), asked) << "the game clock stands still";
    EXPECT_FALSE(table.waited);
    EXPECT_EQ(table.ticks, 1);
    EXPECT_EQ(table.card->position(), cardAt);
    EXPECT_EQ(table.updates, updates);

    ASSERT_TRUE(hw.press("Btn_answer"));  // its buttons still act
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(hw.world().paused());
    // The table goes on where it stood: the second's wait has 0.4 s still to run.
    hw.runFor(0.3);
    // 0.6 s before the question and 0.3 s after it make 0.9 s of game time, short of the one
    // second waited for.
    EXPECT_FALSE(table.waited);
    EXPECT_GT(table.updates, updates);
    // Game time now stands near 1.1 s: the wait ended at 1.0 s and the second tick fell there too,
    // with the third not due before 1.5 s.
    hw.runFor(0.2);
    EXPECT_TRUE(table.waited);
    EXPECT_EQ(table.ticks, 2);
    // The run clock counted the 5 s of the pause and the game clock did not; 4.9 leaves a small
    // margin.
    EXPECT_GT(hw.world().runTime(), hw.world().time() + 4.9);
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

    // This only asks for the load: the old scene's objects can still be found until the frame
    // ends.
    hw.world().loadScene("B");
    EXPECT_NE(hw.world().find("inA"), nullptr);
    hw.runFrames(1);
    EXPECT_EQ(hw.world().find("inA"), nullptr);
    EXPECT_NE(hw.world().find("inB"), nullptr);
    EXPECT_NE(hw.world().find("keeper"), nullptr);
    EXPECT_EQ(hw.world().sceneName(), "B");
    // One record for the boot into A and one for the load of B.
    EXPECT_EQ(hw.record().ofKind("scene").size(), 2u);
}

TEST(FrameOrder, AFrameThatLoadsASceneIsNotFitToDrawUntilTheSceneHasStarted) {
    // The table is laid in `start`; a picture taken before it would show the bare scene.
    struct TableLayer : engine::Behaviour {
        // The new name is the sign that start has run: the object is found as "table" before it
        // and as "laid" after it.
        void start() override { gameObject().setName("laid"); }
    };
    engine::HeadlessWorld hw;
    hw.world().registerScene(
        "Table", [](engine::World& w) { w.createObject("table").addComponent<TableLayer>(); });
    hw.boot("Table");
    hw.runFrames(1);
    EXPECT_FALSE(hw.world().sceneAwaitsStart());

    hw.world().loadScene("Table");
    // The load comes at the end of this frame, after its start step, so the new components wait
    // for the next frame.
    hw.runFrames(1);
    EXPECT_TRUE(hw.world().sceneAwaitsStart()) << "the new scene has not started yet";
    EXPECT_NE(hw.world().find("table"), nullptr);

    hw.runFrames(1);
    EXPECT_FALSE(hw.world().sceneAwaitsStart());
    EXPECT_NE(hw.world().find("laid"), nullptr) << "drawable once its components started";
}

TEST(FrameOrder, APopupMadeByAnUpdateIsDrawnOnlyOnceItHasStarted) {
    // The popup lays itself out in `start`, one frame after it was made: before that it
    // (and what it holds) stays out of the picture.
    struct Popup : engine::Behaviour {};
    // Makes the popup from inside an update, when the start step of that frame is already over.
    struct Opener : engine::Behaviour {
        bool open = false;
        void update() override {
            if (!open)
                return;
            // Cleared before the popup is made, so one request makes one popup.
            open = false;
            auto& popup = world().createObject("popup");
            popup.setSprite("panel");
            popup.addComponent<Popup>();
            // Has no component and so nothing to start; it is held back through its parent alone.
            auto& inside = world().createObject("inside");
            inside.setSprite("panel");
            inside.setParent(&popup);
        }
    };
    engine::HeadlessWorld hw;
    hw.world().registerScene(
        "Menu", [](engine::World& w) { w.createObject("menu").addComponent<Opener>(); });
    hw.boot("Menu");
    hw.runFrames(1);
    // Gives the names in draw order, so the last check also proves that the popup is drawn before
    // what it holds.
    auto drawn = [&] {
        std::vector<const engine::GameObject*> list;
        hw.world().drawList(list);
        std::vector<std::string> names;
        for (const engine::GameObject* o : list)
            names.push_back(o->name());
        return names;
    };
    hw.world().find("menu")->getComponent<Opener>()->open = true;
    hw.runFrames(1);
    EXPECT_TRUE(drawn().empty());
    hw.runFrames(1);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"popup", "inside"}));
}

}  // namespace
