/*
 * Runs four two-state settings through one shared path. Small descriptor functions pair a
 * preference key with its low and high values and the button for each; `showStored` reads a
 * setting, `switchSetting` flips it, and both copy the result into the matching member. Messages
 * reach the handlers registered in `awake`, while the button pointers that the descriptors carry
 * are filled in `start`, so no pair can be shown before then. The button handlers first ask the
 * main menu whether a popup is open.
 */
#include "screens/EnvSetting.h"

#include "engine/GameObject.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "screens/MainMenu.h"

namespace {

/// Stands a button up (shown and touchable) or takes it away (hidden, no touch).
void offer(engine::GameObject* button, bool on) {
    // A button that the scene lacks is skipped, so the others still update.
    if (button == nullptr)
        return;
    engine::show(button, on);
    button->setColliderEnabled(on);
}

}  // namespace

void EnvSetting::awake() {
    registerHandler("Recv_Change_Sound", [this](const std::string&) { Recv_Change_Sound(); });
    registerHandler("Recv_Change_Vib", [this](const std::string&) { Recv_Change_Vib(); });
    registerHandler("Recv_Change_Speed", [this](const std::string&) { Recv_Change_Speed(); });
    registerHandler("Recv_Change_Opponent", [this](const std::string&) { Recv_Change_Opponent(); });
    registerHandler("Recv_Help", [this](const std::string&) { Recv_Help(); });
    registerHandler("Recv_Link", [this](const std::string&) { Recv_Link(); });
    // The main menu asks by message: it may not include this panel.
    registerHandler("Resetting", [this](const std::string&) { Resetting(); });
    registerHandler("ClearButtons", [this](const std::string&) { ClearButtons(); });
}

void EnvSetting::start() {
    isSound = 0;
    isVib = 0;
    gameSpeed = 0;
    opponentKind = 0;
    engine::World& w = world();
    objMainMenu = w.find("Background");
    objBtnEnv_sound_on = w.find("Btn_Sound_On");
    objBtnEnv_sound_off = w.find("Btn_Sound_Off");
    objBtnEnv_vib_on = w.find("Btn_Vib_On");
    objBtnEnv_vib_off = w.find("Btn_Vib_Off");
    objBtnEnv_speed_mid = w.find("Btn_Speed_Mid");
    objBtnEnv_speed_high = w.find("Btn_Speed_High");
    objBtnEnv_opp_basic = w.find("Btn_Opp_Basic");
    objBtnEnv_opp_strong = w.find("Btn_Opp_Strong");
    objBtnEnv_help = w.find("Btn_Help");
    objBtnEnv_link = w.find("Btn_Link");
    // The link button is never offered.
    if (objBtnEnv_link != nullptr)
        objBtnEnv_link->setActive(false);
    // Comes last because the descriptors copy the button pointers found above; earlier they would
    // carry nulls and `offer` would skip them.
    Resetting();
}

void EnvSetting::Resetting() {
    showStored(sound(), isSound);
    showStored(vibration(), isVib);
    showStored(speed(), gameSpeed);
    // The opponent is stored only once chosen: without the key it is the basic one.
    showStored(opponent(), opponentKind);
}

void EnvSetting::ClearButtons() {
    for (engine::GameObject* button :
         {objBtnEnv_sound_on, objBtnEnv_sound_off, objBtnEnv_vib_on, objBtnEnv_vib_off,
          objBtnEnv_speed_mid, objBtnEnv_speed_high, objBtnEnv_opp_basic, objBtnEnv_opp_strong,
          objBtnEnv_help, objBtnEnv_link}) {
        // The stored values stay untouched, so `Resetting` can stand the pairs up again from them.
        offer(button, false);
    }
}

void EnvSetting::Recv_Change_Sound() {
    // The popup test runs first, so a blocked touch never reaches the store; a switch that fails
    // leaves the volume alone too.
    if (menuPopupOpen() || !switchSetting(sound(), isSound))
        return;
    // Music and effects fall silent (or come back) at once, not at the next scene.
    if (engine::AudioService* audio = world().services().audio)
        audio->setVolume(isSound == 1 ? 1.0f : 0.0f);
}

void EnvSetting::Recv_Change_Vib() {
    if (menuPopupOpen())
        return;
    // Only the setting changes: the device does not buzz to show it.
    switchSetting(vibration(), isVib);
}

void EnvSetting::Recv_Change_Speed() {
    if (menuPopupOpen())
        return;
    switchSetting(speed(), gameSpeed);
}

void EnvSetting::Recv_Change_Opponent() {
    if (menuPopupOpen())
        return;
    // The next hand is played against the one chosen.
    switchSetting(opponent(), opponentKind);
}

void EnvSetting::Recv_Help() {
    if (menuPopupOpen())
        return;
    world().loadScene(HelpScene);
}

void EnvSetting::Recv_Link() {
    if (menuPopupOpen() || storePage.empty())
        return;
    if (engine::LinkOpener* links = world().services().links)
        links->open(storePage);
}

// A stored 0 shows the off button; switching then stores 1 and shows the on button.
EnvSetting::Setting EnvSetting::sound() const {
    return {"Sound", 0, 1, objBtnEnv_sound_off, objBtnEnv_sound_on};
}

EnvSetting::Setting EnvSetting::vibration() const {
    return {"Vib", 0, 1, objBtnEnv_vib_off, objBtnEnv_vib_on};
}

// The states here are 1 and 2, so a stored 0 counts as neither and leaves the buttons and the
// store as they are.
EnvSetting::Setting EnvSetting::speed() const {
    return {"Gamespeed", 1, 2, objBtnEnv_speed_mid, objBtnEnv_speed_high};
}

EnvSetting::Setting EnvSetting::opponent() const {
    return {"Opponent", BasicOpponent, StrongOpponent, objBtnEnv_opp_basic, objBtnEnv_opp_strong};
}

// Without a menu object, or a `MainMenu` on it, nothing counts as open and the handlers go ahead.
bool EnvSetting::menuPopupOpen() const {
    const MainMenu* menu = objMainMenu != nullptr ? objMainMenu->getComponent<MainMenu>() : nullptr;
    return menu != nullptr && (menu->bOpenSelect || menu->bOpenCharacter);
}

engine::PreferenceStore* EnvSetting::prefs() const {
    return world().services().prefs;
}

void EnvSetting::showStored(const Setting& setting, int& cached) {
    engine::PreferenceStore* store = prefs();
    if (store == nullptr)
        return;
    // `cached` takes whatever was read, even a value that is neither state; only the buttons are
    // held back then.
    cached = store->getInt(setting.key);
    if (cached != setting.low && cached != setting.high)
        return;
    offer(setting.showsLow, cached == setting.low);
    offer(setting.showsHigh, cached == setting.high);
}

bool EnvSetting::switchSetting(const Setting& setting, int& cached) {
    engine::PreferenceStore* store = prefs();
    if (store == nullptr)
        return false;
    // Starts from the store rather than from `cached`, so a value changed elsewhere is flipped
    // from its current state.
    cached = store->getInt(setting.key);
    if (cached != setting.low && cached != setting.high)
        return false;
    // With the speed at 1, `cached` becomes 2: the mid button goes, the high one stands, and 2 is
    // stored.
    cached = cached == setting.low ? setting.high : setting.low;
    offer(setting.showsLow, cached == setting.low);
    offer(setting.showsHigh, cached == setting.high);
    store->setInt(setting.key, cached);
    return true;
}
