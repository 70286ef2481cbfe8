// The month lights and the keyboard's selection as the desktop draws them, on SDL's
// offscreen driver: the glow shows just outside the lit floor card's edge. With
// GOSTOP_PICTURE_DIR set, the pictures are kept there to be looked at.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bridge/DesktopNativeSide.h"
#include "content/GameContent.h"
#include "engine/GameObject.h"
#include "platform/sdl/DesktopPlatform.h"
#include "platform/sdl/PicturePixels.h"
#include "table/TableFixture.h"

namespace {

class MonthLightPictureTest : public GameTableTest {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GameTableTest::SetUp();
        platform::PlatformSettings settings;
        settings.assetDir = content::defaultAssetDir();
        settings.audio = false;
        std::string error;
        ASSERT_TRUE(desktop.open(settings, error)) << error;
        const SDL_Point size = desktop.window().pixelSize();
        hw->world().setScreenSize(size.x, size.y);
        hw->world().services().native = &native;
        content::installKeyboardAndHover(hw->world());
        const char* kept = std::getenv("GOSTOP_PICTURE_DIR");
        pictures = kept != nullptr ? std::filesystem::path(kept)
                                   : std::filesystem::temp_directory_path() / "gostop-month-light";
        std::filesystem::create_directories(pictures);
    }
    void TearDown() override {
        if (std::getenv("GOSTOP_PICTURE_DIR") == nullptr)
            std::filesystem::remove_all(pictures);
        GameTableTest::TearDown();
    }
    std::filesystem::path shot(const std::string& name) {
        desktop.draw(hw->world());
        const std::filesystem::path file = pictures / (name + ".png");
        std::string error;
        EXPECT_TRUE(desktop.saveScreenshot(file, error)) << error;
        return file;
    }
    /// A point on the glow around the card: just outside its left (or right) edge, at mid
    /// height. Cards of one month lie on each other, the later one down and to the right.
    engine::Vec2 besideCard(const std::string& card, bool right = false) {
        const engine::GameObject* o = hw->world().find(card);
        const engine::Rect r = *o->worldRect();
        const engine::Vec2 at = hw->world().worldToScreen(
            {right ? r.x + r.width : r.x, r.y + r.height / 2, o->worldPosition().z});
        return {right ? at.x + 3 : at.x - 3, at.y};
    }

    platform::DesktopPlatform desktop;
    DesktopNativeSide native;
    std::filesystem::path pictures;
};

TEST_F(MonthLightPictureTest, TheLitFloorCardsShowTheirGlow) {
    stack({"4-2", "1-1", "1-2", "2-1", "2-2", "3-1", "5-1", "6-1", "7-1", "8-1"},
          {"1-3", "2-3", "3-2", "5-2", "6-2", "7-2", "8-2", "9-1", "10-1", "11-3"},
          {"4-1", "4-3", "9-2", "10-2", "11-1", "12-1", "12-2", "10-3"}, {"3-3"});
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 30));
    hw->runFor(1);
    const std::filesystem::path plain = shot("table-plain");

    const engine::GameObject* card = hw->world().find("4-2(Clone)");
    hw->world().inputQueue().push(
        {engine::InputEvent::Kind::PointerMove, hw->world().worldToScreen(card->worldPosition())});
    hw->runFrames(2);
    const std::filesystem::path lit = shot("table-hover-4-2");

    for (const char* floor : {"4-1(Clone)", "4-3(Clone)"}) {
        const bool right = std::string(floor) == "4-3(Clone)";
        const Rgb before = pixelOf(plain, besideCard(floor, right));
        const Rgb after = pixelOf(lit, besideCard(floor, right));
        EXPECT_GT(after.r + after.g, before.r + before.g + 60) << floor << " glows";
    }
    const Rgb unlitBefore = pixelOf(plain, besideCard("9-2(Clone)"));
    const Rgb unlitAfter = pixelOf(lit, besideCard("9-2(Clone)"));
    EXPECT_EQ(unlitBefore.r + unlitBefore.g, unlitAfter.r + unlitAfter.g) << "9-2 stays as it was";

    // The keyboard's selection: the frame on the sixth card, the light of its month.
    hw->world().inputQueue().push({engine::InputEvent::Kind::PointerMove, {1, 1}});
    hw->runFrames(1);
    for (int i = 0; i < 6; ++i)
        hw->pressKey(engine::Key::Right);
    shot("table-key-selection");
}

}  // namespace
