// The points that made a side's score, line by line, as the result and Go/Stop popups
// list them: "광 3장 3점", "피 12장 3점", "고도리 5점", "2고 +2".
#pragma once

#include <string>
#include <vector>

#include "cards/Card.h"
#include "scoring/ScoreBoard.h"

/// One source of points.
struct ScoreLine {
    std::string label;  ///< what scored: "광 3장", "고도리", "2고"
    int points = 0;
    bool goBonus = false;  ///< the points the Go calls add, written "+2"

    /// The line as the popups write it: "광 3장 3점", or "2고 +2" for the Go bonus.
    [[nodiscard]] std::string text() const;

    friend bool operator==(const ScoreLine&, const ScoreLine&) = default;
};

/// The lines of `board`'s score, `captured` being the side's captured cards: one per
/// kind that scores and per completed set, then the Go bonus (one point a Go, up to seven
/// Go). Without the Go line they add up to `board.score`; with it, to the points the
/// doublings of the settlement start from. A hand won outright (four of a month, three
/// bbuck) scored no cards: its one line says how it was won.
[[nodiscard]] std::vector<ScoreLine> scoreLines(const ScoreBoard& board,
                                                const std::vector<Card>& captured);

/// The points of all the lines together.
[[nodiscard]] int linesTotal(const std::vector<ScoreLine>& lines);
