#include "tools/RulesSim.h"

#include <chrono>
#include <memory>

#include "match/HandRunner.h"
#include "persistence/DataEntry.h"
#include "scoring/Settlement.h"

namespace tools {

namespace {

/// The run's money and carry-over between hands, as the result screen leaves them.
struct RunState {
    CarryOver carry;
    Purses purses;
    int stake = 0;
};

RunState startOfRun() {
    const DataEntry record = makeNewRecord("");
    RunState run;
    run.purses = {record.npcMoney, record.playerMoney};
    run.stake = record.pandon;
    return run;
}

void count(RulesSimTally& tally, int win) {
    ++tally.hands;
    if (win == 1) {
        ++tally.npcWins;
    } else if (win == 2) {
        ++tally.playerWins;
    } else {
        ++tally.draws;
    }
}

/// Plays one hand from `run`; returns its end as the result screen settles it.
HandEnd playOne(HandState& s, Dealer& dealer, Seat& player, Seat& npc, const RunState& run,
                bool swapped, bool check, std::string& fault) {
    s.whoFirst = run.carry.whoFirst;
    s.nagari = run.carry.nagari;
    s.pushCount = run.carry.pushCount;
    startHand(s, run.purses.player, run.purses.npc, run.stake);
    const HandRunResult result =
        runHand(s, dealer, player, npc, {.checkInvariants = check, .swapHands = swapped});
    fault = result.fault;
    return endOfHand(result.win, s.playerScoreBoard, s.npcScoreBoard,
                     {s.whoFirst, s.nagari, s.pushCount}, run.purses);
}

/// The player seat's share of a hand: its settled points and money, lost ones negative.
void settle(RulesSimTally& tally, const HandState& s, const HandEnd& end) {
    if (s.win == 2) {
        tally.points += s.playerScoreBoard.finalScore;
        tally.money += end.amount;
    } else if (s.win == 1) {
        tally.points -= s.npcScoreBoard.finalScore;
        tally.money -= end.amount;
    }
}

/// The next hand's start: "another hand" after the result, and a fresh purse for a side
/// that went all in (the ladder would bring the next opponent or step back).
void carryOn(RunState& run, const HandEnd& end) {
    run.carry = afterAnotherHand(end.next);
    if (end.allIn) {
        const RunState fresh = startOfRun();
        run.purses = fresh.purses;
    } else {
        run.purses = end.purses;
    }
}

}  // namespace

RulesSimTally simulateRules(const RulesSimOptions& options) {
    RulesSimTally tally;
    const auto began = std::chrono::steady_clock::now();
    const std::unique_ptr<Seat> player = makeSeat(options.player);
    const std::unique_ptr<Seat> npc = makeSeat(options.opponent);
    if (!player || !npc) {
        tally.error = "unknown player '" + (player ? options.opponent : options.player) + "'";
        return tally;
    }

    Dealer dealer(options.seed);
    HandState s;
    RunState run = startOfRun();
    std::string fault;
    for (int hand = 0; hand < options.hands; ++hand) {
        // The deal as the table plays it.
        Dealer replay = dealer;
        const HandEnd end =
            playOne(s, dealer, *player, *npc, run, false, options.checkInvariants, fault);
        if (!fault.empty()) {
            tally.error = "hand " + std::to_string(hand + 1) + ": " + fault;
            return tally;
        }
        count(tally, s.win);
        if (options.outcomes != nullptr)
            options.outcomes->push_back(s.win);
        if (options.checkInvariants && !end.allIn &&
            end.purses.npc + end.purses.player != run.purses.npc + run.purses.player) {
            tally.error =
                "hand " + std::to_string(hand + 1) + ": the settlement made or lost money";
            return tally;
        }
        settle(tally, s, end);
        const int leader = s.whoFirst;

        if (options.duplicate) {
            // The same deal with the hands swapped; the hand that led leads again.
            RunState swapped = run;
            swapped.carry.whoFirst = leader == 2 ? 1 : 2;
            const HandEnd other =
                playOne(s, replay, *player, *npc, swapped, true, options.checkInvariants, fault);
            if (!fault.empty()) {
                tally.error = "hand " + std::to_string(hand + 1) + " swapped: " + fault;
                return tally;
            }
            count(tally, s.win);
            settle(tally, s, other);
        }
        carryOn(run, end);
    }
    tally.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return tally;
}

}  // namespace tools
