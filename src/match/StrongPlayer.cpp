#include "match/StrongPlayer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "match/Determinize.h"
#include "match/RulePlaySteps.h"

namespace strong {

namespace {

/// One way to go on from the situation: it is applied to a possible hand and plays it
/// to its end.
using Continuation = std::function<void(HandState&)>;

/// The possible hands of a decision, dealt on demand from the situation's seed.
class Samples {
  public:
    explicit Samples(const SeenHand& seen)
        : seen_(seen), unseen_(unseenCards(seen)), key_(situationKey(seen)) {}

    void deal(int index, HandState& into) const {
        SplitMix mix(key_ ^ (0x51ed270b27d5a0c5ull * static_cast<std::uint64_t>(index + 1)));
        dealUnseen(seen_, unseen_, mix.next(), into);
    }

  private:
    const SeenHand& seen_;
    std::vector<Card> unseen_;
    std::uint64_t key_;
};

/// What a played-out hand is worth to the side: its money, and a little for each point
/// it counts over the other side, so that moves that all lead to a drawn hand still
/// differ.
double valueOf(const HandState& s, Side side, const SearchBudget& budget) {
    constexpr double PointWorth = 0.05;  // of the stake
    const double lead = s.scoreOf(side) - s.scoreOf(other(side));
    const double outcome = s.win == number(side) ? 1 : s.win == number(other(side)) ? -1 : 0;
    return static_cast<double>(rollout::moneyOf(s, side)) +
           (PointWorth * lead + budget.winWorth * outcome) * s.boardOf(side).pandon;
}

/// Successive halving over the ways to go on: every survivor is played out on the same
/// possible hands, and after each round the worse half is dropped. Returns the index of
/// the best, with the means of all (a dropped one keeps the mean it had).
std::size_t bestOf(const SeenHand& seen, const std::vector<Continuation>& ways,
                   const SearchBudget& budget, std::vector<double>* means = nullptr) {
    const std::size_t n = ways.size();
    if (n <= 1) {
        if (means != nullptr)
            means->assign(n, 0.0);
        return 0;
    }
    int rounds = 0;
    for (std::size_t k = n; k > 1; k = (k + 1) / 2)
        ++rounds;
    const int perRound = std::max(1, budget.rollouts / rounds);

    const Samples samples(seen);
    std::vector<double> sum(n, 0.0);
    std::vector<std::size_t> alive(n);
    std::iota(alive.begin(), alive.end(), std::size_t{0});
    int dealt = 0;
    HandState possible;
    HandState played;
    std::vector<double> mean(n, 0.0);
    while (alive.size() > 1) {
        const int more = std::max(1, perRound / static_cast<int>(alive.size()));
        for (int j = dealt; j < dealt + more; ++j) {
            samples.deal(j, possible);
            for (const std::size_t c : alive) {
                played = possible;
                ways[c](played);
                sum[c] += valueOf(played, seen.side, budget);
            }
        }
        dealt += more;
        for (const std::size_t c : alive)
            mean[c] = sum[c] / dealt;
        // The better half goes on; on equal means the earlier way stays.
        std::stable_sort(alive.begin(), alive.end(),
                         [&mean](std::size_t a, std::size_t b) { return mean[a] > mean[b]; });
        alive.resize((alive.size() + 1) / 2);
    }
    if (means != nullptr)
        *means = mean;
    return alive.front();
}

bool isBombCard(const Card& c) {
    return c.values == Card::BombWorth;
}

/// The hand cards worth trying, each with the floor card it would take when two of its
/// month lie there and differ.
std::vector<StrongMove> candidateMoves(const SeenHand& seen) {
    const std::vector<Card>& hand = seen.table.handOf(seen.side);
    std::vector<StrongMove> moves;
    bool bombCardTried = false;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (isBombCard(hand[i])) {
            // The bomb cards are all alike.
            if (bombCardTried)
                continue;
            bombCardTried = true;
            moves.push_back({i, -1});
            continue;
        }
        std::vector<const Card*> sameMonth;
        for (const Card& f : seen.table.floorCard) {
            if (f.isCard() && f.number == hand[i].number)
                sameMonth.push_back(&f);
        }
        const auto inHand = std::count_if(
            hand.begin(), hand.end(), [&](const Card& c) { return c.number == hand[i].number; });
        if (sameMonth.size() == 2 && inHand < 3 && sameMonth[0]->values != sameMonth[1]->values) {
            moves.push_back({i, 0});
            moves.push_back({i, 1});
        } else {
            moves.push_back({i, -1});
        }
    }
    return moves;
}

/// A Go: the side's count goes up and the other side moves.
void applyGo(HandState& s, Side side) {
    ++s.boardOf(side).goCount;
    s.isGo = -1;
    s.chooseNum = -1;
    if (side == Side::Player) {
        s.inpcBomb = PlayCode::Plain;
        s.turn = number(Side::Npc);
    } else {
        s.iplayerBomb = PlayCode::Plain;
        s.turn = number(Side::Player);
    }
}

/// A Stop: the hand ends as the side's win, settled as the rules settle it.
void applyStop(HandState& s, Side side) {
    s.turn = number(side);
    if (side == Side::Npc)
        rules::calcMoney(s);
    s.win = number(side);
    s.turn = 0;
}

/// The September animal answered on a possible hand: the card made a double pi or kept a
/// ten, the score counted again, and the rest of the side's turn run.
void applySeptemberAnimal(HandState& s, Side side, int answer, RolloutPolicy policy) {
    ScoreBoard& board = s.boardOf(side);
    std::vector<Card>& captured = s.gainOf(side);
    s.turn = number(side);
    s.isGo = -1;
    if (answer == 1 && board.gupi >= 0 && static_cast<std::size_t>(board.gupi) < captured.size()) {
        captured[static_cast<std::size_t>(board.gupi)].values = 2;
        board.gupi = ScoreBoard::GupiDecided;
        RuleSteps count = rules::calcScore(s);
        count.finish();
    } else {
        board.gupi = ScoreBoard::GupiDecided;
    }
    RuleSteps rest = side == Side::Player ? rules::endOfPlayerTurn(s) : rules::endOfNpcTurn(s);
    rollout::runStep(s, rest, side, policy);
}

}  // namespace

