#include "match/Seat.h"

#include <algorithm>
#include <charconv>

#include "match/BuiltInPlayer.h"
#include "match/HandRules.h"
#include "match/PlayerView.h"
#include "match/StrongPlayer.h"

namespace {

/// The opponent's fixed priorities: the card by its list, the higher of two floor cards,
/// and Go only while the other side has not gone and has little.
class BasicSeat final : public Seat {
  public:
    std::size_t chooseHandCard(const HandState& s, Side side) override {
        return rules::basicChoice(s, side);
    }
    int chooseFloorCard(const HandState&, Side, const Card& first, const Card& second) override {
        return first.values < second.values ? 1 : 0;
    }
    int answer(const HandState& s, Side side) override { return rules::basicAnswer(s, side); }
};

/// The built-in player: everything from its side's view.
class AutoSeat final : public Seat {
  public:
    std::size_t chooseHandCard(const HandState& s, Side side) override {
        return builtin::chooseHandCard(viewOf(s, side));
    }
    int chooseFloorCard(const HandState& s, Side side, const Card& first,
                        const Card& second) override {
        return builtin::chooseFloorCard(viewOf(s, side), first, second);
    }
    int answer(const HandState& s, Side side) override {
        const PlayerView view = viewOf(s, side);
        switch (static_cast<Waiting>(s.turn)) {
            case Waiting::GoOrStop:
                return builtin::answerGoStop(view);
            case Waiting::SeptemberAnimal:
                return builtin::answerSeptemberAnimal(view);
            default:
                return builtin::answerFourOfAMonth(view);
        }
    }
};

/// The thinking opponent: it searches from what its side has seen. The floor card it
/// planned with its hand card is the one it takes; of two for the flipped card, the one
/// worth more.
class StrongSeat final : public Seat {
  public:
    explicit StrongSeat(int cutAfter = 0) { budget_.cutAfter = cutAfter; }
    std::size_t chooseHandCard(const HandState& s, Side side) override {
        const StrongMove move = strong::chooseMove(seenBy(s, side), budget_);
        const std::vector<Card>& hand = s.handOf(side);
        plannedMonth_ = move.position < hand.size() ? hand[move.position].number : 0;
        plannedChoice_ = move.floorChoice;
        return move.position;
    }
    int chooseFloorCard(const HandState&, Side, const Card& first, const Card& second) override {
        const bool planned = plannedChoice_ >= 0 && first.number == plannedMonth_;
        const int choice = planned ? plannedChoice_ : strong::chooseFlippedFloorCard(first, second);
        plannedChoice_ = -1;
        return choice;
    }
    int answer(const HandState& s, Side side) override {
        return strong::answer(seenBy(s, side), budget_);
    }
    bool answersForNpc() const override { return true; }

  private:
    SearchBudget budget_;
    int plannedMonth_ = 0;
    int plannedChoice_ = -1;
};

}  // namespace

Action Seat::choose(const HandState& s, Side side) {
    switch (s.phase.kind) {
        case PhaseKind::PlayCard: {
            const std::vector<Card>& hand = s.handOf(side);
            const std::size_t position = chooseHandCard(s, side);
            if (position >= hand.size())
                return Action::Play{std::string()};
            return Action::Play{hand[position].fileName, position};
        }
        case PhaseKind::FloorChoice:
            return Action::ChooseFloor{chooseFloorCard(s, side, s.phase.first, s.phase.second)};
        case PhaseKind::FourOfAMonth: {
            // A four the player does not hold himself takes only its confirmation, whatever
            // the seat would have said to its own.
            const int wanted = answer(s, side);
            const std::vector<int> legal = rules::legalAnswers(s);
            const bool takes = std::find(legal.begin(), legal.end(), wanted) != legal.end();
            return Action::Answer{takes || legal.empty() ? wanted : legal.back()};
        }
        default:
            return Action::Answer{answer(s, side)};
    }
}

std::unique_ptr<Seat> makeSeat(std::string_view name) {
    if (name == "basic")
        return std::make_unique<BasicSeat>();
    if (name == "auto")
        return std::make_unique<AutoSeat>();
    if (name == "strong")
        return std::make_unique<StrongSeat>();
    // "strong:N": the same search cut short after about N played-out hands a decision,
    // as the table's time limit cuts it on a slower machine.
    constexpr std::string_view Cut = "strong:";
    if (name.starts_with(Cut)) {
        const std::string_view digits = name.substr(Cut.size());
        int n = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (error == std::errc() && end == digits.data() + digits.size() && n > 0)
            return std::make_unique<StrongSeat>(n);
    }
    return nullptr;
}

std::vector<std::string> seatNames() {
    return {"basic", "auto", "strong", "strong:N"};
}
