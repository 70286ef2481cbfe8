// The start of a hand: the table dressed for the stage, both boards reset from the
// save record, the money and the stake shown, then the deal up to the first turn.
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "persistence/FileManager.h"
#include "presentation/CardInit.h"
#include "presentation/PopUpManager.h"
#include "presentation/SoundSwitch.h"
#include "screens/EnvSetting.h"
#include "screens/MainMenu.h"
#include "screens/Opponents.h"
#include "screens/RecordRanges.h"
#include "table/GameManager.h"
#include "table/HandStats.h"
#include "util/Util.h"

namespace {

/// What the four-of-a-month popup says: whose four they are, and what follows. The
/// player's own may be claimed or played on; the opponent's win for it, and four on the
/// floor for the side that leads.
struct FourOfAMonthWords {
    const char* headline;
    const char* note;
};

FourOfAMonthWords fourOfAMonthWords(FourOfAMonthList finder, bool playerLeads) {
    switch (finder) {
        case FourOfAMonthList::PlayerHand:
            return {"내 손에 같은 달 네 장이 들어왔습니다",
                    "스톱하면 10점으로 이기고, 고하면 계속합니다"};
        case FourOfAMonthList::NpcHand:
            return {"상대 손에 같은 달 네 장이 들어왔습니다", "상대가 10점으로 이깁니다"};
        case FourOfAMonthList::Floor:
            break;
    }
    return {"바닥에 같은 달 네 장이 깔렸습니다", playerLeads
                                                     ? "먼저 치는 내가 10점으로 이깁니다"
                                                     : "먼저 치는 상대가 10점으로 이깁니다"};
}

/// The save record the hand is played from; the menus made sure it exists.
DataEntry currentRecord() {
    FileManager* files = FileManager::Instance();
    if (files == nullptr)
        return makeNewRecord("");
    // The menus load the record or make it; a hand started on its own (a tool, a test)
    // loads it here. The hand never changes the record before it is played: only the
    // selection screen brings the next opponent.
    if (files->userdata.empty())
        files->loadOrMakeRecord();
    if (files->userdata.empty())
        return makeNewRecord("");
    bringRecordIntoRange(files->userdata.front());
    return files->userdata.front();
}

}  // namespace

// --- start-up --------------------------------------------------------------------------

void GameManager::start() {
    bInGameCallExit = false;
    strMoneyLevel = "냥 ";

    // The music stops for the hand; the volume follows the "Sound" preference.
    if (SoundSwitch* sound = SoundSwitch::Instance()) {
        sound->StopSound();
        const int soundPref = preference("Sound");
        if (soundPref == 0 || soundPref == 1)
            sound->setVolume(static_cast<float>(soundPref));
    }

    dressTable();

    hand.dicServiceBackup.clear();
    hand.playerBbuckNum.fill(0);
    hand.npcBbuckNum.fill(0);
    undoSnapshot = HandState{};
    handStats::current() = HandTally{};
    hitname.clear();
    aiPae.clear();

    for (engine::GameObject* banner :
         {showGodori, showChungdan, showChodan, showHongdan, showBomb, showHundle, showGetPi,
          showSsul, showDdadak, showJjock, showBbuck, showStop, showWait, showThreeBbuck,
          showSelfbbuck, showDealing}) {
        show(banner, false);
    }

    completeFloor = false;
    playerTurnComplete = false;
    npcTurnComplete = false;
    timeRollComplete = false;
    itemCheat = true;

    resetScoreBoards();
    showMoneyTexts();
    showOpponent();
    startRoutine(init());
}