StrongMove chooseMove(const SeenHand& seen, const SearchBudget& budget) {
    const std::vector<StrongMove> moves = candidateMoves(seen);
    if (moves.empty())
        return {};
    std::vector<Continuation> ways;
    for (const StrongMove& m : moves) {
        ways.push_back([m, side = seen.side, policy = budget.policy](HandState& s) {
            // The opponent's floor choice of this turn is the move's own; after it, its
            // fixed rules play it out.
            s.npcAnswers = side == Side::Npc;
            rollout::playTurn(s, side, m.position, m.floorChoice, policy);
            s.npcAnswers = false;
            rollout::playOut(s, policy);
        });
    }
    return moves[bestOf(seen, ways, budget)];
}

int chooseFlippedFloorCard(const Card& first, const Card& second) {
    return second.values > first.values ? 1 : 0;
}

GoStopValues goStopValues(const SeenHand& seen, const SearchBudget& budget) {
    GoStopValues values;
    HandState stopped = seen.table;
    applyStop(stopped, seen.side);
    values.stop = valueOf(stopped, seen.side, budget);

    const Samples samples(seen);
    const int count = std::max(1, budget.rollouts / 2);
    HandState s;
    double sum = 0;
    for (int j = 0; j < count; ++j) {
        samples.deal(j, s);
        s.npcAnswers = false;
        applyGo(s, seen.side);
        rollout::playOut(s, budget.policy);
        sum += valueOf(s, seen.side, budget);
    }
    values.go = sum / count;
    return values;
}

int answer(const SeenHand& seen, const SearchBudget& budget) {
    const HandState& t = seen.table;
    switch (static_cast<Waiting>(t.turn)) {
        case Waiting::GoOrStop: {
            if (t.handOf(seen.side).empty())
                return 2;
            const GoStopValues v = goStopValues(seen, budget);
            return v.go > v.stop + budget.goMargin * std::abs(v.stop) ? 1 : 2;
        }
        case Waiting::SeptemberAnimal: {
            const RolloutPolicy policy = budget.policy;
            auto answered = [policy, side = seen.side](int a) {
                return [policy, side, a](HandState& s) {
                    s.npcAnswers = false;
                    applySeptemberAnimal(s, side, a, policy);
                    rollout::playOut(s, policy);
                };
            };
            const std::vector<Continuation> ways{answered(1), answered(2)};
            return bestOf(seen, ways, budget) == 0 ? 1 : 2;
        }
        case Waiting::FourOfAMonth: {
            if (t.chongtongwin != static_cast<int>(FourOfAMonthList::PlayerHand) ||
                seen.side != Side::Player)
                return 2;
            const RolloutPolicy policy = budget.policy;
            auto answered = [policy](int a) {
                return [policy, a](HandState& s) {
                    s.npcAnswers = false;
                    rules::answerQuestion(s, a);
                    RuleSteps step = rules::answerFourOfAMonth(s);
                    step.finish();
                    rollout::playOut(s, policy);
                };
            };
            const std::vector<Continuation> ways{answered(1), answered(2)};
            return bestOf(seen, ways, budget) == 0 ? 1 : 2;
        }
        default:
            return 2;
    }
}

}  // namespace strong
