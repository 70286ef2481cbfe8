// The main menu screen, on its handler object "Background": the intro overlay of the
// first start in a run, the first-run help, the drifting cloud, the menu buttons that
// slide in, the mode popup and the back key's exit question. Its run-wide state, which
// other screens read, is static.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

class MainMenu : public engine::Behaviour {
  public:
    static constexpr const char* ObjectName = "Background";
    static constexpr const char* ModePopupResource = "popup/Popup_SelectMode";
    static constexpr const char* SelectionPopupResource = "popup/Pop_SelectUser";
    /// The selection popup's object once made: its resource's name with "(Clone)".
    static constexpr const char* SelectionPopupObject = "Pop_SelectUser(Clone)";

    /// The menu has started at least once in this run; the intro shows only before that.
    static inline bool bPlayOnce = false;
    /// The intro overlay is gone and the menu takes input.
    static inline bool bCloseIntro = false;
    /// The exit question asked from the main menu is open.
    static inline bool bCallExit = false;
    /// Open the selection popup as soon as the menu runs (back from a hand to choose).
    static inline bool bCompleteGame = false;
    /// The free ("normal") mode was chosen, not the stage ladder.
    static inline bool bNormalMode = false;

    /// Puts the run-wide flags back as a fresh run has them (for tests and tools).
    static void resetRunState();

    // --- instance state ---
    bool bOpenSelect = false;     ///< the mode popup is open
    bool bOpenCharacter = false;  ///< the selection popup is open
    bool bOpenIntroHelp = false;  ///< the first-run help is shown
    int iCountIntro = 0;          ///< "COUNT_OPEN" as this start read it
    engine::Vec2 hitPostion;      ///< where the last ray was cast

    void awake() override;
    void start() override;
    void update() override;

    // --- handlers ---
    void Recv_StartGame();
    void Recv_Gallery();
    void Recv_Stats();
    void Recv_Exit();
    void Recv_IntroHelp();
    void OpenSelectCharacterPop();
    void ClosePop();
    void ClearClosePop();
    void Recv_AllClear();
    void ClearBtn();
    void DrawMenuButton();

    /// The info text (`textInfo`): the items left, shown over the mode popup.
    [[nodiscard]] const engine::GameObject* infoText() const { return textInfo; }

  private:
    [[nodiscard]] bool menuTakesInput() const { return bCloseIntro && !bOpenIntroHelp; }
    void findSceneObjects();
    void countThisStart();
    void setFirstRunPreferences();
    void applySoundVolume();
    void skipIntro();
    void driftCloud();
    void enableMenuButtons(bool on);
    void startMusic();
    void chooseModeAt(engine::Vec2 screen);
    void destroyModePopup();
    engine::Routine showLoadingThenLoad(std::string scene);
    engine::Routine closeIntro();
    engine::Routine closeHelp();

    engine::GameObject* objIntroHelp = nullptr;
    engine::GameObject* objBackground = nullptr;
    engine::GameObject* objBtnGameStart = nullptr;
    engine::GameObject* objBtnGallery = nullptr;
    engine::GameObject* objBtnStats = nullptr;
    engine::GameObject* objIntroBackground = nullptr;
    engine::GameObject* objIntroMessage = nullptr;
    engine::GameObject* objIntroTitle = nullptr;
    engine::GameObject* objIntroHelpClose = nullptr;
    engine::GameObject* objCloud = nullptr;
    engine::GameObject* textInfo = nullptr;

    bool closingIntro_ = false;
    bool closingHelp_ = false;
    std::uint64_t selectOpenedFrame_ = 0;
    std::uint64_t helpOpenedFrame_ = 0;
};
