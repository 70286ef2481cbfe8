// The gallery as the player meets it: the scene as the artist built it, each page laid
// out from the saved record (covered, partly uncovered, whole), the touch message's
// blink, the page buttons stopping at both ends, the picture's save and wallpaper calls
// and the one way back to the menu.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetDirectory.h"
#include "content/GameContent.h"
#include "engine/GameObject.h"
#include "engine/HeadlessWorld.h"
#include "persistence/DataEntry.h"
#include "persistence/FileManager.h"
#include "screens/Gallery.h"
#include "screens/MainMenu.h"

namespace {

// Plays the gallery in a headless world, from a saved record to what is visible and touchable on
// each page. The game content is loaded once and shared, while each test gets a new world and
// reset statics through freshWorld. A test may set Gallery::paramPage, then calls open, which puts
// the record in memory, boots the scene and finds the Gallery component. After that it acts
// through button presses, or through messages that go past the buttons, and reads the objects by
// name or tag. Leaving is checked frame by frame, because the objects go before the menu scene
// loads.
const content::GameContent& loadedContent() {
    static std::optional<content::GameContent> loaded;
    if (!loaded) {
        std::string error;
        loaded = content::GameContent::load(content::defaultAssetDir(), error);
        EXPECT_TRUE(loaded) << error;
    }
    return *loaded;
}

// playTime is the number of stages already cleared and level the number of opponents beaten in the
// stage being played. (2, 4) therefore means pages 0 and 1 whole, page 2 with four tiles
// uncovered, and page 3 locked.
DataEntry recordAt(int playTime, int level) {
    DataEntry record = makeNewRecord("20261224");
    record.playTime = playTime;
    record.level = level;
    return record;
}

class GalleryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fixture keeps a manifest of its own because the world is given a pointer to it and
        // not a copy.
        manifest = loadedContent().manifest();
        freshWorld();
    }

    /// A new run: a world with the game's content and the run's statics as they start.
    void freshWorld() {
        // The old world goes before the statics are reset and the new one is built, so nothing in
        // it can touch the fresh run state. Vibration is switched on because the touch test counts
        // buzzes.
        hw.reset();
        Gallery::resetRunState();
        MainMenu::resetRunState();
        hw = std::make_unique<engine::HeadlessWorld>();
        loadedContent().install(world());
        world().setManifest(&manifest);
        hw->platform().prefs.setInt("Vib", 1);
    }
    void TearDown() override {
        // Resetting the statics here as well keeps a page or flag chosen by one test from reaching
        // whatever runs next in the same process.
        hw.reset();
        Gallery::resetRunState();
        MainMenu::resetRunState();
    }

    /// Opens the gallery with this record in memory (none: no record at all) and runs its
    /// first frame.
    void open(std::optional<DataEntry> record) {
        // The record has to be in memory before the boot, since the page is laid out as the scene
        // starts. With no record the list is left as it is.
        if (record)
            FileManager::Instance()->userdata = {*record};
        hw->boot("Scene_Gallery");
        hw->runFrames(1);
        gallery = world().findComponent<Gallery>();
        // A fatal check in a helper ends the helper, not the test that called it; the failure is
        // still recorded.
        ASSERT_NE(gallery, nullptr);
        // Taken after the first frame; the blink test measures its times from here.
        openedAt = world().time();
    }

    engine::World& world() { return hw->world(); }
    engine::GameObject* find(const std::string& name) { return world().find(name); }
    bool shown(const std::string& name) {
        engine::GameObject* o = find(name);
        // A missing object and a hidden one give the same false. A test that cares about the
        // difference must check find for null itself.
        return o != nullptr && o->activeInHierarchy() && o->rendererEnabled();
    }
    bool touchable(const std::string& name) {
        engine::GameObject* o = find(name);
        // Looks at the collider alone, so a picture can be tested for touch apart from whether it
        // is drawn.
        return o != nullptr && o->colliderEnabled();
    }
    // Calls the handler directly, without needing a touchable button. That is how the tests try to
    // turn the page past either end, where the button itself is switched off.
    void send(const char* handler) { ASSERT_TRUE(world().sendMessage("Gallery", handler)); }

    /// The indices of the tiles that show, and how many tiles there are at all.
    std::vector<int> shownTiles() {
        std::vector<int> on;
        // Indices follow the gallery's own tile array, so a wrong tile fails even when the number
        // of uncovered ones is right. Empty slots are skipped, as a locked page has no tiles.
        for (int i = 0; i < Gallery::TileCount; ++i) {
            const engine::GameObject* tile = gallery->tiles()[static_cast<std::size_t>(i)];
            if (tile != nullptr && tile->rendererEnabled())
                on.push_back(i);
        }
        return on;
    }
    // Counts by tag in the world and not in the gallery's array, so tiles left behind by a page
    // change would be found.
    std::size_t tileCount() { return world().findWithTag(Gallery::TileTag).size(); }

    /// The pictures and captions that show, by name.
    std::vector<std::string> shownOf(std::string (*name)(int)) {
        // Takes the naming function as a parameter, so one loop serves pictures and captions. It
        // returns the full list, so a second picture left on from another page fails the
        // comparison.
        std::vector<std::string> on;
        for (int page = 0; page < Gallery::PageCount; ++page) {
            if (shown(name(page)))
                on.push_back(name(page));
        }
        return on;
    }

    // Declared before hw, so it is destroyed after it; the world holds a pointer to this manifest.
    engine::ArtManifest manifest;
    std::unique_ptr<engine::HeadlessWorld> hw;
    Gallery* gallery = nullptr;
    engine::Seconds openedAt = 0;
};

