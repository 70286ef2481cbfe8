#include "match/StrongPlayer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>

#include "match/Determinize.h"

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

}  // namespace

/// A search under way: it plays out possible hands when it is given some, and holds the
/// choice once it is made.
class Search::Job {
  public:
    virtual ~Job() = default;
    /// Plays out possible hands while `rollouts` lasts, taking what it spends from it.
    virtual void step(int& rollouts) = 0;
    /// Chooses from what has been played out so far.
    virtual void conclude() = 0;

    bool finished = false;
    StrongMove move{};
    int answer = 2;
};

namespace {

/// A choice that needs no search.
class Decided final : public Search::Job {
  public:
    Decided(StrongMove m, int a) {
        move = m;
        answer = a;
        finished = true;
    }
    void step(int&) override {}
    void conclude() override {}
};

/// One way to go on, with what choosing it means.
struct Way {
    Continuation play;
    StrongMove move{};
    int answer = 2;
};

/// Successive halving over the ways to go on: every survivor is played out on the same
/// possible hands, and after each round the worse half is dropped.
class Halving final : public Search::Job {
  public:
    Halving(SeenHand seen, std::vector<Way> ways, const SearchBudget& budget)
        : seen_(std::move(seen)), ways_(std::move(ways)), budget_(budget), samples_(seen_) {
        const std::size_t n = ways_.size();
        if (n <= 1) {
            finishWith(0);
            return;
        }
        int rounds = 0;
        for (std::size_t k = n; k > 1; k = (k + 1) / 2)
            ++rounds;
        perRound_ = std::max(1, budget_.rollouts / rounds);
        sum_.assign(n, 0.0);
        mean_.assign(n, 0.0);
        alive_.resize(n);
        std::iota(alive_.begin(), alive_.end(), std::size_t{0});
    }

    void step(int& rollouts) override {
        while (alive_.size() > 1) {
            if (!inRound_) {
                roundEnd_ = dealt_ + std::max(1, perRound_ / static_cast<int>(alive_.size()));
                inRound_ = true;
            }
            while (dealt_ < roundEnd_) {
                if (rollouts <= 0)
                    return;
                playEveryWayOn(dealt_++);
                rollouts -= static_cast<int>(alive_.size());
            }
            dropTheWorseHalf();
            inRound_ = false;
        }
        finishWith(alive_.front());
    }

    void conclude() override {
        // Every move still in the race has been played on the same possible hands; before
        // the first of them the first move stands.
        if (dealt_ > 0 && alive_.size() > 1) {
            for (const std::size_t c : alive_)
                mean_[c] = sum_[c] / dealt_;
            const auto best = std::max_element(
                alive_.begin(), alive_.end(),
                [this](std::size_t a, std::size_t b) { return mean_[a] < mean_[b]; });
            finishWith(*best);
        } else {
            finishWith(alive_.empty() ? 0 : alive_.front());
        }
    }

  private:
    void playEveryWayOn(int sample) {
        samples_.deal(sample, possible_);
        for (const std::size_t c : alive_) {
            played_ = possible_;
            ways_[c].play(played_);
            sum_[c] += valueOf(played_, seen_.side, budget_);
        }
    }

    void dropTheWorseHalf() {
        for (const std::size_t c : alive_)
            mean_[c] = sum_[c] / dealt_;
        // The better half goes on; on equal means the earlier way stays.
        std::stable_sort(alive_.begin(), alive_.end(),
                         [this](std::size_t a, std::size_t b) { return mean_[a] > mean_[b]; });
        alive_.resize((alive_.size() + 1) / 2);
    }

    void finishWith(std::size_t best) {
        if (best < ways_.size()) {
            move = ways_[best].move;
            answer = ways_[best].answer;
        }
        finished = true;
    }

    SeenHand seen_;
    std::vector<Way> ways_;
    SearchBudget budget_;
    Samples samples_;
    int perRound_ = 1;
    std::vector<double> sum_;
    std::vector<double> mean_;
    std::vector<std::size_t> alive_;
    int dealt_ = 0;
    int roundEnd_ = 0;
    bool inRound_ = false;
    HandState possible_;
    HandState played_;
};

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

/// Go or Stop: the Stop's sure money against the Go's average over the possible hands.
class GoOrStop final : public Search::Job {
  public:
    GoOrStop(SeenHand seen, const SearchBudget& budget)
        : seen_(std::move(seen)),
          budget_(budget),
          samples_(seen_),
          count_(std::max(1, budget.rollouts / 2)) {
        HandState stopped = seen_.table;
        rollout::awaitAnswer(stopped, seen_.side);
        rollout::answerQuestion(stopped, 2, budget_.policy);
        values_.stop = valueOf(stopped, seen_.side, budget_);
    }

    void step(int& rollouts) override {
        for (; dealt_ < count_; ++dealt_, --rollouts) {
            if (rollouts <= 0)
                return;
            samples_.deal(dealt_, s_);
            s_.npcAnswers = false;
            rollout::awaitAnswer(s_, seen_.side);
            rollout::answerQuestion(s_, 1, budget_.policy);
            rollout::playOut(s_, budget_.policy);
            sum_ += valueOf(s_, seen_.side, budget_);
        }
        decide();
    }

    void conclude() override {
        // No possible hand played out: the sure money of the Stop.
        if (dealt_ == 0) {
            finished = true;
            return;
        }
        decide();
    }

