/*
 * Runs the opponent ladder from one saved record: awake wires the message handlers and looks up
 * the popup's objects, then start loads the record, moves on from an opponent with no money and
 * draws the ladder. The steps fetch the record anew through record(), which repairs it first.
 * justBeaten_ links the opening to the player's confirmation: while it holds a rung, that opponent
 * stays lit and the next one waits, until ClearEffect lets the ladder move. Recv_StartGame clears
 * the screen, shows the versus picture and loads the table after a short hold.
 */
#include "screens/SelectUser.h"

#include <array>
#include <cstddef>
#include <string>

#include "bridge/Toast.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "persistence/DailyGrant.h"
#include "persistence/FileManager.h"
#include "screens/EnvSetting.h"
#include "screens/Gallery.h"
#include "screens/Ladder.h"
#include "screens/MainMenu.h"
#include "screens/Opponents.h"
#include "screens/RecordRanges.h"
#include "util/Saturating.h"

namespace {

// What differs from stage to stage: charm is the name of a child looked up in the popup, banner a
// resource to instantiate, and name the words written on the screen.
struct Stage {
    const char* charm;
    const char* banner;
    const char* name;
};

/// The four stages; a stage index beyond the last keeps showing the last.
constexpr std::array<Stage, 4> Stages{{
    {"Stage_1", "Stage_top_1", "만사대길부"},
    {"Stage_2", "Stage_top_2", "득리부"},
    {"Stage_3", "Stage_top_3", "부귀안태부"},
    {"Stage_4", "Stage_top_4", "재물보화자래부"},
}};

constexpr engine::Vec3 BackgroundAt{0, 0.16f, -0.3f};
constexpr engine::Vec3 BannerAt{0, 4.51f, -0.9f};
constexpr engine::Vec3 VersusAt{0.44f, -0.33f, -0.9f};
constexpr engine::Vec3 EventPopupAt{-0.12f, 0.03f, -1.28f};
constexpr engine::Vec3 ClearPopupAt{0, 0, -1.3f};
constexpr engine::Vec3 LockScale{1.3f, 1.3f, 0};
// The clear effect swells the stage's charm from its resting size, 1.3 in the ladder's
// measure, to 1.6 and settles it back. The charms' pictures are drawn at their resting
// size, so the object's scale is that measure over 1.3.
constexpr float CharmRestingMeasure = 1.3f;
// 1.6 / 1.3 is about 1.23, so the charm grows by roughly a quarter before it settles back to 1.
constexpr engine::Vec3 CharmRaised{1.6f / CharmRestingMeasure, 1.6f / CharmRestingMeasure, 1};
constexpr engine::Vec3 CharmSettled{1, 1, 1};
constexpr engine::Seconds CharmMove = 0.5;
/// How long the next opponent's picture stays up before the table loads: long enough to
/// see whom the hand is against.
constexpr engine::Seconds VersusHold = 1.0;
/// The ladder moving on: the beaten picture's stamp lands, then the next one lights up.
constexpr engine::Seconds StampLands = 0.3;
constexpr engine::Seconds NextLightsUp = 0.25;
// Both factors multiply the picture's own scale, so pictures laid out at different sizes move in
// proportion.
constexpr float StampFrom = 1.35f;
constexpr float LightUpTo = 1.12f;

// Null for a negative index; 3 and above give the last entry, so a player on a fifth round (index
// 4) still sees the fourth stage's banner and name.
const Stage* stageOf(int playTime) {
    if (playTime < 0)
        return nullptr;
    return &Stages[static_cast<std::size_t>(playTime < 3 ? playTime : 3)];
}

/// The record the screen reads, its fields in range, since the rung and the stage index the
/// pictures and the charms (also after a reload that brings a damaged record back).
DataEntry* record() {
    // Null when there is no file manager or no record, which callers take as nothing to draw. The
    // pointer leads into userdata, so fetch it again after a load instead of keeping it.
    FileManager* files = FileManager::Instance();
    if (files == nullptr || files->userdata.empty())
        return nullptr;
    bringRecordIntoRange(files->userdata.front());
    return &files->userdata.front();
}

void setTouch(engine::GameObject* o, bool on) {
    if (o != nullptr)
        o->setColliderEnabled(on);
}

}  // namespace

