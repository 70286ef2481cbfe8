// The rule book as the player meets it: the scene as the artist built it, the pages
// turned by its buttons and stopping at both ends, and the one way back to the menu.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetDirectory.h"
#include "content/GameContent.h"
#include "engine/GameObject.h"
#include "engine/HeadlessWorld.h"
#include "screens/Help.h"

namespace {

// The content is loaded on the first call and kept for the rest of the test program, so each test
// installs the same content into a world of its own and the returned reference outlives every
// test.
const content::GameContent& loadedContent() {
    static std::optional<content::GameContent> loaded;
    if (!loaded) {
        std::string error;
        loaded = content::GameContent::load(content::defaultAssetDir(), error);
        EXPECT_TRUE(loaded) << error;
    }
    return *loaded;
}

class HelpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The content goes in before the boot, because the boot asks for the scene by name. The
        // book is looked up only after the first frame has run.
        loadedContent().install(hw.world());
        hw.boot("Scene_Help");
        hw.runFrames(1);
        help = hw.world().findComponent<Help>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use help without
        // checking it again.
        ASSERT_NE(help, nullptr);
    }

    engine::GameObject* find(const std::string& name) { return hw.world().find(name); }

    /// The names of the pages that are showing.
    std::vector<std::string> shownPages() {
        std::vector<std::string> shown;
        // Object names count from 1 while currentPage() counts from 0. A page that is missing is
        // left out just as a hidden one is, so callers compare the whole list.
        for (int page = 1; page <= Help::PageCount; ++page) {
            const std::string name = "Page_" + std::to_string(page);
            if (engine::GameObject* o = find(name); o != nullptr && o->activeInHierarchy())
                shown.push_back(name);
        }
        return shown;
    }

    engine::HeadlessWorld hw;
    // Borrowed from the running scene, not owned. Once the menu has loaded, the tests look objects
    // up by name and leave this pointer alone.
    Help* help = nullptr;
};

TEST_F(HelpTest, TheSceneHoldsEveryObjectTheBookNamesAndOnlyPicturesThatExist) {
    engine::GameObject* camera = find("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->camera().has_value());

    engine::GameObject* group = find(Help::Root);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->parent(), nullptr);
    // The page names are written out here, so another page needs a line in this list as well as a
    // higher Help::PageCount.
    for (const std::string name : {"Page_1", "Page_2", "Page_3", "Page_4", "Page_5",
                                   Help::NextButton, Help::PrevButton, Help::BackButton}) {
        engine::GameObject* o = find(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->parent(), group) << name << " must go with the group";
    }
    for (const auto& [button, handler] :
         {std::pair{Help::NextButton, "Recv_Next"}, std::pair{Help::PrevButton, "Recv_Prev"},
          std::pair{Help::BackButton, "Recv_Back"}}) {
        // The assertion stops the test before the lines below dereference an empty button. The
        // find() itself cannot give null here, as the loop above has asserted each of the three
        // names.
        ASSERT_TRUE(find(button)->button().has_value()) << button;
        EXPECT_EQ(find(button)->button()->handler, handler) << button;
        // The target is a name, so it is resolved in the world and compared by address: another
        // object of that name found first would fail here.
        EXPECT_EQ(find(find(button)->button()->target), &help->gameObject())
            << button << " must reach the book";
    }

    engine::GameObject* loading = find(Help::LoadingPicture);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->parent(), nullptr) << "the loading picture outlives the group";
    EXPECT_FALSE(loading->rendererEnabled());

    // A misspelt card key would leave a hole in a page without a word.
    for (const engine::GameObject* o : hw.world().objects()) {
        if (!o->sprite())
            continue;
        EXPECT_NE(loadedContent().manifest().find(o->sprite()->key), nullptr)
            << o->name() << " shows '" << o->sprite()->key << "'";
    }
}

TEST_F(HelpTest, ThePageOnTheHandMarkersSaysACardShowsOneInTheirOrder) {
    // A card that could carry two markers shows the first of bomb, safe and capture; the
    // page that explains the three says so, or a player misses the capture under a shield.
    const engine::GameObject* page = find("Page_5");
    ASSERT_NE(page, nullptr);
    bool told = false;
    // The sentence may stand on Page_5 itself or at any depth under it, so each object's parents
    // are followed up to the root. Text found outside that page does not count.
    for (const engine::GameObject* o : hw.world().objects()) {
        for (const engine::GameObject* up = o; up != nullptr; up = up->parent()) {
            if (up == page && o->text().find("폭탄, 안전, 먹기 순으로 하나만") != std::string::npos)
                told = true;
        }
    }
    EXPECT_TRUE(told);
}

