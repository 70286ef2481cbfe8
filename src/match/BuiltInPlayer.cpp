#include "match/BuiltInPlayer.h"

namespace builtin {

std::size_t chooseHandCard(const PlayerView& view) {
    const std::span<const Card> hand = view.hand;
    if (hand.empty())
        return 0;
    // A bonus card is always worth playing first.
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (hand[i].number == Card::BonusMonth)
            return i;
    }
    // A pair that captures something valuable, the best first.
    for (const int worth : {16, 8, 4, 3, 2, 1}) {
        for (std::size_t i = 0; i < hand.size(); ++i) {
            for (const Card& f : view.floor) {
                if (hand[i].number == f.number && (hand[i].values == worth || f.values == worth))
                    return i;
            }
        }
    }
    // Nothing pairs: give away the least, keeping bomb cards for when nothing else is left.
    std::size_t cheapest = hand.size();
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (hand[i].values == Card::BombWorth)
            continue;
        if (cheapest == hand.size() || hand[i].values < hand[cheapest].values)
            cheapest = i;
    }
    return cheapest != hand.size() ? cheapest : 0;
}

int chooseFloorCard(const PlayerView&, const Card& first, const Card& second) {
    return second.values > first.values ? 1 : 0;
}

int answerGoStop(const PlayerView& view) {
    const bool safe = view.hand.size() >= 3 && view.otherScore <= 3 && view.ownBoard.goCount < 2;
    return safe ? 1 : 2;
}

int answerSeptemberAnimal(const PlayerView&) {
    return 1;
}

int answerFourOfAMonth(const PlayerView&) {
    return 2;
}

}  // namespace builtin