// The names registered here are the messages the scene's objects send, so they must match those
// strings exactly. The string argument is ignored throughout; the gallery pages are told apart by
// the handler's name instead.
void SelectUser::awake() {
    registerHandler("Recv_StartGame", [this](const std::string&) { Recv_StartGame(); });
    registerHandler("Recv_Exit", [this](const std::string&) { Recv_Exit(); });
    registerHandler("Recv_ClosePop", [this](const std::string&) { Recv_ClosePop(); });
    // Names count from 1 and pages from 0: "Recv_Gallery_1" opens page 0. The lambda copies page,
    // so each handler keeps its own number after the loop ends.
    for (int page = 0; page < 4; ++page) {
        registerHandler("Recv_Gallery_" + std::to_string(page + 1),
                        [this, page](const std::string&) { Recv_Gallery(page); });
    }
    registerHandler("ClearEffect", [this](const std::string&) { ClearEffect(); });
    registerHandler("CompleteClearEffect", [this](const std::string&) { CompleteClearEffect(); });
    // The main menu hides the info line when the event popup is confirmed.
    registerHandler("HideTextInfo", [this](const std::string&) { engine::show(textInfo, false); });
    findPopupObjects();
}

// Runs once from awake, so the pointers are in place before start draws with them. An object that
// is not found leaves a null pointer, which is why later steps test before calling a member.
void SelectUser::findPopupObjects() {
    engine::GameObject& popup = gameObject();
    textStageName = popup.findChild("textStageName");
    textInfo = popup.findChild("textInfo");
    textPan = popup.findChild("textPan");
    Background_1 = popup.findChild("Background_1");
    objLoadingMain = popup.findChild("loading_vs_main");
    objCharacterBg = popup.findChild("Chracter_Bg");
    objIntroHelp = popup.findChild("Intro_help");
    objBtnClose = popup.findChild("Btn_Close");
    // Looked up in the whole world, not among the popup's children like the rest.
    objBackground = world().find(MainMenu::ObjectName);
    for (std::size_t k = 0; k < objCharm.size(); ++k)
        objCharm[k] = popup.findChild(Stages[k].charm);
    // Rung j has two pictures, "0_crt_active" to "11_crt_active" for an opponent lit up and the
    // matching "_crt_after" for one already beaten.
    for (std::size_t j = 0; j < activeCharacter.size(); ++j) {
        activeCharacter[j] = popup.findChild(std::to_string(j) + "_crt_active");
        afterCharacter[j] = popup.findChild(std::to_string(j) + "_crt_after");
    }
}

// The order matters: the record is loaded before it is read, the day's items and the ladder's move
// come before DrawCharacter so that it draws the final state, and the pending notice goes up last,
// over the finished ladder.
void SelectUser::start() {
    currPlayTIme = 0;
    FileManager* files = FileManager::Instance();
    if (files != nullptr)
        files->loadOrMakeRecord();
    DataEntry* r = record();
    if (r == nullptr)
        return;
    // Kept before bringTheNextOpponent can change the stage, so that the clear effect moves the
    // charm of the stage the popup opened on.
    currPlayTIme = r->playTime;
    grantTheDaysItems();
    writeRecordLine();
    showOpponentKind();
    // Testing for exactly 0 is enough: record() has already raised a debt to 0.
    if (r->npcMoney == 0)
        bringTheNextOpponent();
    DrawCharacter();
    // pendingNotice is static and outlives this object, so it is emptied once shown; otherwise
    // each later opening would repeat it.
    if (!pendingNotice.empty()) {
        Toast::show(world(), pendingNotice);
        pendingNotice.clear();
    }
}

// Does nothing unless grantDailyItems reports a grant. The item line is refreshed even when the
// popup could not be made, so the player still sees the new counts.
void SelectUser::grantTheDaysItems() {
    FileManager* files = FileManager::Instance();
    if (files == nullptr || !files->grantDailyItems())
        return;
    if (engine::GameObject* popup = makePopup(EventPopupResource, EventPopupAt)) {
        if (engine::GameObject* message = popup->findChild("Event_Message"))
            message->setText(persistence::DailyGrantMessage);
    }
    showRewardInfo();
}

void SelectUser::showOpponentKind() {
    // Which opponent the hands are played against, as the settings chose it.
    engine::GameObject* kind = gameObject().findChild("textOpponentKind");
    if (kind == nullptr)
        return;
    const engine::PreferenceStore* prefs = world().services().prefs;
    // Without a preference store the label falls back to the ordinary opponent.
    const bool strong = prefs != nullptr && prefs->getInt("Opponent") == EnvSetting::StrongOpponent;
    kind->setText(strong ? "고수" : "보통");
}

