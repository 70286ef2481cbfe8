// A side's whole turn, in order: the hand card (with a bomb's exchange), the flip and
// the captures, the count, and the end of the turn.
#include "match/HandRules.h"
#include "match/RuleEventMaking.h"
#include "match/RulePlaySteps.h"

namespace rules {

RuleSteps playTurn(HandState& s, Side side, std::size_t position, const RuleContext& ctx) {
    // The hand card.
    co_yield playHandCard(s, side, position);
    if (s.playCodeOf(side) == PlayCode::Bonus)
        co_return;  // a bonus card: the side plays again
    if (s.playCodeOf(side) == PlayCode::Bomb)
        co_yield bomb(s, side, ctx);
    co_yield event(RuleEventKind::HandCardDone, side);

    // The flip and the captures.
    co_yield flipAndCapture(s, side);
    if (s.win != 0)
        co_return;  // a third bbuck ended the hand

    // The count and the end of the turn.
    co_yield calcScore(s);
    if (side == Side::Player) {
        co_yield endOfPlayerTurn(s);
    } else {
        co_yield endOfNpcTurn(s);
    }
}

}  // namespace rules