void GameManager::dressTable() {
    // The stage's table and card back; the free mode has its own.
    const int stage = currentRecord().playTime;
    engine::GameObject* table = floor_free;
    std::string back = "Cover_Free";
    if (!MainMenu::bNormalMode) {
        const std::array<engine::GameObject*, 4> tables{floor_001, floor_002, floor_003, floor_004};
        const int index = stage < 0 ? 0 : (stage > 3 ? 3 : stage);
        table = tables[static_cast<std::size_t>(index)];
        back = "Cover_" + std::to_string(index + 1);
    }
    if (table != nullptr) {
        engine::GameObject& laid = world().clone(*table);
        laid.setPosition({0.5f, 3.4f, 1});
        laid.transform().rotationDeg = 0;  // a turn about the vertical axis shows the same picture
        laid.setRendererEnabled(true);
    }

    cover = world().instantiate(back);
    if (cover == nullptr)
        cover = &world().createObject("cover");
    cover->setPosition({0.5f, 4.89f, -0.2f});
    for (std::size_t i = 0; i < npcCover.size(); ++i) {
        engine::GameObject& c = world().clone(*cover);
        c.setPosition(npcCoverPosition[i]);
        c.setScale(0.7f);
        c.setRendererEnabled(false);
        c.setName("npcCover_" + std::to_string(i));
        npcCover[i] = &c;
    }
    cover->setName("cover");
}

void GameManager::resetScoreBoards() {
    const DataEntry record = currentRecord();
    auto reset = [&record](ScoreBoard& board, std::int64_t money) {
        const std::int32_t keptFinal = board.finalScore;
        board = ScoreBoard{};
        board.money = money;
        board.pandon = record.pandon;
        board.finalScore = keptFinal;
    };
    reset(playerScoreBoard, record.playerMoney);
    reset(npcScoreBoard, record.npcMoney);
}

void GameManager::showMoneyTexts() {
    setText(textNpcMoney, Util::moneyText(npcScoreBoard.money));
    setText(textPlayerMoney, Util::moneyText(playerScoreBoard.money));
    const std::string stake = std::to_string(npcScoreBoard.pandon);
    if (pushCount >= 2) {
        setText(textPanMoney,
                "밀기" + std::to_string(pushCount) + "배 / 점" + stake + strMoneyLevel);
    } else {
        setText(textPanMoney, "점" + stake + strMoneyLevel);
    }
}

void GameManager::showOpponent() {
    // Whom the player faces: the rung's face and name, with the stage above the name.
    engine::GameObject* face = world().find("opponentFace");
    engine::GameObject* stage = world().find("textOpponentStage");
    engine::GameObject* name = world().find("textOpponent");
    const DataEntry record = currentRecord();
    const bool onTheLadder = record.level >= 0 && record.level < 12 && record.playTime >= 0;
    for (engine::GameObject* o : {face, stage, name})
        show(o, onTheLadder);
    if (!onTheLadder)
        return;
    if (face != nullptr)
        face->setSprite("Face_" + std::to_string(record.level));
    std::string stageLine = "제";
    stageLine.append(std::to_string(record.playTime < 3 ? record.playTime + 1 : 4)).append("관");
    // The stronger opponent says so beside the stage.
    if (preference("Opponent") == EnvSetting::StrongOpponent)
        stageLine.append(" · 고수");
    setText(stage, stageLine);
    setText(name, Opponents::nameOf(record.level));
}

// --- the deal sequence -----------------------------------------------------------------