// Writes wins and losses in one line, for example "전적: 12승 7패".
void SelectUser::writeRecordLine() {
    const DataEntry* r = record();
    if (textPan == nullptr || r == nullptr)
        return;
    std::string line = "전적: ";
    line.append(std::to_string(r->countWin))
        .append("승 ")
        .append(std::to_string(r->countLose))
        .append("패");
    textPan->setText(std::move(line));
}

// Needs a record, which start has checked. Rewards from ProcessEvent are added before the save
// below, so they are written together with the ladder's move.
void SelectUser::bringTheNextOpponent() {
    DataEntry* r = record();
    // Read first, because bringNextOpponent works on the record itself and the popup must match
    // the rung as it was on arrival. At level 5 the beaten opponents are 0 to 4, so the one just
    // beaten is 4. Without a popup nothing would be confirmed, so justBeaten_ stays -1 and the
    // next opponent is offered at once.
    const int reached = r->level;
    if (bringNextOpponent(*r)) {
        ProcessEvent(reached >= StageCleared ? StageCleared : reached);
        // The rung just beaten stays lit until the player confirms its clear popup.
        if (reached >= 1 && reached <= 11 && clearPopup_ != nullptr)
            justBeaten_ = reached - 1;
    }
    // A broke opponent on a rung that brings no one next is saved all the same.
    FileManager* files = FileManager::Instance();
    // The reload may replace the record, so r is not used past this point.
    files->SaveData();
    files->LoadData();
    // A save file that cannot be read again keeps the record in play.
    if (files->userdata.empty())
        files->loadOrMakeRecord();
}

// Rewards a beaten opponent with two looks at the pile and one rollback, then opens the popup that
// fits. Rungs 1 to 11 get the clear popup and 12 the all-clear one; another rung gets the items
// without a popup.
void SelectUser::ProcessEvent(int rung) {
    DataEntry* r = record();
    if (r == nullptr)
        return;
    // The additions saturate, so a count already at its limit stays there instead of wrapping to a
    // negative number.
    r->countSeePile = Util::saturatingAdd(r->countSeePile, 2);
    r->countRollback = Util::saturatingAdd(r->countRollback, 1);
    if (rung >= 1 && rung <= 11) {
        clearPopup_ = makePopup(ClearPopupResource, ClearPopupAt);
    } else if (rung == StageCleared) {
        clearPopup_ = makePopup(AllClearPopupResource, ClearPopupAt);
    }
    showRewardInfo();
}

// Returns null when the resource cannot be made; callers test for it.
engine::GameObject* SelectUser::makePopup(const char* resource, engine::Vec3 at) {
    engine::GameObject* popup = world().instantiate(resource);
    if (popup == nullptr)
        return nullptr;
    popup->setPosition(at);
    // Only the popup takes a touch until it is confirmed.
    popup->setModality(engine::Modality::Modal);
    popup->setEnterButtons({"Btn_Confirm"});
    // The confirm button's target is the object named MainMenu::ObjectName, not the popup, so the
    // confirmation is handled there.
    if (engine::GameObject* confirm = popup->findChild("Btn_Confirm"); confirm && confirm->button())
        confirm->button()->target = MainMenu::ObjectName;
    return popup;
}

// Shows the totals now held, not the amounts just added. The text is replaced on each call, so
// when a daily grant and a beaten opponent fall on one opening, the later call leaves the final
// counts.
void SelectUser::showRewardInfo() {
    const DataEntry* r = record();
    if (textInfo == nullptr || r == nullptr)
        return;
    std::string info = "되돌리기 ";
    info.append(std::to_string(r->countRollback))
        .append("회 · 뒷패보기 ")
        .append(std::to_string(r->countSeePile))
        .append("회");
    textInfo->setText(std::move(info));
    engine::show(textInfo);
}

