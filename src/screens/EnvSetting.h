// The settings panel of the main menu, on the object "Group_Env": sound, vibration, the
// table's speed and the opponent (the basic one or "고수"), and the way to the help pages. Each
// setting is shown by a pair of buttons of which only the one that shows the current state stands
// and takes touches; touching it switches the setting and swaps the pair. The values live in the
// preference store, so they hold across runs.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
class PreferenceStore;
}  // namespace engine

class EnvSetting : public engine::Behaviour {
  public:
    static constexpr const char* ObjectName = "Group_Env";
    static constexpr const char* HelpScene = "Scene_Help";
    /// The store page the link button would open; none is offered, so it stays empty.
    static inline std::string storePage;

    void awake() override;
    void start() override;

    /// The opponent kinds stored under "Opponent"; a fresh installation has the basic one.
    static constexpr int BasicOpponent = 0;
    static constexpr int StrongOpponent = 1;

    /// Reads "Sound", "Vib", "Gamespeed" and "Opponent" and shows the button of each pair
    /// that says the stored state; a value that is neither state leaves its pair as it is.
    void Resetting();
    /// Hides every button and takes away their touch: a popup of the menu opens.
    void ClearButtons();

    // Button handlers; each does nothing while the menu's mode or opponent popup is open.
    void Recv_Change_Sound();
    void Recv_Change_Vib();
    void Recv_Change_Speed();
    void Recv_Change_Opponent();
    void Recv_Help();
    void Recv_Link();

    engine::GameObject* objMainMenu = nullptr;
    engine::GameObject* objBtnEnv_sound_on = nullptr;
    engine::GameObject* objBtnEnv_sound_off = nullptr;
    engine::GameObject* objBtnEnv_vib_on = nullptr;
    engine::GameObject* objBtnEnv_vib_off = nullptr;
    engine::GameObject* objBtnEnv_speed_mid = nullptr;
    engine::GameObject* objBtnEnv_speed_high = nullptr;
    engine::GameObject* objBtnEnv_opp_basic = nullptr;
    engine::GameObject* objBtnEnv_opp_strong = nullptr;
    engine::GameObject* objBtnEnv_help = nullptr;
    engine::GameObject* objBtnEnv_link = nullptr;
    // The values last read from the store.
    int isSound = 0;
    int isVib = 0;
    int gameSpeed = 0;
    int opponentKind = 0;

  private:
    /// One setting: its key, its two stored values and the button that shows each.
    struct Setting {
        const char* key;
        int low;
        int high;
        engine::GameObject* showsLow;
        engine::GameObject* showsHigh;
    };
    [[nodiscard]] Setting sound() const;
    [[nodiscard]] Setting vibration() const;
    [[nodiscard]] Setting speed() const;
    [[nodiscard]] Setting opponent() const;

    /// The mode or the opponent popup of the menu is open: the panel takes no touch.
    [[nodiscard]] bool menuPopupOpen() const;
    [[nodiscard]] engine::PreferenceStore* prefs() const;
    /// Reads a setting into `cached` and swaps its pair to show the stored value.
    void showStored(const Setting& setting, int& cached);
    /// Stores the other value of a setting and swaps its pair; a stored value that is
    /// neither changes nothing. True when it switched.
    bool switchSetting(const Setting& setting, int& cached);
};
