/*
 * Runs one search at a time for the opponent and hands over its result through ready_. A start
 * replaces the search, which then runs to its end at once, on a worker thread or in slices driven
 * by poll; each way finishes in take. The results may be read only after poll has returned true.
 */
#include "table/OpponentThinker.h"

#include <limits>

#include "match/SeenHand.h"

// Destroying a joinable std::thread ends the program, and the worker still uses the members.
OpponentThinker::~OpponentThinker() {
    if (worker_.joinable())
        worker_.join();
}

void OpponentThinker::start(strong::Search search, std::vector<Card> hand) {
    // A search left running belongs to a turn that is gone: it ends within its budget.
    if (worker_.joinable())
        worker_.join();
    // Search and hand are replaced only after the join, since the worker reads both.
    ready_.store(false, std::memory_order_release);
    search_.emplace(std::move(search));
    hand_ = std::move(hand);
    switch (pace_) {
        case engine::LongWork::AtOnce:
            search_->advance(std::numeric_limits<int>::max());
            take();
            break;
        case engine::LongWork::OnAThread:
            worker_ = std::thread([this] {
                search_->advance(std::numeric_limits<int>::max());
                take();
            });
            break;
        case engine::LongWork::ASliceAFrame:
            break;  // poll thinks
    }
}

void OpponentThinker::take() {
    move_ = search_->chosenMove();
    answer_ = search_->chosenAnswer();
    plannedMonth_ = move_.position < hand_.size() ? hand_[move_.position].number : 0;
    // Stored last: the release pairs with the acquire in poll, so whoever sees true also sees the
    // move and the answer.
    ready_.store(true, std::memory_order_release);
}

bool OpponentThinker::poll() {
    if (pace_ == engine::LongWork::ASliceAFrame && !ready_.load(std::memory_order_acquire) &&
        search_ && search_->advance(SliceRollouts))
        take();
    return ready_.load(std::memory_order_acquire);
}

void OpponentThinker::startMove(const HandState& hand) {
    // The copy is taken here, on the frame loop: the search never reads the table.
    start(strong::Search::forMove(seenBy(hand, Side::Npc), budget_), hand.npcCard);
}

void OpponentThinker::startAnswer(const HandState& hand) {
    start(strong::Search::forAnswer(seenBy(hand, Side::Npc), budget_), {});
}

int OpponentThinker::floorChoice(const Card& first, const Card& second) {
    const bool planned = move_.floorChoice >= 0 && first.number == plannedMonth_;
    const int choice = planned ? move_.floorChoice : strong::chooseFlippedFloorCard(first, second);
    // The plan serves one choice; later ones are judged by the cards alone.
    move_.floorChoice = -1;
    return choice;
}