// Draws the ladder from the record and justBeaten_. The background and banner are made only while
// their pointers are null, so they are not doubled by a repeated call.
void SelectUser::DrawCharacter() {
    const DataEntry* r = record();
    if (r == nullptr)
        return;
    if (Background_1 != nullptr && objBg == nullptr) {
        // The copy stands on its own in the scene, as the template's picture.
        objBg = &world().clone(*Background_1);
        objBg->setParent(nullptr);
        objBg->setActive(true);
        objBg->setPosition(BackgroundAt);
    }
    if (const Stage* stage = stageOf(r->playTime)) {
        if (objStageTop == nullptr) {
            objStageTop = world().instantiate(stage->banner);
            if (objStageTop != nullptr) {
                objStageTop->setPosition(BannerAt);
                objStageTop->setColliderEnabled(false);
            }
        }
        if (textStageName != nullptr)
            textStageName->setText(stage->name);
    }
    // Locks the stages not reached yet: with playTime 1, charms 0 and 1 stay open while 2 and 3
    // are locked.
    for (int k = 0; k < 4; ++k) {
        if (r->playTime < k)
            lockCharm(k);
    }
    // Start from nothing shown and nothing touchable, so that only the rungs chosen below appear.
    for (std::size_t j = 0; j < activeCharacter.size(); ++j) {
        engine::show(activeCharacter[j], false);
        setTouch(activeCharacter[j], false);
        engine::show(afterCharacter[j], false);
        setTouch(afterCharacter[j], false);
    }
    // At level 5 with justBeaten_ 4, rungs 0 to 3 show as beaten and rung 4 is still lit. Its
    // touch stays off, so a beaten opponent cannot be picked.
    for (int j = 0; j < r->level && j < 12; ++j) {
        const bool lit = j == justBeaten_;
        engine::show(afterCharacter[static_cast<std::size_t>(j)], !lit);
        engine::show(activeCharacter[static_cast<std::size_t>(j)], lit);
    }
    // Level 12 has no picture of its own; the index passed on must stay within 0 to 11.
    if (r->level <= 11) {
        offerOpponent(r->level);
    } else {
        engine::logLine("----------------- ALL CLEAR -----------------");
    }
}

void SelectUser::lockCharm(int k) {
    // The first stage's charm is always open.
    if (k == 0)
        return;
    engine::GameObject* lock = world().instantiate("Lock");
    if (lock != nullptr) {
        lock->setPosition(lockPosition[static_cast<std::size_t>(k)]);
        // The tag is how RemoveGray finds the locks again, since no pointer to them is kept.
        lock->setTag("Gray_Select");
        lock->setScale(LockScale);
        lock->setColliderEnabled(false);
    }
    engine::GameObject* charm = objCharm[static_cast<std::size_t>(k)];
    engine::show(charm, false);
    setTouch(charm, false);
}

// Makes the versus picture early but hidden, so that Recv_StartGame only has to show it; level 3
// takes "vs_3". Only then does it decide whether the opponent may already be picked.
void SelectUser::offerOpponent(int level) {
    if (objLoadingAnimal == nullptr) {
        objLoadingAnimal = world().instantiate("vs_" + std::to_string(level));
        if (objLoadingAnimal != nullptr) {
            objLoadingAnimal->setPosition(VersusAt);
            objLoadingAnimal->setColliderEnabled(false);
            engine::show(objLoadingAnimal, false);
        }
    }
    // While the beaten opponent is still lit, the next one waits for the ladder to move.
    if (justBeaten_ >= 0)
        return;
    engine::GameObject* current = activeCharacter[static_cast<std::size_t>(level)];
    engine::show(current);
    setTouch(current, true);
}

void SelectUser::RemoveGray() {
    for (engine::GameObject* lock : world().findWithTag("Gray_Select"))
        world().destroy(*lock);
}

// starting_ is set once and not cleared, so a second touch during the hold cannot start another
// routine and load the scene twice.
void SelectUser::Recv_StartGame() {
    if (starting_)
        return;
    starting_ = true;
    for (std::size_t j = 0; j < activeCharacter.size(); ++j) {
        engine::show(activeCharacter[j], false);
        setTouch(activeCharacter[j], false);
        engine::show(afterCharacter[j], false);
    }
    for (engine::GameObject* o :
         {objIntroHelp, objCharacterBg, textStageName, textInfo, textPan, objBg, objStageTop})
        engine::show(o, false);
    for (engine::GameObject* charm : objCharm)
        engine::show(charm, false);
    RemoveGray();
    engine::show(objLoadingMain);
    engine::show(objLoadingAnimal);
    engine::show(objBackground, false);
    engine::show(objBtnClose, false);
    setTouch(objBtnClose, false);
    MainMenu::bCompleteGame = false;
    // An empty std::function throws when called, so this is skipped when nothing has been
    // installed.
    if (resetCarryOver)
        resetCarryOver();
    startRoutine(showVersusThenLoad());
}

