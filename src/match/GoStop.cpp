// What follows a side's new score at the end of its turn: the September animal, Go or
// Stop (the player by his answer, the opponent by its rule), a hand that stops by
// itself, a drawn hand; and the settlement points of a winning score.
#include "match/RuleEventMaking.h"
#include "match/RulePlaySteps.h"
#include "scoring/Settlement.h"

namespace rules {

namespace {

constexpr int GoStopScore = 7;

/// The end of a turn plays no card and makes no bomb card: it needs no names.
const RuleContext NoPlayedCard{};

/// The turn waits for `side`'s answer, and goes on from `resume` with it.
void openQuestion(Phase& phase, PhaseKind kind, Side side, TurnPart resume) {
    phase.kind = kind;
    phase.side = side;
    phase.resume = resume;
}

RuleSteps stopHand(HandState& s, Side side) {
    co_yield soundAsked(Sound::Stop);
    co_yield bannerShown(DrawType::STOP);
    co_yield endHand(s, number(side));
}

}  // namespace

RuleSteps endOfPlayerTurnFrom(HandState& s, TurnPart from, Phase& phase) {
    ScoreBoard& board = s.playerScoreBoard;

    // The September animal: a ten or a double pi, asked once it could matter. The step
    // ends at the question and goes on from `SeptemberAnswered`.
    if (from <= TurnPart::EndOfTurn && s.playerScore >= 5 && board.gupi >= 0) {
        s.turn = static_cast<int>(Waiting::SeptemberAnimal);
        s.isGo = -1;
        openQuestion(phase, PhaseKind::SeptemberAnimal, Side::Player, TurnPart::SeptemberAnswered);
        co_yield event(RuleEventKind::SeptemberAnimalAsked);
        co_return;
    }
    if (from == TurnPart::SeptemberAnswered) {
        if (s.isGo == 1 && static_cast<std::size_t>(board.gupi) < s.playerGainCard.size()) {
            s.playerGainCard[static_cast<std::size_t>(board.gupi)].values = 2;
            co_yield event(RuleEventKind::CapturedLaidOut, Side::Player);
            board.gupi = ScoreBoard::GupiDecided;
            co_yield calcScore(s);
        } else {
            board.gupi = ScoreBoard::GupiDecided;
        }
        s.isGo = -1;
        s.turn = 2;
    }

    if (from < TurnPart::GoStopAnswered) {
        if (s.playerScore >= GoStopScore && s.playerScore > board.score) {
            board.score = s.playerScore;
            const bool cardsLeft = !s.playerCard.empty();
            s.turn = 2;
            calcMoney(s);
            if (!cardsLeft) {
                // The last card stops by itself.
                co_yield stopHand(s, Side::Player);
                co_return;
            }
            // The step ends at the question and goes on from `GoStopAnswered`.
            s.turn = static_cast<int>(Waiting::GoOrStop);
            s.isGo = -1;
            openQuestion(phase, PhaseKind::GoStop, Side::Player, TurnPart::GoStopAnswered);
            co_yield countEvent(RuleEventKind::GoStopAsked, Side::Player, s.playerScore);
            co_return;
        }
        if (s.playerCard.empty() && s.npcCard.empty()) {
            co_yield endHand(s, static_cast<int>(Outcome::DrawnAfterPlayer));
            co_return;
        }
        board.score = s.playerScore;
        co_yield event(RuleEventKind::TurnEnded, Side::Player);
    } else {
        if (s.isGo != 1) {
            co_yield stopHand(s, Side::Player);
            co_return;
        }
        const int n = ++board.goCount;
        co_yield countEvent(RuleEventKind::GoCalled, Side::Player, n);
        s.inpcBomb = PlayCode::Plain;
        s.isGo = -1;
    }

    // The end of the player's turn.
    s.chooseNum = -1;
    s.turn = 1;
}

RuleSteps endOfNpcTurnFrom(HandState& s, TurnPart from, Phase& phase) {
    ScoreBoard& board = s.npcScoreBoard;

    // A thinking opponent is asked about its September animal as the player is.
    if (from <= TurnPart::EndOfTurn && s.npcAnswers && s.npcScore >= 5 && board.gupi >= 0) {
        s.turn = static_cast<int>(Waiting::SeptemberAnimal);
        s.isGo = -1;
        openQuestion(phase, PhaseKind::SeptemberAnimal, Side::Npc, TurnPart::SeptemberAnswered);
        co_yield event(RuleEventKind::SeptemberAnimalAsked, Side::Npc);
        co_return;
    }
    if (from == TurnPart::SeptemberAnswered) {
        const bool asPi = s.isGo == 1;
        s.isGo = -1;
        s.turn = 1;
        if (asPi && static_cast<std::size_t>(board.gupi) < s.npcGainCard.size()) {
            s.npcGainCard[static_cast<std::size_t>(board.gupi)].values = 2;
            co_yield event(RuleEventKind::CapturedLaidOut, Side::Npc);
            board.gupi = ScoreBoard::GupiDecided;
            co_yield calcScore(s);
        } else {
            board.gupi = ScoreBoard::GupiDecided;
        }
    }

    bool decided = false;
    bool go = false;
    if (from < TurnPart::GoStopAnswered) {
        if (s.npcScore >= GoStopScore && s.npcScore > board.score) {
            board.score = s.npcScore;
            const bool cardsLeft = !s.npcCard.empty();
            calcMoney(s);
            // The opponent goes only while the player has not gone and has little; a
            // thinking opponent is asked instead, and the step ends at the question.
            if (cardsLeft && s.npcAnswers) {
                s.turn = static_cast<int>(Waiting::GoOrStop);
                s.isGo = -1;
                openQuestion(phase, PhaseKind::GoStop, Side::Npc, TurnPart::GoStopAnswered);
                co_yield countEvent(RuleEventKind::GoStopAsked, Side::Npc, s.npcScore);
                co_return;
            }
            decided = true;
            go = basicGoes(s, Side::Npc);
        } else if (s.playerCard.empty() && s.npcCard.empty()) {
            co_yield endHand(s, static_cast<int>(Outcome::DrawnAfterNpc));
            co_return;
        } else {
            board.score = s.npcScore;
            co_yield event(RuleEventKind::TurnEnded, Side::Npc);
        }
    } else {
        decided = true;
        go = s.isGo == 1;
        s.isGo = -1;
        s.turn = 1;
    }
    if (decided) {
        if (go) {
            const int n = ++board.goCount;
            co_yield countEvent(RuleEventKind::GoCalled, Side::Npc, n);
        } else {
            const bool cardsLeft = !s.npcCard.empty();
            co_yield soundAsked(Sound::Stop);
            co_yield bannerShown(DrawType::STOP);
            if (cardsLeft)
                calcMoney(s);
            co_yield endHand(s, static_cast<int>(Outcome::NpcWins));
            co_return;
        }
    }

    // The end of the opponent's turn.
    s.chooseNum = -1;
    s.turn = 2;
    s.iplayerBomb = PlayCode::Plain;
}

RuleSteps endOfPlayerTurn(HandState& s) {
    return answeredTurn(s, Side::Player, TurnPart::EndOfTurn, 0, NoPlayedCard);
}

RuleSteps endOfNpcTurn(HandState& s) {
    return answeredTurn(s, Side::Npc, TurnPart::EndOfTurn, 0, NoPlayedCard);
}

RuleEvent endHand(HandState& s, int w) {
    s.win = w;
    s.turn = 0;
    return countEvent(RuleEventKind::HandEnded, sideOf(w), w);
}

void winOutright(HandState& s, Side side, int points) {
    // No multiplier applies to a hand won outright: the points are the settlement, and
    // the push carried over is used up.
    ScoreBoard& board = s.boardOf(side);
    board.score = points;
    board.finalScore = points;
    board.goCount = 0;
    board.gobak = board.gwangbak = board.pibak = board.mungdda = false;
    board.hundleCount = 0;
    board.bbuckCount = 0;
    s.pushCount = 1;
}

void calcMoney(HandState& s) {
    if (s.turn != 1 && s.turn != 2)
        return;
    ScoreBoard& scorer = s.boardOf(sideOf(s.turn));
    ScoreBoard& otherBoard = s.boardOf(other(sideOf(s.turn)));
    const SettledBoards settled = settleWinner(scorer, otherBoard, s.pushCount, s.nagari);
    scorer = settled.scorer;
    otherBoard = settled.other;
}

bool basicGoes(const HandState& s, Side side) {
    const ScoreBoard& otherBoard = s.boardOf(other(side));
    return !s.handOf(side).empty() && otherBoard.goCount <= 0 && otherBoard.score <= 4;
}

int basicAnswer(const HandState& s, Side side) {
    switch (static_cast<Waiting>(s.turn)) {
        case Waiting::GoOrStop:
            return basicGoes(s, side) ? 1 : 2;
        case Waiting::SeptemberAnimal:
            return 1;
        default:
            return 2;
    }
}

}  // namespace rules
