// The player's two items: the undo, which takes the hand back to the moment before his
// last move (his card and the opponent's reply), and the look at the pile's top card.
// Each use costs one item and is saved at once; with none left an item does nothing.
#include <string>

#include "cards/CardSets.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "persistence/FileManager.h"
#include "presentation/CardInit.h"
#include "presentation/CardObject.h"
#include "presentation/SoundSwitch.h"
#include "table/GameManager.h"
#include "table/HandStats.h"

namespace {

/// The save record the items are counted in; none outside a running game.
DataEntry* itemRecord() {
    FileManager* files = FileManager::Instance();
    if (files == nullptr || files->userdata.empty())
        return nullptr;
    return &files->userdata.front();
}

/// Spends one item of the record's count and saves at once.
void spend(std::int32_t DataEntry::*count) {
    if (DataEntry* record = itemRecord()) {
        --(record->*count);
        FileManager::Instance()->SaveData();
    }
}

/// How far a lifted pile card comes toward the viewer, in front of the pile's back.
constexpr engine::Vec3 PeekLift{0, 0, -0.25f};

}  // namespace

// --- the undo ----------------------------------------------------------------------------

bool GameManager::canUndo() const {
    const DataEntry* record = itemRecord();
    // Only while the player has not touched a card this turn, after a whole exchange of
    // a player turn and an opponent turn, and once per exchange.
    return record != nullptr && record->countRollback > 0 && turn == 2 && touchOn &&
           playerTurnComplete && npcTurnComplete && !timeRollComplete;
}

engine::Routine GameManager::Recv_Item_Time_Roll() {
    if (!canUndo())
        co_return;
    turn = 0;  // no touch and no turn while the table goes back; its banner says so
    SoundSwitch::play(Sound::ItemTime);
    co_await DrawShow(DrawType::ITEMTIME, 0);
    startRoutine(RollBack());
    spend(&DataEntry::countRollback);
}

engine::Routine GameManager::RollBack() {
    // The bomb pictures go; the opponent's hand shows its backs as it will be again.
    for (const char* tag : {"Bomb_Npc", "Bomb_Player"}) {
        for (engine::GameObject* o : world().findWithTag(tag))
            world().destroy(*o);
    }
    for (std::size_t j = 0; j < npcCover.size(); ++j)
        show(npcCover[j], j < undoSnapshot.npcCard.size());
    co_await engine::seconds(0.1);
    if (cheat != nullptr)
        cheat->setRendererEnabledRecursive(false);

    // The hand as it was at the player's touch.
    hand = undoSnapshot;
    handStats::current() = handStats::atUndoSnapshot();
    turn = 0;  // still going back: the turn is given at the end
    undoSnapshot.dicServiceBackup.clear();
    setText(textNpcScore, std::to_string(hand.npcScore) + "점");
    setText(textPlayerScore, std::to_string(hand.playerScore) + "점");

    // Every bomb card the hands hold gets its picture back, whatever their number.
    for (const Side side : {Side::Npc, Side::Player}) {
        for (const Card& card : hand.handOf(side)) {
            if (card.values != Card::BombWorth)
                continue;
            engine::GameObject* o = world().instantiate("bomb");
            if (o == nullptr)
                o = &world().createObject("bomb(Clone)");
            o->setName(cardObjectName(card));
            o->setTag(side == Side::Player ? "Bomb_Player" : "Bomb_Npc");
            o->setColliderEnabled(side == Side::Player);
        }
        if (side == Side::Npc)
            reDrawNpcCard();
    }
    reDrawUserCard();
    reDrawPileDeck();

    // The floor, and the bonus cards lying on its bbuck stacks.
    if (cardInit != nullptr)
        cardInit->reDrawFloor();
    placeStackedBonusesAgain();

    // Both captured rows, then the indicators and the counters.
    co_await engine::seconds(0.1);
    co_await gainCardDraw(Side::Npc);
    co_await engine::seconds(0.1);
    co_await gainCardDraw(Side::Player);
    co_await engine::seconds(0.1);
    showIndicatorsAsPlayed(Side::Npc);
    showIndicatorsAsPlayed(Side::Player);
    DrawCountPi();

    // A fresh player turn: the turn loop starts it.
    hand.isGo = -1;
    hand.chooseNum = -1;
    aiPae.clear();
    turn = 2;
    turn_ing = 0;
    timeRollComplete = true;
    itemCheat = true;
    stopAllRoutines();
    co_await engine::nextFrame();  // the routine ends here
}

