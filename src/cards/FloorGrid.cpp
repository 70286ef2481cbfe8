#include "cards/FloorGrid.h"

#include <cassert>

void FloorGrid::addfloorCard(const Card& w) {
    if (const std::optional<FloorCell> cell = findPlace(w)) {
        place(*cell, w);
    }
}

void FloorGrid::removefloorCard(const Card& w) {
    // every matching cell goes, not only the first
    for (auto& row : grid_) {
        for (int c = 0; c < StackDepth; ++c) {
            // The month first: a cheap test that most cells fail.
            if (row[c].number != w.number || row[c].fileName != w.fileName) {
                continue;
            }
            // the cell reads empty from now on; its worth and markers are left as they were
            row[c].number = Card::EmptyNumber;
            row[c].fileName.clear();
            if (c != 0) {
                continue;
            }
            // the foot of the stack went: the cards above it move down one column each
            for (int above = 1; above < StackDepth; ++above) {
                if (row[above].isCard()) {
                    row[above - 1] = row[above];
                    row[above] = Card{};
                }
            }
        }
    }
}

void FloorGrid::ClearFloor() {
    for (auto& row : grid_) {
        row.fill(Card{});
    }
}

void FloorGrid::place(FloorCell cell, const Card& w) {
    assert(cell.row >= 0 && cell.row < Rows && cell.column >= 0 && cell.column < Columns &&
           "a floor cell lies inside the grid");
    if (cell.row < 0 || cell.row >= Rows || cell.column < 0 || cell.column >= Columns) {
        return;
    }
    grid_[cell.row][cell.column] = w;
}

const Card& FloorGrid::at(int row, int column) const {
    assert(row >= 0 && row < Rows && column >= 0 && column < Columns &&
           "a floor cell lies inside the grid");
    if (row < 0 || row >= Rows || column < 0 || column >= Columns) {
        static const Card empty;
        return empty;
    }
    return grid_[row][column];
}

std::optional<FloorCell> FloorGrid::findPlace(const Card& w) const {
    // a row of the same month with a free cell
    for (int r = 0; r < Rows; ++r) {
        const Card& foot = grid_[r][0];
        if (!foot.isCard() || foot.number != w.number) {
            continue;
        }
        for (int c = 0; c < StackDepth; ++c) {
            if (grid_[r][c].number < 0) {
                return FloorCell{r, c};
            }
        }
    }
    // else the month opens the lowest free row
    for (int r = 0; r < Rows; ++r) {
        if (grid_[r][0].number == Card::EmptyNumber) {
            return FloorCell{r, 0};
        }
    }
    return std::nullopt;
}

int FloorGrid::cardCount() const {
    int count = 0;
    for (const auto& row : grid_) {
        for (const Card& cell : row) {
            count += cell.isCard() ? 1 : 0;
        }
    }
    return count;
}

std::string FloorGrid::floorCardStatus() const {
    std::string text;
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < StackDepth; ++c) {
            text.append("[").append(std::to_string(r)).append(",");
            text.append(std::to_string(c)).append(" : ");
            text.append(grid_[r][c].fileName).append("], ");
        }
        text += "\n";
    }
    return text;
}