TEST_F(GalleryTest, TheSceneHoldsEveryObjectTheGalleryNamesWithItsButtonsBound) {
    open(std::nullopt);
    engine::GameObject* group = find(Gallery::Root);
    ASSERT_NE(group, nullptr);
    // The group is top-level and the pictures and captions are its direct children, so destroying
    // the group when leaving removes them with it.
    EXPECT_EQ(group->parent(), nullptr);
    ASSERT_NE(find("Main Camera"), nullptr);
    EXPECT_FLOAT_EQ(find("Main Camera")->camera()->halfHeight, 5.0f);
    for (int page = 0; page < Gallery::PageCount; ++page) {
        for (const std::string& name : {Gallery::pictureName(page), Gallery::captionName(page)}) {
            ASSERT_NE(find(name), nullptr) << name;
            EXPECT_EQ(find(name)->parent(), group) << name << " must go with the group";
        }
        const engine::Vec3 at = find(Gallery::pictureName(page))->worldPosition();
        EXPECT_FLOAT_EQ(at.x, -0.03f);
        EXPECT_FLOAT_EQ(at.y, 0.99f);
    }
    for (const auto& [button, handler] :
         {std::pair{Gallery::NextButton, "Recv_Next"}, std::pair{Gallery::PrevButton, "Recv_Prev"},
          std::pair{Gallery::BackButton, "Recv_Back"},
          std::pair{Gallery::SaveButton, "Save_Gallery"},
          std::pair{Gallery::WallpaperButton, "Wallpaper_Gallery"},
          std::pair{"Gallery_1", "Recv_TouchPicture"},
          std::pair{"Gallery_4", "Recv_TouchPicture"}}) {
        ASSERT_NE(find(button), nullptr) << button;
        ASSERT_TRUE(find(button)->button().has_value()) << button;
        EXPECT_EQ(find(button)->button()->handler, handler) << button;
        // The target is stored as a name. Resolving it and comparing the object shows that the
        // message ends at the gallery and not at another object with such a handler.
        EXPECT_EQ(find(find(button)->button()->target), &gallery->gameObject())
            << button << " must reach the gallery";
    }
    for (const char* name : {Gallery::FrameObject, Gallery::TouchMessage, Gallery::PageLabel})
        EXPECT_NE(find(name), nullptr) << name;
    engine::GameObject* loading = find(Gallery::LoadingPicture);
    ASSERT_NE(loading, nullptr);
    // Being outside the group matters because the group is destroyed on leaving, while this
    // picture has to stay until the menu has loaded.
    EXPECT_EQ(loading->parent(), nullptr) << "the loading picture outlives the group";
    EXPECT_FALSE(loading->rendererEnabled());

    // A misspelt key would leave a hole without a word: every picture is drawn.
    for (const engine::GameObject* o : world().objects()) {
        if (o->sprite()) {
            EXPECT_NE(manifest.find(o->sprite()->key), nullptr) << o->name();
        }
    }
}

