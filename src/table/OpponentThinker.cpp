/*
 * Runs one search at a time and hands its result to the frame loop. Both kinds of question go
 * through start, which ends a running worker, stores the new search and runs it at the chosen
 * pace; take then copies the result out and raises ready_. The result fields have no lock: the
 * worker writes them before its release store of ready_, so they may be read only once poll has
 * returned true.
 */
#include "table/OpponentThinker.h"

#include <chrono>
#include <limits>

#include "match/SeenHand.h"

double OpponentThinker::steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

OpponentThinker::~OpponentThinker() {
    abandoned_.store(true, std::memory_order_release);
    if (worker_.joinable())
        worker_.join();
}

void OpponentThinker::start(strong::Search search, std::vector<Card> hand, double seconds) {
    // A search left running belongs to a turn that is gone: told so, it stops at its
    // next slice, and the frame loop does not wait out the rest of its time.
    if (worker_.joinable()) {
        abandoned_.store(true, std::memory_order_release);
        worker_.join();
        // Lowered only after the join, or the old worker could miss it; left up, it would cut the
        // next search after one slice.
        abandoned_.store(false, std::memory_order_release);
    }
    ready_.store(false, std::memory_order_release);
    cutShort_ = false;
    search_.emplace(std::move(search));
    hand_ = std::move(hand);
    switch (pace_) {
        case engine::LongWork::AtOnce:
            search_->advance(std::numeric_limits<int>::max());
            take();
            break;
        case engine::LongWork::OnAThread:
            deadline_ = clock_() + seconds;
            worker_ = std::thread([this] {
                while (!thinkASlice()) {
                }
                take();
            });
            break;
        case engine::LongWork::ASliceAFrame:
            deadline_ = clock_() + seconds;
            break;  // poll thinks
    }
}

bool OpponentThinker::thinkASlice() {
    if (search_->advance(SliceRollouts))
        return true;
    // The clock is read only between slices: even a limit of 0 seconds plays one slice, and a
    // decision can overrun by about one.
    if (clock_() < deadline_ && !abandoned_.load(std::memory_order_acquire))
        return false;
    search_->conclude();
    cutShort_ = true;
    return true;
}

void OpponentThinker::take() {
    move_ = search_->chosenMove();
    answer_ = search_->chosenAnswer();
    // An answer search brings an empty hand, so the month becomes 0.
    plannedMonth_ = move_.position < hand_.size() ? hand_[move_.position].number : 0;
    ready_.store(true, std::memory_order_release);
}

bool OpponentThinker::poll() {
    if (pace_ == engine::LongWork::ASliceAFrame && !ready_.load(std::memory_order_acquire) &&
        search_ && thinkASlice())
        take();
    return ready_.load(std::memory_order_acquire);
}

void OpponentThinker::startMove(const HandState& hand, double seconds) {
    // The copy is taken here, on the frame loop: the search never reads the table.
    start(strong::Search::forMove(seenBy(hand, Side::Npc), budget_), hand.npcCard, seconds);
}

void OpponentThinker::startAnswer(const HandState& hand, double seconds) {
    start(strong::Search::forAnswer(seenBy(hand, Side::Npc), budget_), {}, seconds);
}

int OpponentThinker::floorChoice(const Card& first, const Card& second) {
    const bool planned = move_.floorChoice >= 0 && first.number == plannedMonth_;
    const int choice = planned ? move_.floorChoice : strong::chooseFlippedFloorCard(first, second);
    // A plan serves one call; the next falls to chooseFlippedFloorCard until another search sets
    // move_.
    move_.floorChoice = -1;
    return choice;
}