    [[nodiscard]] const GoStopValues& values() const { return values_; }

  private:
    void decide() {
        values_.go = sum_ / dealt_;
        answer = values_.go > values_.stop + budget_.goMargin * std::abs(values_.stop) ? 1 : 2;
        finished = true;
    }

    SeenHand seen_;
    SearchBudget budget_;
    Samples samples_;
    int count_;
    int dealt_ = 0;
    double sum_ = 0;
    GoStopValues values_;
    HandState s_;
};

std::vector<Way> waysOfEachMove(const std::vector<StrongMove>& moves, Side side,
                                RolloutPolicy policy) {
    std::vector<Way> ways;
    for (const StrongMove& m : moves) {
        Way way;
        way.move = m;
        way.play = [m, side, policy](HandState& s) {
            // The opponent's floor choice of this turn is the move's own; after it, its
            // fixed rules play it out.
            s.npcAnswers = side == Side::Npc;
            rollout::awaitCard(s);
            rollout::playTurn(s, side, m.position, m.floorChoice, policy);
            s.npcAnswers = false;
            rollout::playOut(s, policy);
        };
        ways.push_back(std::move(way));
    }
    return ways;
}

/// The two answers of a question, each played on by `answered(1)` and `answered(2)`.
template <class Answered>
std::vector<Way> waysOfEachAnswer(Answered answered) {
    std::vector<Way> ways(2);
    ways[0] = {answered(1), {}, 1};
    ways[1] = {answered(2), {}, 2};
    return ways;
}

std::unique_ptr<Search::Job> answerJob(SeenHand seen, const SearchBudget& budget) {
    const HandState& t = seen.table;
    const RolloutPolicy policy = budget.policy;
    const Side side = seen.side;
    switch (static_cast<Waiting>(t.turn)) {
        case Waiting::GoOrStop:
            if (t.handOf(side).empty())
                return std::make_unique<Decided>(StrongMove{}, 2);
            return std::make_unique<GoOrStop>(std::move(seen), budget);
        case Waiting::SeptemberAnimal: {
            auto answered = [policy, side](int a) -> Continuation {
                return [policy, side, a](HandState& s) {
                    s.npcAnswers = false;
                    rollout::awaitAnswer(s, side);
                    rollout::answerQuestion(s, a, policy);
                    rollout::playOut(s, policy);
                };
            };
            return std::make_unique<Halving>(std::move(seen), waysOfEachAnswer(answered), budget);
        }
        case Waiting::FourOfAMonth: {
            if (t.chongtongwin != static_cast<int>(FourOfAMonthList::PlayerHand) ||
                side != Side::Player)
                return std::make_unique<Decided>(StrongMove{}, 2);
            auto answered = [policy](int a) -> Continuation {
                return [policy, a](HandState& s) {
                    s.npcAnswers = false;
                    rollout::awaitAnswer(s, Side::Player);
                    rollout::answerQuestion(s, a, policy);
                    rollout::playOut(s, policy);
                };
            };
            return std::make_unique<Halving>(std::move(seen), waysOfEachAnswer(answered), budget);
        }
        default:
            return std::make_unique<Decided>(StrongMove{}, 2);
    }
}

/// A search run to its end in one go.
constexpr int Unlimited = std::numeric_limits<int>::max();

/// A search run to its end, or cut short where the budget says so.
void runOut(Search& search, const SearchBudget& budget) {
    if (!search.advance(budget.cutAfter > 0 ? budget.cutAfter : Unlimited))
        search.conclude();
}

}  // namespace

Search::Search(std::unique_ptr<Job> job) : job_(std::move(job)) {}
Search::Search(Search&&) noexcept = default;
Search& Search::operator=(Search&&) noexcept = default;
Search::~Search() = default;

Search Search::forMove(SeenHand seen, const SearchBudget& budget) {
    const std::vector<StrongMove> moves = candidateMoves(seen);
    if (moves.empty())
        return Search(std::make_unique<Decided>(StrongMove{}, 2));
    std::vector<Way> ways = waysOfEachMove(moves, seen.side, budget.policy);
    return Search(std::make_unique<Halving>(std::move(seen), std::move(ways), budget));
}

Search Search::forAnswer(SeenHand seen, const SearchBudget& budget) {
    return Search(answerJob(std::move(seen), budget));
}

bool Search::advance(int rollouts) {
    if (!job_->finished)
        job_->step(rollouts);
    return job_->finished;
}

void Search::conclude() {
    if (!job_->finished)
        job_->conclude();
}

StrongMove Search::chosenMove() const {
    return job_->move;
}

int Search::chosenAnswer() const {
    return job_->answer;
}

StrongMove chooseMove(const SeenHand& seen, const SearchBudget& budget) {
    Search search = Search::forMove(seen, budget);
    runOut(search, budget);
    return search.chosenMove();
}

int chooseFlippedFloorCard(const Card& first, const Card& second) {
    return second.values > first.values ? 1 : 0;
}

GoStopValues goStopValues(const SeenHand& seen, const SearchBudget& budget) {
    GoOrStop search(seen, budget);
    int rollouts = Unlimited;
    search.step(rollouts);
    return search.values();
}

int answer(const SeenHand& seen, const SearchBudget& budget) {
    Search search = Search::forAnswer(seen, budget);
    runOut(search, budget);
    return search.chosenAnswer();
}

}  // namespace strong
