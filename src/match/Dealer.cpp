#include "match/Dealer.h"

#include <numeric>
#include <vector>

Dealer::Dealer(std::uint64_t seed) : permutation_(identityPermutation()), random_(seed) {}

std::array<int, DeckSize> Dealer::identityPermutation() {
    std::array<int, DeckSize> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    return deck;
}

int Dealer::rollDice() {
    return random_.range(0, DeckSize - 1);
}

void Dealer::swapDeck(int num1, int num2) {
    std::swap(permutation_[static_cast<std::size_t>(num1)],
              permutation_[static_cast<std::size_t>(num2)]);
}

void Dealer::deal(HandState& s) {
    shuffle();
    dealInOrder(s, permutation_);
}

void Dealer::shuffle() {
    // Shuffle on from the permutation the last deal left.
    for (int n = 0; n < ShuffleSwaps; ++n) {
        const int i = rollDice();
        const int j = rollDice();
        swapDeck(i, j);
    }
}

void Dealer::dealInOrder(HandState& s, const std::array<int, DeckSize>& order) {
    static const std::vector<Card> table = buildDeck();
    auto dealt = [&order](int k) {
        return table[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
    };

    // The two hands, sorted by month; cards of one month keep their dealt order.
    for (int k = 0; k < HandSize; ++k)
        s.playerCard.push_back(dealt(k));
    sortHand(s.playerCard, Asc{});
    for (int k = HandSize; k < 2 * HandSize; ++k)
        s.npcCard.push_back(dealt(k));
    sortHand(s.npcCard, Asc{});

    // The floor, then the pile: the last card dealt is its top.
    const int floorStart = 2 * HandSize;
    for (int k = floorStart; k < floorStart + FloorDealSize; ++k)
        s.floorCard.push_back(dealt(k));
    for (int k = floorStart + FloorDealSize; k < DeckSize; ++k)
        s.pileCard.push_back(dealt(k));
}
