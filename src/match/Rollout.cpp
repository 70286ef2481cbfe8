/*
 * Plays a hand forward with no scene to animate it. playOut picks a card for the side in `turn`,
 * playTurn opens that side's turn as a rule step, and runStep drives the step, answering its
 * questions as they come. These change the HandState they are given; moneyOf then only reads the
 * result.
 */
#include "match/Rollout.h"

#include "match/BuiltInPlayer.h"
#include "match/HandRules.h"
#include "match/PlayerView.h"
#include "scoring/Settlement.h"

namespace rollout {

namespace {

/// Far more turns than 20 cards allow: a played-out hand that would not end stops.
constexpr int MostTurns = 200;

/// Bomb cards numbered as they are made; the steps keep a reference to it.
const rules::RuleContext NumberedBombCards{};

// Returns 1 for `second` and 0 for `first`. Under Basic the higher `values` wins and a tie keeps
// the first: 1 against 2 gives 1, 2 against 2 gives 0.
int floorCard(const HandState& s, Side side, const Card& first, const Card& second,
              RolloutPolicy policy) {
    if (policy == RolloutPolicy::BuiltIn)
        return builtin::chooseFloorCard(viewOf(s, side), first, second);
    return first.values < second.values ? 1 : 0;
}

}  // namespace

std::size_t handCard(const HandState& s, Side side, RolloutPolicy policy) {
    if (policy == RolloutPolicy::BuiltIn)
        return builtin::chooseHandCard(viewOf(s, side));
    return rules::basicChoice(s, side);
}

int answer(const HandState& s, Side side, RolloutPolicy policy) {
    // Only Go or Stop reaches the built-in player; the September animal goes to basicAnswer under
    // either policy.
    if (static_cast<Waiting>(s.turn) == Waiting::GoOrStop && policy == RolloutPolicy::BuiltIn)
        return builtin::answerGoStop(viewOf(s, side));
    return rules::basicAnswer(s, side);
}

void runStep(HandState& s, RuleSteps& steps, Side side, RolloutPolicy policy,
             int firstFloorChoice) {
    // The answer must be given before next() resumes the step, since settleFloorChoice takes the
    // first card when none was.
    while (const RuleEvent* e = steps.next()) {
        switch (e->kind) {
            case RuleEventKind::FloorChoiceAsked: {
                const int choice = firstFloorChoice == 0 || firstFloorChoice == 1
                                       ? firstFloorChoice
                                       : floorCard(s, side, e->card, e->other, policy);
                // Used up after one question, so a later floor choice in the same step falls to
                // the policy.
                firstFloorChoice = -1;
                rules::answerFloorChoice(s, choice);
                break;
            }
            case RuleEventKind::SeptemberAnimalAsked:
            case RuleEventKind::GoStopAsked:
                rules::answerQuestion(s, answer(s, side, policy));
                break;
            default:
                break;
        }
    }
}

void playTurn(HandState& s, Side side, std::size_t position, int floorChoice,
              RolloutPolicy policy) {
    // playHandCard sets the play code only for a bomb, a bonus card or a bomb card, so the code of
    // the side's last turn is cleared here.
    if (side == Side::Player) {
        rules::markHand(s);
        s.iplayerBomb = PlayCode::Plain;
    } else {
        s.inpcBomb = PlayCode::Plain;
    }
    RuleSteps turn = rules::playTurn(s, side, position, NumberedBombCards);
    runStep(s, turn, side, policy, floorChoice);
}

void playOut(HandState& s, RolloutPolicy policy) {
    for (int turns = 0; s.win == 0 && turns < MostTurns; ++turns) {
        // Any other value is a question still open or nobody's turn. The hand then stays at `win`
        // 0, which moneyOf values at 0.
        if (s.turn != 1 && s.turn != 2)
            return;
        const Side side = sideOf(s.turn);
        playTurn(s, side, handCard(s, side, policy), -1, policy);
    }
}

std::int64_t moneyOf(const HandState& s, Side side) {
    if (s.win != 1 && s.win != 2)
        return 0;
    const HandEnd end =
        endOfHand(s.win, s.playerScoreBoard, s.npcScoreBoard, {s.whoFirst, s.nagari, s.pushCount},
                  {s.npcScoreBoard.money, s.playerScoreBoard.money});
    // The amount is the winner's: 500 won by the player is 500 for the player and -500 for the
    // npc.
    return s.win == number(side) ? end.amount : -end.amount;
}

}  // namespace rollout
