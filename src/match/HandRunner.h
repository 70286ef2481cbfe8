// A whole hand through the rules alone, with no scene, no objects and no clock: the deal,
// the opening, every turn with its questions answered by the seats, to the outcome. The
// same dealer and seats give the same hand as the table does.
#pragma once

#include <cstdint>
#include <string>

#include "match/Dealer.h"
#include "match/HandRules.h"
#include "match/HandState.h"
#include "match/Seat.h"

struct HandRunOptions {
    /// Check every card's place and the score after each step; a fault ends the hand.
    bool checkInvariants = false;
    /// Deal the hands to the other seats: the player's cards to the opponent and back.
    bool swapHands = false;
};

struct HandRunResult {
    /// The hand's outcome (see `Outcome`).
    int win = 0;
    /// A broken invariant or a hand that would not end; empty when all went well.
    std::string fault;
};

/// Starts a hand on `s`: the lists cleared, both boards reset with the sides' money at
/// `stake` a point (the settled points of the last hand kept), the carry-over kept.
void startHand(HandState& s, std::int64_t playerMoney, std::int64_t npcMoney, int stake);

/// Deals with `dealer` and plays the hand started on `s` to its end.
HandRunResult runHand(HandState& s, Dealer& dealer, Seat& player, Seat& npc,
                      const HandRunOptions& options = {});
