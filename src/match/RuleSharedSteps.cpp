// Laying a card, drawing from the pile, taking pi from the other side, moving the
// captures and eating a stack.
#include "match/RuleSharedSteps.h"

#include <algorithm>

#include "match/HandRules.h"
#include "match/RuleEventMaking.h"

namespace rules {

namespace {

/// The first card of the list worth exactly `values`.
std::vector<Card>::iterator firstWorth(std::vector<Card>& list, int values) {
    return std::find_if(list.begin(), list.end(),
                        [values](const Card& c) { return c.values == values; });
}

RuleEvent piTaken(Side taker, const Card& card, bool withSound) {
    RuleEvent e = cardEvent(RuleEventKind::PiTaken, taker, card);
    e.withSound = withSound;
    return e;
}

/// Moves `at` from one side's captured cards to the other's.
Card moveCaptured(HandState& s, Side taker, std::vector<Card>::iterator at) {
    const Card card = *at;
    s.gainOf(other(taker)).erase(at);
    s.gainOf(taker).push_back(card);
    return card;
}

/// What follows every taking of pi: the victim's row and both counts.
RuleSteps afterPiTaken(HandState& s, Side taker) {
    co_yield event(RuleEventKind::CapturedLaidOut, other(taker));
    countPi(s, Side::Npc);
    countPi(s, Side::Player);
    co_yield event(RuleEventKind::CountsChanged);
}

}  // namespace

RuleSteps layOnFloor(HandState& s, Card card, int from) {
    const std::optional<FloorCell> cell = s.floor.findPlace(card);
    if (!cell)
        co_return;  // no row of its month with room and no free row
    s.floor.place(*cell, card);
    co_yield laid(card, *cell, from);
}

Card drawFromPile(HandState& s) {
    Card top = s.pileCard.back();
    s.pileCard.pop_back();
    return top;
}

RuleSteps getPi(HandState& s, Side side) {
    if (s.handOf(side).empty())
        co_return;  // the last play takes nothing
    std::vector<Card>& from = s.gainOf(other(side));
    auto taken = firstWorth(from, 1);
    if (taken == from.end())
        taken = firstWorth(from, 2);
    if (taken == from.end())
        taken = firstWorth(from, 3);
    if (taken != from.end()) {
        const Card card = moveCaptured(s, side, taken);
        co_yield piTaken(side, card, true);
    }
    co_yield afterPiTaken(s, side);
}

RuleSteps getTwoPi(HandState& s, Side side) {
    if (s.handOf(side).empty())
        co_return;
    std::vector<Card>& from = s.gainOf(other(side));
    const auto singles =
        std::count_if(from.begin(), from.end(), [](const Card& c) { return c.values == 1; });
    if (auto dbl = firstWorth(from, 2); dbl != from.end()) {
        // One double pi.
        const Card card = moveCaptured(s, side, dbl);
        co_yield piTaken(side, card, true);
    } else if (singles >= 2) {
        // Two single pi, one after the other.
        const Card first = moveCaptured(s, side, firstWorth(from, 1));
        co_yield piTaken(side, first, true);
        const Card second = moveCaptured(s, side, firstWorth(from, 1));
        co_yield piTaken(side, second, true);
    } else if (auto triple = firstWorth(from, 3); triple != from.end()) {
        const Card card = moveCaptured(s, side, triple);
        co_yield piTaken(side, card, false);
    } else if (auto single = firstWorth(from, 1); single != from.end()) {
        const Card card = moveCaptured(s, side, single);
        co_yield piTaken(side, card, true);
    }
    co_yield afterPiTaken(s, side);
}

RuleSteps eatStack(HandState& s, Side side, int month) {
    const auto& made = s.bbuckNumOf(side);
    if (std::count(made.begin(), made.end(), month) == 1) {
        // The side eats a stack it made itself.
        co_yield bannerShown(DrawType::SELFBBUCK);
        co_yield bannerShown(DrawType::GETPI);
        co_yield getTwoPi(s, side);
    } else {
        co_yield bannerShown(DrawType::GETPI);
        co_yield getPi(s, side);
    }
}

int removeCard(HandState& s) {
    const int n = static_cast<int>(s.getCard.size());
    for (const Card& pending : s.getCard) {
        auto onFloor =
            std::find_if(s.floorCard.begin(), s.floorCard.end(), [&pending](const Card& c) {
                return c.number == pending.number && c.fileName == pending.fileName;
            });
        if (onFloor == s.floorCard.end())
            continue;
        s.floor.removefloorCard(*onFloor);
        if (s.turn == 1)
            s.npcGainCard.push_back(*onFloor);
        if (s.turn == 2)
            s.playerGainCard.push_back(*onFloor);
        s.floorCard.erase(onFloor);
    }
    s.getCard.clear();
    return n;
}

}  // namespace rules
