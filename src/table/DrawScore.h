// The result popup that closes a hand: it shows what the hand settled (the win, the loss
// or the drawn hand, the multiplier breakdown, the amount, the all-in mark and the tally)
// and offers the buttons that lead on: another hand, a push (the won hand replayed for
// double) or the way out. The match controller has settled the hand before it shows.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}
struct HandResult;

class DrawScore : public engine::Behaviour {
  public:
    /// Where the picture of a bankrupted opponent stands, and its size: on the popup's
    /// top edge left of the title, clear of the boxes of points, multiplier and stake.
    static constexpr float AllinPictureX = -1.8f, AllinPictureY = 8.02f, AllinPictureZ = -2.6f;
    static constexpr float AllinPictureScale = 0.65f;

    /// What moved when the loser could not pay the amount shown: the opponent's last
    /// money, or the player's step back down the ladder. Empty when the amount moved.
    [[nodiscard]] static std::string movedMoneyLine(const HandResult& hand);
    /// The notice the ladder gives when it opens after the player went broke, saying
    /// where he stands again. Empty when he did not.
    [[nodiscard]] static std::string brokeNotice(const HandResult& hand);

    // --- lifecycle ---
    void awake() override;  // finds the marks, buttons and texts; binds the handlers
    void start() override;  // the whole result, once

    // --- the steps of the result ---
    /// The breakdown, the amount, the points, the multiplier and the stake of a decided hand.
    void DrawScoreText(const HandResult& hand);
    /// The all-in mark and the buttons for the outcome.
    void DrawButtonLayout(const HandResult& hand);
    /// Hides the five buttons.
    void clearTopButton();

    // --- buttons ---
    /// Another hand against the same opponent.
    void Recv_MoreGame();
    /// The way out.
    void Recv_Out();
    /// After a win: the hand's settlement undone, the next hand played for double.
    void Recv_Push();
    /// After an all in: on to the ladder.
    void Recv_Select();

    // ===================================================================================
    engine::GameObject *objPlayerAllin = nullptr, *objWinMark = nullptr, *objLoseMark = nullptr,
                       *objNagariMark = nullptr;
    engine::GameObject *btn_push = nullptr, *btn_push_off = nullptr, *btn_out = nullptr,
                       *btn_moregame = nullptr, *btn_confirm = nullptr;

    engine::GameObject *textScoreDetail = nullptr, *textGetMoney = nullptr, *textScoreBae = nullptr,
                       *textScoreGet = nullptr, *textScorePandon = nullptr, *textWin = nullptr,
                       *textLose = nullptr;
    /// Under the amount: what actually moved, when the loser had less.
    engine::GameObject* textMoved = nullptr;

  private:
    void leaveTo(const char* scene);
};
