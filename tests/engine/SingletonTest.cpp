// The long-lived objects: one instance that survives scene loads.
#include <gtest/gtest.h>

#include "engine/HeadlessWorld.h"
#include "engine/Singleton.h"

namespace {

class Keeper : public engine::Singleton<Keeper> {
  public:
    // The name Instance() gives to the object it makes for the first instance.
    static constexpr const char* ObjectName = "Keeper";
    int woken = 0;

  protected:
    void awakeInstance() override { ++woken; }
};

TEST(Singleton, FirstInstanceSurvivesScenesAndALaterOneDestroysItselfAtOnce) {
    engine::HeadlessWorld hw;
    hw.world().registerScene("A", [](engine::World&) {});
    hw.boot("A");
    // Nothing has made a Keeper yet, so this call creates it in the current world; later calls
    // return the same one.
    Keeper* first = Keeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Keeper");
    EXPECT_EQ(Keeper::Instance(), first);

    auto& second = hw.world().createObject("another");
    // The new component is destroyed before this call returns, so its result must not be kept.
    second.addComponent<Keeper>();
    EXPECT_EQ(hw.world().find("another"), nullptr) << "gone at once";

    hw.world().loadScene("A");
    hw.runFrames(2);
    EXPECT_EQ(Keeper::Instance(), first);
    // The scene load neither replaced the instance nor woke it a second time.
    EXPECT_EQ(first->woken, 1);

    hw.world().applicationQuit();
    EXPECT_EQ(Keeper::existingInstance(), nullptr) << "cleared when the application quits";
}

// The instance is shared by the whole process, so the end of a world has to clear it; otherwise
// the next run would be handed a destroyed object.
TEST(Singleton, EachRunStartsWithoutAnInstance) {
    {
        engine::HeadlessWorld hw;
        ASSERT_NE(Keeper::Instance(), nullptr);
    }
    EXPECT_EQ(Keeper::existingInstance(), nullptr);
    engine::HeadlessWorld next;
    EXPECT_NE(Keeper::Instance(), nullptr);
}

}  // namespace
