// The main menu's settings panel, as the menu scene places it: each pair of buttons shows
// the stored state, a touch switches the setting (unless a popup of the menu is open),
// sound off silences the music at once, and the panel can be cleared away.
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "content/AssetDirectory.h"
#include "content/GameContent.h"
#include "content/SceneFile.h"
#include "engine/HeadlessWorld.h"
#include "presentation/SoundSwitch.h"
#include "screens/EnvSetting.h"
#include "screens/MainMenu.h"

namespace {

// Drives the settings panel in a small menu scene and compares its buttons with the preference
// store. The fixture loads the game content once and registers the scene; boot stores the wanted
// values, loads the scene and runs a frame. Tests then change the store or press a button and read
// the result in three places: the store, the shown buttons and the platform's sound or vibration.
// Values changed behind the panel's back need Resetting before the buttons follow. A menu popup is
// imitated by setting the flags on the MainMenu component.
constexpr std::array<const char*, 9> PanelButtons{
    "Btn_Sound_On",  "Btn_Sound_Off", "Btn_Vib_On",     "Btn_Vib_Off", "Btn_Speed_High",
    "Btn_Speed_Mid", "Btn_Opp_Basic", "Btn_Opp_Strong", "Btn_Help"};

// None means that both popup flags are off; the other two values each set one flag and clear the
// other.
enum class Popup { None, Mode, Opponent };

class EnvSettingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Kept for the whole run, so the assets are read once and not for each test. The static
        // lifetime also lets the scene lambda below use it without a capture, at whatever later
        // time the scene is loaded.
        static std::optional<content::GameContent> loaded;
        std::string error;
        if (!loaded)
            loaded = content::GameContent::load(content::defaultAssetDir(), error);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use
        // content that did not load.
        ASSERT_TRUE(loaded) << error;
        loaded->install(hw.world());
        // The menu scene's part that the panel sees: the menu's handler object and the
        // panel placed from its prefab, with its link button that must never be offered.
        hw.world().registerScene("Menu", [](engine::World& w) {
            const nlohmann::json objects = nlohmann::json::parse(R"([
                {"name": "Background", "collider": false, "components": ["MainMenu"]},
                {"name": "SoundSwitch", "components": ["SoundSwitch"]},
                {"name": "Group_Env", "prefab": "menu/Group_Env", "position": [0, -4.6, -0.2]}
            ])");
            content::buildObjects(w, objects, loaded->components());
        });
        // An empty scene is enough: the help test looks at the name of the scene that is loaded,
        // not at what is in it.
        hw.world().registerScene(EnvSetting::HelpScene, [](engine::World&) {});
    }

    /// Boots the menu with these stored values (none stored where a value is missing).
    void boot(std::optional<int> sound, std::optional<int> vib, std::optional<int> speed) {
        // The values must be in the store before the scene loads, since the panel sets its buttons
        // from them as the menu starts. The one frame after loading lets that happen.
        store("Sound", sound);
        store("Vib", vib);
        store("Gamespeed", speed);
        hw.boot("Menu");
        hw.runFrames(1);
    }
    void store(const char* key, std::optional<int> value) {
        // A missing value is skipped, not written as 0, because 0 is a real state (off) and would
        // hide the first-run defaults.
        if (value)
            prefs().setInt(key, *value);
    }
    void open(Popup popup) {
        auto* menu = hw.world().find("Background")->getComponent<MainMenu>();
        // Both flags are written on each call, so None closes whatever was open and two popups are
        // never open together.
        menu->bOpenSelect = popup == Popup::Mode;
        menu->bOpenCharacter = popup == Popup::Opponent;
    }

    engine::PreferenceStore& prefs() { return hw.platform().prefs; }
    // The accessors look the object up again at each call, because boot loads the scene anew and a
    // kept reference would point into the old one. They dereference without a check, so the name
    // must exist.
    EnvSetting& panel() { return *hw.world().find("Group_Env")->getComponent<EnvSetting>(); }
    engine::GameObject& object(const char* name) { return *hw.world().find(name); }
    /// Shown and touchable: the button that stands for the current state.
    bool offered(const char* name) {
        const engine::GameObject& o = object(name);
        // A button that is visible but dead, or touchable but hidden, is reported here for
        // whichever test asks. The result then counts it as not offered.
        EXPECT_EQ(o.rendererEnabled(), o.colliderEnabled()) << name << " is half offered";
        return o.rendererEnabled() && o.colliderEnabled();
    }
    /// Which button of each pair is offered, e.g. "On On High Basic".
    std::string shown() {
        std::string out;
        // Each row gives two buttons and the word for each. The name of a button tells the present
        // state, not what a touch does: Btn_Sound_On shows while the sound is on.
        for (const auto& [on, off, onWord, offWord] :
             {std::array<const char*, 4>{"Btn_Sound_On", "Btn_Sound_Off", "On", "Off"},
              std::array<const char*, 4>{"Btn_Vib_On", "Btn_Vib_Off", "On", "Off"},
              std::array<const char*, 4>{"Btn_Speed_High", "Btn_Speed_Mid", "High", "Mid"},
              std::array<const char*, 4>{"Btn_Opp_Strong", "Btn_Opp_Basic", "Strong", "Basic"}}) {
            const bool a = offered(on);
            const bool b = offered(off);
            out += !out.empty() ? " " : "";
            // A word appears when exactly one of the pair is offered. Both or None makes a broken
            // pair readable in the failure text instead of passing it off as one of the states.
            out += a && !b ? onWord : (b && !a ? offWord : (a ? "Both" : "None"));
        }
        return out;
    }

    engine::HeadlessWorld hw;
};

