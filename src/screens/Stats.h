// The player's statistics page: the totals and each stage of the ladder on its own tab
// (전체, 제1관 to 제4관), turned by the tabs or the previous and next buttons, and the way
// back to the main menu by its button or the device's back key.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "persistence/PlayStats.h"

class Stats : public engine::Behaviour {
  public:
    /// The tabs: 0 all the stages together, 1 to 4 each stage.
    static constexpr int TabCount = 1 + StageCount;
    /// The tab objects are "Tab_0" to "Tab_4", each drawn by "Tab_Stats_k" and, chosen,
    /// "Tab_Stats_k_On".
    static constexpr const char* NextButton = "Btn_Next";
    static constexpr const char* PrevButton = "Btn_Prev";
    static constexpr const char* BackButton = "Btn_Back";
    static constexpr const char* Root = "Group";
    static constexpr const char* LoadingPicture = "Loading";
    static constexpr const char* MenuScene = "Scene_MainMenu";

    /// What the page writes for a tally: each value text object's name and its words.
    [[nodiscard]] static std::vector<std::pair<std::string, std::string>> valueTexts(
        const StatsTally& tally);

    void awake() override;
    void start() override;
    void update() override;

    void Recv_Tab(const std::string& tab);
    void Recv_Next();
    void Recv_Prev();
    void Recv_Back();

    /// The tab shown, from 0.
    [[nodiscard]] int currentTab() const { return currentTab_; }
    [[nodiscard]] bool leaving() const { return bCallBack; }

  private:
    void showTab(int tab);
    void leaveForMenu();

    int currentTab_ = 0;
    bool bCallBack = false;
    PlayStats stats_;
};
