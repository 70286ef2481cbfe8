// The thinking opponent ("고수"): it decides from what its side has seen alone. For
// each move it could make it deals the unseen cards into many possible hands, plays
// the move out in every one of them with a fast simple player, and keeps the move that
// wins the most money on average. Every move is tried on the same possible hands, and
// the hands are spent where the moves are close: the worse half is dropped after each
// round. The possible hands are drawn from a seed that the situation gives, so the same
// situation gives the same choice.
#pragma once

#include <cstddef>
#include <memory>

#include "match/Rollout.h"
#include "match/SeenHand.h"

struct SearchBudget {
    /// Played-out hands a decision may spend in all.
    int rollouts = 3000;
    /// The built-in player measured a little stronger here than the fixed priorities.
    RolloutPolicy policy = RolloutPolicy::BuiltIn;
    /// A won hand counts this many points at the stake beyond its money, a lost one as
    /// many less: a sure small win is preferred to a gamble of the same money.
    double winWorth = 0;
    /// A Go must promise this much more than the Stop's sure money (as a share of it).
    double goMargin = 0;
    /// When above 0, a decision stops after about this many played-out hands and chooses
    /// from what they showed, as a decision the table's time limit cuts short: the
    /// headless measure of a search that runs out of time.
    int cutAfter = 0;
};

/// The card the opponent plays, and which of two floor cards of its month it takes
/// (-1 when it will not be asked).
struct StrongMove {
    std::size_t position = 0;
    int floorChoice = -1;
};

namespace strong {

/// One decision, searched a little at a time where nothing may hold the frame loop for
/// long: `advance` plays out about as many hands as it is given and says whether the
/// choice is made. However it is sliced, it plays the same hands in the same order, so
/// it chooses what a search in one go would.
class Search {
  public:
    /// The hand card to play (`chosenMove`).
    [[nodiscard]] static Search forMove(SeenHand seen, const SearchBudget& budget);
    /// The answer to the open question (`chosenAnswer`).
    [[nodiscard]] static Search forAnswer(SeenHand seen, const SearchBudget& budget);

    Search(Search&&) noexcept;
    Search& operator=(Search&&) noexcept;
    ~Search();

    /// Plays out about `rollouts` more hands (a possible hand is always played out for
    /// every move still in the race); true once the choice is made.
    bool advance(int rollouts);
    /// Makes the choice now from the hands played so far (the best of the moves still in
    /// the race), for a search whose time is up; nothing when it is made already.
    void conclude();
    [[nodiscard]] StrongMove chosenMove() const;
    [[nodiscard]] int chosenAnswer() const;

    class Job;

  private:
    explicit Search(std::unique_ptr<Job> job);
    std::unique_ptr<Job> job_;
};

/// The hand card (and its floor choice) with the best expected money.
[[nodiscard]] StrongMove chooseMove(const SeenHand& seen, const SearchBudget& budget);
/// Of two floor cards for the flipped card, 0 or 1: the one worth more.
[[nodiscard]] int chooseFlippedFloorCard(const Card& first, const Card& second);
/// The answer to the open question (Go 1 or Stop 2, the September animal as pi 1 or a
/// ten 2, four of a month played on 1 or claimed 2), by the expected money of each.
[[nodiscard]] int answer(const SeenHand& seen, const SearchBudget& budget);

/// What a Go and a Stop are worth now to the side asked, on average: Stop is sure.
struct GoStopValues {
    double go = 0;
    double stop = 0;
};
[[nodiscard]] GoStopValues goStopValues(const SeenHand& seen, const SearchBudget& budget);

}  // namespace strong