TEST_F(EnvSettingTest, EachPairShowsTheStoredStateAndAnOddValueLeavesItsPairAlone) {
    struct Case {
        std::optional<int> sound, vib, speed;
        const char* shown;
    };
    // An odd value keeps the pair as the prefab put it; a fresh store gets the menu's
    // first-run defaults (sound and vibration on, the fast speed) before the panel reads it.
    for (const Case& c :
         {Case{1, 1, 2, "On On High Basic"}, Case{0, 0, 1, "Off Off Mid Basic"},
          Case{0, 1, 1, "Off On Mid Basic"}, Case{1, 0, 2, "On Off High Basic"},
          Case{{}, {}, {}, "On On High Basic"}, Case{7, -1, 3, "On On High Basic"}}) {
        // Clears the previous row's values. Without this the row that stores nothing would find
        // the 1, 0 and 2 of the row before it and not the first-run defaults.
        hw.platform().prefs = {};
        boot(c.sound, c.vib, c.speed);
        EXPECT_EQ(shown(), c.shown) << "stored " << c.sound.value_or(-9) << " "
                                    << c.vib.value_or(-9) << " " << c.speed.value_or(-9);
        EXPECT_TRUE(offered("Btn_Help"));
        EXPECT_FALSE(object("Btn_Link").activeSelf()) << "the link button is never offered";
        // The link button is still in the panel with its handler bound, which shows that it is
        // switched off and not missing from the prefab.
        EXPECT_EQ(object("Btn_Link").parent(), &object("Group_Env"));
        EXPECT_EQ(object("Btn_Link").button()->handler, "Recv_Link");
    }
}

TEST_F(EnvSettingTest, TheMenuBringsThePanelInLineAfterWritingTheFirstRunValues) {
    boot({}, {}, {});
    prefs().setInt("Sound", 1);
    prefs().setInt("Vib", 1);
    prefs().setInt("Gamespeed", 1);
    // The speed goes from the first-run 2 to 1 behind the panel's back, so Mid can appear only if
    // Resetting reads the store again.
    panel().Resetting();
    EXPECT_EQ(shown(), "On On Mid Basic");
    EXPECT_EQ(panel().isSound, 1);
    EXPECT_EQ(panel().gameSpeed, 1);
}