TEST_F(HelpTest, PagesTurnOneAtATimeAndStopAtBothEnds) {
    struct Step {
        const char* handler;
        int page;
    };
    // Each step gives a message and the page, counted from 0, expected after it. Step 1 asks for a
    // page before the first and stays at 0; step 8 asks for one after the last and stays at 4. The
    // messages go straight to the book, past the buttons' colliders, so the handlers themselves
    // have to stop at the ends.
    const Step steps[] = {
        {"Recv_Prev", 0}, {"Recv_Next", 1}, {"Recv_Next", 2}, {"Recv_Prev", 1},
        {"Recv_Next", 2}, {"Recv_Next", 3}, {"Recv_Next", 4}, {"Recv_Next", 4},
        {"Recv_Prev", 3}, {"Recv_Prev", 2}, {"Recv_Prev", 1}, {"Recv_Prev", 0},
    };
    EXPECT_EQ(help->currentPage(), 0);
    EXPECT_EQ(shownPages(), std::vector<std::string>{"Page_1"});
    int n = 0;
    for (const Step& s : steps) {
        ++n;
        // The message counts as received even when the page stays where it is, as in steps 1 and
        // 8.
        ASSERT_TRUE(hw.world().sendMessage("Help", s.handler));
        EXPECT_EQ(help->currentPage(), s.page) << "step " << n << " " << s.handler;
        // Comparing the whole list proves that the page left behind is hidden too: page 4 must
        // give "Page_5" and nothing else.
        EXPECT_EQ(shownPages(), std::vector<std::string>{"Page_" + std::to_string(s.page + 1)})
            << "step " << n;
    }
}

TEST_F(HelpTest, TheButtonsTurnThePagesAndTheEndsTakeNoTouch) {
    EXPECT_FALSE(find(Help::PrevButton)->colliderEnabled());
    // One press fewer than there are pages, since the book opens on the first: with five pages,
    // four presses reach pages 1 to 4.
    for (int page = 1; page < Help::PageCount; ++page) {
        ASSERT_TRUE(hw.press(Help::NextButton)) << "to page " << page;
        EXPECT_EQ(help->currentPage(), page);
        EXPECT_TRUE(find(Help::PrevButton)->colliderEnabled());
    }
    EXPECT_FALSE(find(Help::NextButton)->colliderEnabled());
    EXPECT_LT(find(Help::NextButton)->sprite()->tint.a, 1.0f) << "the last page's next is dimmed";
    ASSERT_TRUE(hw.press(Help::PrevButton));
    // One back from the last page: with five pages the last is 4, so this is 3.
    EXPECT_EQ(help->currentPage(), Help::PageCount - 2);
    EXPECT_TRUE(find(Help::NextButton)->colliderEnabled());
}

TEST_F(HelpTest, TheBackKeyHeldDownLeavesForTheMenuOnce) {
    int menuLoads = 0;
    hw.world().registerScene(Help::MenuScene, [&menuLoads](engine::World&) { ++menuLoads; });
    // Only the press is queued and no release follows, so the key stays down through all the
    // frames below.
    hw.world().inputQueue().push({engine::InputEvent::Kind::BackDown, {}});
    hw.world().step(engine::VirtualFrameStep);
    // The frame that saw the key: the group goes, the loading picture shows, and the
    // frame is drawn with it; the menu loads in the next.
    EXPECT_EQ(menuLoads, 0);
    EXPECT_FALSE(hw.world().sceneAwaitsStart());
    EXPECT_EQ(find(Help::Root), nullptr);
    EXPECT_TRUE(find(Help::LoadingPicture)->rendererEnabled());
    hw.world().step(engine::VirtualFrameStep);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(hw.world().sceneName(), Help::MenuScene);
    // The key is still down, and ten more frames must not ask for the menu again.
    hw.runFrames(10);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(HelpTest, LeavingShowsTheLoadingPictureWithoutTheGroupBeforeTheLoad) {
    // No frame runs between the message and the checks, so the group is still found and only
    // marked for destruction. In the test above a whole step has passed, and there it is gone.
    ASSERT_TRUE(hw.world().sendMessage("Help", "Recv_Back"));
    EXPECT_TRUE(help->leaving());
    EXPECT_TRUE(find(Help::LoadingPicture)->rendererEnabled());
    EXPECT_TRUE(find(Help::Root)->destroyPending());
    EXPECT_NE(hw.world().sceneName(), Help::MenuScene) << "the menu loads at the frame's end";
    hw.runFrames(1);
    EXPECT_EQ(hw.world().sceneName(), Help::MenuScene);
}

TEST_F(HelpTest, TheBackButtonLeadsToTheGamesMainMenu) {
    ASSERT_TRUE(hw.world().hasScene(Help::MenuScene));
    ASSERT_TRUE(hw.press(Help::BackButton));
    hw.runFrames(3);
    EXPECT_EQ(hw.world().sceneName(), Help::MenuScene);
    EXPECT_EQ(find(Help::Root), nullptr);
    EXPECT_NE(hw.world().find("Background"), nullptr) << "the menu's handler object";
}

}  // namespace
