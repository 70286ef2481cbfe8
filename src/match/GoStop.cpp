// What follows a side's new score at the end of its turn: the September animal, Go or
// Stop (the player by his answer, the opponent by its rule), a hand that stops by
// itself, a drawn hand; and the settlement points of a winning score.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "match/RuleEventMaking.h"
#include "match/RulePlaySteps.h"
#include "util/Saturating.h"

namespace rules {

namespace {

constexpr int GoStopScore = 7;

RuleSteps stopHand(HandState& s, Side side) {
    co_yield soundAsked(Sound::Stop);
    co_yield bannerShown(DrawType::STOP);
    co_yield endHand(s, number(side));
}

/// Points after the Go bonus for g Go calls.
std::int64_t withGoBonus(std::int64_t p, int g) {
    if (g <= 2)
        return p + (g > 0 ? g : 0);
    if (g <= 7)
        return Util::saturatingMul(p + g, std::int64_t{1} << (g - 2));
    if (g == 8)
        return Util::saturatingMul(p, std::int64_t{64});
    return p;
}

/// 1 becomes 2, 2 becomes 4, 3 becomes 8; anything else counts once.
std::int64_t shakeFactor(int n) {
    return n >= 1 && n <= 3 ? std::int64_t{1} << n : 1;
}

}  // namespace

RuleSteps endOfPlayerTurn(HandState& s) {
    ScoreBoard& board = s.playerScoreBoard;

    // The September animal: a ten or a double pi, asked once it could matter.
    if (s.playerScore >= 5 && board.gupi >= 0) {
        s.turn = static_cast<int>(Waiting::SeptemberAnimal);
        s.isGo = -1;
        co_yield event(RuleEventKind::SeptemberAnimalAsked);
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
        s.turn = static_cast<int>(Waiting::GoOrStop);
        s.isGo = -1;
        co_yield countEvent(RuleEventKind::GoStopAsked, Side::Player, s.playerScore);
        if (s.isGo != 1) {
            co_yield stopHand(s, Side::Player);
            co_return;
        }
        const int n = ++board.goCount;
        co_yield countEvent(RuleEventKind::GoCalled, Side::Player, n);
        s.inpcBomb = PlayCode::Plain;
        s.isGo = -1;
    } else if (s.playerCard.empty() && s.npcCard.empty()) {
        co_yield endHand(s, static_cast<int>(Outcome::DrawnAfterPlayer));
        co_return;
    } else {
        board.score = s.playerScore;
        co_yield event(RuleEventKind::TurnEnded, Side::Player);
    }

    // The end of the player's turn.
    s.chooseNum = -1;
    s.turn = 1;
}

RuleSteps endOfNpcTurn(HandState& s) {
    ScoreBoard& board = s.npcScoreBoard;
    if (s.npcScore >= GoStopScore && s.npcScore > board.score) {
        board.score = s.npcScore;
        const bool cardsLeft = !s.npcCard.empty();
        calcMoney(s);
        // The opponent goes only while the player has not gone and has little.
        if (cardsLeft && s.playerScoreBoard.goCount <= 0 && s.playerScoreBoard.score <= 4) {
            const int n = ++board.goCount;
            co_yield countEvent(RuleEventKind::GoCalled, Side::Npc, n);
        } else {
            co_yield soundAsked(Sound::Stop);
            co_yield bannerShown(DrawType::STOP);
            if (cardsLeft)
                calcMoney(s);
            co_yield endHand(s, static_cast<int>(Outcome::NpcWins));
            co_return;
        }
    } else if (s.playerCard.empty() && s.npcCard.empty()) {
        co_yield endHand(s, static_cast<int>(Outcome::DrawnAfterNpc));
        co_return;
    } else {
        board.score = s.npcScore;
        co_yield event(RuleEventKind::TurnEnded, Side::Npc);
    }

    // The end of the opponent's turn.
    s.chooseNum = -1;
    s.turn = 2;
    s.iplayerBomb = PlayCode::Plain;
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
    ScoreBoard& w = s.boardOf(sideOf(s.turn));
    ScoreBoard& o = s.boardOf(other(sideOf(s.turn)));

    // Exact in 64 bits, stopping at their limit; a board keeps the 32-bit range.
    const auto times = [](std::int64_t points, std::int64_t factor) {
        return Util::saturatingMul(points, factor);
    };
    std::int64_t points = withGoBonus(w.score, w.goCount);
    if (s.pushCount >= 2)
        points = times(points, s.pushCount);
    if (s.nagari == 2 || s.nagari == 4 || s.nagari == 8)
        points = times(points, s.nagari);
    if (w.mungdda) {
        points = times(points, 2);
    } else {
        o.mungdda = false;
    }
    w.gobak = o.goCount >= 1;
    if (w.gobak)
        points = times(points, 2);
    points = times(points, shakeFactor(w.hundleCount));
    w.gwangbak = w.gwangCount >= 3 && o.gwangCount == 0;
    if (w.gwangbak)
        points = times(points, 2);
    w.pibak = w.piCount >= 10 && o.piCount >= 1 && o.piCount <= 7;
    if (w.pibak)
        points = times(points, 2);
    constexpr std::int64_t Most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t Least = std::numeric_limits<std::int32_t>::min();
    w.finalScore = static_cast<std::int32_t>(std::clamp(points, Least, Most));
}

}  // namespace rules
