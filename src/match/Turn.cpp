// A side's whole turn, in order: the hand card (with a bomb's exchange), the flip and
// the captures, the count, and the end of the turn. The turn is run in parts that end
// at a question; the part after it reads the answer from the hand.
#include "match/HandRules.h"
#include "match/RuleEventMaking.h"
#include "match/RulePlaySteps.h"

namespace rules {

namespace {

/// What follows a turn that asked nothing more: the end of the hand, or the next card of
/// the side whose turn it now is (the same side again after a bonus card). Only a kept
/// phase is set: a step's own phase ends with the step.
void endTurn(Phase* kept, const HandState& s) {
    if (kept == nullptr)
        return;
    const bool over = s.win != 0 || (s.turn != 1 && s.turn != 2);
    kept->kind = over ? PhaseKind::Over : PhaseKind::PlayCard;
    kept->side = over ? Side::Player : sideOf(s.turn);
    kept->resume = TurnPart::HandCard;
    // Nothing of the question answered stays.
    if (kept->first.isCard() || kept->second.isCard())
        kept->first = kept->second = Card{};
    kept->heldBonus.clear();
}

/// The turn of `side` from `from` on. With `kept`, the step ends at the first question
/// and leaves it there (or, at the turn's end, the phase after it). Without, the phase is
/// the step's own and each question's answer is read from the hand once the step goes on.
/// One step for both, so that a search playing many turns pays for no step between.
RuleSteps turnSteps(HandState& s, Phase* kept, Side side, TurnPart from, std::size_t position,
                    const RuleContext& ctx) {
    Phase own{PhaseKind::PlayCard, side, from};
    Phase& phase = kept != nullptr ? *kept : own;
    for (;;) {
        from = phase.resume;
        std::vector<Card> heldBonus = std::move(phase.heldBonus);
        phase.heldBonus.clear();
        phase.kind = PhaseKind::PlayCard;

        // The hand card.
        if (from == TurnPart::HandCard)
            co_yield playHandCard(s, side, position, phase);
        if (!isQuestion(phase.kind) && from <= TurnPart::HandCardChosen) {
            if (from == TurnPart::HandCardChosen)
                takeChosenForHandCard(s, side);
            if (s.playCodeOf(side) == PlayCode::Bonus) {
                endTurn(kept, s);  // a bonus card: the side plays again
                co_return;
            }
            if (s.playCodeOf(side) == PlayCode::Bomb)
                co_yield bomb(s, side, ctx);
            co_yield event(RuleEventKind::HandCardDone, side);

            // The flip.
            co_yield flipPileCard(s, side, phase);
        }

        // The captures and the count.
        if (!isQuestion(phase.kind) && from <= TurnPart::FlippedCardChosen) {
            if (from == TurnPart::FlippedCardChosen)
                co_yield takeChosenForFlippedCard(s, side, std::move(heldBonus));
            co_yield takeCaptures(s, side);
            if (s.win != 0) {
                endTurn(kept, s);  // a third bbuck ended the hand
                co_return;
            }
            co_yield calcScore(s);
        }

        // The end of the turn.
        if (!isQuestion(phase.kind)) {
            if (side == Side::Player) {
                co_yield endOfPlayerTurnFrom(s, from, phase);
            } else {
                co_yield endOfNpcTurnFrom(s, from, phase);
            }
        }
        if (!isQuestion(phase.kind)) {
            endTurn(kept, s);
            co_return;
        }
        if (kept != nullptr)
            co_return;
        // The answer was written into the hand while the question was open.
    }
}

}  // namespace

RuleSteps runTurn(HandState& s, Phase& phase, std::size_t position, const RuleContext& ctx) {
    return turnSteps(s, &phase, phase.side, phase.resume, position, ctx);
}

RuleSteps answeredTurn(HandState& s, Side side, TurnPart from, std::size_t position,
                       const RuleContext& ctx) {
    return turnSteps(s, nullptr, side, from, position, ctx);
}

RuleSteps playTurn(HandState& s, Side side, std::size_t position, const RuleContext& ctx) {
    return turnSteps(s, nullptr, side, TurnPart::HandCard, position, ctx);
}

}  // namespace rules
