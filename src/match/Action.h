// What may happen to a hand, one action at a time: the deal, a side's card played (named
// by its card), one of two floor cards chosen, or a question answered. The hand machine
// (`rules::apply`) takes them; `rules::legalActions` lists those a hand takes now.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <variant>

#include "cards/Card.h"

class Dealer;

struct Action {
    /// The cards dealt: deck position k holds table card `order[k]`, as the dealer deals.
    struct Deal {
        std::array<int, DeckSize> order{};
        /// The player's cards go to the opponent and the opponent's to the player.
        bool swapHands = false;
        friend bool operator==(const Deal&, const Deal&) = default;
    };
    /// The side to move plays its card of that name ("3-2", or a bomb card's name).
    struct Play {
        static constexpr std::size_t Unknown = static_cast<std::size_t>(-1);
        std::string card;
        /// Where the chooser saw the card in the hand, when it knows: the hand looks there
        /// first. Only the name says which card is played.
        std::size_t seenAt = Unknown;
        friend bool operator==(const Play& a, const Play& b) { return a.card == b.card; }
    };
    /// Of the two floor cards offered, the first (0) or the second (1).
    struct ChooseFloor {
        int index = 0;
        friend bool operator==(const ChooseFloor&, const ChooseFloor&) = default;
    };
    /// The answer to the open question: 1 go (or yes, or play on), 2 stop (or no, or
    /// claim the win).
    struct Answer {
        int answer = 0;
        friend bool operator==(const Answer&, const Answer&) = default;
    };

    std::variant<Deal, Play, ChooseFloor, Answer> what;

    Action(Deal deal) : what(std::move(deal)) {}
    Action(Play play) : what(std::move(play)) {}
    Action(ChooseFloor choice) : what(choice) {}
    Action(Answer answer) : what(answer) {}

    /// The first deal of a dealer seeded with `seed`.
    [[nodiscard]] static Deal dealFromSeed(std::uint64_t seed);
    /// The dealer's next deal: it shuffles on, as its own deal would.
    [[nodiscard]] static Deal nextDeal(Dealer& dealer);

    friend bool operator==(const Action&, const Action&) = default;
};

/// One line, for a failing test and the log ("play 3-2", "answer 1").
[[nodiscard]] std::string describe(const Action& action);
std::ostream& operator<<(std::ostream& out, const Action& action);
