/*
 * Checks an action against the phase the hand is in, carries it out and leaves the hand in its
 * next phase. Building a Stepping does the check and the immediate part of the action, then stores
 * the steps still to run and, in `then_`, what follows them. Each next() draws one event from
 * those steps, and finish() does the follow-up when they run out; apply() is the same path drained
 * in one loop. All of it changes one shared HandState in place, so a caller has to draw events
 * until none comes before the hand is ready for another action.
 */
#include "match/HandMachine.h"

#include <algorithm>

#include "match/Dealer.h"
#include "match/RulePlaySteps.h"

namespace {

/// The hand waits for `side`'s card, with the markers and play code of a fresh turn.
void awaitCard(HandState& s, Side side) {
    // Field by field: a search's played-out hands pass here at every card.
    Phase& phase = s.phase;
    phase.kind = PhaseKind::PlayCard;
    phase.side = side;
    phase.resume = TurnPart::HandCard;
    // The two cards are overwritten only when one of them is set, which spares the assignments on
    // most passes of a search.
    if (phase.first.isCard() || phase.second.isCard())
        phase.first = phase.second = Card{};
    phase.heldBonus.clear();
    rules::startTurn(s, side);
}

/// After the opening or a turn: the hand over, or the next side's card.
void settlePhase(HandState& s) {
    // A set outcome ends the hand even when `turn` still names a side; 1 is the opponent and 2 the
    // player, and any other value leaves nobody to move.
    if (s.win != 0 || (s.turn != 1 && s.turn != 2)) {
        s.phase = Phase{PhaseKind::Over, Side::Player};
        return;
    }
    awaitCard(s, sideOf(s.turn));
}

const char* sideName(Side side) {
    return side == Side::Player ? "the player" : "the opponent";
}

/// What the hand waits for, in words.
std::string waitsFor(const Phase& phase) {
    const std::string who = sideName(phase.side);
    switch (phase.kind) {
        case PhaseKind::Deal:
            return "the deal";
        case PhaseKind::FourOfAMonth:
            return "the player's answer to four of a month";
        case PhaseKind::PlayCard:
            return who + "'s card";
        case PhaseKind::FloorChoice:
            return who + "'s choice of two floor cards";
        case PhaseKind::SeptemberAnimal:
            return who + "'s answer on the September animal";
        case PhaseKind::GoStop:
            return who + "'s Go or Stop";
        case PhaseKind::Over:
            // Shares the return below the switch. Leaving out a default lets compilers that check
            // enum switches point here when a phase is added.
            break;
    }
    return "nothing: the hand is over";
}

// The array has exactly DeckSize entries, so if each is in range and none repeats, every card
// index occurs once. The range is tested first because the value then indexes `seen`.
bool isDeckOrder(const std::array<int, DeckSize>& order) {
    std::array<bool, DeckSize> seen{};
    for (const int k : order) {
        if (k < 0 || k >= DeckSize || seen[static_cast<std::size_t>(k)])
            return false;
        seen[static_cast<std::size_t>(k)] = true;
    }
    return true;
}

// Used both to offer a deal and to accept one, so legalActions and refusalOf agree on when a hand
// can be dealt.
bool freshHand(const HandState& s) {
    return s.playerCard.empty() && s.npcCard.empty() && s.floorCard.empty() && s.pileCard.empty() &&
           s.playerGainCard.empty() && s.npcGainCard.empty() && s.win == 0;
}

std::string wrongPhase(const Phase& phase, const char* action) {
    return std::string("the hand waits for ") + waitsFor(phase) + ", not " + action;
}

/// Names are a few letters: compared letter by letter, with no call for each card.
bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

/// Where the side to move holds the card played; the hand's size when it does not.
std::size_t positionOf(const HandState& s, const Action::Play& play) {
    // `seenAt` is only a hint, as from legalActions: it is bounds-checked and its name compared,
    // since the hand may have changed, before the full search is tried. When nothing matches, a
    // hand of 7 cards gives 7, which callers must test before indexing.
    const std::vector<Card>& hand = s.handOf(s.phase.side);
    if (play.seenAt < hand.size() && sameName(hand[play.seenAt].fileName, play.card))
        return play.seenAt;
    const auto at = std::find_if(hand.begin(), hand.end(), [&play](const Card& c) {
        return sameName(c.fileName, play.card);
    });
    return static_cast<std::size_t>(at - hand.begin());
}

// One overload for each kind of action, picked by std::visit. They only read the hand, and an
// empty string means the action is legal. The phase is tested first because the later tests make
// sense only in that phase.
struct Refusal {
    const HandState& s;

