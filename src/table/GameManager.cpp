/*
 * Sets the table up for a hand and then, frame by frame, turns input and turn state into play. On
 * waking it clears the hand, looks up the scene objects, connects the dealing component and
 * registers the handlers through which buttons and the platform bridge reach the controller. Each
 * update then handles the back key, starts the routine of whoever is to move, and lets a touch
 * pick a card. The pair turn and turn_ing carries the control: turn says whose step it is,
 * turn_ing whether its routine has been started, and touchOn whether a card may still be chosen.
 */
#include "table/GameManager.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "presentation/GainCardManager.h"
#include "presentation/PopUpManager.h"
#include "table/HandStats.h"

#include "bridge/AndroidManager.h"
#include "presentation/CardInit.h"
#include "presentation/CardObject.h"

namespace {

// Ten places in one row, 0.53 apart: slot 0 stands at x = -1.93 and slot 9 at -1.93 + 9 * 0.53 =
// 2.84.
std::array<engine::Vec3, 10> makeNpcCoverPositions() {
    std::array<engine::Vec3, 10> p{};
    for (int i = 0; i < 10; ++i)
        p[static_cast<std::size_t>(i)] = {-1.93f + 0.53f * static_cast<float>(i), 8.69f, 0};
    return p;
}

}  // namespace

const std::array<engine::Vec3, 10> GameManager::npcCoverPosition = makeNpcCoverPositions();

// Goes further than the clearing in awake: the whole hand state is replaced, so the carry-over
// between hands goes too.
void GameManager::resetRunState() {
    bInGameCallExit = false;
    hand = HandState{};
    completeFloor = false;
}

// --- lookups ---------------------------------------------------------------------------

void GameManager::awake() {
    // A new hand: what the last one left on the table goes, its carry-over stays.
    hand.clearHand();
    chooseOpponent();
    // Must come before the block below, because this call fills cardInit.
    findSceneObjects();
    if (cardInit != nullptr) {
        cardInit->bindHand(hand);
        cardInit->onFloorDealt = [] { completeFloor = true; };
    }
    ruleContext_.nameBombCard = [this](int index) {
        // The time, the index, then the bomb picture's name: unique within the hand.
        const engine::LocalClock* clock = world().services().localClock;
        // Without a clock the time part is fixed and only the index tells names apart: index 3
        // gives "000000_000_3_bomb". The "bomb" in the name is also what handleCardTouch accepts
        // in a touched object's name.
        std::string name = clock != nullptr ? clock->timeText() : std::string("000000_000");
        return name.append("_").append(std::to_string(index)).append("_bomb");
    };
    registerHandler("Recv_Choice_GoGame", [this](const std::string&) { answerQuestion(1); });
    registerHandler("Recv_Choice_StopGame", [this](const std::string&) { answerQuestion(2); });
    registerHandler("Recv_GoMain",
                    [this](const std::string&) { world().loadScene("Scene_MainMenu"); });
    registerHandler("Recv_Exit", [](const std::string&) {
        // Unlike the back key, every press asks again.
        if (bInGameCallExit)
            return;
        if (AndroidManager* bridge = AndroidManager::get_Instance())
            bridge->call("showDilog", {"", "", "2"});
    });
    // Lowers the flag that handleBackKey raised; if it stayed up, the back key and the exit button
    // would both be ignored.
    registerHandler(AndroidManager::ExitDeclined,
                    [](const std::string&) { bInGameCallExit = false; });
    registerHandler("Recv_Item_Time_Roll",
                    [this](const std::string&) { startRoutine(Recv_Item_Time_Roll()); });
    registerHandler("Recv_Item_Cheat_On", [this](const std::string&) { Recv_Item_Cheat_On(); });
}

