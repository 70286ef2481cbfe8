// A seat for the rule tests that plays any card of its hand and gives any answer the
// question takes, so that the hands reach what the game's own seats avoid (many Go
// calls, the lower of two floor cards, four of a month played on).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "match/HandRules.h"
#include "match/Seat.h"

namespace ruletest {

class AnyLegalSeat final : public Seat {
  public:
    /// `answersForNpc`: in the opponent's seat, it answers the opponent's questions too.
    explicit AnyLegalSeat(std::uint64_t seed, bool answersForNpc = false)
        : random_(seed), answersForNpc_(answersForNpc) {}
    std::size_t chooseHandCard(const HandState& s, Side side) override {
        const int n = static_cast<int>(s.handOf(side).size());
        return n == 0 ? 0 : static_cast<std::size_t>(random_.range(0, n - 1));
    }
    int chooseFloorCard(const HandState&, Side, const Card&, const Card&) override {
        return random_.range(0, 1);
    }
    int answer(const HandState& s, Side) override {
        const std::vector<int> legal = rules::legalAnswers(s);
        if (legal.empty())
            return 2;
        return legal[static_cast<std::size_t>(
            random_.range(0, static_cast<int>(legal.size()) - 1))];
    }
    bool answersForNpc() const override { return answersForNpc_; }

  private:
    engine::Random random_;
    bool answersForNpc_;
};

}  // namespace ruletest
