// Who plays one seat of the table when a hand runs through the rules alone: the card it
// plays and its answers to the questions a turn asks. "basic" is the opponent's fixed
// priorities (which read what the opponent's rules read, the pile's top card included);
// "auto" is the built-in player, which sees only its side's view; "strong" is the
// thinking opponent, which sees only what its side has seen.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "match/Action.h"
#include "match/HandState.h"

class Seat {
  public:
    virtual ~Seat() = default;
    /// The hand position of the card `side` plays now.
    [[nodiscard]] virtual std::size_t chooseHandCard(const HandState& s, Side side) = 0;
    /// Of two floor cards, 0 or 1.
    [[nodiscard]] virtual int chooseFloorCard(const HandState& s, Side side, const Card& first,
                                              const Card& second) = 0;
    /// The answer to the open Go/Stop, September-animal or four-of-a-month question.
    [[nodiscard]] virtual int answer(const HandState& s, Side side) = 0;
    /// The seat's action in the phase the hand waits for, made of the choices above: the
    /// card at the position it chooses, the floor card of the two offered, the answer. A
    /// choice the hand does not take is no action it takes either: the hand refuses it.
    [[nodiscard]] virtual Action choose(const HandState& s, Side side);
    /// True when the seat answers the opponent's floor choices, September animal and Go
    /// or Stop itself
    /// (see `HandState::npcAnswers`); else the opponent's fixed rules do.
    [[nodiscard]] virtual bool answersForNpc() const { return false; }
};

/// The seat of that name, or none for a name the game does not know.
[[nodiscard]] std::unique_ptr<Seat> makeSeat(std::string_view name);
/// The names `makeSeat` knows.
[[nodiscard]] std::vector<std::string> seatNames();