void GameManager::findSceneObjects() {
    engine::World& w = world();
    auto find = [&w](const std::string& name) { return w.find(name); };
    // These three sit on the controller's own object, while the rest is searched for by name in
    // the scene.
    cardInit = gameObject().getComponent<CardInit>();
    gainCardManager = gameObject().getComponent<GainCardManager>();
    popUpManager = gameObject().getComponent<PopUpManager>();
    cheat = find("PopUpCheating");
    popupBack = find("PopUpBackground");
    showGodori = find("Show_Godori");
    showChungdan = find("Show_Chungdan");
    showChodan = find("Show_Chodan");
    showHongdan = find("Show_Hongdan");
    showBomb = find("Show_Bomb");
    showHundle = find("Show_Hundle");
    showGetPi = find("Show_GetPi");
    showSsul = find("show_ssul");
    showDdadak = find("show_ddadak");
    showJjock = find("show_jjock");
    showBbuck = find("show_bbuck");
    showStop = find("Show_Stop");
    showWait = find("Show_wait");
    showMyTurn = find("Show_myturn");
    showDealing = find("Show_dealing");
    textPileCount = find("textPileCount");
    showThreeBbuck = find("Show_ThreeBbuck");
    showSelfbbuck = find("Show_SelfBbuck");
    // The order matters: DrawShow picks the banner with count - 3, so three gwang use slot 0 and
    // five use slot 2.
    showGwang = {find("Show_3Gwang"), find("Show_4Gwang"), find("Show_5Gwang")};
    showGo = find("Show_Go");
    // Lights 0 to 8, where ShowIndicator shows the one whose index equals the count; zero
    // therefore has a light of its own.
    for (int i = 0; i < 9; ++i) {
        idc_npc_go[static_cast<std::size_t>(i)] = find("idc_npc_go_" + std::to_string(i));
        idc_player_go[static_cast<std::size_t>(i)] = find("idc_player_go_" + std::to_string(i));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        idc_npc_chungdan[i] = find("idc_npc_chungdan_" + n);
        idc_npc_hongdan[i] = find("idc_npc_hongdan_" + n);
        idc_npc_chodan[i] = find("idc_npc_chodan_" + n);
        idc_npc_godori[i] = find("idc_npc_godori_" + n);
        idc_player_chungdan[i] = find("idc_player_chungdan_" + n);
        idc_player_hongdan[i] = find("idc_player_hongdan_" + n);
        idc_player_chodan[i] = find("idc_player_chodan_" + n);
        idc_player_godori[i] = find("idc_player_godori_" + n);
    }
    // Object names count from 1 and the arrays from 0: slot 0 holds "1_safe", slot 9 "10_safe".
    for (std::size_t i = 0; i < 10; ++i) {
        const std::string slot = std::to_string(i + 1);
        safeFlag[i] = find(slot + "_safe");
        enableFlag[i] = find(slot + "_enable");
        bombFlag[i] = find(slot + "_bomb");
    }
    floor_001 = find("floor_001");
    floor_002 = find("floor_002");
    floor_003 = find("floor_003");
    floor_004 = find("floor_004");
    floor_free = find("floor_free");
    textNpcScore = find("textNpcScore");
    textPlayerScore = find("textPlayerScore");
    textNpcMoney = find("textNpcMoney");
    textPlayerMoney = find("textPlayerMoney");
    textStopScore = find("textStopScore");
    textNpcCountPi = find("textNpcCountPi");
    textPlayerCountPi = find("textPlayerCountPi");
    textPlayerCountGwang = find("textPlayerCountGwang");
    textNpcCountGwang = find("textNpcCountGwang");
    textNpcCountFive = find("textNpcCountFive");
    textPlayerCountFive = find("textPlayerCountFive");
    textNpcCountTen = find("textNpcCountTen");
    textPlayerCountTen = find("textPlayerCountTen");
    textScoreBae = find("textScoreBae");
    textPanMoney = find("textPanMoney");
    textGoCount = find("textGoCount");
    itemTime = find("itemTime");
}

void GameManager::answerQuestion(int answer) {
    if (cheat != nullptr)
        cheat->setRendererEnabledRecursive(false);
    // The answer to four of a month at the deal is acted on by its waiting routine, which
    // gives the turn on itself: a turn started here would run behind the result of a
    // claimed hand.
    rules::answerQuestion(hand, answer);
}

// Without a store every setting reads as 0, so playVib, which wants 1, stays still.
int GameManager::preference(const char* key) const {
    const engine::PreferenceStore* prefs = world().services().prefs;
    return prefs != nullptr ? prefs->getInt(key) : 0;
}

