/*
 * Makes the deal action from a dealer's shuffled deck, and turns any action into a line of text.
 */
#include "match/Action.h"

#include <ostream>

#include "match/Dealer.h"

Action::Deal Action::dealFromSeed(std::uint64_t seed) {
    Dealer dealer(seed);
    return nextDeal(dealer);
}

Action::Deal Action::nextDeal(Dealer& dealer) {
    dealer.shuffle();
    // `swapHands` keeps its default of false; a caller that wants the hands exchanged sets it on
    // the result.
    return Deal{dealer.permutation()};
}

std::string describe(const Action& action) {
    struct Describe {
        std::string operator()(const Action::Deal& deal) const {
            return deal.swapHands ? "deal (hands swapped)" : "deal";
        }
        // `seenAt` stays out of the text, as it does out of `==`.
        std::string operator()(const Action::Play& play) const { return "play " + play.card; }
        std::string operator()(const Action::ChooseFloor& choice) const {
            return "choose floor card " + std::to_string(choice.index);
        }
        std::string operator()(const Action::Answer& answer) const {
            return "answer " + std::to_string(answer.answer);
        }
    };
    // Each alternative of `what` needs an overload above, or this does not compile.
    return std::visit(Describe{}, action.what);
}

std::ostream& operator<<(std::ostream& out, const Action& action) {
    return out << describe(action);
}