// Suspends for the hold without blocking the game, so the versus picture is drawn meanwhile.
engine::Routine SelectUser::showVersusThenLoad() {
    co_await engine::seconds(VersusHold);
    world().loadScene(GameScene);
}

void SelectUser::Recv_Exit() {
    MainMenu::bCompleteGame = false;
    world().loadScene(MenuScene);
}

void SelectUser::Recv_ClosePop() {
    engine::show(textInfo, false);
    destroyTopPopup(world());
}

// The scene is checked first, so a build without a gallery stays on this screen. The page goes
// into a static member before the load, since it has to outlast this screen.
void SelectUser::Recv_Gallery(int page) {
    if (!world().hasScene(GalleryScene)) {
        engine::logLine("selection: there is no gallery to show yet");
        return;
    }
    Gallery::paramPage = page;
    world().loadScene(GalleryScene);
}

// Starts two movements side by side: the charm's swell, which hands over to CompleteClearEffect at
// its end, and the ladder's move, which does not wait for the charm.
void SelectUser::ClearEffect() {
    if (currPlayTIme <= 3) {
        if (engine::GameObject* charm = objCharm[static_cast<std::size_t>(currPlayTIme)]) {
            engine::TweenSpec spec;
            spec.target = CharmRaised;
            spec.duration = CharmMove;
            spec.onComplete = [this] { CompleteClearEffect(); };
            world().scaleTo(*charm, std::move(spec), this);
        }
    }
    showTheLadderMoving();
}

// The second half of the charm's movement, back to resting size. It is also a handler of its own,
// so it checks the index again: past 3 there is no charm.
void SelectUser::CompleteClearEffect() {
    if (currPlayTIme > 3)
        return;
    if (engine::GameObject* charm = objCharm[static_cast<std::size_t>(currPlayTIme)]) {
        engine::TweenSpec spec;
        spec.target = CharmSettled;
        spec.duration = CharmMove;
        world().scaleTo(*charm, std::move(spec), this);
    }
}

void SelectUser::showTheLadderMoving() {
    if (justBeaten_ < 0)
        return;
    const auto beaten = static_cast<std::size_t>(justBeaten_);
    // Cleared before anything moves, so a repeated ClearEffect finds -1 and the stamp does not
    // land twice.
    justBeaten_ = -1;
    engine::show(activeCharacter[beaten], false);
    if (engine::GameObject* after = afterCharacter[beaten]) {
        // The beaten picture lands like a stamp.
        const engine::Vec3 size = after->scale();
        // Starts at 1.35 times the resting size and shrinks to it. The size was read beforehand,
        // because it is the tween's target.
        after->setScale(size * StampFrom);
        engine::show(after);
        engine::TweenSpec land;
        land.target = size;
        land.duration = StampLands;
        world().scaleTo(*after, std::move(land), this);
    }
    const DataEntry* r = record();
    if (r == nullptr || r->level > 11)
        return;
    engine::GameObject* next = activeCharacter[static_cast<std::size_t>(r->level)];
    if (next == nullptr)
        return;
    engine::show(next);
    // Touch comes on at once, so the player need not wait for the swell to finish.
    setTouch(next, true);
    // Then the next opponent lights up: a short swell and back.
    const engine::Vec3 size = next->scale();
    engine::TweenSpec swell;
    swell.target = size * LightUpTo;
    swell.duration = NextLightsUp;
    swell.delay = StampLands;
    // Runs after this function has returned, so next and size are captured by value.
    swell.onComplete = [this, next, size] {
        engine::TweenSpec back;
        back.target = size;
        back.duration = NextLightsUp;
        world().scaleTo(*next, std::move(back), this);
    };
    world().scaleTo(*next, std::move(swell), this);
}

// Takes the highest id as the newest popup: of ids 40 and 57 it destroys 57, leaving 40 for the
// next confirm. With no popup open it does nothing.
void destroyTopPopup(engine::World& world) {
    engine::GameObject* top = nullptr;
    for (engine::GameObject* popup : world.findWithTag("POP")) {
        if (top == nullptr || popup->id() > top->id())
            top = popup;
    }
    if (top != nullptr)
        world.destroy(*top);
}
