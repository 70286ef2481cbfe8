// The hand as a state machine: the hand's value holds what it waits for (`phase`, with
// what the answer needs), `legalActions` lists what may happen now, and `apply` makes one
// action happen and returns its events, in the order the rule steps give them. An
// illegal action is refused with a reason and changes nothing. A copy of the hand taken
// in any phase goes on by itself.
#pragma once

#include <string>
#include <vector>

#include "match/Action.h"
#include "match/HandRules.h"
#include "match/HandState.h"
#include "match/RuleEvent.h"
#include "match/RuleSteps.h"

namespace rules {

/// What an action did: its events, or why it was refused.
struct Applied {
    std::vector<RuleEvent> events;
    /// Why the action was refused; empty when it happened.
    std::string refusal;

    [[nodiscard]] bool refused() const { return !refusal.empty(); }
};

/// The actions the hand takes now, each legal: in the deal phase one deal (the unshuffled
/// deck) stands for every deal; a side's cards in hand order; the floor choice's 0 and 1;
/// a question's answers as `legalAnswers` gives them; none once the hand is over.
[[nodiscard]] std::vector<Action> legalActions(const HandState& s);
/// Why the hand cannot take `action` now; empty when it can.
[[nodiscard]] std::string refusalOf(const HandState& s, const Action& action);
/// Makes `action` happen to the hand: its events, with the hand in its next phase; or,
/// for an illegal action, the reason and the hand unchanged. The deal takes a hand as
/// `startHand` leaves it; `ctx` names the bomb cards.
Applied apply(HandState& s, const Action& action, const RuleContext& ctx = {});

/// An action made to happen one event at a time, for whoever shows each event with the
/// hand exactly as it stands at that event: each `next()` advances the hand to the
/// action's next event; once it gives none, the hand waits in its next phase, as after
/// `apply`. An illegal action gives no event and changes nothing. One left before its end
/// leaves the hand where its last event put it. The hand (and `ctx`) must outlive it.
class Stepping {
  public:
    /// The bomb cards numbered as they are made.
    Stepping(HandState& s, const Action& action);
    Stepping(HandState& s, const Action& action, const RuleContext& ctx);
    Stepping(const Stepping&) = delete;
    Stepping& operator=(const Stepping&) = delete;

    /// Why the action was refused; empty when it happens.
    [[nodiscard]] const std::string& refusal() const { return refusal_; }
    [[nodiscard]] bool refused() const { return !refusal_.empty(); }
    /// The action's next event, which lives until the next call; none once it is done.
    const RuleEvent* next() {
        if (then_ == Then::Done)
            return nullptr;
        if (const RuleEvent* e = steps_.next())
            return e;
        return finish();
    }

  private:
    /// What the hand does once the step's events are over.
    enum class Then {
        Open,       ///< the deal's opening: the pi counted, four of a month looked for
        AwaitCard,  ///< a turn's end: the next card waited for
        Settle,     ///< four of a month answered: the hand over or the first card
        Done,
    };
    void turn(std::size_t position, const RuleContext& ctx);
    /// What the hand does once the step's events are over; no event.
    const RuleEvent* finish();

    HandState& s_;
    RuleSteps steps_;
    Then then_ = Then::Done;
    std::string refusal_;
};

/// A hand laid out by other means waits for the card of the side whose turn it is, as
/// after `apply`.
void waitForCard(HandState& s);

}  // namespace rules