engine::Routine GameManager::init() {
    if (popUpManager != nullptr)
        popUpManager->destroyAll();
    hand.chongtongwin = 0;
    win = 0;
    hand.isGo = -1;
    turn_ing = 0;
    hand.chooseNum = -1;
    hand.npcScore = 0;
    hand.playerScore = 0;
    turn = 0;
    if (cardInit == nullptr)
        co_return;  // a scene without its deck cannot deal

    // Cards of an earlier deal go.
    for (int month = 1; month <= 12; ++month) {
        for (int index = 1; index <= 4; ++index) {
            const std::string name =
                std::to_string(month) + "-" + std::to_string(index) + "(Clone)";
            if (engine::GameObject* old = world().find(name))
                world().destroyImmediate(*old);
        }
    }
    hand.floorCard.clear();
    hand.playerCard.clear();
    hand.npcCard.clear();
    hand.pileCard.clear();
    hand.playerGainCard.clear();
    hand.npcGainCard.clear();

    // Shuffle and deal into the hand's lists; the floor cards enter the grid.
    cardInit->stageInit();
    for (const Card& c : hand.floorCard)
        hand.floor.addfloorCard(c);
    co_await engine::seconds(0.3);

    // The deal animations, one after the other, under the sign that says so.
    show(showDealing);
    SoundSwitch::play(Sound::GameStart);
    cardInit->drawFloor();
    co_await CheckFloor();
    cardInit->drawNpcDeck();
    co_await CheckNpcInit();
    for (engine::GameObject* c : npcCover)
        show(c);
    cardInit->drawPlayerDeck();
    co_await CheckPlayerInit();
    co_await engine::seconds(0.3);

    // The real cards take the places of the flying backs.
    for (engine::GameObject* back : world().findWithTag("Cover"))
        world().destroy(*back);
    cardInit->reDrawFloor();
    reDrawUserCard();
    show(cover, false);
    // The cards are dealt. No turn sign yet: the opponent's goes up with its first turn,
    // the player's with his.
    show(showDealing, false);
    rules::chooseLeader(hand);
    co_await engine::seconds(0.7);

    // Bonus cards on the opening floor go to the leader.
    RuleSteps opening = rules::takeOpeningBonuses(hand);
    co_await runSteps(opening);
    co_await engine::seconds(0.2);
    if (whoFirst == 1 || whoFirst == 2)
        co_await gainCardDraw(sideOf(whoFirst));
    co_await engine::seconds(0.3);
    cardInit->reDrawFloor();
    rules::countPi(hand, sideOf(whoFirst));
    DrawCountPi();
    if (whoFirst == 1)
        co_await engine::seconds(0.3);

    // Four of a month at the deal: only the first finding is announced.
    const std::optional<rules::FourOfAMonthFind> found = rules::checkFourOfAMonth(hand);
    if (!found)
        co_return;
    engine::GameObject* notice = world().find("noticeChongtong");
    if (notice != nullptr) {
        const bool nearNpc = found->finder == FourOfAMonthList::NpcHand ||
                             (found->finder == FourOfAMonthList::Floor && whoFirst == 1);
        notice->setPosition(nearNpc ? posChongTong[1] : posChongTong[0]);
        show(notice);
    }
    announceFourOfAMonth(found->finder, found->month);
    co_await chooseChongTong();
}

void GameManager::announceFourOfAMonth(FourOfAMonthList finder, int month) {
    SoundSwitch::play(Sound::FourOfAMonth);
    engine::GameObject* popup =
        popUpManager != nullptr ? popUpManager->draw(Popup::FourOfAMonth) : nullptr;

    // The player's own four may be claimed or played on; the others are only confirmed.
    const bool playersOwn = finder == FourOfAMonthList::PlayerHand;
    auto button = [&](const char* name) -> engine::GameObject* {
        if (popup != nullptr) {
            if (engine::GameObject* b = popup->findChild(name))
                return b;
        }
        return world().find(name);
    };
    auto switchButton = [](engine::GameObject* b, bool on) {
        if (b == nullptr)
            return;
        b->setRendererEnabledRecursive(on);
        b->setColliderEnabled(on);
    };
    const FourOfAMonthWords words = fourOfAMonthWords(finder, whoFirst != 1);
    if (popup != nullptr) {
        if (engine::GameObject* headline = popup->findChild("textHeadline"))
            headline->setText(words.headline);
        if (engine::GameObject* note = popup->findChild("textNote"))
            note->setText(words.note);
    }
    switchButton(button("Btn_Confirm"), !playersOwn);
    switchButton(button("Btn_Go"), playersOwn);
    switchButton(button("Btn_Stop"), playersOwn);

    for (int k = 1; k <= 4; ++k) {
        const std::string name = std::to_string(month) + "-" + std::to_string(k);
        engine::GameObject* shown = world().instantiate(name);
        if (shown == nullptr)
            continue;
        shown->setName(name + "_CHO");
        shown->setTag("Player");
        shown->setScale(1.2f);
        shown->setPosition(chongtongDeck[static_cast<std::size_t>(k - 1)]);
        shown->setColliderEnabled(false);
    }
}

engine::Routine GameManager::CheckFloor() {
    while (!completeFloor)
        co_await engine::nextFrame();
}

engine::Routine GameManager::CheckNpcInit() {
    while (!CardInit::bCompleteNpc)
        co_await engine::nextFrame();
}

engine::Routine GameManager::CheckPlayerInit() {
    while (!CardInit::bCompleteAni)
        co_await engine::nextFrame();
}
