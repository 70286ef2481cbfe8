#include "presentation/DrawScore.h"

#include <algorithm>
#include <cassert>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "table/GameManager.h"
#include "persistence/FileManager.h"
#include "presentation/SoundSwitch.h"
#include "scoring/ScoreBoard.h"
#include "util/Saturating.h"
#include "util/Util.h"

namespace {

constexpr const char* GameScene = "Scene_Main";
// The main menu is not part of the game yet: until it is, the way out and the way on to
// the ladder start the next hand.
constexpr const char* MenuScene = "Scene_Main";

constexpr const char* DrawnHandText = "다음판 두배~";
/// The popup's framed box behind the multiplier line.
constexpr const char* DetailBoxName = "boxScoreDetail";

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

/// The multiplier for a count of 1, 2 or 3 doublings (shakes) or for a value of 2, 4 or 8
/// (the carry-overs), with its text; none otherwise.
DrawScore::Multiplier shakes(int count) {
    switch (count) {
        case 1:
            return {"[흔들1] 2배 ", 2};
        case 2:
            return {"[흔들2] 4배 ", 4};
        case 3:
            return {"[흔들3] 8배 ", 8};
        default:
            return {};
    }
}

DrawScore::Multiplier drawnHands(int nagari) {
    switch (nagari) {
        case 2:
            return {"[나가리] 2배 ", 2};
        case 4:
            return {"[나가리] 4배 ", 4};
        case 8:
            return {"[나가리] 8배 ", 8};
        default:
            return {};
    }
}

DrawScore::Multiplier pushes(int pushCount) {
    switch (pushCount) {
        case 2:
            return {"[밀기1] 2배 ", 2};
        case 4:
            return {"[밀기2] 4배 ", 4};
        case 8:
            return {"[밀기3] 8배 ", 8};
        default:
            return {};
    }
}

/// From 3 Go on, each Go doubles: 3 Go twice, 8 Go 64 times.
DrawScore::Multiplier goes(int goCount) {
    if (goCount < 3 || goCount > 8)
        return {};
    const int factor = 1 << (goCount - 2);
    std::string text = "[";
    text.append(std::to_string(goCount)).append("고] ").append(std::to_string(factor)).append("배");
    return {text, factor};
}

DrawScore::Multiplier flag(bool on, const char* text) {
    return on ? DrawScore::Multiplier{text, 2} : DrawScore::Multiplier{};
}

}  // namespace

// --- the rules ---------------------------------------------------------------------------

DrawScore::Breakdown DrawScore::breakdown(const ScoreBoard& winner, int nagari, int pushCount) {
    return {{flag(winner.mungdda, "[멍따] 2배 "), flag(winner.pibak, "[피박] 2배 "),
             flag(winner.gwangbak, "[광박] 2배 "), flag(winner.gobak, "[고박] 2배 "),
             shakes(winner.hundleCount), drawnHands(nagari), pushes(pushCount),
             goes(winner.goCount)}};
}

std::int64_t DrawScore::product(const Breakdown& slots) {
    std::int64_t m = 1;
    for (const Multiplier& slot : slots)
        m *= slot.factor;
    return m;
}

std::string DrawScore::detailLine(const Breakdown& slots) {
    std::string line;
    int filled = 0;
    for (const Multiplier& slot : slots) {
        if (slot.text.empty())
            continue;
        if (++filled == 4)
            line += '\n';
        line += slot.text;
        line += ' ';
    }
    return line;
}

std::int32_t DrawScore::shownScore(const ScoreBoard& winner) {
    return winner.goCount <= 7 ? Util::saturatingAdd(winner.score, winner.goCount) : winner.score;
}

