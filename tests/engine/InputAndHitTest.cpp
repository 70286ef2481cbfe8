// The ray from the camera, buttons, and the back key through the real input path.
#include <gtest/gtest.h>

#include <string>

#include "engine/Behaviour.h"
#include "engine/HeadlessWorld.h"

namespace {

class Receiver : public engine::Behaviour {
  public:
    std::string got;
    void awake() override {
        registerHandler("Recv_Test", [this](const std::string& arg) { got = "pressed " + arg; });
    }
};

class HitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        manifest.add("card", {"card.svg", {0.62f, 1.0f}});
        hw.world().setManifest(&manifest);
        auto& cam = hw.world().createObject("Main Camera");
        cam.camera().emplace();
        cam.setPosition({0, 4, 0});
    }
    engine::GameObject& card(const std::string& name, engine::Vec3 at) {
        auto& o = hw.world().createObject(name);
        o.setSprite("card");
        o.setPosition(at);
        return o;
    }
    engine::ArtManifest manifest;
    engine::HeadlessWorld hw;
};

TEST_F(HitTest, RayHitsTheFrontMostColliderAndMissesASwitchedOffOne) {
    card("back", {0, 4, 0});
    auto& front = card("front", {0.2f, 4, -1});
    auto& frontmost = card("frontmost", {0.1f, 4, -2});
    frontmost.setColliderEnabled(false);
    const engine::Vec2 screen = hw.world().worldToScreen({0.1f, 4, 0});

    auto hit = hw.world().raycast(screen);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "front");

    front.setActive(false);
    hit = hw.world().raycast(screen);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "back");

    EXPECT_FALSE(hw.world().raycast(hw.world().worldToScreen({3, 9, 0}))) << "empty table";
}

TEST_F(HitTest, ScaleWidensTheTouchArea) {
    auto& big = card("big", {0, 4, 0});
    const engine::Vec2 edge = hw.world().worldToScreen({0.5f, 4, 0});
    EXPECT_FALSE(hw.world().raycast(edge));
    big.setScale(1.7f);
    EXPECT_TRUE(hw.world().raycast(edge));
}

TEST_F(HitTest, LetterboxedWindowMapsTheSameWorldPoint) {
    card("c", {1, 6, 0});
    hw.world().setScreenSize(1920, 1080);  // a wide window: bars left and right
    const engine::Rect vp = hw.world().viewport();
    EXPECT_NEAR(vp.height, 1080, 1e-3);
    EXPECT_NEAR(vp.width, 1080 * 9.0 / 16.0, 1e-3);
    auto hit = hw.world().raycast(hw.world().worldToScreen({1, 6, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "c");
    EXPECT_FALSE(hw.world().raycast({10, 540})) << "a press on the black bar hits nothing";
}

TEST_F(HitTest, PressDeliversAButtonMessageToItsTarget) {
    auto& handler = hw.world().createObject("GameObject");
    auto& receiver = handler.addComponent<Receiver>();
    auto& button = card("Btn_go", {0, 2, -3});
    button.button() = engine::ButtonBinding{"GameObject", "Recv_Test", "go"};
    ASSERT_TRUE(hw.press("Btn_go"));
    EXPECT_EQ(receiver.got, "pressed go");
}

TEST_F(HitTest, BackKeyIsPressedForOneFrameOnly) {
    hw.world().inputQueue().push({engine::InputEvent::Kind::BackDown, {}});
    hw.runFrames(1);
    EXPECT_TRUE(hw.world().input().backPressed);
    EXPECT_TRUE(hw.world().input().backHeld);
    hw.runFrames(1);
    EXPECT_FALSE(hw.world().input().backPressed);
    EXPECT_TRUE(hw.world().input().backHeld);
}

}  // namespace