TEST_F(GalleryTest, WithoutARecordEveryPageStaysBehindItsFrameAndNothingBlinks) {
    open(std::nullopt);
    EXPECT_EQ(gallery->currentPlaytime, 0);
    EXPECT_EQ(gallery->currentLevel, 0);
    for (int page = 0; page < Gallery::PageCount; ++page) {
        EXPECT_EQ(gallery->nowPage, page);
        EXPECT_TRUE(shown(Gallery::FrameObject)) << "page " << page;
        EXPECT_TRUE(shownOf(&Gallery::pictureName).empty()) << "page " << page;
        EXPECT_FALSE(touchable(Gallery::pictureName(page))) << "page " << page;
        EXPECT_TRUE(shownTiles().empty()) << "page " << page;
        EXPECT_EQ(shownOf(&Gallery::captionName),
                  std::vector<std::string>{Gallery::captionName(page)});
        // Turns the page at the end of the round, so the next round checks the following one. On
        // the last page there is nothing left to turn to.
        send("Recv_Next");
    }
    hw->runFor(5);
    EXPECT_FALSE(shown(Gallery::TouchMessage));
}

TEST_F(GalleryTest, TheStageInPlayUncoversOneTileForEachBeatenOpponent) {
    struct Case {
        int playTime;
        int level;
        std::vector<int> tiles;
    };
    const Case cases[] = {
        {0, 5, {0, 1, 2, 3, 4}},
        {1, 1, {0}},
        {3, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {2, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.playTime + 1) + " level " +
                     std::to_string(c.level));
        // Comes before paramPage is set, because it resets the gallery's run state. open follows,
        // since the page to start on must be known when the scene starts.
        freshWorld();
        Gallery::paramPage = c.playTime;
        open(recordAt(c.playTime, c.level));
        // A level of 5 uncovers tiles 0 to 4. The full set is created all the same, as the tile
        // count below shows; the rest are there but not drawn.
        EXPECT_EQ(shownTiles(), c.tiles);
        EXPECT_EQ(tileCount(), static_cast<std::size_t>(Gallery::TileCount));
        for (int i = 0; i < Gallery::TileCount; ++i) {
            const engine::GameObject* tile = gallery->tiles()[static_cast<std::size_t>(i)];
            ASSERT_NE(tile, nullptr);
            // Stage and tile are both part of the resource name, so a tile taken from another
            // stage's picture fails here. The suffix is the one given to an object made from a
            // resource.
            EXPECT_EQ(tile->name(), Gallery::tileResource(c.playTime, i) + "(Clone)");
            EXPECT_EQ(tile->tag(), Gallery::TileTag);
            EXPECT_EQ(tile->worldPosition(), Gallery::chramPosition[static_cast<std::size_t>(i)]);
        }
        EXPECT_TRUE(shown(Gallery::FrameObject));
        EXPECT_FALSE(shown(Gallery::pictureName(c.playTime)));
        EXPECT_FALSE(touchable(Gallery::pictureName(c.playTime)));

        // The next stage is still locked: its frame alone, no tile made.
        if (c.playTime < Gallery::PageCount - 1) {
            // Checked without running a frame: the old tiles must drop out of the count as soon as
            // the page changes, or they would lie over the locked page.
            send("Recv_Next");
            EXPECT_EQ(tileCount(), 0u);
            EXPECT_TRUE(shown(Gallery::FrameObject));
            EXPECT_TRUE(shownOf(&Gallery::pictureName).empty());
        }
    }
}

TEST_F(GalleryTest, AClearedStageShowsItsWholePictureAndTheMessageBlinksFourTimes) {
    open(recordAt(1, 0));
    EXPECT_TRUE(shown("Gallery_1"));
    EXPECT_TRUE(touchable("Gallery_1"));
    EXPECT_FALSE(shown(Gallery::FrameObject));
    EXPECT_EQ(tileCount(), 0u);

    // The times, from the start, at which the message comes and goes.
    std::vector<double> changes;
    bool was = shown(Gallery::TouchMessage);
    EXPECT_TRUE(was) << "shown from the start";
    // The loop goes on for 8 seconds after the last expected change, so a message that came back
    // later would add an entry and fail the size check.
    while (world().time() - openedAt < 20) {
        hw->runFrames(1);
        if (shown(Gallery::TouchMessage) != was) {
            was = !was;
            changes.push_back(world().time() - openedAt);
        }
    }
    // The message shows for 1.5 seconds and hides for 2, so a round takes 3.5: off at 1.5, on at
    // 3.5, off at 5.0 and so on. Starting visible, it appears four times, and the seventh change
    // at 12.0 hides it for the last time.
    const std::vector<double> expected = {1.5, 3.5, 5.0, 7.0, 8.5, 10.5, 12.0};
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(changes[i], expected[i], 1.5 * engine::VirtualFrameStep) << "change " << i;
    EXPECT_FALSE(shown(Gallery::TouchMessage)) << "hidden for good";
    EXPECT_EQ(gallery->repeatCount, 3);
}

