// The floor grid: where every card on the floor lies. A row is one floor slot and holds
// cards of one month stacked from column 0; a new month opens the lowest free row.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "cards/Card.h"

/// A cell of the floor grid.
struct FloorCell {
    int row = 0;
    int column = 0;

    friend bool operator==(FloorCell, FloorCell) = default;
};

class FloorGrid {
  public:
    /// Rows, one per floor slot (`floorDeck`).
    static constexpr int Rows = 13;
    /// Columns of a row; only the first `StackDepth` are ever filled.
    static constexpr int Columns = 10;
    /// The most cards of one month a row stacks.
    static constexpr int StackDepth = 4;

    using Grid = std::array<std::array<Card, Columns>, Rows>;

    /// A grid of empty cells.
    FloorGrid() = default;

    // --- commands ---
    /// Stores w where `findPlace` says; a card with no place is not stored.
    void addfloorCard(const Card& w);
    /// Takes every cell named like w off the grid; when one was at the foot of its row,
    /// the rest of that stack moves down to start at column 0.
    void removefloorCard(const Card& w);
    /// Every cell becomes the empty cell.
    void ClearFloor();
    /// The grid becomes a copy of `param`; later changes to `param` do not reach it.
    void SetFloor(const Grid& param) { grid_ = param; }
    /// Stores w in that cell as it is, whatever the cell held. Precondition: the cell lies
    /// inside the grid.
    void place(FloorCell cell, const Card& w);

    // --- queries ---
    /// The live grid, not a copy.
    [[nodiscard]] Grid& GetFloorArray() { return grid_; }
    [[nodiscard]] const Grid& GetFloorArray() const { return grid_; }
    /// The cell at row, column. Precondition: inside the grid.
    [[nodiscard]] const Card& at(int row, int column) const;
    /// Where w would go: the first free cell (columns 0 to 3) of the first row of w's month
    /// that has one, a full row being passed over; else column 0 of the first free row;
    /// none when neither exists. Column 0 in the answer means w opens a new row.
    [[nodiscard]] std::optional<FloorCell> findPlace(const Card& w) const;
    /// How many cards lie on the grid (0 when the floor is empty).
    [[nodiscard]] int cardCount() const;
    /// One line per row: "[row,column : name], " for columns 0 to 3, then "\n".
    [[nodiscard]] std::string floorCardStatus() const;

    friend bool operator==(const FloorGrid&, const FloorGrid&) = default;

  private:
    Grid grid_{};
};
