// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/topword/topword_stack_scoring.h"

#include <algorithm>
#include <utility>

namespace topword {
using boardgame::LaysTile;
using boardgame::SquareState;
using boardgame::StepCol;
using boardgame::StepRow;
using boardgame::Upper;

namespace {
// Installed as letterValue, so every letter counts 1 whatever it is; the stack heights in
// WordScore do the real counting.
int NoValue(char)
{
    return 1;
}
} // namespace

StackScoring::StackScoring(std::string bonusLetters, int bonusPoints, int allTilesBonus, int allTiles)
    : bonusLetters_(std::move(bonusLetters)), bonusPoints_(bonusPoints)
{
    // The inherited members take NoValue and the all-tiles pair as passed in; only the bonus
    // letters and their points stay in this class, for WordScore.
    letterValue = &NoValue;
    bingoTiles = allTiles;
    bingoBonus = allTilesBonus;
}

// LaysTile decides whether the letter goes on top. A pending height of 0 still counts as 1.
// Example: a played stack of height 3 gives 4 for a different letter and 3 for its own.
int StackScoring::FinalHeight(const Square &square, char letter)
{
    switch (square.state) {
    case SquareState::Empty:
        return 1;
    case SquareState::Pending:
        return std::max(1, square.height);
    case SquareState::Played:
        break;
    }
    return std::max(1, square.height) + (LaysTile(square, letter) ? 1 : 0);
}

// Example, with bonusPoints 2: CAT on three empty squares gives heights 1, 1, 1, doubled to 6. The
// same word with its A on a played stack of 2 gives 1 + 3 + 1 = 5, not doubled.
int StackScoring::WordScore(const Grid &grid, const BoardLayout &layout, int col, int row, char dir,
                            const std::string &word, int) const
{
    int sum = 0;
    int bonus = 0;
    bool floor = true;
    bool laid = false;
    for (const char letter : word) {
        // One letter off the layout or the grid makes the whole word score 0, not a partial sum.
        if (!layout.Inside(col, row) || !grid.Inside(col, row))
            return 0;
        const Square &square = grid.At(col, row);
        const int height = FinalHeight(square, letter);
        sum += height;
        floor = floor && height == 1;
        if (LaysTile(square, letter)) {
            laid = true;
            if (bonusLetters_.find(Upper(letter)) != std::string::npos)
                bonus += bonusPoints_;
        }
        col += StepCol(dir);
        row += StepRow(dir);
    }
    // A word made only of letters already standing, with nothing laid, scores 0 even if it is
    // long.
    if (!laid)
        return 0;
    return (floor ? 2 * sum : sum) + bonus;
}

} // namespace topword