TEST_F(GalleryTest, ThePageButtonsStopAtBothEndsAndEachPageShowsItsOwn) {
    open(recordAt(2, 4));
    // Checks what must hold on any page: one caption, the label counted from 1, and a page button
    // touchable only where there is a page to go to.
    auto expectPage = [this](int page) {
        EXPECT_EQ(gallery->nowPage, page);
        EXPECT_EQ(shownOf(&Gallery::captionName),
                  std::vector<std::string>{Gallery::captionName(page)});
        EXPECT_EQ(find(Gallery::PageLabel)->text(), std::to_string(page + 1) + " / 4");
        EXPECT_EQ(touchable(Gallery::PrevButton), page > 0);
        EXPECT_EQ(touchable(Gallery::NextButton), page < 3);
    };
    // Sent as a message because the previous button takes no touch on the first page. The handler
    // must hold the limit on its own; the same is tried at the last page below.
    send("Recv_Prev");
    expectPage(0);
    EXPECT_EQ(shownOf(&Gallery::pictureName), std::vector<std::string>{"Gallery_1"});
    ASSERT_TRUE(hw->press(Gallery::NextButton));
    expectPage(1);
    EXPECT_EQ(shownOf(&Gallery::pictureName), std::vector<std::string>{"Gallery_2"});
    ASSERT_TRUE(hw->press(Gallery::NextButton));
    expectPage(2);
    EXPECT_TRUE(shownOf(&Gallery::pictureName).empty());
    EXPECT_EQ(shownTiles(), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_TRUE(hw->press(Gallery::NextButton));
    expectPage(3);
    EXPECT_EQ(tileCount(), 0u);
    send("Recv_Next");
    expectPage(3);
    ASSERT_TRUE(hw->press(Gallery::PrevButton));
    expectPage(2);
    // Coming back from the locked page, where the tiles were gone, builds the same four again.
    EXPECT_EQ(shownTiles(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(GalleryTest, TheStageCharmOpensItsOwnPageAndTheWallpaperNamesIt) {
    // Set before open, as the menu would do it: the gallery starts on this page instead of the
    // first. Four cleared stages make each page whole, so the picture here can be touched.
    Gallery::paramPage = 2;
    open(recordAt(4, 0));
    EXPECT_EQ(gallery->nowPage, 2);
    EXPECT_EQ(shownOf(&Gallery::captionName), std::vector<std::string>{"Gallery_text_3"});
    EXPECT_EQ(shownOf(&Gallery::pictureName), std::vector<std::string>{"Gallery_3"});
    EXPECT_FALSE(shown(Gallery::SaveButton));

    // A touch on the picture buzzes and offers the two buttons.
    ASSERT_TRUE(hw->press("Gallery_3"));
    EXPECT_EQ(hw->platform().vibration.count(), 1);
    EXPECT_TRUE(shown(Gallery::SaveButton) && touchable(Gallery::SaveButton));
    EXPECT_TRUE(shown(Gallery::WallpaperButton) && touchable(Gallery::WallpaperButton));
    ASSERT_TRUE(hw->press(Gallery::WallpaperButton));
    ASSERT_TRUE(hw->press(Gallery::SaveButton));
    // The list is taken after both presses, so it also shows their order. The size is checked
    // fatally before the entries are read by index.
    const auto calls = hw->platform().native.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "setWallpaper");
    // The wallpaper is named by the picture number counted from 1: page 2 sends "3", matching
    // Gallery_3.
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"3"});
    EXPECT_EQ(calls[1].method, "movePhoto");
    EXPECT_TRUE(calls[1].args.empty());

    // Another page puts them away; without vibration a touch does not buzz.
    send("Recv_Next");
    EXPECT_FALSE(shown(Gallery::SaveButton) || touchable(Gallery::SaveButton));
    EXPECT_FALSE(shown(Gallery::WallpaperButton) || touchable(Gallery::WallpaperButton));
    hw->platform().prefs.setInt("Vib", 0);
    ASSERT_TRUE(hw->press("Gallery_4"));
    // Still 1, so neither the touch with vibration off nor the page turn and the two button
    // presses before it added a buzz.
    EXPECT_EQ(hw->platform().vibration.count(), 1);
    EXPECT_TRUE(shown(Gallery::SaveButton));
}

TEST_F(GalleryTest, TilesAreMadeFromAPrefabAPictureOrNothingYet) {
    // Tile 0 has a prefab of its own, tile 1 is a plain picture, tile 2 is not drawn.
    world().registerResource("G_1_0", [](engine::World& w) {
        engine::GameObject& tile = w.createObject("G_1_0");
        tile.setSprite("G_1_0");
        engine::GameObject& glint = w.createObject("Glint");
        glint.setParent(&tile);
        return &tile;
    });
    engine::ArtManifest partial;
    // Copies the manifest without one key, so tile 2 has no picture while the others keep theirs.
    for (const auto& [key, entry] : manifest.entries()) {
        if (key != "G_1_2")
            partial.add(key, entry);
    }
    world().setManifest(&partial);
    open(recordAt(0, 3));
    // The tile without a picture still counts as uncovered and keeps its name and place, so a
    // missing drawing does not shift the tiles after it.
    EXPECT_EQ(shownTiles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(tileCount(), static_cast<std::size_t>(Gallery::TileCount));
    const engine::GameObject* prefab = gallery->tiles()[0];
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->name(), "G_1_0(Clone)");
    ASSERT_FALSE(prefab->children().empty());
    // Uncovering must reach the children as well; switching on the tile's own renderer alone would
    // leave the glint hidden.
    EXPECT_TRUE(prefab->children().front()->rendererEnabled()) << "the whole prefab shows";
    EXPECT_EQ(gallery->tiles()[1]->sprite()->key, "G_1_1");
    EXPECT_EQ(gallery->tiles()[2]->name(), "G_1_2(Clone)");
    EXPECT_EQ(gallery->tiles()[2]->worldPosition(), Gallery::chramPosition[2]);
}

TEST_F(GalleryTest, TheBackKeyHeldDownLeavesForTheMenuOnce) {
    open(recordAt(0, 5));
    int menuLoads = 0;
    // Replaces the real menu with a counter, so that a second load of the menu would be noticed.
    // The counter is captured by reference and lives as long as the test uses the world.
    world().registerScene(Gallery::MenuScene, [&menuLoads](engine::World&) { ++menuLoads; });
    world().inputQueue().push({engine::InputEvent::Kind::BackDown, {}});
    // Steps the world one frame at a time, because the point is what exists between the frame that
    // saw the key and the one that loads the menu.
    world().step(engine::VirtualFrameStep);
    // The frame that saw the key: the tiles and the group go, the loading picture shows,
    // and the frame is drawn with it; the menu loads in the next.
    EXPECT_EQ(menuLoads, 0);
    EXPECT_FALSE(world().sceneAwaitsStart());
    EXPECT_EQ(find(Gallery::Root), nullptr);
    EXPECT_TRUE(find(Gallery::LoadingPicture)->rendererEnabled());
    world().step(engine::VirtualFrameStep);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(world().sceneName(), Gallery::MenuScene);
    // Ten more frames give a repeated request time to show up; the count must stay at 1.
    hw->runFrames(10);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(GalleryTest, LeavingTakesTheTilesAndTheGroupAndShowsTheLoadingPicture) {
    open(recordAt(0, 5));
    send("Recv_Back");
    EXPECT_TRUE(gallery->bCallBack);
    EXPECT_EQ(tileCount(), 0u);
    // The message is sent between frames, so the group is marked for removal but can still be
    // found. The tiles are already out of the count, and one frame later the menu is in place.
    EXPECT_TRUE(find(Gallery::Root)->destroyPending());
    EXPECT_TRUE(find(Gallery::LoadingPicture)->rendererEnabled());
    EXPECT_NE(world().sceneName(), Gallery::MenuScene) << "the menu loads at the frame's end";
    hw->runFrames(1);
    EXPECT_EQ(world().sceneName(), Gallery::MenuScene);
}

TEST_F(GalleryTest, TheBackButtonLeadsToTheGamesMainMenu) {
    open(recordAt(1, 0));
    ASSERT_TRUE(hw->press(Gallery::BackButton));
    // Two frames, as with the back key: one to clear the gallery away and one for the menu to
    // load. This test uses the real menu scene from the game's content, so the Background object
    // proves that it was built and not just named.
    hw->runFrames(2);
    EXPECT_EQ(world().sceneName(), Gallery::MenuScene);
    EXPECT_EQ(find(Gallery::Root), nullptr);
    EXPECT_NE(find("Background"), nullptr) << "the menu's handler object";
}

}  // namespace
