// The table's buttons, questions and captured rows as the desktop draws them, on SDL's
// offscreen driver, at a phone's size and at twice it: a button lights under the mouse
// and under the keyboard's selection, the exit question dims the table behind it, and
// the count chip of a row leaves its first card's 쌍피 mark in sight. With
// GOSTOP_PICTURE_DIR set, the pictures are kept there to be looked at.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "bridge/DesktopNativeSide.h"
#include "content/GameContent.h"
#include "engine/GameObject.h"
#include "platform/sdl/DesktopPlatform.h"
#include "platform/sdl/PicturePixels.h"
#include "presentation/GainCardManager.h"
#include "presentation/PopUpManager.h"
#include "table/TableFixture.h"

namespace {

class TablePicturesTest : public GameTableTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GameTableTest::SetUp();
        platform::PlatformSettings settings;
        settings.assetDir = content::defaultAssetDir();
        settings.audio = false;
        settings.window.width = 540 * GetParam();
        settings.window.height = 960 * GetParam();
        std::string error;
        ASSERT_TRUE(desktop.open(settings, error)) << error;
        const SDL_Point size = desktop.window().pixelSize();
        hw->world().setScreenSize(size.x, size.y);
        hw->world().services().native = &native;
        content::installKeyboardAndHover(hw->world());
        const char* kept = std::getenv("GOSTOP_PICTURE_DIR");
        // A folder of its own: the tests run side by side, each clearing its own.
        pictures = kept != nullptr ? std::filesystem::path(kept)
                                   : std::filesystem::temp_directory_path() /
                                         ("gostop-table-pictures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(pictures);

        stack({"4-2", "1-1", "1-2", "2-1", "2-2", "3-1", "5-1", "6-1", "7-1", "8-1"},
              {"1-3", "2-3", "3-2", "5-2", "6-2", "7-2", "8-2", "9-1", "10-1", "11-3"},
              {"4-1", "4-3", "9-2", "10-2", "11-1", "12-1", "12-2", "10-3"}, {"3-3"});
        boot();
        ASSERT_TRUE(dealt());
        ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 30));
        hw->runFor(1);
    }
    void TearDown() override {
        if (std::getenv("GOSTOP_PICTURE_DIR") == nullptr)
            std::filesystem::remove_all(pictures);
        GameTableTest::TearDown();
    }
    std::filesystem::path shot(const std::string& name) {
        desktop.draw(hw->world());
        const std::filesystem::path file =
            pictures / (name + "-" + std::to_string(540 * GetParam()) + ".png");
        std::string error;
        EXPECT_TRUE(desktop.saveScreenshot(file, error)) << error;
        return file;
    }
    engine::Vec2 screenOf(const std::string& name, engine::Vec2 offset = {}) {
        const engine::GameObject* o = hw->world().find(name);
        EXPECT_NE(o, nullptr) << name;
        const engine::Vec3 at = o != nullptr ? o->worldPosition() : engine::Vec3{};
        return hw->world().worldToScreen({at.x + offset.x, at.y + offset.y, at.z});
    }
    void pointAt(engine::Vec2 at) {
        hw->world().inputQueue().push({engine::InputEvent::Kind::PointerMove, at});
        hw->runFrames(1);
    }

    platform::DesktopPlatform desktop;
    DesktopNativeSide native;
    std::filesystem::path pictures;
};

TEST_P(TablePicturesTest, AButtonLightsUnderTheMouseAndUnderTheKeyboard) {
    ASSERT_NE(gm().popUpManager->draw(Popup::GoStop), nullptr);
    hw->runFrames(2);
    // A point of each button's face, beside its label.
    const engine::Vec2 goFace = screenOf("Btn_Go", {-0.8f, 0});
    const engine::Vec2 stopFace = screenOf("Btn_Stop", {-0.8f, 0});
    pointAt({1, 1});
    const std::filesystem::path plain = shot("gostop-plain");

    pointAt(screenOf("Btn_Go"));
    const std::filesystem::path hovered = shot("gostop-hover-go");
    EXPECT_GT(pixelOf(hovered, goFace).sum(), pixelOf(plain, goFace).sum() + 40) << "lit";
    EXPECT_EQ(pixelOf(hovered, stopFace).sum(), pixelOf(plain, stopFace).sum()) << "as it was";

    // The keyboard takes the light over: Right lands on the first button, then the next.
    hw->pressKey(engine::Key::Right);
    hw->pressKey(engine::Key::Right);
    const std::filesystem::path selected = shot("gostop-key-stop");
    EXPECT_GT(pixelOf(selected, stopFace).sum(), pixelOf(plain, stopFace).sum() + 40);
    EXPECT_EQ(pixelOf(selected, goFace).sum(), pixelOf(plain, goFace).sum());
}

