// What a hand waits for, with what its answer needs: the deal, the answer to four of a
// month, a side's card, the choice of two floor cards, the September animal, Go or Stop,
// or nothing more once it is over. It is part of the hand's value, so that a copy of the
// hand taken at any point can be driven on by itself.
#pragma once

#include <vector>

#include "cards/Card.h"
#include "match/Side.h"

enum class PhaseKind {
    Deal,             ///< a fresh hand waits for its cards
    FourOfAMonth,     ///< four of a month was found at the deal: the player answers
    PlayCard,         ///< `side` plays a card from its hand
    FloorChoice,      ///< `side` takes `first` or `second` of two floor cards
    SeptemberAnimal,  ///< `side` says whether its September animal counts as double pi
    GoStop,           ///< `side` calls Go or Stop
    Over,             ///< the hand is over
};

/// Where a side's turn goes on at its next action: the parts of a turn in their order.
enum class TurnPart {
    HandCard,           ///< the card is played
    HandCardChosen,     ///< the played card's floor card of two is chosen
    FlippedCardChosen,  ///< the flipped card's floor card of two is chosen
    EndOfTurn,          ///< the score is counted: the September animal, Go or Stop follow
    SeptemberAnswered,  ///< the September animal is answered
    GoStopAnswered,     ///< Go or Stop is answered
};

struct Phase {
    PhaseKind kind = PhaseKind::Deal;
    /// The side that acts.
    Side side = Side::Player;
    /// Where the side's turn goes on once it acts.
    TurnPart resume = TurnPart::HandCard;
    /// The two floor cards a floor choice offers.
    Card first;
    Card second;
    /// Bonus cards the flip turned up before a floor choice for the flipped card: they go
    /// to the side once the choice is made, and until then they are held here.
    std::vector<Card> heldBonus;

    friend bool operator==(const Phase&, const Phase&) = default;
};

/// True for the phases that put a question to a side (the floor choice included).
[[nodiscard]] constexpr bool isQuestion(PhaseKind kind) {
    return kind == PhaseKind::FourOfAMonth || kind == PhaseKind::FloorChoice ||
           kind == PhaseKind::SeptemberAnimal || kind == PhaseKind::GoStop;
}

/// The phase's name, for a failing test and the log.
[[nodiscard]] const char* phaseName(PhaseKind kind);
