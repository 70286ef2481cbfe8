// A hand laid out card by card for the rule tests, with no table: the two hands, the
// floor (entered in the grid as the deal does), the top of the pile and the captured
// cards. Every other card of the deck lies in the pile under the given top, so that each
// of the 50 cards has its place from the start and a lost or doubled card shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "match/HandInvariants.h"
#include "match/HandRules.h"
#include "match/HandState.h"
#include "match/RuleEvent.h"

namespace ruletest {

using Names = std::vector<std::string>;

/// The deck's cards of those names, in that order.
inline std::vector<Card> cards(const Names& names) {
    std::vector<Card> out;
    for (const std::string& n : names) {
        const std::optional<Card> card = deckCard(n);
        EXPECT_TRUE(card.has_value()) << n << " is no card of the deck";
        if (card)
            out.push_back(*card);
    }
    return out;
}

inline Names names(const std::vector<Card>& list) {
    Names out;
    for (const Card& c : list)
        out.push_back(c.fileName);
    return out;
}

/// The names sorted, for lists whose order the rules do not promise.
inline Names sorted(Names list) {
    std::sort(list.begin(), list.end());
    return list;
}

struct StackedHand {
    Names player;
    Names npc;
    Names floor;
    /// The top of the pile: the last one is flipped first.
    Names pileTop;
    Names playerGain;
    Names npcGain;
    /// The months of the bbucks each side made before, in order.
    std::vector<int> playerBbucks;
    std::vector<int> npcBbucks;
    /// Bonus cards lying on a bbuck stack, by "month-0" and "month-1".
    std::map<std::string, std::string> bonusOnStack;
    /// Whose move it is; that side also leads the hand.
    Side toMove = Side::Player;

    /// The hand as a value, ready for `toMove` to play.
    [[nodiscard]] HandState deal() const {
        HandState s;
        s.playerCard = cards(player);
        s.npcCard = cards(npc);
        s.floorCard = cards(floor);
        for (const Card& c : s.floorCard)
            s.floor.addfloorCard(c);
        s.playerGainCard = cards(playerGain);
        s.npcGainCard = cards(npcGain);

        noteBbucks(s, Side::Player, playerBbucks);
        noteBbucks(s, Side::Npc, npcBbucks);
        std::set<std::string> used;
        auto use = [&used](const std::string& name) {
            EXPECT_TRUE(used.insert(name).second) << name << " is laid out twice";
        };
        for (const Names* list : {&player, &npc, &floor, &pileTop, &playerGain, &npcGain})
            std::for_each(list->begin(), list->end(), use);
        for (const auto& [key, name] : bonusOnStack) {
            s.dicServiceBackup[key] = *deckCard(name);
            use(name);
        }
        for (const Card& c : buildDeck()) {
            if (!used.contains(c.fileName))
                s.pileCard.push_back(c);
        }
        for (const Card& c : cards(pileTop))
            s.pileCard.push_back(c);

        s.turn = number(toMove);
        s.whoFirst = number(toMove);
        rules::countPi(s, Side::Player);
        rules::countPi(s, Side::Npc);
        return s;
    }

  private:
    static void noteBbucks(HandState& s, Side side, const std::vector<int>& months) {
        for (const int month : months)
            s.bbuckNumOf(side)[static_cast<std::size_t>(++s.boardOf(side).bbuckCount)] = month;
    }
};

/// The hand position of the card of that name; fails the test when the hand lacks it.
inline std::size_t positionOf(const std::vector<Card>& hand, const std::string& name) {
    const auto it = std::find_if(hand.begin(), hand.end(),
                                 [&name](const Card& c) { return c.fileName == name; });
    EXPECT_NE(it, hand.end()) << name << " is not in the hand";
    return it == hand.end() ? 0 : static_cast<std::size_t>(it - hand.begin());
}

/// Bomb cards numbered as they are made; a step keeps a reference to its context.
inline const rules::RuleContext NumberedBombCards{};

/// `side` plays the card of that name and its whole turn runs; a question on the way
/// stays unanswered.
inline std::vector<RuleEvent> playCard(HandState& s, Side side, const std::string& name) {
    RuleSteps turn = rules::playTurn(s, side, positionOf(s.handOf(side), name), NumberedBombCards);
    return turn.collect();
}

/// One line per event, for a failing test.
inline std::string lines(const std::vector<RuleEvent>& events) {
    std::string out;
    for (const RuleEvent& e : events)
        out.append(describe(e)).append("\n");
    return out;
}

inline int countOf(const std::vector<RuleEvent>& events, RuleEventKind kind) {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [kind](const RuleEvent& e) { return e.kind == kind; }));
}

/// The banners shown, in order.
inline std::vector<DrawType> banners(const std::vector<RuleEvent>& events) {
    std::vector<DrawType> out;
    for (const RuleEvent& e : events) {
        if (e.kind == RuleEventKind::BannerShown)
            out.push_back(e.banner);
    }
    return out;
}

/// The events of these kinds only, in order.
inline std::vector<RuleEventKind> kindsAmong(const std::vector<RuleEvent>& events,
                                             std::initializer_list<RuleEventKind> wanted) {
    std::vector<RuleEventKind> out;
    for (const RuleEvent& e : events) {
        if (std::find(wanted.begin(), wanted.end(), e.kind) != wanted.end())
            out.push_back(e.kind);
    }
    return out;
}

/// The cards of the pi the side took, in order.
inline Names piTakenBy(const std::vector<RuleEvent>& events, Side side) {
    Names out;
    for (const RuleEvent& e : events) {
        if (e.kind == RuleEventKind::PiTaken && e.side == side)
            out.push_back(e.card.fileName);
    }
    return out;
}

}  // namespace ruletest