    std::string operator()(const Action::Deal& deal) const {
        if (s.phase.kind != PhaseKind::Deal)
            return wrongPhase(s.phase, "a deal");
        if (!freshHand(s))
            return "the hand is already dealt";
        if (!isDeckOrder(deal.order))
            return "the deal is no order of the 50 cards";
        return {};
    }
    std::string operator()(const Action::Play& play) const {
        if (s.phase.kind != PhaseKind::PlayCard)
            return wrongPhase(s.phase, "a card");
        if (positionOf(s, play) == s.handOf(s.phase.side).size())
            return "\"" + play.card + "\" is not in " + sideName(s.phase.side) + "'s hand";
        return {};
    }
    std::string operator()(const Action::ChooseFloor& choice) const {
        if (s.phase.kind != PhaseKind::FloorChoice)
            return wrongPhase(s.phase, "a floor choice");
        if (choice.index != 0 && choice.index != 1)
            return "a floor choice is 0 or 1, not " + std::to_string(choice.index);
        return {};
    }
    std::string operator()(const Action::Answer& answer) const {
        if (s.phase.kind != PhaseKind::FourOfAMonth && s.phase.kind != PhaseKind::SeptemberAnimal &&
            s.phase.kind != PhaseKind::GoStop)
            return wrongPhase(s.phase, "an answer");
        // takesAnswer goes by `turn`, not by the phase, so the two must name the same question.
        // Four of a month in the opponent's hand, for example, takes 2 but refuses 1.
        if (!rules::takesAnswer(s, answer.answer))
            return "the answer " + std::to_string(answer.answer) +
                   " is not one this question takes";
        return {};
    }
};

/// The deal laid out: the cards dealt, the floor cards entered in the grid and the leader
/// chosen. The opening's bonus cards follow as a step.
void deal(HandState& s, const Action::Deal& deal) {
    Dealer::dealInOrder(s, deal.order);
    if (deal.swapHands)
        std::swap(s.playerCard, s.npcCard);
    // The grid and `floorCard` hold the same cards and must stay in step: the opening's bonus
    // cards are later removed from both.
    for (const Card& c : s.floorCard)
        s.floor.addfloorCard(c);
    // The leader must be known before takeOpeningBonuses runs, which stops at the first bonus card
    // if `whoFirst` is neither 1 nor 2.
    rules::chooseLeader(s);
}

/// After the opening's bonus cards: the pi counted, then four of a month looked for.
void open(HandState& s) {
    // Only the leader can have captured anything by now, so only that side's pi is counted.
    rules::countPi(s, sideOf(s.whoFirst));
    if (rules::checkFourOfAMonth(s)) {
        // The player answers, whoever holds the four.
        s.phase = Phase{PhaseKind::FourOfAMonth, Side::Player};
        return;
    }
    // With no four found, checkFourOfAMonth has set `turn` to the leader, which is what
    // settlePhase reads.
    settlePhase(s);
}

// Lives as long as the program because a step keeps using its context between events; a temporary
// would be gone by then.
const rules::RuleContext NumberedBombCards{};

}  // namespace

