#include "table/DrawScore.h"

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "presentation/SoundSwitch.h"
#include "scoring/Settlement.h"
#include "screens/Ladder.h"
#include "screens/MainMenu.h"
#include "screens/SelectUser.h"
#include "table/GameManager.h"
#include "table/ScoreLinesText.h"
#include "util/Util.h"

namespace {

constexpr const char* GameScene = "Scene_Main";
constexpr const char* MenuScene = "Scene_MainMenu";

constexpr const char* DrawnHandText = "다음판 두배~";
/// The popup's framed box behind the multiplier line.
constexpr const char* DetailBoxName = "boxScoreDetail";

/// The item buttons beside the hand: the hand is over, and the result covers the table.
constexpr const char* ItemButtonsGroup = "Items";
/// How far the amount moves up when a line under it says what actually moved.
constexpr float AmountLiftForMovedLine = 0.13f;

std::string nyang(std::int64_t amount) {
    return Util::groupedNumber(amount).append("냥");
}

/// Shows or hides a button or mark: its picture and its touch together.
void setShown(engine::GameObject* o, bool on) {
    if (o == nullptr)
        return;
    o->setRendererEnabled(on);
    o->setColliderEnabled(on);
}

/// Shows or hides only the picture.
void setDrawn(engine::GameObject* o, bool on) {
    if (o != nullptr)
        o->setRendererEnabled(on);
}

}  // namespace

// --- lifecycle ---------------------------------------------------------------------------

void DrawScore::awake() {
    const engine::GameObject& popup = gameObject();
    auto find = [&popup](const char* name) { return popup.findChild(name); };
    objPlayerAllin = find("all_in");
    objWinMark = find("win");
    objLoseMark = find("lose");
    objNagariMark = find("nagari");
    btn_push = find("Btn_push");
    btn_push_off = find("Btn_push_off");
    btn_out = find("Btn_exit");
    btn_moregame = find("Btn_more");
    btn_confirm = find("Btn_confirm");
    textScoreDetail = find("textScoreDetail");
    textGetMoney = find("textGetMoney");
    textScoreBae = find("textScoreBae");
    textScoreGet = find("textScoreGet");
    textScorePandon = find("textScorePandon");
    textWin = find("textWin");
    textLose = find("textLose");
    textMoved = find("textMoved");

    registerHandler("Recv_MoreGame", [this](const std::string&) { Recv_MoreGame(); });
    registerHandler("Recv_Out", [this](const std::string&) { Recv_Out(); });
    registerHandler("Recv_Push", [this](const std::string&) { Recv_Push(); });
    registerHandler("Recv_Select", [this](const std::string&) { Recv_Select(); });

    // Unseen until the start sequence has filled it: a frame of the bare panel, without
    // its marks, texts and buttons, would flash between the table and the result.
    gameObject().setRendererEnabledRecursive(false);
}

void DrawScore::start() {
    // The popup appears; the steps below choose which of its marks and buttons show.
    gameObject().setRendererEnabledRecursive(true);
    const HandResult& hand = GameManager::handResult;

    // The sound follows the player's setting.
    if (SoundSwitch* sound = SoundSwitch::Instance())
        sound->applySoundPreference();

    // The hand is over: its item buttons go, rather than peek out under the result.
    if (engine::GameObject* items = world().find(ItemButtonsGroup)) {
        items->setRendererEnabledRecursive(false);
        for (engine::GameObject* button : items->children())
            button->setColliderEnabled(false);
    }

    // Every mark and button hidden until the outcome says which to show.
    for (engine::GameObject* mark : {objPlayerAllin, objWinMark, objLoseMark, objNagariMark})
        setDrawn(mark, false);
    for (engine::GameObject* button : {btn_moregame, btn_out, btn_push, btn_confirm})
        setShown(button, false);
    setDrawn(btn_push_off, false);

    // The sound of the outcome, and its mark.
    const int win = hand.win;
    if (win == 1 || win == 2) {
        SoundSwitch::play(win == 2 ? Sound::Win : Sound::Lose);
    } else if (win == 3 || win == 4) {
        SoundSwitch::play(Sound::Nagari);
    }
    setDrawn(objLoseMark, win == 1);
    setDrawn(objWinMark, win == 2);
    setDrawn(objNagariMark, win == 3 || win == 4);

    DrawButtonLayout(hand);

    // A drawn hand tells that the next one counts double.
    if (win == 3 || win == 4) {
        setText(textScoreDetail, DrawnHandText);
    } else {
        DrawScoreText(hand);
    }
    // The box of multipliers stands only when there is something to list in it.
    const bool detailed = textScoreDetail != nullptr && !textScoreDetail->text().empty();
    setDrawn(gameObject().findChild(DetailBoxName), detailed);

    setText(textWin, std::to_string(hand.countWin) + "승");
    setText(textLose, std::to_string(hand.countLose) + "패");
}

// --- the steps of the result -------------------------------------------------------------

