/*
 * Makes cards from the worth table, either the whole deck or one looked up by name. Both ways use
 * the same split of a table place into month and index, so a card found by name equals its copy in
 * the deck.
 */
#include "cards/Card.h"

#include <charconv>
#include <string>
#include <system_error>

std::vector<Card> buildDeck() {
    std::vector<Card> deck;
    deck.reserve(DeckSize);
    for (int a = 0; a < DeckSize; ++a) {
        // Place 49 gives month 49 / 4 + 1 = 13 and index 49 % 4 + 1 = 2, the card 13-2.
        const int month = a / 4 + 1;
        const int index = a % 4 + 1;
        deck.emplace_back(month, std::to_string(month) + "-" + std::to_string(index),
                          htValueSet[a / 4][a % 4]);
    }
    return deck;
}

std::optional<Card> deckCard(std::string_view fileName) {
    // read "month-index", both plain decimal numbers, nothing else around them
    const char* const end = fileName.data() + fileName.size();
    int month = 0;
    int index = 0;
    auto [afterMonth, monthError] = std::from_chars(fileName.data(), end, month);
    if (monthError != std::errc{} || afterMonth == end || *afterMonth != '-') {
        return std::nullopt;
    }
    auto [afterIndex, indexError] = std::from_chars(afterMonth + 1, end, index);
    if (indexError != std::errc{} || afterIndex != end) {
        return std::nullopt;
    }

    // the card's place in table order
    if (month < 1 || month > Card::BonusMonth || index < 1 || index > 4) {
        return std::nullopt;
    }
    const int a = (month - 1) * 4 + (index - 1);
    // 13-3 comes to place 50 and stops here, before the table's filler entries are read.
    if (a >= DeckSize) {
        return std::nullopt;
    }
    Card card(month, std::to_string(month) + "-" + std::to_string(index), htValueSet[a / 4][a % 4]);
    if (card.fileName != fileName) {
        return std::nullopt;  // "01-1" or "+1-1" names no card
    }
    return card;
}
