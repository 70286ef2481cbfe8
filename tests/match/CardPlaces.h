// Every card of the deck lies in exactly one place: a hand, the floor, the pile, a
// side's captured cards, or (a bonus card) on a bbuck stack that is still on the floor.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "table/GameManager.h"

/// The deck cards found in no place or in more than one, one line each ("13-1 in no
/// place", "5-3 in the floor and the player's captured cards"); empty when every card
/// of the deck lies in exactly one place. Bomb cards are no deck cards and are not
/// counted.
inline std::string cardsOutOfPlace(const GameManager& gm) {
    std::map<std::string, std::vector<std::string>> placesOf;
    auto note = [&placesOf](const std::vector<Card>& list, const char* place) {
        for (const Card& c : list) {
            if (c.number != Card::BombMonth)
                placesOf[c.fileName].push_back(place);
        }
    };
    note(gm.hand.playerCard, "the player's hand");
    note(gm.hand.npcCard, "the opponent's hand");
    note(gm.hand.floorCard, "the floor");
    note(gm.hand.pileCard, "the pile");
    note(gm.hand.playerGainCard, "the player's captured cards");
    note(gm.hand.npcGainCard, "the opponent's captured cards");
    // A bonus card on a bbuck stack stays in the table after the stack is eaten; it lies
    // there only while the stack's month is on the floor.
    for (const auto& [key, card] : gm.hand.dicServiceBackup) {
        const std::string month = key.substr(0, key.find('-'));
        for (const Card& f : gm.hand.floorCard) {
            if (std::to_string(f.number) == month) {
                placesOf[card.fileName].push_back("a bbuck stack");
                break;
            }
        }
    }

    std::string faults;
    for (const Card& c : buildDeck()) {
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
