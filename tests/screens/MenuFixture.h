// The start-up and menu scenes with the real content, on the virtual clock, with the run's
// menu flags as a fresh run has them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/AssetDirectory.h"
#include "content/GameContent.h"
#include "engine/GameObject.h"
#include "engine/HeadlessWorld.h"
#include "screens/Gallery.h"
#include "screens/MainMenu.h"

class MenuSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MainMenu::resetRunState();
        Gallery::resetRunState();
        std::string error;
        static std::optional<content::GameContent> loaded;
        if (!loaded)
            loaded = content::GameContent::load(content::defaultAssetDir(), error);
        ASSERT_TRUE(loaded) << error;
        content_ = &*loaded;
        hw = std::make_unique<engine::HeadlessWorld>();
        content_->install(hw->world());
    }
    void TearDown() override {
        hw.reset();
        MainMenu::resetRunState();
        Gallery::resetRunState();
    }

    engine::World& world() { return hw->world(); }
    engine::GameObject* find(const std::string& name) { return world().find(name); }
    /// The object is there and drawn.
    bool shown(const std::string& name) {
        engine::GameObject* o = find(name);
        return o != nullptr && o->activeInHierarchy() && o->rendererEnabled();
    }
    bool touchable(const std::string& name) {
        engine::GameObject* o = find(name);
        return o != nullptr && o->colliderEnabled();
    }
    MainMenu& menu() { return *world().findComponent<MainMenu>(); }
    int pref(const char* key) { return hw->platform().prefs.getInt(key); }

    /// Boots the menu and runs its first frame.
    void openMenu() {
        hw->boot("Scene_MainMenu");
        hw->runFrames(1);
    }
    /// A touch on empty sky, away from every button.
    void touchSky() { hw->pressAt(world().worldToScreen(engine::Vec3{-2.4f, 4.6f, 0})); }

    std::unique_ptr<engine::HeadlessWorld> hw;

  private:
    const content::GameContent* content_ = nullptr;
};
