/*
 * Tallies by card name the places where the deck cards lie, and recounts a side's captured cards
 * against its stored score. Both checks only read the hand and return text, so an empty string
 * means no fault was found. invariantFaults joins the two, places first.
 */
#include "match/HandInvariants.h"

#include <map>
#include <vector>

#include "scoring/CaptureScore.h"

std::string cardsOutOfPlace(const HandState& s) {
    std::map<std::string, std::vector<std::string>> placesOf;
    auto note = [&placesOf](const std::vector<Card>& list, const char* place) {
        for (const Card& c : list) {
            if (c.number != Card::BombMonth)
                placesOf[c.fileName].push_back(place);
        }
    };
    note(s.playerCard, "the player's hand");
    note(s.npcCard, "the opponent's hand");
    note(s.floorCard, "the floor");
    note(s.pileCard, "the pile");
    note(s.playerGainCard, "the player's captured cards");
    note(s.npcGainCard, "the opponent's captured cards");
    note(s.phase.heldBonus, "the open floor choice");
    // A bonus card on a bbuck stack stays in the table after the stack is eaten; it lies
    // there only while the stack's month is on the floor.
    for (const auto& [key, card] : s.dicServiceBackup) {
        // The month is the key's part before its first dash: a key starting "5-" gives "5",
        // compared as text with the floor card's number.
        const std::string month = key.substr(0, key.find('-'));
        for (const Card& f : s.floorCard) {
            if (std::to_string(f.number) == month) {
                placesOf[card.fileName].push_back("a bbuck stack");
                // One entry for each stack: without the break, a second floor card of the month
                // would look like a second place.
                break;
            }
        }
    }

    static const std::vector<Card> deck = buildDeck();
    std::string faults;
    for (const Card& c : deck) {
        // Indexing enters an empty list for a name noted nowhere, so a lost card reads as having
        // no place.
        const std::vector<std::string>& places = placesOf[c.fileName];
        if (places.size() == 1)
            continue;
        faults.append(c.fileName);
        if (places.empty()) {
            faults.append(" in no place\n");
            continue;
        }
        faults.append(" in ");
        for (std::size_t i = 0; i < places.size(); ++i)
            faults.append(i == 0 ? "" : " and ").append(places[i]);
        faults.append("\n");
    }
    return faults;
}

std::string scoreMismatch(const HandState& s, Side side) {
    const int counted = scoreCaptures(s.gainOf(side)).points;
    if (counted == s.scoreOf(side))
        return {};
    return std::string(side == Side::Player ? "the player's" : "the opponent's")
        .append(" score is ")
        .append(std::to_string(s.scoreOf(side)))
        .append(" but the captured cards count ")
        .append(std::to_string(counted))
        .append("\n");
}

std::string invariantFaults(const HandState& s, Side side, bool counted) {
    std::string faults = cardsOutOfPlace(s);
    // A turn that did not count may have captured cards the score does not yet show.
    if (counted)
        faults.append(scoreMismatch(s, side));
    return faults;
}