TEST_F(EnvSettingTest, ATouchSwitchesTheSettingUnlessAPopupOfTheMenuIsOpen) {
    struct Case {
        const char* press;
        const char* key;
        int before;
        Popup popup;
        int after;
        const char* shown;
    };
    for (const Case& c : {
             Case{"Btn_Sound_On", "Sound", 1, Popup::None, 0, "Off On High Basic"},
             Case{"Btn_Sound_Off", "Sound", 0, Popup::None, 1, "On On High Basic"},
             Case{"Btn_Vib_On", "Vib", 1, Popup::None, 0, "On Off High Basic"},
             Case{"Btn_Vib_Off", "Vib", 0, Popup::None, 1, "On On High Basic"},
             Case{"Btn_Speed_High", "Gamespeed", 2, Popup::None, 1, "On On Mid Basic"},
             Case{"Btn_Speed_Mid", "Gamespeed", 1, Popup::None, 2, "On On High Basic"},
             Case{"Btn_Sound_On", "Sound", 1, Popup::Mode, 1, "On On High Basic"},
             Case{"Btn_Vib_On", "Vib", 1, Popup::Opponent, 1, "On On High Basic"},
             Case{"Btn_Speed_High", "Gamespeed", 2, Popup::Mode, 2, "On On High Basic"},
             Case{"Btn_Speed_Mid", "Gamespeed", 1, Popup::Opponent, 1, "On On Mid Basic"},
             Case{"Btn_Opp_Basic", "Opponent", 0, Popup::None, 1, "On On High Strong"},
             Case{"Btn_Opp_Strong", "Opponent", 1, Popup::None, 0, "On On High Basic"},
             Case{"Btn_Opp_Basic", "Opponent", 0, Popup::Opponent, 0, "On On High Basic"},
             // A value that is neither state is not switched.
             Case{"Btn_Sound_On", "Sound", 3, Popup::None, 3, "On On High Basic"},
             Case{"Btn_Speed_High", "Gamespeed", 0, Popup::None, 0, "On On High Basic"},
         }) {
        hw.platform().prefs = {};
        boot(1, 1, 2);
        prefs().setInt(c.key, c.before);
        // Brings the buttons in line with the value just written, so that the one to press is
        // offered; Btn_Sound_Off, for example, is not offered after booting with sound 1. An odd
        // value leaves the pair as the boot put it, which is why sound 3 still shows On.
        panel().Resetting();
        open(c.popup);
        // The press has to succeed in the popup and odd-value rows too, so an unchanged setting
        // there comes from the handler declining and not from a touch that missed.
        ASSERT_TRUE(hw.press(c.press));
        const std::string label = std::string(c.press) + " at " + c.key + " " +
                                  std::to_string(c.before) + ", popup " +
                                  std::to_string(static_cast<int>(c.popup));
        EXPECT_EQ(prefs().getInt(c.key), c.after) << label;
        EXPECT_EQ(shown(), c.shown) << label;
    }
    // The same world serves the whole table, so this count covers the presses of each row.
    EXPECT_EQ(hw.platform().vibration.count(), 0) << "switching vibration does not vibrate";
}

TEST_F(EnvSettingTest, SoundOffSilencesTheMusicAtOnceAndTheNextSceneKeepsItSilent) {
    boot(1, 1, 2);
    SoundSwitch::Instance()->applySoundPreference();
    SoundSwitch::Instance()->PlayMusic();
    // Fixes the starting volume; without it the later zero could be a sound that never played.
    ASSERT_EQ(hw.platform().audio.volume(), 1.0f);

    // The button standing for "on" is the one that turns the sound off. The volume drops while the
    // clip stays set, so switching on again below needs no new PlayMusic.
    ASSERT_TRUE(hw.press("Btn_Sound_On"));
    EXPECT_EQ(hw.platform().audio.volume(), 0.0f);
    EXPECT_EQ(hw.platform().audio.music(), SoundSwitch::MusicClip) << "silent, not stopped";
    SoundSwitch::Instance()->applySoundPreference();  // what a hand's start does
    EXPECT_EQ(hw.platform().audio.volume(), 0.0f);

    ASSERT_TRUE(hw.press("Btn_Sound_Off"));
    EXPECT_EQ(hw.platform().audio.volume(), 1.0f);

    // Vibration and speed leave the sound as it is.
    ASSERT_TRUE(hw.press("Btn_Vib_On"));
    ASSERT_TRUE(hw.press("Btn_Speed_High"));
    EXPECT_EQ(hw.platform().audio.volume(), 1.0f);
}

TEST_F(EnvSettingTest, ClearedButtonsAreGoneAndTakeNoTouch) {
    boot(1, 1, 2);
    panel().ClearButtons();
    for (const char* name : PanelButtons)
        EXPECT_FALSE(object(name).rendererEnabled() || object(name).colliderEnabled()) << name;
    // The result of the press is ignored on purpose: what counts is that the stored values and the
    // scene below are unchanged.
    for (const char* name : {"Btn_Sound_On", "Btn_Vib_On", "Btn_Speed_High", "Btn_Help"})
        hw.press(name);
    EXPECT_EQ(prefs().getInt("Sound"), 1);
    EXPECT_EQ(prefs().getInt("Vib"), 1);
    EXPECT_EQ(prefs().getInt("Gamespeed"), 2);
    EXPECT_EQ(hw.world().sceneName(), "Menu");
}

TEST_F(EnvSettingTest, TheHelpButtonLoadsTheHelpPagesWhenNoPopupIsOpen) {
    // Each round boots the menu again, so the one that ends in the help scene cannot affect
    // another, and the order of the popups is free.
    for (const Popup popup : {Popup::Mode, Popup::Opponent, Popup::None}) {
        boot(1, 1, 2);
        open(popup);
        ASSERT_TRUE(hw.press("Btn_Help"));
        EXPECT_EQ(hw.world().sceneName(), popup == Popup::None ? EnvSetting::HelpScene : "Menu")
            << "popup " << static_cast<int>(popup);
    }
}

}  // namespace
