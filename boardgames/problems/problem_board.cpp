// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/problems/problem_board.h"

#include "boardgames/family/engine/letters.h"
#include "boardgames/family/engine/move_search.h"

namespace problems {
using boardgame::IsUpperLetter;
using boardgame::kJoker;
using boardgame::MovedCursor;
using boardgame::MoveSearch;
using boardgame::SearchOptions;
using boardgame::StepCol;
using boardgame::StepRow;
using boardgame::Upper;
using boardgame::Variant;

void ProblemBoard::Click(int col, int row)
{
    // Only squares 1..kSide set the cursor; previous_ is kept either way.
    if (col >= 1 && col <= kSide && row >= 1 && row <= kSide)
        cursor_ = SquarePos{col, row};
    else
        cursor_.reset();
}

void ProblemBoard::MoveCursor(CursorKey key)
{
    cursor_ = MovedCursor(cursor_, key, kSide);
}

// Forward: on along the row when the last two typed cells lie side by side
// on it, down when one lies under the other, else right while it can, then
// down. Backward mirrors it (left, up).
void ProblemBoard::Step(bool forward)
{
    // Needs a cursor: Type calls it only after checking that there is one.
    const SquarePos at = *cursor_;
    // Default direction: forward goes across unless on the last column, backward unless on the
    // first.
    bool across = at.col < kSide;
    if (!forward)
        across = at.col > 1;
    // Adjacency to the cell typed before overrides the default: previous (3, 5) with cursor (4, 5)
    // goes across; previous (4, 4) with cursor (4, 5) goes down.
    if (previous_) {
        const SquarePos p = *previous_;
        if (p.row == at.row && (p.col == at.col - 1 || p.col == at.col + 1))
            across = true;
        else if (p.col == at.col && (p.row == at.row - 1 || p.row == at.row + 1))
            across = false;
    }
    const int step = forward ? 1 : -1;
    SquarePos next = at;
    if (across)
        next.col += step;
    else
        next.row += step;
    if (next.col < 1 || next.col > kSide || next.row < 1 || next.row > kSide)
        next = at; // the edge: the cursor stays
    // At an edge previous_ becomes the cursor's own cell, which is next to neither, so the next
    // step falls back to the default.
    previous_ = at;
    cursor_ = next;
}

bool ProblemBoard::Type(Edit edit, char letter)
{
    if (!cursor_)
        return false;
    ProblemCell &cell = Cell(cursor_->col, cursor_->row);
    switch (edit) {
    case Edit::Letter:
        // Lower case is raised first; anything that is not a letter after that is refused, and the
        // cursor does not move.
        letter = Upper(letter);
        if (!IsUpperLetter(letter))
            return false;
        cell = {letter, CellState::User};
        Step(true);
        break;
    case Edit::Space:
        cell = {};
        Step(true);
        break;
    case Edit::Backspace:
        cell = {};
        Step(false);
        break;
    case Edit::Delete:
        cell = {};
        break;
    }
    return true;
}

void ProblemBoard::Clear()
{
    cells_.fill({});
}

Grid ProblemBoard::Position() const
{
    Grid grid(kSide);
    for (int row = 1; row <= kSide; ++row)
        for (int col = 1; col <= kSide; ++col)
            if (At(col, row).state == CellState::User)
                grid.Play(col, row, At(col, row).letter);
    return grid;
}

char ProblemBoard::DrawFieldCharacter(char c)
{
    c = Upper(c);
    // Examples: 'a' gives 'A', a blank stays a blank, '?' gives kJoker.
    return c == ' ' || IsUpperLetter(c) ? c : kJoker;
}

std::string ProblemBoard::Draw(const std::array<std::string, kDrawFields> &fields)
{
    std::string draw;
    for (const std::string &field : fields)
        if (!field.empty() && DrawFieldCharacter(field.front()) != ' ')
            draw += DrawFieldCharacter(field.front());
    return draw;
}

void ProblemBoard::HideSolution()
{
    for (ProblemCell &cell : cells_)
        if (cell.state == CellState::Solution)
            cell = {};
}

std::vector<Tcoup> ProblemBoard::Solve(const MoveSearch &search, const std::string &draw)
{
    // Position ignores solution cells anyway; hiding them here clears the previous answer from the
    // board.
    HideSolution();
    const Grid grid = Position();
    SearchOptions options;
    options.variant = Variant::Problem;
    options.maxTiles = 7;
    // An empty position marks the search as the opening move.
    options.opening = grid.PlayedCount() == 0;
    return search.GenerateMoves(grid, draw, options);
}

void ProblemBoard::Show(const Tcoup &move)
{
    HideSolution();
    // A move that is not a placement leaves the board clear.
    if (!move.IsPlacement())
        return;
    int col = move.Col;
    int row = move.Row;
    for (const char letter : move.Word) {
        // Stops at the board edge; squares holding the user's letters keep them, and only empty
        // squares take the move's letters.
        if (col < 1 || col > kSide || row < 1 || row > kSide)
            break;
        ProblemCell &cell = Cell(col, row);
        if (cell.state == CellState::Empty)
            cell = {letter, CellState::Solution};
        col += StepCol(move.Kind);
        row += StepRow(move.Kind);
    }
}

} // namespace problems