void DrawScore::DrawScoreText(const HandResult& hand) {
    const Settlement& settled = hand.settlement;
    showScoreLines(gameObject(), hand.lines);
    setText(textScoreDetail, settled.detailLine());
    std::string moneyText = hand.win == 1 ? "-" : "+";
    moneyText.append(Util::groupedNumber(hand.end.amount));
    setText(textGetMoney, moneyText);
    // The amount is the one the rules show; when the loser had less, the line under it
    // says what moved.
    const std::string moved = movedMoneyLine(hand);
    setText(textMoved, moved);
    if (!moved.empty() && textGetMoney != nullptr && textMoved != nullptr) {
        engine::Vec3 at = textGetMoney->position();
        at.y += AmountLiftForMovedLine;
        textGetMoney->setPosition(at);
    }
    setText(textScoreBae, std::to_string(settled.product()));
    setText(textScoreGet, std::to_string(settled.points));
    setText(textScorePandon, std::to_string(hand.stake));
}

void DrawScore::DrawButtonLayout(const HandResult& hand) {
    const int win = hand.win;
    if (win == 1 || win == 3) {
        if (!hand.end.allIn) {
            setDrawn(objPlayerAllin, false);
            setShown(btn_moregame, true);
            setShown(btn_out, true);
            setShown(btn_push, false);
            setDrawn(btn_push_off, true);
        } else {
            // The player cannot pay the whole amount.
            SoundSwitch::play(Sound::Allin);
            setDrawn(objPlayerAllin, true);
            setShown(btn_confirm, true);
            setShown(btn_moregame, false);
            setShown(btn_out, false);
            setShown(btn_push, false);
        }
        return;
    }
    if (win == 2 || win == 4) {
        if (!hand.end.allIn) {
            setDrawn(objPlayerAllin, false);
            setShown(btn_moregame, true);
            setShown(btn_out, true);
            if (win == 2) {
                // Pushed three times already: the push is shown disabled.
                const int pushCount = hand.played.pushCount;
                setShown(btn_push, pushCount <= 7);
                setDrawn(btn_push_off, pushCount > 7);
            }
            setShown(btn_confirm, false);
        } else {
            // The opponent cannot pay the whole amount: its picture for the rung it held.
            const int level = hand.level;
            if (level >= 0 && level < static_cast<int>(Ladder::arrMoney.size())) {
                const std::string picture = "Allin_" + std::to_string(level);
                if (engine::GameObject* o = world().instantiate(picture)) {
                    o->setPosition({AllinPictureX, AllinPictureY, AllinPictureZ});
                    o->setScale(AllinPictureScale);
                    o->setColliderEnabled(false);
                    o->setTag(gameObject().tag());
                }
            }
            SoundSwitch::play(Sound::Allin);
            setShown(btn_confirm, true);
            setDrawn(objPlayerAllin, true);
            setShown(btn_moregame, false);
            setShown(btn_out, false);
            setDrawn(btn_push, false);
        }
    }
}

void DrawScore::clearTopButton() {
    for (engine::GameObject* button : {btn_moregame, btn_out, btn_push, btn_push_off, btn_confirm})
        setDrawn(button, false);
}

// --- buttons -----------------------------------------------------------------------------

void DrawScore::Recv_MoreGame() {
    GameManager::settleHand(SettleStep::AnotherHand);
    clearTopButton();
    leaveTo(GameScene);
}

void DrawScore::Recv_Out() {
    clearTopButton();
    leaveTo(MenuScene);
}

void DrawScore::Recv_Push() {
    if (GameManager::handResult.win != 2)
        return;
    GameManager::settleHand(SettleStep::Pushed);
    clearTopButton();
    leaveTo(GameScene);
}

void DrawScore::Recv_Select() {
    // The menu opens the opponent selection at once when it sees this; a player who went
    // broke is told there where he stands again.
    MainMenu::bCompleteGame = true;
    SelectUser::pendingNotice = brokeNotice(GameManager::handResult);
    leaveTo(MenuScene);
}

// --- helpers -----------------------------------------------------------------------------

std::string DrawScore::movedMoneyLine(const HandResult& hand) {
    if (!hand.end.allIn)
        return {};
    if (hand.win == 2) {
        // The opponent pays what it has.
        const std::int64_t paid = hand.after.player - hand.before.player;
        if (paid >= hand.end.amount)
            return {};
        std::string line = "상대가 가진 ";
        return line.append(nyang(paid)).append("을 모두 받았습니다");
    }
    if (hand.win == 1) {
        // The player pays nothing: the ladder gives him the money of the rung he steps to.
        std::string line =
            hand.level >= 1 ? "돈이 모자라 한 단계 물러납니다" : "돈이 모자라 처음부터 다시 합니다";
        return line.append(" · 내 돈 ").append(nyang(hand.after.player));
    }
    return {};
}

std::string DrawScore::brokeNotice(const HandResult& hand) {
    if (hand.win != 1 || !hand.end.allIn)
        return {};
    std::string notice =
        hand.level >= 1 ? "돈이 모자라 한 단계 물러났습니다" : "돈이 모자라 처음부터 다시 합니다";
    notice.append("\n내 돈 ")
        .append(nyang(hand.after.player))
        .append(" · 상대 ")
        .append(nyang(hand.after.npc));
    return notice;
}

void DrawScore::leaveTo(const char* scene) {
    world().loadScene(scene);
}