int DrawScore::doubledUpToEight(int multiplier) {
    return multiplier > 7 ? 1 : multiplier * 2;
}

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

    // The sound follows the player's setting.
    currScore = 0;
    if (SoundSwitch* sound = SoundSwitch::Instance())
        sound->applySoundPreference();

    // Every mark and button hidden until the outcome says which to show.
    for (engine::GameObject* mark : {objPlayerAllin, objWinMark, objLoseMark, objNagariMark})
        setDrawn(mark, false);
    for (engine::GameObject* button : {btn_moregame, btn_out, btn_push, btn_confirm})
        setShown(button, false);
    setDrawn(btn_push_off, false);

    // The winner's board, the sound of the outcome, and who leads the next hand.
    const int win = GameManager::win;
    if (win == 1 || win == 2) {
        const ScoreBoard& board =
            win == 2 ? GameManager::playerScoreBoard : GameManager::npcScoreBoard;
        finalScore = board.finalScore;
        currScore = board.score;
        goCount = board.goCount;
        piBak = board.pibak;
        gwangBak = board.gwangbak;
        goBak = board.gobak;
        hundleCount = board.hundleCount;
        mungdda = board.mungdda;
        GameManager::whoFirst = win;
        SoundSwitch::play(win == 2 ? Sound::Win : Sound::Lose);
    } else if (win == 3 || win == 4) {
        GameManager::whoFirst = win == 3 ? 1 : 2;
        SoundSwitch::play(Sound::Nagari);
    }

    // The multipliers the hand was played with, and the amount it settles.
    nagariCount = GameManager::nagari;
    pushCount = GameManager::pushCount;
    // Exact in 64 bits; a stake or a score below zero (a damaged record) settles nothing
    // rather than making the winner pay.
    money = std::max<std::int64_t>(std::int64_t{finalScore} * stake(), 0);

    setDrawn(objLoseMark, win == 1);
    setDrawn(objWinMark, win == 2);
    setDrawn(objNagariMark, win == 3 || win == 4);

    if (goCount <= 7)
        currScore = Util::saturatingAdd(currScore, goCount);

    const DataEntry& entry = record();
    npcOrgMoney = entry.npcMoney;
    playerOrgMoney = entry.playerMoney;

    DrawButtonLayout();

    // A drawn hand doubles the next one (up to eight times, then back to once); a
    // decided one has used the carry-over up.
    if (win == 3 || win == 4) {
        setText(textScoreDetail, DrawnHandText);
        GameManager::pushCount = 1;
        GameManager::nagari = doubledUpToEight(GameManager::nagari);
    } else {
        DrawScoreText();
        GameManager::nagari = 1;
    }
    // The box of multipliers stands only when there is something to list in it.
    const bool detailed = textScoreDetail != nullptr && !textScoreDetail->text().empty();
    setDrawn(gameObject().findChild(DetailBoxName), detailed);

    ProcessScore();
}

// --- the steps of the result -------------------------------------------------------------

void DrawScore::DrawScoreText() {
    ScoreBoard winner;
    winner.mungdda = mungdda;
    winner.pibak = piBak;
    winner.gwangbak = gwangBak;
    winner.gobak = goBak;
    winner.hundleCount = hundleCount;
    winner.goCount = goCount;
    Breakdown slots = breakdown(winner, nagariCount, pushCount);

    // A hand won outright (four of a month, three bbuck) is settled without the drawn-hand
    // carry-over; the popup shows it as it is settled.
    std::int64_t m = product(slots);
    const std::int64_t shown = std::int64_t{currScore} * m;
    const int carried = slots[NagariSlot].factor;
    if (carried > 1 && shown != finalScore && shown / carried == finalScore) {
        slots[NagariSlot] = {};
        m /= carried;  // the carry-over is one of the factors, so this is exact
    }

    setText(textScoreDetail, detailLine(slots));
    const char* sign = GameManager::win == 1 ? "-" : "+";
    std::string moneyText = sign;
    moneyText.append(Util::groupedNumber(money));
    setText(textGetMoney, moneyText);
    setText(textScoreBae, std::to_string(m));
    setText(textScoreGet, std::to_string(currScore));
    setText(textScorePandon, std::to_string(stake()));
}

