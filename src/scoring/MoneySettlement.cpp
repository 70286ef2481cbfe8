// A winning score turned into settlement points: the Go bonus, push, the drawn-hand
// carry-over, mungdda, go bak, shaking and bombs, gwang bak and pi bak, in that order.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "table/GameManager.h"
#include "util/Saturating.h"
#include "util/Util.h"

namespace {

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

void GameManager::calcMoney() {
    if (turn != 1 && turn != 2)
        return;
    ScoreBoard& s = boardOf(turn);
    ScoreBoard& o = boardOf(turn == 2 ? 1 : 2);

    // Exact in 64 bits, stopping at their limit; a board keeps the 32-bit range.
    const auto times = [](std::int64_t points, std::int64_t factor) {
        return Util::saturatingMul(points, factor);
    };
    std::int64_t points = withGoBonus(s.score, s.goCount);
    if (pushCount >= 2)
        points = times(points, pushCount);
    if (nagari == 2 || nagari == 4 || nagari == 8)
        points = times(points, nagari);
    if (s.mungdda) {
        points = times(points, 2);
    } else {
        o.mungdda = false;
    }
    s.gobak = o.goCount >= 1;
    if (s.gobak)
        points = times(points, 2);
    points = times(points, shakeFactor(s.hundleCount));
    s.gwangbak = s.gwangCount >= 3 && o.gwangCount == 0;
    if (s.gwangbak)
        points = times(points, 2);
    s.pibak = s.piCount >= 10 && o.piCount >= 1 && o.piCount <= 7;
    if (s.pibak)
        points = times(points, 2);
    constexpr std::int64_t Most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t Least = std::numeric_limits<std::int32_t>::min();
    s.finalScore = static_cast<std::int32_t>(std::clamp(points, Least, Most));
}

void GameManager::DrawStopScore() {
    const ScoreBoard& board = playerScoreBoard;
    const std::int64_t money = std::int64_t{board.pandon} * board.finalScore;
    // The money the Stop would bring, in 냥 like every amount on the table.
    if (textStopScore != nullptr)
        textStopScore->setText(Util::groupedNumber(money).append("냥"));
    if (textGoCount != nullptr)
        textGoCount->setText(std::to_string(board.goCount + 1));
}
