// The computer opponent's card choice: a short fixed list of priorities over its hand,
// the floor and the pile's top card (which the player cannot see). No randomness.
#include "match/HandRules.h"

namespace rules {

namespace {

/// The opponent's preference, or none.
const Card* preferredCard(const HandState& s, Side side) {
    const std::vector<Card>& hand = s.handOf(side);
    const std::vector<Card>& floor = s.floorCard;

    // A bonus card first.
    for (const Card& c : hand) {
        if (c.number == Card::BonusMonth)
            return &c;
    }

    // Pairs with a gwang, then a five, then a ten (floor order decides).
    for (const int worth : {16, 4, 8}) {
        for (const Card& f : floor) {
            for (const Card& h : hand) {
                if (h.number == f.number && (h.values == worth || f.values == worth))
                    return &h;
            }
        }
    }

    // Any pair away from the pile top's month: with one floor card of that month, its
    // partner would let the flip make a bbuck.
    const int pileMonth = s.pileCard.empty() ? -1 : s.pileCard.back().number;
    for (const Card& h : hand) {
        for (const Card& f : floor) {
            if (h.number == f.number && h.number != pileMonth)
                return &h;
        }
    }
    return nullptr;
}

}  // namespace

bool npcHasPreference(const HandState& s) {
    return preferredCard(s, Side::Npc) != nullptr;
}

std::size_t npcChoice(const HandState& s) {
    return basicChoice(s, Side::Npc);
}

std::size_t basicChoice(const HandState& s, Side side) {
    const std::vector<Card>& hand = s.handOf(side);
    if (const Card* preferred = preferredCard(s, side))
        return static_cast<std::size_t>(preferred - hand.data());
    // No preference: the first card, unless its month is the pile top's.
    if (hand.empty())
        return 0;
    const bool firstMatchesPile =
        !s.pileCard.empty() && hand.front().number == s.pileCard.back().number;
    return hand.size() > 1 && firstMatchesPile ? 1 : 0;
}

}  // namespace rules
