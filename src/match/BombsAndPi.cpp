// A bomb: three of a month laid on the floor's fourth, and two bomb cards in exchange,
// each played later for a flip alone.
#include <algorithm>
#include <string>

#include "match/RuleEventMaking.h"
#include "match/RulePlaySteps.h"
#include "match/RuleSharedSteps.h"

namespace rules {

namespace {

Card makeBombCard(HandState& s, int index, const RuleContext& ctx) {
    ++s.bombCardsMade;
    std::string stem = ctx.nameBombCard ? ctx.nameBombCard(index)
                                        : std::to_string(s.bombCardsMade)
                                              .append("_")
                                              .append(std::to_string(index))
                                              .append("_bomb");
    return Card(Card::BombMonth, std::move(stem), Card::BombWorth);
}

}  // namespace

RuleSteps bomb(HandState& s, Side side, const RuleContext& ctx) {
    std::vector<Card>& hand = s.handOf(side);
    const int currentBombCount = static_cast<int>(std::count_if(
        hand.begin(), hand.end(), [](const Card& c) { return c.values == Card::BombWorth; }));
    co_yield event(RuleEventKind::Bombed, side);

    // The three hand cards are laid on the fourth.
    for (std::size_t i = 0; i + 1 < s.getCard.size(); ++i) {
        const Card c = s.getCard[i];
        co_yield layOnFloor(s, c, 4);
        s.floorCard.push_back(c);
    }

    // Two bomb cards come into the hand.
    for (int i = currentBombCount; i <= currentBombCount + 1; ++i) {
        hand.push_back(makeBombCard(s, i, ctx));
        co_yield cardEvent(RuleEventKind::BombCardAdded, side, hand.back());
    }

    co_yield event(RuleEventKind::FloorLaidOut, side);
    co_yield soundAsked(Sound::Bomb);
    co_yield getPi(s, side);
}

}  // namespace rules