namespace rules {

std::vector<Action> legalActions(const HandState& s) {
    std::vector<Action> legal;
    switch (s.phase.kind) {
        case PhaseKind::Deal:
            if (freshHand(s))
                legal.emplace_back(Action::Deal{Dealer::identityPermutation()});
            break;
        case PhaseKind::PlayCard:
            // The list's size before each insertion is the card's position in the hand: the first
            // card gets 0, the second 1. positionOf then finds it without a search.
            for (const Card& c : s.handOf(s.phase.side))
                legal.emplace_back(Action::Play{c.fileName, legal.size()});
            break;
        case PhaseKind::FloorChoice:
            legal.emplace_back(Action::ChooseFloor{0});
            legal.emplace_back(Action::ChooseFloor{1});
            break;
        case PhaseKind::FourOfAMonth:
        case PhaseKind::SeptemberAnimal:
        case PhaseKind::GoStop:
            for (const int answer : legalAnswers(s))
                legal.emplace_back(Action::Answer{answer});
            break;
        case PhaseKind::Over:
            break;
    }
    return legal;
}

std::string refusalOf(const HandState& s, const Action& action) {
    return std::visit(Refusal{s}, action.what);
}

Applied apply(HandState& s, const Action& action, const RuleContext& ctx) {
    Applied applied;
    Stepping stepping(s, action, ctx);
    applied.refusal = stepping.refusal();
    // Events are copied because each lives only until the next call. After a refusal the first
    // call already gives none, so the list stays empty.
    while (const RuleEvent* e = stepping.next())
        applied.events.push_back(*e);
    return applied;
}

Stepping::Stepping(HandState& s, const Action& action) : Stepping(s, action, NumberedBombCards) {}

Stepping::Stepping(HandState& s, const Action& action, const RuleContext& ctx) : s_(s) {
    // A card is looked for once: where it lies is what the turn needs.
    if (const auto* play = std::get_if<Action::Play>(&action.what);
        play != nullptr && s.phase.kind == PhaseKind::PlayCard) {
        // A card that is not in the hand falls through to refusalOf, which words the reason.
        const std::size_t position = positionOf(s, *play);
        if (position < s.handOf(s.phase.side).size()) {
            turn(position, ctx);
            return;
        }
    }
    refusal_ = refusalOf(s, action);
    // `then_` is still Done here, so next() gives no event and the hand stays as it was.
    if (!refusal_.empty())
        return;
    struct Start {
        Stepping& on;
        const RuleContext& ctx;

        // The cards are dealt at once, during construction; only the opening's bonus cards come as
        // events.
        void operator()(const Action::Deal& d) const {
            deal(on.s_, d);
            on.steps_ = takeOpeningBonuses(on.s_);
            on.then_ = Then::Open;
        }
        void operator()(const Action::Play& play) const { on.turn(positionOf(on.s_, play), ctx); }
        // The choice is stored and `turn` given back to the player before the turn is taken up
        // again.
        void operator()(const Action::ChooseFloor& choice) const {
            answerFloorChoice(on.s_, choice.index);
            on.turn(0, ctx);
        }
        void operator()(const Action::Answer& answer) const {
            answerQuestion(on.s_, answer.answer);
            // answerQuestion leaves the phase alone, so it still tells which question was
            // answered. Four of a month comes before any turn, so it has its own step and no turn
            // to resume.
            if (on.s_.phase.kind != PhaseKind::FourOfAMonth) {
                on.turn(0, ctx);
                return;
            }
            on.steps_ = answerFourOfAMonth(on.s_);
            on.then_ = Then::Settle;
        }
    };
    std::visit(Start{*this, ctx}, action.what);
}

void Stepping::turn(std::size_t position, const RuleContext& ctx) {
    steps_ = runTurn(s_, s_.phase, position, ctx);
    then_ = Then::AwaitCard;
}

const RuleEvent* Stepping::finish() {
    switch (then_) {
        case Then::Open:
            open(s_);
            break;
        // A turn that stopped at a question or ended the hand is in another phase and is left as
        // it stands.
        case Then::AwaitCard:
            // The turn's end has set the phase: the next card's turn starts.
            if (s_.phase.kind == PhaseKind::PlayCard)
                startTurn(s_, s_.phase.side);
            break;
        case Then::Settle:
            settlePhase(s_);
            break;
        case Then::Done:
            break;
    }
    // Makes the follow-up happen once: later calls of next() return before reaching this method.
    then_ = Then::Done;
    return nullptr;
}

// Goes by `win` and `turn`, so both must be set beforehand; with `turn` at 0 the hand would be
// marked as over.
void waitForCard(HandState& s) {
    settlePhase(s);
}

}  // namespace rules
