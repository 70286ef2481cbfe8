/*
 * Builds one full hand from a partial view: the seen table is copied, the unseen cards are
 * shuffled by the seed, and the front of the shuffled list fills the hidden hand before the pile.
 */
#include "match/Determinize.h"

#include <algorithm>

void dealUnseen(const SeenHand& seen, const std::vector<Card>& unseen, std::uint64_t seed,
                HandState& into) {
    into = seen.table;
    std::vector<Card> cards = unseen;
    SplitMix random(seed);
    for (std::size_t i = cards.size(); i > 1; --i)
        std::swap(cards[i - 1], cards[random.below(i)]);

    // The other hand first, in front of its bomb cards; the pile takes the rest.
    const std::size_t handCount = std::min(seen.otherHidden, cards.size());
    std::vector<Card>& hand = into.handOf(other(seen.side));
    std::vector<Card> dealt(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(handCount));
    std::stable_sort(dealt.begin(), dealt.end(), Asc{});
    hand.insert(hand.begin(), dealt.begin(), dealt.end());
    // Both counts are capped by what is left: with 12 cards, 8 hidden and 10 for the pile, the
    // pile gets 4.
    const std::size_t pileCount = std::min(seen.pileCount, cards.size() - handCount);
    into.pileCard.assign(cards.begin() + static_cast<std::ptrdiff_t>(handCount),
                         cards.begin() + static_cast<std::ptrdiff_t>(handCount + pileCount));
}
