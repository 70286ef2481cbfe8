#include "scoring/ScoreLines.h"

#include <array>

#include "scoring/CaptureScore.h"

namespace {

/// The sets' names, in the order of `CaptureScore::sets`.
constexpr std::array<const char*, 4> SetNames{"고도리", "홍단", "청단", "초단"};

/// Points a kind makes beyond its first `free` cards: tens and fives beyond four, pi
/// beyond nine.
int beyond(int count, int free) {
    return count > free ? count - free : 0;
}

std::string countLabel(const char* kind, int count) {
    std::string label = kind;
    label.append(" ").append(std::to_string(count)).append("장");
    return label;
}

/// A hand won outright carries its points on the board alone.
std::string outrightLabel(int score) {
    if (score == 10)
        return "총통";
    if (score == 7)
        return "3뻑";
    return "점수";
}

/// Up to seven Go add one point each; eight Go and more only double.
int goBonus(int goCount) {
    return goCount >= 1 && goCount <= 7 ? goCount : 0;
}

}  // namespace

std::string ScoreLine::text() const {
    std::string line = label;
    if (goBonus) {
        line.append(" +").append(std::to_string(points));
    } else {
        line.append(" ").append(std::to_string(points)).append("점");
    }
    return line;
}

std::vector<ScoreLine> scoreLines(const ScoreBoard& board, const std::vector<Card>& captured) {
    std::vector<ScoreLine> lines;
    const CaptureScore count = scoreCaptures(captured);
    if (count.points == board.score) {
        if (const int gwang = gwangPoints(count.gwang, count.rainGwang); gwang > 0) {
            std::string label = countLabel("광", count.gwang);
            // Three gwang with the rain gwang make one point less.
            if (count.gwang == 3 && count.rainGwang)
                label.append("(비광)");
            lines.push_back({label, gwang});
        }
        if (const int tens = beyond(count.tens, 4); tens > 0)
            lines.push_back({countLabel("열끗", count.tens), tens});
        if (const int fives = beyond(count.fives, 4); fives > 0)
            lines.push_back({countLabel("띠", count.fives), fives});
        if (const int pi = beyond(count.pi, 9); pi > 0)
            lines.push_back({countLabel("피", count.pi), pi});
        for (std::size_t k = 0; k < count.sets.size(); ++k) {
            if (count.sets[k] == 3)
                lines.push_back({SetNames[k], setPoints(k)});
        }
    } else if (board.score != 0) {
        lines.push_back({outrightLabel(board.score), board.score});
    }
    if (const int bonus = goBonus(board.goCount); bonus > 0) {
        std::string label = std::to_string(board.goCount);
        lines.push_back({label.append("고"), bonus, true});
    }
    return lines;
}

int linesTotal(const std::vector<ScoreLine>& lines) {
    int total = 0;
    for (const ScoreLine& line : lines)
        total += line.points;
    return total;
}
