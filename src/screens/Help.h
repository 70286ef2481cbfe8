// The rule book: five pages turned with the next and previous buttons, and the way back
// to the main menu by its button or the device's back key.
#pragma once

#include "engine/Behaviour.h"

class Help : public engine::Behaviour {
  public:
    /// The pages are the objects "Page_1" to "Page_5".
    static constexpr int PageCount = 5;
    static constexpr const char* NextButton = "Btn_Next";
    static constexpr const char* PrevButton = "Btn_Prev";
    static constexpr const char* BackButton = "Btn_Back";
    static constexpr const char* Root = "Group";
    static constexpr const char* LoadingPicture = "Loading";
    static constexpr const char* MenuScene = "Scene_MainMenu";

    void awake() override;
    void start() override;
    void update() override;

    void Recv_Next();
    void Recv_Prev();
    void Recv_Back();

    /// The page shown, from 0.
    [[nodiscard]] int currentPage() const { return currentPage_; }
    /// The way back has been taken: the back key acts once.
    [[nodiscard]] bool leaving() const { return bCallBack; }

  private:
    void showCurrentPage();
    void leaveForMenu();

    int currentPage_ = 0;
    bool bCallBack = false;
};
