/*
 * Simulates a hand in place on the HandState it is given, with one policy answering for both
 * sides. A hand that carries no phase first needs awaitCard or awaitAnswer, because everything
 * after that is steered by s.phase. playTurn or answerQuestion then makes one chosen move and lets
 * the policy answer what follows, playOut continues from there, and moneyOf reads the result from
 * s.win.
 */
#include "match/Rollout.h"

#include <utility>

#include "match/BuiltInPlayer.h"
#include "match/HandDriver.h"
#include "match/HandRules.h"
#include "match/PlayerView.h"
#include "scoring/Settlement.h"

namespace rollout {

namespace {

/// Drives the turn on to its end, its questions answered by the policy.
void finishTurn(HandState& s, HandDriver& driver) {
    while (isQuestion(s.phase.kind)) {
        // A non-empty result ends the loop at once; repeating the step could otherwise spin on the
        // same open question.
        if (!driver.step(s).empty())
            return;
    }
}

}  // namespace

std::size_t PolicySeat::chooseHandCard(const HandState& s, Side side) {
    if (policy_ == RolloutPolicy::BuiltIn)
        return builtin::chooseHandCard(viewOf(s, side));
    return rules::basicChoice(s, side);
}

int PolicySeat::chooseFloorCard(const HandState& s, Side side, const Card& first,
                                const Card& second) {
    // The planned choice is used up by the exchange, so a second floor question in the same turn
    // falls to the policy.
    if (firstFloorChoice_ == 0 || firstFloorChoice_ == 1)
        return std::exchange(firstFloorChoice_, -1);
    firstFloorChoice_ = -1;
    if (policy_ == RolloutPolicy::BuiltIn)
        return builtin::chooseFloorCard(viewOf(s, side), first, second);
    // The higher value wins and a tie keeps the first: values 1 and 2 give 1, 2 and 2 give 0.
    return first.values < second.values ? 1 : 0;
}

int PolicySeat::answer(const HandState& s, Side side) {
    // Only Go or Stop reaches the built-in player; the other questions get the basic answer under
    // both policies.
    if (static_cast<Waiting>(s.turn) == Waiting::GoOrStop && policy_ == RolloutPolicy::BuiltIn)
        return builtin::answerGoStop(viewOf(s, side));
    return rules::basicAnswer(s, side);
}

void awaitCard(HandState& s) {
    rules::waitForCard(s);
}

void awaitAnswer(HandState& s, Side side) {
    // Any other value of turn leaves the phase as it was.
    switch (static_cast<Waiting>(s.turn)) {
        case Waiting::GoOrStop:
            s.phase = Phase{PhaseKind::GoStop, side, TurnPart::GoStopAnswered};
            break;
        case Waiting::SeptemberAnimal:
            s.phase = Phase{PhaseKind::SeptemberAnimal, side, TurnPart::SeptemberAnswered};
            break;
        case Waiting::FourOfAMonth:
            // The player answers, whoever holds the four.
            s.phase = Phase{PhaseKind::FourOfAMonth, Side::Player};
            break;
        default:
            break;
    }
}

void playTurn(HandState& s, Side side, std::size_t position, int floorChoice,
              RolloutPolicy policy) {
    PolicySeat seat(policy, floorChoice);
    HandDriver driver(seat, seat);
    const std::vector<Card>& hand = s.handOf(side);
    // On a wrong phase, side or position the hand stays untouched, and the position is checked
    // before it indexes the hand.
    if (s.phase.kind != PhaseKind::PlayCard || s.phase.side != side || position >= hand.size())
        return;
    if (driver.act(s, Action::Play{hand[position].fileName, position}).empty())
        finishTurn(s, driver);
}

void answerQuestion(HandState& s, int answer, RolloutPolicy policy) {
    PolicySeat seat(policy);
    HandDriver driver(seat, seat);
    if (driver.act(s, Action::Answer{answer}).empty())
        finishTurn(s, driver);
}

void playOut(HandState& s, RolloutPolicy policy) {
    PolicySeat seat(policy);
    HandDriver driver(seat, seat);
    // A hand that would not end, or a choice the hand refuses, stops where it is.
    (void)driver.run(s);
}

std::int64_t moneyOf(const HandState& s, Side side) {
    // Draws (3 and 4) and a hand still undecided (0) all count as 0.
    if (s.win != 1 && s.win != 2)
        return 0;
    const HandEnd end =
        endOfHand(s.win, s.playerScoreBoard, s.npcScoreBoard, {s.whoFirst, s.nagari, s.pushCount},
                  {s.npcScoreBoard.money, s.playerScoreBoard.money});
    // With an amount of 500, the winning side gets 500 and the other -500.
    return s.win == number(side) ? end.amount : -end.amount;
}

}  // namespace rollout
