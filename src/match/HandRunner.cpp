#include "match/HandRunner.h"

#include "match/HandInvariants.h"

#include <algorithm>

namespace {

/// Turns a hand may take before the run calls it stuck: far more than 20 cards allow.
constexpr int MostTurns = 200;

Seat& seatOf(Side side, Seat& player, Seat& npc) {
    return side == Side::Player ? player : npc;
}

/// Runs a step to its end, each question answered by the side's seat; true when the
/// step counted the side's score (a bonus card's replay and a third bbuck do not).
bool runStep(HandState& s, RuleSteps& steps, Side side, Seat& seat) {
    bool counted = false;
    while (const RuleEvent* e = steps.next()) {
        switch (e->kind) {
            case RuleEventKind::ScoreCounted:
                counted = counted || e->side == side;
                break;
            case RuleEventKind::FloorChoiceAsked:
                rules::answerFloorChoice(s, seat.chooseFloorCard(s, side, e->card, e->other));
                break;
            case RuleEventKind::SeptemberAnimalAsked:
            case RuleEventKind::GoStopAsked:
                rules::answerQuestion(s, seat.answer(s, side));
                break;
            default:
                break;
        }
    }
    return counted;
}

}  // namespace

void startHand(HandState& s, std::int64_t playerMoney, std::int64_t npcMoney, int stake) {
    s.clearHand();
    s.win = 0;
    s.turn = 0;
    auto reset = [stake](ScoreBoard& board, std::int64_t money) {
        const std::int32_t keptFinal = board.finalScore;
        board = ScoreBoard{};
        board.money = money;
        board.pandon = stake;
        board.finalScore = keptFinal;
    };
    reset(s.playerScoreBoard, playerMoney);
    reset(s.npcScoreBoard, npcMoney);
}

HandRunResult runHand(HandState& s, Dealer& dealer, Seat& player, Seat& npc,
                      const HandRunOptions& options) {
    HandRunResult result;
    // Bomb cards numbered as they are made: the step holds on to its context.
    const rules::RuleContext context;
    auto faultAfter = [&](Side side, bool counted) {
        if (!options.checkInvariants)
            return false;
        result.fault = invariantFaults(s, side, counted);
        return !result.fault.empty();
    };

    // The deal, and the floor cards entered in the grid.
    dealer.deal(s);
    s.npcAnswers = npc.answersForNpc();
    if (options.swapHands)
        std::swap(s.playerCard, s.npcCard);
    for (const Card& c : s.floorCard)
        s.floor.addfloorCard(c);

    // The opening: bonus cards on the floor to the leader, then four of a month.
    rules::chooseLeader(s);
    RuleSteps opening = rules::takeOpeningBonuses(s);
    opening.finish();
    rules::countPi(s, sideOf(s.whoFirst));
    if (rules::checkFourOfAMonth(s)) {
        const int wanted = player.answer(s, Side::Player);
        const std::vector<int> legal = rules::legalAnswers(s);
        const bool allowed = std::find(legal.begin(), legal.end(), wanted) != legal.end();
        rules::answerQuestion(s, allowed ? wanted : legal.back());
        RuleSteps answer = rules::answerFourOfAMonth(s);
        answer.finish();
    }
    if (faultAfter(Side::Player, false))
        return result;

    // The turns, until the hand ends.
    for (int turns = 0; s.win == 0; ++turns) {
        if (turns >= MostTurns || (s.turn != 1 && s.turn != 2)) {
            result.fault = "the hand did not end (turn " + std::to_string(s.turn) + ")";
            return result;
        }
        const Side side = sideOf(s.turn);
        rules::startTurn(s, side);
        Seat& seat = seatOf(side, player, npc);
        RuleSteps turn = rules::playTurn(s, side, seat.chooseHandCard(s, side), context);
        const bool counted = runStep(s, turn, side, seat);
        if (faultAfter(side, counted))
            return result;
    }
    result.win = s.win;
    return result;
}
