#include "table/OpponentThinker.h"

#include "match/SeenHand.h"

OpponentThinker::~OpponentThinker() {
    if (worker_.joinable())
        worker_.join();
}

template <class Work>
void OpponentThinker::run(Work work) {
    // A search left running belongs to a turn that is gone: it ends within its budget.
    if (worker_.joinable())
        worker_.join();
    ready_.store(false, std::memory_order_release);
    if (!offThread_) {
        work();
        ready_.store(true, std::memory_order_release);
        return;
    }
    worker_ = std::thread([this, work] {
        work();
        ready_.store(true, std::memory_order_release);
    });
}

void OpponentThinker::startMove(const HandState& hand) {
    // The copy is taken here, on the frame loop: the worker never reads the table.
    SeenHand seen = seenBy(hand, Side::Npc);
    const std::vector<Card>& cards = hand.npcCard;
    run([this, seen = std::move(seen), cards] {
        move_ = strong::chooseMove(seen, budget_);
        plannedMonth_ = move_.position < cards.size() ? cards[move_.position].number : 0;
    });
}

void OpponentThinker::startAnswer(const HandState& hand) {
    SeenHand seen = seenBy(hand, Side::Npc);
    run([this, seen = std::move(seen)] { answer_ = strong::answer(seen, budget_); });
}

int OpponentThinker::floorChoice(const Card& first, const Card& second) {
    const bool planned = move_.floorChoice >= 0 && first.number == plannedMonth_;
    const int choice = planned ? move_.floorChoice : strong::chooseFlippedFloorCard(first, second);
    move_.floorChoice = -1;
    return choice;
}
