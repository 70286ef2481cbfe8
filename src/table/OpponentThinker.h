// The thinking opponent at the table: it searches on a copy of what the opponent has
// seen, off the frame loop when the platform allows it, and the opponent's turn routine
// picks the result up in a later frame while the table shows that it is thinking.
// Without a worker thread (the headless tools and tests) it decides at once, so that the
// same hand plays the same way whatever the machine's speed.
#pragma once

#include <atomic>
#include <thread>

#include "match/HandState.h"
#include "match/StrongPlayer.h"

class OpponentThinker {
  public:
    explicit OpponentThinker(bool offThread) : offThread_(offThread) {}
    ~OpponentThinker();
    OpponentThinker(const OpponentThinker&) = delete;
    OpponentThinker& operator=(const OpponentThinker&) = delete;

    /// Starts choosing the opponent's hand card from what it sees of `hand` now.
    void startMove(const HandState& hand);
    /// Starts choosing the answer to the opponent's open question.
    void startAnswer(const HandState& hand);
    /// The choice started last is made.
    [[nodiscard]] bool ready() const { return ready_.load(std::memory_order_acquire); }
    /// The hand card chosen; valid once ready.
    [[nodiscard]] const StrongMove& move() const { return move_; }
    /// The answer chosen; valid once ready.
    [[nodiscard]] int answer() const { return answer_; }
    /// Of two floor cards, the one planned with the hand card of the same month, else the
    /// one worth more for the flipped card.
    [[nodiscard]] int floorChoice(const Card& first, const Card& second);

  private:
    template <class Work>
    void run(Work work);

    bool offThread_;
    SearchBudget budget_{};
    std::atomic<bool> ready_{true};
    StrongMove move_{};
    int answer_ = 2;
    int plannedMonth_ = 0;
    std::thread worker_;  // joined before the next search and at the end
};
