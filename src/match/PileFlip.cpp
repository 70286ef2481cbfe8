// The second half of a turn: the pile's top card turned over, bonus cards kept, the
// flipped card laid, and what the played and the flipped card take together settled:
// jjock, ddadak, bbuck, eating a stack, self-bbuck and three-bbuck. Then the captures
// go to the side, and a swept floor takes a pi.
#include <algorithm>
#include <string>
#include <utility>

#include "match/RuleEventMaking.h"
#include "match/RulePlaySteps.h"
#include "match/RuleSharedSteps.h"

namespace rules {

namespace {

/// Each bonus card from the pile goes to the side with one pi of the other's.
RuleSteps handOutFlippedBonusCards(HandState& s, Side side, std::vector<Card> bonusCards) {
    for (const Card& bonus : bonusCards) {
        if (s.turn != 1 && s.turn != 2)
            break;
        s.gainOf(side).push_back(bonus);
        co_yield bannerShown(DrawType::GETPI);
        co_yield getPi(s, side);
    }
}

/// The flipped card pairs with the played card on one card of their month.
RuleSteps makeBbuck(HandState& s, Side side, std::vector<Card> bonusCards) {
    // On the side's last card there is no bbuck: the pair is captured and the flipped card
    // stays on the floor alone.
    if (s.handOf(side).empty()) {
        s.floor.removefloorCard(s.ioCard);
        if (auto it = std::find(s.floorCard.begin(), s.floorCard.end(), s.ioCard);
            it != s.floorCard.end()) {
            s.floorCard.erase(it);
        }
        if (auto it = std::find(s.getCard.begin(), s.getCard.end(), s.ioCard);
            it != s.getCard.end()) {
            s.getCard.erase(it);
        }
        removeCard(s);
        for (const Card& bonus : bonusCards)
            s.gainOf(side).push_back(bonus);
        const Card flipped = s.ioCard;
        co_yield layOnFloor(s, flipped, 5);
        s.floorCard.push_back(s.ioCard);
        co_return;
    }

    // A stack of three stays on the floor and nothing is captured this turn.
    co_yield soundAsked(Sound::Bbuck);
    co_yield bannerShown(DrawType::BBUCK);
    s.getCard.clear();
    ScoreBoard& board = s.boardOf(side);
    ++board.bbuckCount;
    if (board.bbuckCount >= 0 && board.bbuckCount < 10)
        s.bbuckNumOf(side)[static_cast<std::size_t>(board.bbuckCount)] = s.ioCard.number;

    if (board.bbuckCount == 3) {
        // The third bbuck wins the hand at once, for seven points. The bonus cards of this
        // flip go to the side's captured cards, so that every card still ends in one place;
        // the seven points stay as they are.
        for (const Card& bonus : bonusCards)
            s.gainOf(side).push_back(bonus);
        if (!bonusCards.empty()) {
            co_yield event(RuleEventKind::CapturedLaidOut, side);
            countPi(s, side);
            co_yield event(RuleEventKind::CountsChanged);
        }
        co_yield soundAsked(Sound::ThreeBbuck);
        co_yield bannerShown(DrawType::THREEBBUCK);
        winOutright(s, side, 7);
        co_yield endHand(s, number(side));
        co_return;
    }

    // The bonus cards of this flip lie on the stack for whoever eats it.
    for (std::size_t i = 0; i < bonusCards.size(); ++i) {
        std::string key = std::to_string(s.ioCard.number) + "-0";
        if (s.dicServiceBackup.contains(key))
            key = std::to_string(s.ioCard.number) + "-1";
        s.dicServiceBackup[key] = bonusCards[i];
        RuleEvent stacked = cardEvent(RuleEventKind::BonusStacked, side, bonusCards[i]);
        stacked.count = static_cast<int>(i);
        co_yield std::move(stacked);
    }
}

/// The floor cards of the flipped card's month, by floor position, leaving out itself
/// (it lies last) and, when a card was played, the played card just before it.
std::vector<std::size_t> flippedCardMatches(const HandState& s, bool afterBombCard) {
    const std::size_t scanned = s.floorCard.size() - (afterBombCard ? 1 : 2);
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < scanned && i < s.floorCard.size(); ++i) {
        if (s.floorCard[i].number == s.ioCard.number)
            at.push_back(i);
    }
    return at;
}

bool afterBombCard(const HandState& s, Side side) {
    return s.playCodeOf(side) == PlayCode::BombCard;
}

/// Turns the top card over (bonus cards that come up are kept and the next one turned),
/// lays it and settles what the played and the flipped card take. `afterBombCard`: no
/// played card lies on the floor. A choice of two floor cards opens `phase`, holding the
/// flipped bonus cards, and ends the step.
RuleSteps ioHit(HandState& s, Side side, bool afterBombCard, Phase& phase) {
    std::vector<Card> flippedBonus;
    int serviceCount = 0;

    s.ioCard = drawFromPile(s);
    co_yield event(RuleEventKind::PileDrawn, side);
    co_yield cardEvent(RuleEventKind::Flipped, side, s.ioCard);
    while (s.ioCard.isBonus()) {
        RuleEvent bonus = cardEvent(RuleEventKind::BonusFlipped, side, s.ioCard);
        bonus.count = serviceCount;
        bonus.from = afterBombCard ? 4 : 3;
        co_yield std::move(bonus);
        flippedBonus.push_back(s.ioCard);
        if (s.pileCard.empty())
            break;
        s.ioCard = drawFromPile(s);
        co_yield event(RuleEventKind::PileDrawn, side);
        co_yield cardEvent(RuleEventKind::Flipped, side, s.ioCard);
        ++serviceCount;
    }
    if (s.pileCard.empty())
        co_yield event(RuleEventKind::PileEmptied, side);
    co_yield event(RuleEventKind::FlipReady, side);

    // Lay the flipped card.
    const Card flipped = s.ioCard;
    co_yield layOnFloor(s, flipped, 3);
    s.floorCard.push_back(s.ioCard);
    s.getCard.push_back(s.ioCard);

    // Its month on the floor, leaving out itself and (when a card was played) the played
    // card just before it.
    const int f = s.ioCard.number;
    const int p = s.hitCard.number;
    const std::vector<std::size_t> sameCardPos = flippedCardMatches(s, afterBombCard);
    const bool samePlay = f == p;

    switch (sameCardPos.size()) {
        case 0:
            if (!samePlay) {
                // It stays on the floor.
                if (auto it = std::find(s.getCard.begin(), s.getCard.end(), s.ioCard);
                    it != s.getCard.end()) {
                    s.getCard.erase(it);
                }
            } else {
                // The flipped card pairs with the played card that found nothing: jjock.
                co_yield soundAsked(Sound::Jjock);
                co_yield bannerShown(DrawType::JJOCK);
                s.getCard.push_back(s.hitCard);
                co_yield getPi(s, side);
            }
            co_yield handOutFlippedBonusCards(s, side, flippedBonus);
            break;
        case 1:
            if (samePlay) {
                co_yield makeBbuck(s, side, flippedBonus);
                co_return;
            }
            co_yield handOutFlippedBonusCards(s, side, flippedBonus);
            s.getCard.push_back(s.floorCard[sameCardPos[0]]);
            break;
        case 2:
            if (samePlay) {
                // The played card took one of two; the flipped card takes the other: ddadak.
                s.getCard.push_back(s.floorCard[sameCardPos[s.chooseNum == 0 ? 1 : 0]]);
                co_yield bannerShown(DrawType::DDADAK);
                co_yield getPi(s, side);
            } else {
                const Card first = s.floorCard[sameCardPos[0]];
                const Card second = s.floorCard[sameCardPos[1]];
                if (side == Side::Player || s.npcAnswers) {
                    if (first.values != second.values) {
                        // The step ends at the question; the chosen card and the bonus
                        // cards are taken once it is answered (`takeChosenForFlippedCard`).
                        phase.heldBonus = std::move(flippedBonus);
                        co_yield askFloorChoice(s, phase, side, TurnPart::FlippedCardChosen, first,
                                                second);
                        co_return;
                    }
                    s.chooseNum = 1;
                } else {
                    s.chooseNum = 0;  // the opponent takes the first in floor order
                }
                s.getCard.push_back(
                    s.floorCard[sameCardPos[static_cast<std::size_t>(s.chooseNum)]]);
            }
            co_yield handOutFlippedBonusCards(s, side, flippedBonus);
            break;
        default:
            // Three on the floor: the flipped card eats them (no extra pi for stacked bonus
            // cards this way).
            for (std::size_t at : sameCardPos)
                s.getCard.push_back(s.floorCard[at]);
            co_yield eatStack(s, side, f);
            for (const auto& [key, card] : s.dicServiceBackup) {
                if (key.substr(0, key.find('-')) == std::to_string(f))
                    s.gainOf(side).push_back(card);
            }
            co_yield handOutFlippedBonusCards(s, side, flippedBonus);
            break;
    }
}

}  // namespace

