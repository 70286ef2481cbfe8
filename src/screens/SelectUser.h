// The opponent selection popup of the main menu: the stage's banner and name, the
// player's record, the twelve opponents of the stage as beaten, current and to come,
// the four stage charms that lead to the gallery, and the start of a hand against the
// current opponent. Opening it is where the ladder moves on: a bankrupted opponent
// makes way for the next one (or, after the twelfth, for the next stage), and the day's
// first visit grants its items, each with a popup.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

/// Destroys the popup tagged "POP" that opened last, the one on top: a day's first visit
/// that also beats an opponent opens two, and each confirm closes its own.
void destroyTopPopup(engine::World& world);

class SelectUser : public engine::Behaviour {
  public:
    static constexpr const char* EventPopupResource = "popup/Popup_Event_Main";
    static constexpr const char* ClearPopupResource = "popup/Popup_Clear";
    static constexpr const char* AllClearPopupResource = "popup/Popup_allClear";
    static constexpr const char* GameScene = "Scene_Main";
    static constexpr const char* MenuScene = "Scene_MainMenu";
    static constexpr const char* GalleryScene = "Scene_Gallery";
    /// The rung given to `ProcessEvent` for a cleared stage.
    static constexpr int StageCleared = 12;

    /// Where a lock covers each of the four charms.
    static constexpr std::array<engine::Vec3, 4> lockPosition{
        engine::Vec3{-1.8f, -3.73f, -0.9f}, engine::Vec3{-0.65f, -3.73f, -0.9f},
        engine::Vec3{0.52f, -3.73f, -0.9f}, engine::Vec3{1.74f, -3.73f, -0.9f}};

    /// Sets the carry-over multipliers of the next hand back to 1. The game scene owns
    /// them; the game's content installs this so that the screen needs no table code.
    static inline std::function<void()> resetCarryOver;

    /// A notice for the next opening of the screen (the player went broke and stepped
    /// back, say); shown once over the ladder, then forgotten.
    static inline std::string pendingNotice;

    /// The stage's index as the popup opened, before any stage change: the charm that the
    /// clear effect moves.
    int currPlayTIme = 0;

    void awake() override;
    void start() override;

    // --- handlers ---
    void Recv_StartGame();
    void Recv_Exit();
    void Recv_ClosePop();
    void Recv_Gallery(int page);
    void ClearEffect();
    void CompleteClearEffect();

    // --- steps ---
    void ProcessEvent(int rung);
    void DrawCharacter();
    void RemoveGray();

  private:
    void findPopupObjects();
    void grantTheDaysItems();
    void writeRecordLine();
    void showOpponentKind();
    void bringTheNextOpponent();
    void showRewardInfo();
    engine::GameObject* makePopup(const char* resource, engine::Vec3 at);
    void lockCharm(int k);
    void offerOpponent(int level);
    void showTheLadderMoving();
    engine::Routine showVersusThenLoad();

    engine::GameObject* textStageName = nullptr;
    engine::GameObject* textInfo = nullptr;
    engine::GameObject* textPan = nullptr;
    engine::GameObject* Background_1 = nullptr;
    engine::GameObject* objLoadingMain = nullptr;
    engine::GameObject* objBackground = nullptr;
    engine::GameObject* objBtnClose = nullptr;
    engine::GameObject* objBg = nullptr;
    engine::GameObject* objStageTop = nullptr;
    engine::GameObject* objLoadingAnimal = nullptr;
    engine::GameObject* objCharacterBg = nullptr;
    engine::GameObject* objIntroHelp = nullptr;
    std::array<engine::GameObject*, 4> objCharm{};
    std::array<engine::GameObject*, 12> activeCharacter{};
    std::array<engine::GameObject*, 12> afterCharacter{};

    /// The rung just beaten, shown lit until the clear popup is confirmed; -1 if none.
    int justBeaten_ = -1;
    /// The clear or all-clear popup this opening made, if any.
    engine::GameObject* clearPopup_ = nullptr;
    bool starting_ = false;
};
