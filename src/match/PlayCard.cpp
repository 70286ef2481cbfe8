// The first half of a turn: the hand card chosen, the special plays recognised (a bonus
// card, a bomb card, a bomb, a shake), the card laid on the floor and what it will
// capture noted in `getCard`. Nothing leaves the floor before the flip.
#include <algorithm>
#include <array>
#include <string>

#include "match/HandRules.h"
#include "match/RuleEventMaking.h"
#include "match/RulePlaySteps.h"
#include "match/RuleSharedSteps.h"

namespace rules {

namespace {

/// A bonus card: captured at once, replaced from the pile, and the side plays again.
RuleSteps playBonusCard(HandState& s, Side side, std::size_t position) {
    std::vector<Card>& hand = s.handOf(side);
    const Card bonus = hand[position];
    hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(position));
    s.gainOf(side).push_back(bonus);
    if (!s.pileCard.empty()) {
        hand.push_back(drawFromPile(s));
        co_yield event(RuleEventKind::PileDrawn, side);
        sortHand(hand, AscNumber{});
    }
    co_yield cardEvent(RuleEventKind::BonusPlayed, side, bonus);
    co_yield getPi(s, side);
    // A fresh turn for the same side, with no flip for the bonus card.
    s.chooseNum = -1;
    s.turn = number(side);
    s.playCodeOf(side) = PlayCode::Bonus;
    co_yield event(RuleEventKind::PlaysAgain, side);
}

/// Three on the floor: the played card eats the stack, and the bonus cards lying on it
/// go with it, each with one more pi.
RuleSteps eatStackWithPlayedCard(HandState& s, Side side, int month) {
    co_yield eatStack(s, side, month);
    for (const auto& [key, card] : s.dicServiceBackup) {
        if (key.substr(0, key.find('-')) != std::to_string(month))
            continue;
        s.gainOf(side).push_back(card);
        co_yield getPi(s, side);
    }
}

/// The floor cards of the played card's month, by floor position: the played card lies
/// last and is left out.
std::vector<std::size_t> handCardMatches(const HandState& s) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i + 1 < s.floorCard.size(); ++i) {
        if (s.floorCard[i].number == s.hitCard.number)
            at.push_back(i);
    }
    return at;
}

}  // namespace

void markHand(HandState& s) {
    // How many of each month the player can see, and how many the floor and hand hold.
    std::array<int, Card::BombMonth + 1> seen{}, onFloor{}, inHand{};
    auto tally = [](std::array<int, Card::BombMonth + 1>& counts, const std::vector<Card>& list) {
        for (const Card& c : list) {
            if (c.number >= 0 && c.number <= Card::BombMonth)
                ++counts[static_cast<std::size_t>(c.number)];
        }
    };
    tally(onFloor, s.floorCard);
    tally(inHand, s.playerCard);
    tally(seen, s.npcGainCard);
    tally(seen, s.playerGainCard);
    for (std::size_t m = 0; m < seen.size(); ++m)
        seen[m] += onFloor[m] + inHand[m];

    s.bombCheckNumber.fill(0);
    std::size_t bombMonths = 0;
    for (Card& card : s.playerCard) {
        const int m = card.number;
        // Bonus and bomb cards pair with nothing: no marker, whatever their counts say
        // (four bomb cards in the hand would otherwise read as a whole month in sight).
        if (m == Card::BonusMonth || m == Card::BombMonth || m < 0 || m > Card::BombMonth) {
            card.safe = card.enable = card.bomb = false;
            continue;
        }
        const auto month = static_cast<std::size_t>(m);
        // Safe: all four of its month are in the player's sight.
        card.safe = seen[month] == 4;
        card.enable = onFloor[month] > 0;
        card.bomb = inHand[month] == 3 && card.enable;
        if (card.bomb &&
            std::find(s.bombCheckNumber.begin(), s.bombCheckNumber.end(), m) ==
                s.bombCheckNumber.end() &&
            bombMonths < s.bombCheckNumber.size()) {
            s.bombCheckNumber[bombMonths++] = m;
        }
    }
}

void startTurn(HandState& s, Side side) {
    if (side == Side::Player)
        markHand(s);
    s.playCodeOf(side) = PlayCode::Plain;
}

std::size_t handPositionOf(const std::vector<Card>& hand, const std::string& objectName) {
    std::size_t position = 0;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (hand[i].fileName + "(Clone)" == objectName)
            position = i;
    }
    return position;
}