RuleSteps flipPileCard(HandState& s, Side side, Phase& phase) {
    // The pile's card: with a played card, or alone after a bomb card.
    return ioHit(s, side, afterBombCard(s, side), phase);
}

RuleSteps takeChosenForFlippedCard(HandState& s, Side side, std::vector<Card> heldBonus) {
    settleFloorChoice(s, side);
    const std::vector<std::size_t> sameCardPos = flippedCardMatches(s, afterBombCard(s, side));
    s.getCard.push_back(s.floorCard[sameCardPos[static_cast<std::size_t>(s.chooseNum)]]);
    co_yield handOutFlippedBonusCards(s, side, std::move(heldBonus));
}

RuleSteps takeCaptures(HandState& s, Side side) {
    if (s.win != 0)
        co_return;

    // The captures go to the side.
    const int n = removeCard(s);
    co_yield countEvent(RuleEventKind::CapturesTaken, side, n);

    // A swept floor takes a pi, but not with the side's last card.
    if (!s.handOf(side).empty() && s.floor.cardCount() == 0) {
        co_yield soundAsked(Sound::Sweep);
        co_yield bannerShown(DrawType::SSUL);
        co_yield getPi(s, side);
        co_yield event(RuleEventKind::CapturedLaidOut, side);
        countPi(s, side);
        co_yield event(RuleEventKind::CountsChanged);
    }
}

}  // namespace rules