void GameManager::showIndicatorsAsPlayed(Side side) {
    // As play shows them: a row lights the count it has reached, and stays dark until
    // the first card of its set (or the first Go) comes.
    const std::vector<Card>& captured = hand.gainOf(side);
    for (std::size_t k = 0; k < CardSets.size(); ++k) {
        const int count = cardsOfSet(captured, CardSets[k]);
        ShowIndicator(side, static_cast<IndicatorRow>(k + 1), count >= 1 ? count : -1);
    }
    const int goCount = hand.boardOf(side).goCount;
    ShowIndicator(side, IndicatorRow::Go, goCount >= 1 ? goCount : -1);
}

void GameManager::reDrawPileDeck() {
    // The pile's cards at their places, each under its back again: a card that came up
    // in the undone exchange must not show its face.
    for (std::size_t i = 0; i < hand.pileCard.size(); ++i) {
        if (engine::GameObject* o = cardObject(world(), hand.pileCard[i])) {
            o->setScale(1);
            o->setPosition(pileCardPosition(static_cast<int>(i)));
            o->setColliderEnabled(false);
        }
        show(world().find("cover_" + std::to_string(i)));
    }
    show(cover, !hand.pileCard.empty());
}

void GameManager::placeStackedBonusesAgain() {
    // Each bonus card of a stack lies beside the last floor card of the stack's month;
    // the second one of a stack beside the first.
    engine::Vec3 saved{};
    int placed = 0;
    for (const auto& [key, bonus] : hand.dicServiceBackup) {
        const std::string month = key.substr(0, key.find('-'));
        const Card* base = nullptr;
        for (const Card& f : hand.floorCard) {
            if (f.fileName.starts_with(month))
                base = &f;
        }
        if (base == nullptr)
            continue;
        const engine::GameObject* baseObject = cardObject(world(), *base);
        engine::Vec3 at = baseObject != nullptr ? baseObject->position() : engine::Vec3{};
        if (placed == 1)
            at = saved;
        at = at + engine::Vec3{0.1f, -0.1f, 0.1f};
        if (engine::GameObject* o = cardObject(world(), bonus)) {
            o->setPosition(at);
            o->setScale({1, 1, 0});
        }
        saved = at;
        ++placed;
    }
}

// --- the look at the pile ----------------------------------------------------------------

bool GameManager::canSeePile() const {
    const DataEntry* record = itemRecord();
    // An empty pile has no card to lift.
    return record != nullptr && record->countSeePile > 0 && turn == 2 && touchOn && itemCheat &&
           !hand.pileCard.empty();
}

void GameManager::Recv_Item_Cheat_On() {
    if (!canSeePile())
        return;
    SoundSwitch::play(Sound::ItemSee);
    itemCheat = false;
    if (engine::GameObject* top = cardObject(world(), hand.pileCard.back()))
        top->setPosition(top->position() + PeekLift);
    if (cheat != nullptr) {
        cheat->setRendererEnabledRecursive(true);
        cheat->setColliderEnabled(true);
    }
    spend(&DataEntry::countSeePile);
}

void GameManager::closePeek() {
    // The top card goes back behind its back.
    if (itemCheat)
        return;
    itemCheat = true;
    if (!hand.pileCard.empty()) {
        if (engine::GameObject* top = cardObject(world(), hand.pileCard.back()))
            top->setPosition(top->position() - PeekLift);
    }
    if (cheat != nullptr) {
        cheat->setRendererEnabledRecursive(false);
        cheat->setColliderEnabled(false);
    }
}