TEST_P(TablePicturesTest, TheExitQuestionDimsTheTableBehindIt) {
    const engine::Vec2 corner{5.0f * static_cast<float>(GetParam()),
                              5.0f * static_cast<float>(GetParam())};
    const engine::Vec2 handCard = screenOf("1-1(Clone)");
    const std::filesystem::path plain = shot("exit-before");
    hw->pressBack();
    hw->runFrames(1);
    ASSERT_NE(hw->world().find("ExitQuestion"), nullptr);
    const std::filesystem::path asked = shot("exit-question");
    for (const engine::Vec2 at : {corner, handCard}) {
        EXPECT_LT(pixelOf(asked, at).sum(), pixelOf(plain, at).sum() * 3 / 4)
            << "dimmed at " << at.x << "," << at.y;
    }
}

TEST_P(TablePicturesTest, TheCountChipLeavesTheFirstCardsDoublePiMarkInSight) {
    std::vector<Card> captured;
    for (const Card& c : buildDeck()) {
        if (c.values == 2 && captured.empty())
            captured.push_back(c);
    }
    ASSERT_FALSE(captured.empty());
    const std::string first = captured.front().fileName;
    for (const Card& c : buildDeck()) {
        if (c.values == 1 && captured.size() < 12)
            captured.push_back(c);
    }
    auto* rows = hw->world().findComponent<GainCardManager>();
    ASSERT_NE(rows, nullptr);
    gm().stopAllRoutines();
    gm().setEnabled(false);
    for (const int who : {1, 2}) {
        rows->reDraw(captured, who);
        hw->runFor(0.4);
        ASSERT_EQ(rows->Pi.front().fileName, first) << "the double pi heads the row";
        // A point of the red 쌍피 mark, at the foot of the card, a quarter in from its left.
        const engine::GameObject* card = hw->world().find(first + "(Clone)");
        const engine::Rect r = *card->worldRect();
        const engine::Vec2 mark = hw->world().worldToScreen(
            {r.x + r.width * 0.23f, r.y + r.height * 0.08f, card->worldPosition().z});
        const Rgb seen = pixelOf(shot(who == 1 ? "rows-opponent" : "rows-player"), mark);
        EXPECT_GT(seen.r, seen.g + 80) << "the mark shows red at " << mark.x << "," << mark.y;
    }
}

TEST_P(TablePicturesTest, TheRightArrowFramesTheRightCardOfAChoice) {
    hw->pressKey(engine::Key::Digit6);  // the 4-2: both April cards of the floor are offered
    ASSERT_TRUE(hw->runUntil([] { return GameManager::turn == 3; }, 10));
    hw->runFor(0.5);
    // Just outside each offered card's outer edge, at mid height.
    auto beside = [this](const std::string& name, bool right) {
        const engine::GameObject* o = hw->world().find(name);
        const engine::Rect r = *o->worldRect();
        const engine::Vec2 at = hw->world().worldToScreen(
            {right ? r.x + r.width : r.x, r.y + r.height / 2, o->worldPosition().z});
        return engine::Vec2{right ? at.x + 3 : at.x - 3, at.y};
    };
    const engine::Vec2 leftCard = beside("CHOOSE_1", false);
    const engine::Vec2 rightCard = beside("CHOOSE_2", true);
    const std::filesystem::path plain = shot("choice-plain");
    hw->pressKey(engine::Key::Right);
    hw->runFrames(1);
    const std::filesystem::path framed = shot("choice-key-right");
    EXPECT_NE(pixelOf(framed, rightCard).sum(), pixelOf(plain, rightCard).sum()) << "framed";
    EXPECT_EQ(pixelOf(framed, leftCard).sum(), pixelOf(plain, leftCard).sum());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TablePicturesTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(540 * info.param) + "x" +
                                    std::to_string(960 * info.param);
                         });

}  // namespace
