// A frame is drawn when the picture inside the view would change, and only then: the
// menu's cloud drifting beyond the screen's edge moves an object, yet shows nothing new.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "content/GameContent.h"
#include "engine/GameObject.h"
#include "platform/sdl/DesktopPlatform.h"
#include "platform/sdl/SceneRenderer.h"
#include "table/TableFixture.h"

namespace {

class ViewChangeTest : public GameTableTest {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GameTableTest::SetUp();
        platform::PlatformSettings settings;
        settings.assetDir = content::defaultAssetDir();
        settings.audio = false;
        settings.window.width = 540;
        settings.window.height = 960;
        std::string error;
        ASSERT_TRUE(desktop.open(settings, error)) << error;
        const SDL_Point size = desktop.window().pixelSize();
        hw->world().setScreenSize(size.x, size.y);
        hw->boot("Scene_MainMenu");
        hw->runFor(1);
        desktop.draw(hw->world());
    }
    engine::GameObject& object(const char* name) {
        engine::GameObject* o = hw->world().find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }

    platform::DesktopPlatform desktop;
};

TEST_F(ViewChangeTest, OnlyAChangeInsideTheViewAsksForAFrame) {
    engine::World& w = hw->world();
    ASSERT_FALSE(desktop.needsDraw(w)) << "just drawn";

    // The cloud far beyond the right edge, then further still: nothing to draw.
    engine::GameObject& cloud = object("cloud");
    const engine::Vec3 home = cloud.transform().position;
    cloud.setPosition({home.x + 60, home.y, home.z});
    desktop.draw(w);
    cloud.setPosition({home.x + 61, home.y, home.z});
    EXPECT_FALSE(desktop.needsDraw(w)) << "moved out of sight";
    EXPECT_FALSE(desktop.needsDraw(w)) << "asked again";

    // Back in the middle of the view, it is seen to move.
    cloud.setPosition({0, home.y, home.z});
    EXPECT_TRUE(desktop.needsDraw(w));
    desktop.draw(w);
    EXPECT_FALSE(desktop.needsDraw(w));
    cloud.setPosition({0.5f, home.y, home.z});
    EXPECT_TRUE(desktop.needsDraw(w));
    desktop.draw(w);

    // A hidden text's change shows nothing; once shown, a text that changes asks for a
    // frame, and set back to what is drawn, it no longer does.
    engine::GameObject& info = object("Text_Info");
    info.textMesh()->text = "hidden";
    EXPECT_FALSE(desktop.needsDraw(w)) << "a hidden text";
    engine::show(&info);
    EXPECT_TRUE(desktop.needsDraw(w)) << "shown";
    desktop.draw(w);
    info.textMesh()->text = "shown";
    EXPECT_TRUE(desktop.needsDraw(w)) << "a new text";
    info.textMesh()->text = "hidden";
    EXPECT_FALSE(desktop.needsDraw(w)) << "the text as drawn";
}

TEST_F(ViewChangeTest, ARedrawOfTheChangedPartsMatchesTheWholeFrame) {
    engine::World& w = hw->world();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("gostop-view-change-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto picture = [&](const std::string& name) {
        std::string error;
        const std::filesystem::path file = folder / (name + ".png");
        EXPECT_TRUE(desktop.saveScreenshot(file, error)) << error;
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The cloud crosses the title in steps, and the title's parts move and fade a little:
    // each frame draws only what changed over the one before.
    engine::GameObject& cloud = object("cloud");
    const engine::Vec3 home = cloud.transform().position;
    engine::GameObject& title = object("Into_Title");
    const engine::Vec3 titleAt = title.transform().position;
    for (int step = 0; step < 12; ++step) {
        cloud.setPosition({4.0f - 0.7f * static_cast<float>(step), home.y, home.z});
        if (step == 5)
            title.setPosition({titleAt.x + 0.3f, titleAt.y, titleAt.z});
        desktop.draw(w);
        const SDL_Rect& drew = desktop.scene().changedRect();
        EXPECT_GT(drew.w * drew.h, 0) << step;
        if (step != 5) {  // the logo is large: that frame may well be drawn whole
            EXPECT_LT(drew.w * drew.h, 540 * 960 / 2) << step;
        }
    }
    const std::string parts = picture("parts");
    desktop.scene().drawWholeNext();
    desktop.draw(w);
    EXPECT_EQ(desktop.scene().changedRect().w, desktop.window().pixelSize().x) << "whole";
    EXPECT_EQ(picture("whole"), parts) << "in " << folder;
    std::filesystem::remove_all(folder);
}

}  // namespace
