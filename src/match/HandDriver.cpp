/*
 * Asks the seat of the side named in `phase` for an action, runs it through the hand machine and
 * shows the watcher each event, until the hand ends or something stops it.
 */
#include "match/HandDriver.h"

namespace {

// Kept at namespace scope because `ctx_` is a reference and must not outlive what it names.
const rules::RuleContext NumberedBombCards{};

}  // namespace

HandDriver::HandDriver(Seat& player, Seat& npc, const rules::RuleContext& ctx)
    : player_(player), npc_(npc), ctx_(ctx) {}

HandDriver::HandDriver(Seat& player, Seat& npc) : HandDriver(player, npc, NumberedBombCards) {}

std::string HandDriver::act(HandState& s, const Action& action, HandWatcher* watcher) {
    rules::Stepping stepping(s, action, ctx_);
    while (const RuleEvent* e = stepping.next()) {
        if (watcher != nullptr)
            watcher->event(s, *e);
    }
    return stepping.refusal();
}

Action HandDriver::choice(const HandState& s) {
    const Side side = s.phase.side;
    return (side == Side::Player ? player_ : npc_).choose(s, side);
}

std::string HandDriver::step(HandState& s, HandWatcher* watcher) {
    return act(s, choice(s), watcher);
}

std::string HandDriver::run(HandState& s, HandWatcher* watcher) {
    for (int actions = 0; s.phase.kind != PhaseKind::Over; ++actions) {
        // Checked after the phase, so a hand that ends on exactly its 1000th action still counts
        // as finished.
        if (actions >= MostActions)
            return "the hand did not end after " + std::to_string(MostActions) + " actions";
        if (s.phase.kind == PhaseKind::Deal)
            return "the hand waits for its deal";
        const Action action = choice(s);
        if (std::string refusal = act(s, action, watcher); !refusal.empty())
            return refusal;
        // Empty as for a finished hand; `s.phase.kind` tells the two apart.
        if (watcher != nullptr && !watcher->acted(s, action))
            return {};
    }
    return {};
}
