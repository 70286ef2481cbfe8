#include "tools/RulesSim.h"

#include <chrono>
#include <memory>
#include <type_traits>

#include "match/HandRunner.h"
#include "persistence/DataEntry.h"
#include "scoring/Settlement.h"

namespace tools {

namespace {

/// A seat whose every decision is timed.
class TimedSeat final : public Seat {
  public:
    TimedSeat(std::unique_ptr<Seat> inner, std::vector<double>& ms)
        : inner_(std::move(inner)), ms_(ms) {}
    std::size_t chooseHandCard(const HandState& s, Side side) override {
        return timed([&] { return inner_->chooseHandCard(s, side); });
    }
    int chooseFloorCard(const HandState& s, Side side, const Card& first,
                        const Card& second) override {
        return timed([&] { return inner_->chooseFloorCard(s, side, first, second); });
    }
    int answer(const HandState& s, Side side) override {
        return timed([&] { return inner_->answer(s, side); });
    }
    bool answersForNpc() const override { return inner_->answersForNpc(); }

  private:
    template <class F>
    std::invoke_result_t<F> timed(F&& decide) {
        const auto began = std::chrono::steady_clock::now();
        auto choice = decide();
        ms_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
                .count());
        return choice;
    }

    std::unique_ptr<Seat> inner_;
    std::vector<double>& ms_;
};

/// The seat of that name, timed when asked for and it thinks.
std::unique_ptr<Seat> seatFor(const std::string& name, std::vector<double>* ms) {
    std::unique_ptr<Seat> seat = makeSeat(name);
    if (seat && ms != nullptr && name.starts_with("strong"))
        return std::make_unique<TimedSeat>(std::move(seat), *ms);
    return seat;
}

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
std::int64_t settle(RulesSimTally& tally, const HandState& s, const HandEnd& end) {
    std::int64_t money = 0;
    if (s.win == 2) {
        tally.points += s.playerScoreBoard.finalScore;
        money = end.amount;
    } else if (s.win == 1) {
        tally.points -= s.npcScoreBoard.finalScore;
        money = -end.amount;
    }
    tally.money += money;
    return money;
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
    const std::unique_ptr<Seat> player = seatFor(options.player, options.decisionMs);
    const std::unique_ptr<Seat> npc = seatFor(options.opponent, options.decisionMs);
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
        std::int64_t dealMoney = settle(tally, s, end);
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
            dealMoney += settle(tally, s, other);
        }
        tally.dealMoneySquares += static_cast<double>(dealMoney) * static_cast<double>(dealMoney);
        ++tally.deals;
        carryOn(run, end);
    }
    tally.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return tally;
}

}  // namespace tools
