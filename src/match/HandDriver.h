// One loop for every hand, whoever sits at it: the seat of the side to act chooses an
// action from what it may see of the hand, and the hand machine makes it happen. The
// rules-only runner, the search's played-out hands and the thinking opponent's look
// ahead all drive their hands through it; whoever needs the events sees each one with the
// hand exactly as it stands at that event.
#pragma once

#include <string>

#include "match/Action.h"
#include "match/HandMachine.h"
#include "match/HandState.h"
#include "match/RuleEvent.h"
#include "match/Seat.h"

/// Sees a driven hand go: each event as it happens, and each action once it is done.
class HandWatcher {
  public:
    virtual ~HandWatcher() = default;
    /// An event, with the hand as it stands at it.
    virtual void event(const HandState& s, const RuleEvent& e) {
        (void)s;
        (void)e;
    }
    /// An action done, the hand in its next phase; false ends the drive there.
    virtual bool acted(const HandState& s, const Action& action) {
        (void)s;
        (void)action;
        return true;
    }
};

class HandDriver {
  public:
    /// Far more actions than a hand of 20 cards a side can take: a hand that has not ended
    /// by then never will.
    static constexpr int MostActions = 1000;

    /// The seats stay the caller's, as does `ctx`, which names the bomb cards.
    HandDriver(Seat& player, Seat& npc, const rules::RuleContext& ctx);
    /// The bomb cards numbered as they are made.
    HandDriver(Seat& player, Seat& npc);

    /// Makes `action` happen to the hand (the deal, or an action from elsewhere), each
    /// event shown to the watcher; the refusal of an illegal action (the hand unchanged),
    /// else empty.
    std::string act(HandState& s, const Action& action, HandWatcher* watcher = nullptr);
    /// The seat of the side to act chooses, and its action happens.
    std::string step(HandState& s, HandWatcher* watcher = nullptr);
    /// Steps until the hand is over or the watcher ends the drive, the watcher told of each
    /// action once it is done: empty then, else what went wrong (an action the hand refused, or a
    /// hand that would not end).
    std::string run(HandState& s, HandWatcher* watcher = nullptr);

  private:
    [[nodiscard]] Action choice(const HandState& s);

    Seat& player_;
    Seat& npc_;
    const rules::RuleContext& ctx_;
};
