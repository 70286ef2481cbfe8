// The desktop's answers to the gallery's native calls: the shown picture saved as a PNG
// in the pictures folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "bridge/DesktopNativeSide.h"
#include "engine/HeadlessWorld.h"

namespace {

class GalleryPictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / "gostop-pictures";
        setenv("XDG_PICTURES_DIR", folder.c_str(), 1);
        manifest.add("stage_picture", {"/art/stage.svg", {4.0f, 6.0f}});
        hw.world().setManifest(&manifest);
        hw.world().services().native = &desktop;
        for (int page = 1; page <= 4; ++page) {
            auto& o = hw.world().createObject("Gallery_" + std::to_string(page));
            o.setSprite("stage_picture");
            o.setRendererEnabled(page == 2);
        }
    }
    void TearDown() override { unsetenv("XDG_PICTURES_DIR"); }

    std::filesystem::path folder;
    engine::ArtManifest manifest;
    engine::HeadlessWorld hw;
    DesktopNativeSide desktop;
};

TEST_F(GalleryPictureTest, SavingTakesTheShownPageAndTheWallpaperItsOwn) {
    desktop.call("movePhoto", {});
    desktop.call("setWallpaper", {"3"});
    const auto& saves = hw.platform().pictures.saves();
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].file, folder / "gostop-stage-2.png");
    EXPECT_EQ(saves[0].svg, "/art/stage.svg");
    EXPECT_EQ(saves[0].width, 800);
    EXPECT_EQ(saves[0].height, 1200);
    EXPECT_EQ(saves[1].file, folder / "gostop-stage-3.png");
    EXPECT_NE(hw.logLines().back().find("gostop-stage-3.png"), std::string::npos)
        << "it says where";
}

TEST_F(GalleryPictureTest, OnlyTheFourPagesCanBeAskedFor) {
    for (const char* page : {"0", "5", "12", "../x", "", "2 "})
        desktop.call("setWallpaper", {page});
    desktop.call("setWallpaper", {});
    EXPECT_TRUE(hw.platform().pictures.saves().empty());
}

}  // namespace
