/*
 * Strips a hand state down to one side's knowledge and works on from that copy. First seenBy
 * empties the hidden lists and keeps their sizes. From the result, unseenCards finds the deck's
 * cards that are missing from the lists left, and situationKey hashes the visible cards together
 * with the two sizes.
 */
#include "match/SeenHand.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

bool isBombCard(const Card& c) {
    return c.values == Card::BombWorth;
}

/// FNV-1a, folded over the names and numbers of what the side sees.
struct KeyHash {
    std::uint64_t value = 14695981039346656037ull;
    void add(std::uint64_t x) {
        for (int i = 0; i < 8; ++i) {
            value ^= (x >> (8 * i)) & 0xff;
            value *= 1099511628211ull;
        }
    }
    void add(const std::string& text) {
        for (const char ch : text) {
            value ^= static_cast<unsigned char>(ch);
            value *= 1099511628211ull;
        }
        // The length marks where a text ends: "ab", "c" and "a", "bc" share their letters but not
        // their lengths.
        add(text.size());
    }
    void add(const std::vector<Card>& list) {
        add(list.size());
        for (const Card& c : list) {
            add(c.fileName);
            add(static_cast<std::uint64_t>(c.values + 16));
        }
    }
};

}  // namespace

SeenHand seenBy(const HandState& s, Side side) {
    SeenHand seen;
    seen.side = side;
    // Everything is copied, so a field that tells of hidden cards has to be blanked below.
    seen.table = s;
    // The other hand keeps only its bomb cards: everyone saw them made.
    std::vector<Card>& otherHand = seen.table.handOf(other(side));
    std::erase_if(otherHand, [](const Card& c) { return !isBombCard(c); });
    // Counted after the erase against the untouched hand in s: of 7 cards with 2 bomb cards among
    // them, 5 are hidden.
    seen.otherHidden = s.handOf(other(side)).size() - otherHand.size();
    seen.pileCount = s.pileCard.size();
    seen.table.pileCard.clear();
    // The player's bomb months come from his hand.
    if (side == Side::Npc)
        seen.table.bombCheckNumber.fill(0);
    return seen;
}

std::vector<Card> unseenCards(const SeenHand& seen) {
    const HandState& t = seen.table;
    std::set<std::string> seenNames;
    for (const std::vector<Card>* list :
         {&t.floorCard, &t.playerCard, &t.npcCard, &t.playerGainCard, &t.npcGainCard, &t.getCard}) {
        for (const Card& c : *list)
            seenNames.insert(c.fileName);
    }
    for (const auto& [key, card] : t.dicServiceBackup)
        seenNames.insert(card.fileName);
    std::vector<Card> out;
    // The set serves only for lookup; walking the deck fixes the order of the result.
    for (const Card& c : buildDeck()) {
        if (!seenNames.contains(c.fileName))
            out.push_back(c);
    }
    return out;
}

// Lists are hashed in their stored order, so the same cards arranged differently count as another
// situation.
std::uint64_t situationKey(const SeenHand& seen) {
    const HandState& t = seen.table;
    KeyHash h;
    h.add(static_cast<std::uint64_t>(number(seen.side)));
    h.add(static_cast<std::uint64_t>(t.turn));
    h.add(t.handOf(seen.side));
    h.add(t.floorCard);
    h.add(t.playerGainCard);
    h.add(t.npcGainCard);
    h.add(seen.otherHidden);
    h.add(seen.pileCount);
    h.add(static_cast<std::uint64_t>(t.playerScoreBoard.goCount));
    h.add(static_cast<std::uint64_t>(t.npcScoreBoard.goCount));
    return h.value;
}