// --- the per-frame input handling ------------------------------------------------------

void GameManager::update() {
    handleBackKey();
    // Runs before the touch handling, so a player's turn opened here can already take a press in
    // the same frame.
    dispatchTurn();
    handleCardTouch();
    refreshTableSigns();
}

void GameManager::handleBackKey() {
    if (!world().input().backPressed || bInGameCallExit)
        return;
    // Stays up until the exit is declined or the run state is reset, so repeated presses don't
    // stack up questions.
    bInGameCallExit = true;
    engine::logLine("Call In Game Exit Msg...");
    if (AndroidManager* bridge = AndroidManager::get_Instance())
        bridge->call("showDilog", {"", "", "2"});
}

// Turn 1 is the opponent's, 2 the player's, 3 a choice between two floor cards. The first two wait
// for the deal to finish and start their routine once; the third is polled every frame.
void GameManager::dispatchTurn() {
    const bool dealt = CardInit::bCompleteAni;
    if (turn == 1 && turn_ing == 0 && dealt) {
        if (showWait != nullptr)
            showWait->setRendererEnabled(true);
        hand.inpcBomb = PlayCode::Plain;
        // Set before the routine starts: the next frame must not start a second one, and a change
        // the routine makes to it must not be overwritten.
        turn_ing = 1;
        startRoutine(turnPC());
    } else if (turn == 2 && turn_ing == 0 && dealt) {
        if (showWait != nullptr)
            showWait->setRendererEnabled(false);
        turn_ing = 2;
        hand.iplayerBomb = PlayCode::Plain;
        touchOn = true;
        if (cheat != nullptr) {
            cheat->setRendererEnabledRecursive(false);
            // Hiding the picture alone would leave the panel able to catch touches meant for the
            // cards.
            cheat->setColliderEnabled(false);
        }
        startRoutine(turnUser());
    } else if (turn == 3) {
        handleChoiceTap();
    }
}

void GameManager::handleChoiceTap() {
    if (cheat != nullptr) {
        cheat->setRendererEnabledRecursive(false);
        cheat->setColliderEnabled(false);
    }
    const engine::InputState& in = world().input();
    if (!in.pointerHeld || !in.pointerDown)
        return;
    auto hit = world().raycast(in.pointerScreen);
    if (!hit)
        return;
    // Here hitname holds the tag of the touched object, whereas handleCardTouch stores its name in
    // the same field.
    hitname = hit->tag;
    if (hitname != "select_1" && hitname != "select_2")
        return;
    hit->object->setRendererEnabled(false);
    // The answer counts from 0: "select_1" gives 0 and "select_2" gives 1.
    rules::answerFloorChoice(hand, hitname == "select_1" ? 0 : 1);
}

void GameManager::handleCardTouch() {
    const engine::InputState& in = world().input();
    if (!in.pointerHeld || !in.pointerDown || turn != 2 || turn_ing != 2 || !touchOn)
        return;
    auto hit = world().raycast(in.pointerScreen);
    if (!hit)
        return;
    hitname = hit->name;
    if (hitname == "PopUpCheating") {
        // Closing the look at the pile is no card touch: no snapshot, no play.
        closePeek();
        return;
    }
    // Only names with a dash or "bomb" count as cards. A touch on "floor_001" has neither and is
    // ignored, with touchOn still set, so the player can try again.
    if (hitname.find('-') == std::string::npos && hitname.find("bomb") == std::string::npos)
        return;
    // The player has chosen a card: the turn routine's play takes it from here.
    touchOn = false;
    playerTurnComplete = false;
    npcTurnComplete = false;
    if (cheat != nullptr) {
        cheat->setRendererEnabledRecursive(false);
        cheat->setColliderEnabled(false);
    }
    // Taken in the same call that accepts the touch, so the copy shows the hand as it stood when
    // the card was chosen.
    takeUndoSnapshot();
}

void GameManager::takeUndoSnapshot() {
    // A copy, so that later play leaves the snapshot as it was.
    undoSnapshot = hand;
    // The statistics are saved together with the hand, so that both copies belong to the same
    // moment.
    handStats::atUndoSnapshot() = handStats::current();
}
