// The computer opponent's card choice: a short fixed list of priorities over its hand,
// the floor and the pile's top card (which the player cannot see). No randomness.
#include <string>

#include "table/GameManager.h"

engine::Routine GameManager::npcAI() {
    const std::vector<Card>& hand = *npcCard;
    const std::vector<Card>& floor = *floorCard;
    auto choose = [this](const Card& c) { aiPae = c.fileName + "(Clone)"; };

    // A bonus card first.
    for (const Card& c : hand) {
        if (c.number == Card::BonusMonth) {
            choose(c);
            co_await engine::nextFrame();
            co_return;
        }
    }

    // Pairs with a gwang, then a five, then a ten (floor order decides).
    for (const int worth : {16, 4, 8}) {
        for (const Card& f : floor) {
            for (const Card& h : hand) {
                if (h.number == f.number && (h.values == worth || f.values == worth)) {
                    choose(h);
                    co_await engine::nextFrame();
                    co_return;
                }
            }
        }
    }

    // Any pair away from the pile top's month: with one floor card of that month, its
    // partner would let the flip make a bbuck.
    const int pileMonth = pileCard->empty() ? -1 : pileCard->back().number;
    for (const Card& h : hand) {
        for (const Card& f : floor) {
            if (h.number == f.number && h.number != pileMonth) {
                choose(h);
                co_await engine::nextFrame();
                co_return;
            }
        }
    }

    aiPae = "0-0";  // no preference
    co_await engine::nextFrame();
}
