// The thinking opponent at the table: it searches on a copy of what the opponent has
// seen, and the opponent's turn routine picks the result up in a later frame while the
// table shows that it is thinking. Where the platform allows it the search runs on a
// thread beside the frame loop; where it has no threads (a web page) it runs a slice a
// frame, so that no frame is held. Both stop at the decision's time limit and choose from
// what they have played out by then, so that a slow machine keeps the table moving.
// Without a real clock (the headless tools and tests) it decides at once and in full, so
// that the same hand plays the same way whatever the machine's speed. Unless the time
// runs out, all three choose alike.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "engine/Services.h"
#include "match/HandState.h"
#include "match/StrongPlayer.h"

class OpponentThinker {
  public:
    /// The played-out hands of one frame's slice: a few milliseconds.
    static constexpr int SliceRollouts = 150;

    /// Seconds on a steady clock; the thread reads it too.
    using Clock = std::function<double()>;
    /// The machine's steady clock.
    [[nodiscard]] static double steadySeconds();

    explicit OpponentThinker(engine::LongWork pace, Clock clock = steadySeconds)
        : pace_(pace), clock_(std::move(clock)) {}
    ~OpponentThinker();
    OpponentThinker(const OpponentThinker&) = delete;
    OpponentThinker& operator=(const OpponentThinker&) = delete;

    /// Starts choosing the opponent's hand card from what it sees of `hand` now, within
    /// `seconds` on the clock (when it does not decide at once).
    void startMove(const HandState& hand, double seconds);
    /// Starts choosing the answer to the opponent's open question.
    void startAnswer(const HandState& hand, double seconds);
    /// Called once a frame: thinks this frame's slice when it thinks in slices, and says
    /// whether the choice started last is made.
    [[nodiscard]] bool poll();
    /// The hand card chosen; valid once made.
    [[nodiscard]] const StrongMove& move() const { return move_; }
    /// The answer chosen; valid once made.
    [[nodiscard]] int answer() const { return answer_; }
    /// Of two floor cards, the one planned with the hand card of the same month, else the
    /// one worth more for the flipped card.
    [[nodiscard]] int floorChoice(const Card& first, const Card& second);
    /// True when the last choice was made because its time ran out.
    [[nodiscard]] bool cutShort() const { return cutShort_; }

  private:
    void start(strong::Search search, std::vector<Card> hand, double seconds);
    /// One slice thought; the search concluded when its time is up. True once the choice
    /// is made.
    bool thinkASlice();
    /// The search's choice kept, and the choice marked made.
    void take();

    engine::LongWork pace_;
    Clock clock_;
    SearchBudget budget_{};
    std::optional<strong::Search> search_;
    std::vector<Card> hand_;  // the opponent's hand when the search started
    double deadline_ = 0;
    std::atomic<bool> ready_{true};
    std::atomic<bool> abandoned_{false};  // the table is going: stop at the next slice
    bool cutShort_ = false;
    StrongMove move_{};
    int answer_ = 2;
    int plannedMonth_ = 0;
    std::thread worker_;  // joined before the next search and at the end
};