void DrawScore::DrawButtonLayout() {
    const int win = GameManager::win;
    if (win == 1 || win == 3) {
        if (money < playerOrgMoney) {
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
        if (money < npcOrgMoney) {
            setDrawn(objPlayerAllin, false);
            setShown(btn_moregame, true);
            setShown(btn_out, true);
            if (win == 2) {
                // Pushed three times already: the push is shown disabled.
                setShown(btn_push, pushCount <= 7);
                setDrawn(btn_push_off, pushCount > 7);
            }
            setShown(btn_confirm, false);
        } else {
            // The opponent cannot pay the whole amount: its picture for the rung it held.
            const int level = record().level;
            if (level >= 0 && level < static_cast<int>(arrMoney.size())) {
                const std::string picture = "Allin_" + std::to_string(level);
                if (engine::GameObject* o = world().instantiate(picture)) {
                    o->setPosition({AllinPictureX, AllinPictureY, AllinPictureZ});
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

void DrawScore::ProcessScore() {
    // The record may hold any value its fields can: money and counts stop at their
    // limits instead of wrapping round.
    using Util::saturatingAdd;
    using Util::saturatingIncrement;
    using Util::saturatingSub;
    DataEntry& entry = record();
    switch (GameManager::win) {
        case 1:
            if (money < playerOrgMoney) {
                entry.npcMoney = saturatingAdd(entry.npcMoney, money);
                entry.playerMoney = saturatingSub(entry.playerMoney, money);
            } else {
                // The player is all in: he pays nothing and steps back one rung, or starts
                // the ladder again from its foot.
                const int level = std::min(entry.level, static_cast<int>(arrMoney.size()));
                if (level >= 1) {
                    const auto i = static_cast<std::size_t>(level - 1);
                    entry.playerMoney = arrBackMoney[i];
                    entry.npcMoney = arrMoney[i];
                    entry.pandon = arrPan[i];
                    entry.level = level - 1;
                } else {
                    entry.playerMoney = arrBackMoney[0];
                    entry.npcMoney = arrMoney[0];
                    entry.level = 0;
                    entry.pandon = arrPan[0];
                }
            }
            entry.countLose = saturatingIncrement(entry.countLose);
            break;
        case 2:
            if (money < npcOrgMoney) {
                entry.npcMoney = saturatingSub(entry.npcMoney, money);
                entry.playerMoney = saturatingAdd(entry.playerMoney, money);
            } else {
                // The opponent is all in: it pays what it has (an opponent in debt pays
                // nothing) and the player climbs a rung.
                entry.playerMoney =
                    saturatingAdd(entry.playerMoney, std::max<std::int64_t>(npcOrgMoney, 0));
                entry.npcMoney = 0;
                entry.level = saturatingIncrement(entry.level);
            }
            entry.countWin = saturatingIncrement(entry.countWin);
            break;
        default:
            break;  // a drawn hand moves nothing
    }

    setText(textWin, std::to_string(entry.countWin) + "승");
    setText(textLose, std::to_string(entry.countLose) + "패");
    FileManager::Instance()->SaveData();
}

void DrawScore::clearTopButton() {
    for (engine::GameObject* button : {btn_moregame, btn_out, btn_push, btn_push_off, btn_confirm})
        setDrawn(button, false);
}

// --- buttons -----------------------------------------------------------------------------

void DrawScore::Recv_MoreGame() {
    GameManager::pushCount = 1;
    clearTopButton();
    leaveTo(GameScene);
}

void DrawScore::Recv_Out() {
    clearTopButton();
    leaveTo(MenuScene);
}

void DrawScore::Recv_Push() {
    if (GameManager::win != 2)
        return;
    GameManager::pushCount = doubledUpToEight(GameManager::pushCount);
    GameManager::nagari = 1;
    // The hand's settlement is undone; its win stays counted.
    DataEntry& entry = record();
    entry.npcMoney = npcOrgMoney;
    entry.playerMoney = playerOrgMoney;
    FileManager::Instance()->SaveData();
    clearTopButton();
    leaveTo(GameScene);
}

void DrawScore::Recv_Select() {
    leaveTo(MenuScene);
}

// --- helpers -----------------------------------------------------------------------------

DataEntry& DrawScore::record() {
    FileManager* files = FileManager::Instance();
    assert(files != nullptr && "the result popup runs in a world");
    if (files->userdata.empty())
        files->loadOrMakeRecord();  // a hand started without the menus
    return files->userdata.front();
}

std::int32_t DrawScore::stake() const {
    return GameManager::npcScoreBoard.pandon;
}

void DrawScore::leaveTo(const char* scene) {
    world().loadScene(scene);
}
