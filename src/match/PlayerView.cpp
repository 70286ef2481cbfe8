/*
 * Builds one side's view of a hand: the card lists are spans into the HandState, so moving cards
 * outdates them, while counts, boards and scores are copied.
 */
#include "match/PlayerView.h"

PlayerView viewOf(const HandState& s, Side side) {
    PlayerView v;
    v.side = side;
    v.hand = s.handOf(side);
    v.floor = s.floorCard;
    v.ownCaptured = s.gainOf(side);
    v.otherCaptured = s.gainOf(other(side));
    v.pileCount = s.pileCard.size();
    v.otherHandCount = s.handOf(other(side)).size();
    v.ownBoard = s.boardOf(side);
    v.otherBoard = s.boardOf(other(side));
    v.ownScore = s.scoreOf(side);
    v.otherScore = s.scoreOf(other(side));
    v.waitingFor = s.turn;
    return v;
}
