// The opening of a hand: bonus cards on the opening floor go to the leader, then four
// of a month in a hand or on the floor is looked for and answered.
#include <algorithm>

#include "match/HandRules.h"
#include "match/RuleEventMaking.h"
#include "match/RulePlaySteps.h"
#include "match/RuleSharedSteps.h"

namespace rules {

void chooseLeader(HandState& s) {
    if (s.whoFirst == 0)
        s.whoFirst = 2;  // the first hand of a run is the player's lead
}

RuleSteps takeOpeningBonuses(HandState& s) {
    for (;;) {
        auto bonus = std::find_if(s.floorCard.begin(), s.floorCard.end(),
                                  [](const Card& c) { return c.isBonus(); });
        if (bonus == s.floorCard.end())
            co_return;
        co_yield event(RuleEventKind::OpeningBonusFound);
        if (s.whoFirst != 1 && s.whoFirst != 2)
            co_return;
        // The leader takes it; the pile's top card takes its place.
        const Card taken = *bonus;
        s.floorCard.erase(bonus);
        s.floor.removefloorCard(taken);
        co_yield cardEvent(RuleEventKind::OpeningBonusTaken, sideOf(s.whoFirst), taken);
        s.gainOf(sideOf(s.whoFirst)).push_back(taken);
        if (s.pileCard.empty())
            co_return;
        const Card replacement = s.pileCard.back();
        s.floor.addfloorCard(replacement);
        s.floorCard.push_back(replacement);
        s.pileCard.pop_back();
        co_yield event(RuleEventKind::PileDrawn, sideOf(s.whoFirst));
    }
}

int fourOfAMonth(const HandState& s, FourOfAMonthList list) {
    const std::vector<Card>& cards = list == FourOfAMonthList::Floor     ? s.floorCard
                                     : list == FourOfAMonthList::NpcHand ? s.npcCard
                                                                         : s.playerCard;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int month = cards[i].number;
        const auto count =
            std::count_if(cards.begin() + static_cast<std::ptrdiff_t>(i), cards.end(),
                          [month](const Card& c) { return c.number == month; });
        if (count == 4)
            return month;
    }
    return 0;
}

std::optional<FourOfAMonthFind> checkFourOfAMonth(HandState& s) {
    // Only the first finding is announced: the player's hand, the opponent's, the floor.
    std::optional<FourOfAMonthFind> found;
    for (const FourOfAMonthList list :
         {FourOfAMonthList::PlayerHand, FourOfAMonthList::NpcHand, FourOfAMonthList::Floor}) {
        if (const int month = fourOfAMonth(s, list); month > 0) {
            found = FourOfAMonthFind{list, month};
            break;
        }
    }
    if (!found) {
        s.turn = s.whoFirst;
        return found;
    }
    s.turn = static_cast<int>(Waiting::FourOfAMonth);
    s.chongtongwin = static_cast<int>(found->finder);
    return found;
}

RuleSteps answerFourOfAMonth(HandState& s) {
    co_yield event(RuleEventKind::FourOfAMonthAnswered);
    if (s.isGo == 1) {
        // Played on: the player moves.
        s.isGo = -1;
        s.turn = 2;
        co_return;
    }
    // Claimed or confirmed: the finder's side wins outright (the leader for the floor).
    const int winner = s.chongtongwin == 1 ? 2 : (s.chongtongwin == 2 ? 1 : s.whoFirst);
    const Side side = winner == 2 ? Side::Player : Side::Npc;
    winOutright(s, side, 10);
    co_yield endHand(s, number(side));
}

bool takesAnswer(const HandState& s, int answer) {
    switch (static_cast<Waiting>(s.turn)) {
        case Waiting::FloorChoice:
            return answer == 0 || answer == 1;
        case Waiting::GoOrStop:
        case Waiting::SeptemberAnimal:
            return answer == 1 || answer == 2;
        case Waiting::FourOfAMonth:
            // The player's own four may be claimed or played on; the others are confirmed.
            return answer == 2 ||
                   (answer == 1 &&
                    s.chongtongwin == static_cast<int>(FourOfAMonthList::PlayerHand));
        default:
            return false;
    }
}

std::vector<int> legalAnswers(const HandState& s) {
    std::vector<int> legal;
    for (const int answer : {0, 1, 2}) {
        if (takesAnswer(s, answer))
            legal.push_back(answer);
    }
    return legal;
}

bool answerFloorChoice(HandState& s, int index) {
    if (s.turn != static_cast<int>(Waiting::FloorChoice) || (index != 0 && index != 1))
        return false;
    s.chooseNum = index;
    s.turn = 2;
    return true;
}

bool answerQuestion(HandState& s, int answer) {
    if (answer != 1 && answer != 2)
        return false;
    s.isGo = answer;
    // The answer to four of a month is acted on by its own step, which gives the turn.
    if (s.turn != static_cast<int>(Waiting::FourOfAMonth))
        s.turn = 2;
    return true;
}

}  // namespace rules
