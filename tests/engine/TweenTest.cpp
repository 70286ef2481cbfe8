// Tweens: end positions, delays, easings and single completion callbacks.
#include <gtest/gtest.h>

#include "engine/HeadlessWorld.h"
#include "engine/Tween.h"

namespace {

using engine::Easing;

// A tween relies on both ends: a start other than 0 would make the object jump, and an end other
// than 1 would miss the target. In between, a value may pass 1.
TEST(Tween, EasingsStartAtZeroAndEndAtOne) {
    for (Easing e : {Easing::Linear, Easing::EaseOutExpo, Easing::EaseOutElastic}) {
        EXPECT_FLOAT_EQ(engine::ease(e, 0), 0);
        EXPECT_FLOAT_EQ(engine::ease(e, 1), 1);
    }
    EXPECT_FLOAT_EQ(engine::ease(Easing::Linear, 0.25f), 0.25f);
    EXPECT_GT(engine::ease(Easing::EaseOutExpo, 0.25f), 0.8f) << "fast at first";
    EXPECT_GT(engine::ease(Easing::EaseOutElastic, 0.2f), 1.0f) << "overshoots";
}

// The move ends at 0.3 + 0.2 = 0.5 s. Running on to 1.25 s shows that the callback does not come
// again, and the exact comparison shows that an elastic easing still comes to rest on the target
// itself.
TEST(Tween, ReachesItsExactTargetAfterDelayAndDurationAndCallsBackOnce) {
    engine::HeadlessWorld hw;
    auto& card = hw.world().createObject("card");
    card.setPosition({0, 0, 0});
    int calls = 0;
    double calledAt = -1;
    hw.world().moveTo(card, {.target = {1.5f, -2, -0.3f},
                             .duration = 0.2,
                             .delay = 0.3,
                             .easing = Easing::EaseOutElastic,
                             .onComplete = [&] {
                                 ++calls;
                                 calledAt = hw.world().time();
                             }});
    hw.runFor(0.25);
    EXPECT_EQ(card.position(), (engine::Vec3{0, 0, 0})) << "still waiting for its delay";
    hw.runFor(1.0);
    EXPECT_EQ(card.position(), (engine::Vec3{1.5f, -2, -0.3f}));
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, 0.5, 1e-9);
}

TEST(Tween, StartsFromWhereTheObjectStandsWhenItsDelayEnds) {
    engine::HeadlessWorld hw;
    auto& card = hw.world().createObject("card");
    hw.world().moveTo(card, {.target = {2, 0, 0}, .duration = 0.5, .delay = 0.5});
    hw.runFor(0.2);
    card.setPosition({1, 0, 0});
    // At 0.52 s the move is 0.02 s old. At an even pace it would be near x 1.04 from x 1, but near
    // 0.08 had it started from 0.
    hw.runFor(0.32);  // just past the delay: moving from x 1, not from x 0
    EXPECT_GT(card.position().x, 1.0f);
    EXPECT_LT(card.position().x, 1.2f);
}

TEST(Tween, ScaleTweenAndDyingWithItsObject) {
    engine::HeadlessWorld hw;
    auto& a = hw.world().createObject("a");
    hw.world().scaleTo(a, {.target = {3, 3, 3}, .duration = 0.1});
    auto& b = hw.world().createObject("b");
    bool called = false;
    hw.world().moveTo(b,
                      {.target = {1, 1, 1}, .duration = 1, .onComplete = [&] { called = true; }});
    // Destroyed before its tween has run a frame; the 2 s that follow would have been enough for
    // the callback.
    hw.world().destroy(b);
    hw.runFor(2);
    EXPECT_EQ(a.scale(), (engine::Vec3{3, 3, 3}));
    EXPECT_FALSE(called);
    // The finished tween and the one whose object died have both been removed.
    EXPECT_EQ(hw.world().tweens().count(), 0u);
}

}  // namespace