RuleSteps playHandCard(HandState& s, Side side, std::size_t position, Phase& phase) {
    std::vector<Card>& hand = s.handOf(side);
    if (hand.empty())
        co_return;
    PlayCode& playCode = s.playCodeOf(side);
    position = std::min(position, hand.size() - 1);
    s.hitCard = hand[position];
    co_yield cardEvent(RuleEventKind::Played, side, s.hitCard);

    // A bomb card from an earlier bomb: only the pile is flipped.
    if (s.hitCard.values == Card::BombWorth) {
        playCode = PlayCode::BombCard;
        hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(position));
        co_yield cardEvent(RuleEventKind::BombCardSpent, side, s.hitCard);
        co_return;
    }

    if (s.hitCard.isBonus()) {
        co_yield playBonusCard(s, side, position);
        co_return;
    }

    // Three of a month in hand: a bomb when the floor holds the fourth, else a shake.
    const int month = s.hitCard.number;
    s.getCard.clear();
    std::vector<std::size_t> sameMonth;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (hand[i].number == month) {
            s.getCard.push_back(hand[i]);
            sameMonth.push_back(i);
        }
    }
    const auto floorMatch = std::find_if(s.floorCard.begin(), s.floorCard.end(),
                                         [month](const Card& c) { return c.number == month; });
    if (sameMonth.size() == 3 && floorMatch != s.floorCard.end()) {
        s.getCard.push_back(*floorMatch);
        playCode = PlayCode::Bomb;
        ++s.boardOf(side).hundleCount;
        for (auto it = sameMonth.rbegin(); it != sameMonth.rend(); ++it)
            hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(*it));
        co_return;
    }
    if (sameMonth.size() == 3) {
        ++s.boardOf(side).hundleCount;
        co_yield event(RuleEventKind::Shaken, side);
    }

    // An ordinary play: the card alone is pending.
    s.getCard.clear();
    hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(position));
    s.getCard.push_back(s.hitCard);

    // Lay it on the floor.
    const Card played = s.hitCard;
    co_yield layOnFloor(s, played, number(side));
    s.floorCard.push_back(s.hitCard);

    // What it finds there of its month.
    const std::vector<std::size_t> sameCardPos = handCardMatches(s);
    switch (sameCardPos.size()) {
        case 0:
            s.getCard.clear();  // nothing to take: the card stays on the floor
            break;
        case 1:
            s.getCard.push_back(s.floorCard[sameCardPos[0]]);
            break;
        case 2: {
            const Card first = s.floorCard[sameCardPos[0]];
            const Card second = s.floorCard[sameCardPos[1]];
            if (side == Side::Player || s.npcAnswers) {
                if (first.values != second.values) {
                    // The step ends at the question; the chosen card is taken once it is
                    // answered (`takeChosenForHandCard`).
                    co_yield askFloorChoice(s, phase, side, TurnPart::HandCardChosen, first,
                                            second);
                    co_return;
                }
                s.chooseNum = 1;  // alike: no need to ask
            } else {
                s.chooseNum = first.values < second.values ? 1 : 0;  // the higher card
            }
            s.getCard.push_back(s.floorCard[sameCardPos[static_cast<std::size_t>(s.chooseNum)]]);
            break;
        }
        default:
            // Three on the floor: the card eats the stack.
            for (std::size_t p : sameCardPos)
                s.getCard.push_back(s.floorCard[p]);
            co_yield eatStackWithPlayedCard(s, side, month);
            break;
    }
}

RuleEvent askFloorChoice(HandState& s, Phase& phase, Side side, TurnPart resume, const Card& first,
                         const Card& second) {
    s.turn = static_cast<int>(Waiting::FloorChoice);
    s.chooseNum = -1;
    phase.kind = PhaseKind::FloorChoice;
    phase.side = side;
    phase.resume = resume;
    phase.first = first;
    phase.second = second;
    RuleEvent e = cardEvent(RuleEventKind::FloorChoiceAsked, side, first);
    e.other = second;
    return e;
}

void takeChosenForHandCard(HandState& s, Side side) {
    settleFloorChoice(s, side);
    const std::vector<std::size_t> sameCardPos = handCardMatches(s);
    s.getCard.push_back(s.floorCard[sameCardPos[static_cast<std::size_t>(s.chooseNum)]]);
}

void settleFloorChoice(HandState& s, Side side) {
    // A step resumed without an answer takes the first card rather than none, and the
    // side's turn goes on either way.
    s.chooseNum = s.chooseNum == 1 ? 1 : 0;
    s.turn = number(side);
}

}  // namespace rules
