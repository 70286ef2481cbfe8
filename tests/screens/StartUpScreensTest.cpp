// The screens before the menu keep their times, the intro's line blinks on its beat, and
// the cameras keep their layouts whole on any screen.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "screens/FillScreen.h"
#include "screens/MenuFixture.h"
#include "screens/ScreenFit.h"
#include "screens/SetView.h"

namespace {

using StartUpScreensTest = MenuSceneTest;

/// The game time at which the world left `scene`, or none within `maxSeconds`.
std::optional<double> leaves(engine::HeadlessWorld& hw, const std::string& scene,
                             double maxSeconds) {
    // The result is the reading of the world's clock, not a difference, so each test calls this
    // once on a fresh world.
    hw.boot(scene);
    if (!hw.runUntil([&] { return hw.world().sceneName() != scene; }, maxSeconds))
        return std::nullopt;
    return hw.world().time();
}

TEST_F(StartUpScreensTest, TheSplashLeadsToTheMenuAfterThreeSeconds) {
    // The limit of 5 s only bounds the wait; a scene that never leaves gives no value and fails
    // the next line.
    const auto at = leaves(*hw, "Scene_Splash", 5);
    ASSERT_TRUE(at);
    EXPECT_NEAR(*at, 3.0, 0.05);
    EXPECT_EQ(world().sceneName(), "Scene_MainMenu");
}

TEST_F(StartUpScreensTest, TheNoticeLeavesOnItsSecondTickAtOneAndAHalfSeconds) {
    const auto at = leaves(*hw, "Scene_Notice", 5);
    ASSERT_TRUE(at);
    EXPECT_NEAR(*at, 1.5, 0.05);
    EXPECT_EQ(world().sceneName(), "Scene_MainMenu");
}

TEST_F(StartUpScreensTest, TheIntroLineShowsHalfASecondInEveryOneAndAHalf) {
    openMenu();
    struct Sample {
        double at;
        bool shown;
    };
    // The line is lit from 0 to 0.5 s, 1.5 to 2 s and 3 to 3.5 s. The samples keep about 0.1 s
    // away from each change, so one frame more or less does not matter.
    for (const Sample s : {Sample{0.4, true}, Sample{0.6, false}, Sample{1.4, false},
                           Sample{1.6, true}, Sample{1.9, true}, Sample{2.1, false},
                           Sample{2.9, false}, Sample{3.1, true}, Sample{3.6, false}}) {
        // Runs only the time still missing up to the sample, so rounding to frames does not add
        // up. The samples must therefore be in rising order.
        hw->runFor(s.at - world().time());
        EXPECT_EQ(shown("Intro_Message"), s.shown) << "at " << s.at << " s";
    }
}

TEST(ScreenFitTest, TheCamerasKeepTheirLayoutsShape) {
    struct Case {
        int w, h;
        bool fill;  // FillScreen (2:3) rather than SetView (9:16)
        engine::Rect rect;
    };
    // The larger side is cut and the rest centred. For 1080x2160 the screen's shape is 0.5 against
    // 0.5625, so the height is 0.5 / 0.5625 = 0.8889 with (1 - 0.8889) / 2 = 0.0556 below. For
    // 1920x1080 the width is 0.5625 / 1.7778 = 0.3164.
    const Case cases[] = {
        {1080, 1920, false, {0, 0, 1, 1}},
        {1080, 2160, false, {0, 0.0556f, 1, 0.8889f}},
        {1920, 1080, false, {0.3418f, 0, 0.3164f, 1}},
        {1080, 1620, true, {0, 0, 1, 1}},
        {1080, 1920, true, {0, 0.0781f, 1, 0.8438f}},
        {1280, 720, true, {0.3125f, 0, 0.375f, 1}},
    };
    for (const Case& c : cases) {
        engine::HeadlessWorld hw;
        hw.world().setScreenSize(c.w, c.h);
        engine::GameObject& camera = hw.world().createObject("Main Camera");
        // The object needs its camera before the fitting component comes, since SetView's result
        // is read as soon as it is added.
        camera.camera() = engine::Camera{};
        engine::Rect got;
        if (c.fill) {
            // FillScreen's rectangle is read after a frame has run, unlike SetView's.
            auto& fit = camera.addComponent<FillScreen>();
            hw.runFrames(1);
            got = fit.rect;
        } else {
            got = camera.addComponent<SetView>().rect;
        }
        const std::string what =
            std::to_string(c.w) + "x" + std::to_string(c.h) + (c.fill ? " fill" : " view");
        EXPECT_NEAR(got.x, c.rect.x, 1e-4) << what;
        EXPECT_NEAR(got.y, c.rect.y, 1e-4) << what;
        EXPECT_NEAR(got.width, c.rect.width, 1e-4) << what;
        EXPECT_NEAR(got.height, c.rect.height, 1e-4) << what;
        // The camera keeps the aspect of the layout, not of the screen, in every case.
        EXPECT_NEAR(camera.camera()->aspect, c.fill ? 2.0f / 3.0f : 0.5625f, 1e-6) << what;
    }
    EXPECT_NEAR(screenOverLayout(1080, 2160, SetView::LayoutAspect), 0.8889f, 1e-4);
}

}  // namespace
