// The result popup that closes a hand: it marks the win, the loss or the drawn hand,
// shows the multiplier breakdown and the amount, moves the money between the two sides
// (or applies the bankrupt rule), moves the opponent ladder, counts the win or loss,
// saves, sets the carry-over multipliers for the next hand and offers the buttons that
// lead on: another hand, a push (the won hand replayed for double) or the way out.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}
struct DataEntry;
struct ScoreBoard;

class DrawScore : public engine::Behaviour {
  public:
    /// One multiplier of the breakdown: its text (empty when it does not apply) and its
    /// factor (1 when it does not apply).
    struct Multiplier {
        std::string text;
        int factor = 1;
    };
    /// The eight multipliers in their fixed order: mungdda, pi bak, gwang bak, go bak,
    /// shakes, drawn hands, push, Go.
    using Breakdown = std::array<Multiplier, 8>;
    static constexpr std::size_t NagariSlot = 5;

    /// Step-back tables by the opponent's rung minus one: the money the player is given
    /// when he steps back a rung, the money of the opponent one rung lower, and its stake.
    static constexpr std::array<std::int32_t, 12> arrBackMoney{
        2000,    4000,    12000,    42000,    142000,    442000,
        1442000, 4442000, 12442000, 42442000, 142442000, 542442000};
    static constexpr std::array<std::int32_t, 12> arrMoney{
        2000,    8000,    30000,    100000,    300000,    1000000,
        3000000, 8000000, 30000000, 100000000, 400000000, 1500000000};
    static constexpr std::array<std::int32_t, 12> arrPan{10,   20,   50,   100,   200,   500,
                                                         1000, 2000, 5000, 10000, 20000, 50000};

    /// Where the picture of a bankrupted opponent stands.
    static constexpr float AllinPictureX = -1.39f, AllinPictureY = 6.46f, AllinPictureZ = -2.6f;

    // --- the rules, without a scene ---
    /// The breakdown of the winner's board with the carry-over multipliers of the hand.
    [[nodiscard]] static Breakdown breakdown(const ScoreBoard& winner, int nagari, int pushCount);
    /// The product of the breakdown's factors.
    [[nodiscard]] static std::int64_t product(const Breakdown& slots);
    /// The breakdown as the popup writes it: each multiplier followed by a space, the
    /// first three on one line and the rest on the next.
    [[nodiscard]] static std::string detailLine(const Breakdown& slots);
    /// The points shown: the score, plus the Go count when it is 7 or less.
    [[nodiscard]] static std::int32_t shownScore(const ScoreBoard& winner);
    /// The drawn-hand multiplier after one more drawn hand: 1, 2, 4, 8, then 1 again.
    [[nodiscard]] static int doubledUpToEight(int multiplier);

    // --- lifecycle ---
    void awake() override;  // finds the marks, buttons and texts; binds the handlers
    void start() override;  // the whole result, once

    // --- the steps of the result ---
    /// The breakdown, the amount, the points, the multiplier and the stake of a decided hand.
    void DrawScoreText();
    /// The all-in mark and the buttons for the outcome.
    void DrawButtonLayout();
    /// Moves the money, the ladder and the tally, shows the tally, saves.
    void ProcessScore();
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
    // The winner's board as read at start (zero for a drawn hand).
    std::int32_t finalScore = 0;
    std::int32_t goCount = 0;
    bool piBak = false, goBak = false, gwangBak = false;
    std::int32_t hundleCount = 0;
    /// The amount settled: `finalScore` times the stake.
    std::int64_t money = 0;
    bool mungdda = false;

    engine::GameObject *objPlayerAllin = nullptr, *objWinMark = nullptr, *objLoseMark = nullptr,
                       *objNagariMark = nullptr;
    engine::GameObject *btn_push = nullptr, *btn_push_off = nullptr, *btn_out = nullptr,
                       *btn_moregame = nullptr, *btn_confirm = nullptr;

    std::int32_t currScore = 0;
    /// The carry-over multipliers as the hand was played.
    std::int32_t pushCount = 1, nagariCount = 1;
    /// Both sides' money before the settlement.
    std::int64_t npcOrgMoney = 0, playerOrgMoney = 0;

    engine::GameObject *textScoreDetail = nullptr, *textGetMoney = nullptr, *textScoreBae = nullptr,
                       *textScoreGet = nullptr, *textScorePandon = nullptr, *textWin = nullptr,
                       *textLose = nullptr;

  private:
    /// The save record; made when a hand was started without the menus.
    DataEntry& record();
    /// The stake of the hand.
    [[nodiscard]] std::int32_t stake() const;
    void leaveTo(const char* scene);
};
