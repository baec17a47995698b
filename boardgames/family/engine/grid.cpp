// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/grid.h"

#include "boardgames/family/engine/letters.h"

namespace boardgame {

// The default Square is empty with height 0, so Get returns it for any square off the board and
// HasTile and HasPlayed answer false there.
const Square Grid::kOutside{};

int Grid::PlayedCount() const
{
    int count = 0;
    for (const Square &s : squares_)
        count += s.IsPlayed();
    return count;
}

int Grid::TileCount() const
{
    int count = 0;
    for (const Square &s : squares_)
        count += s.HasTile();
    return count;
}

void Grid::Play(int col, int row, char letter)
{
    Square &s = At(col, row);
    s.letter = letter;
    s.state = SquareState::Played;
    // The joker flag follows the letter's case alone: a lower-case letter marks a joker tile, and
    // an upper-case one clears the flag.
    s.joker = IsLowerLetter(letter);
    // A square that already has a stack keeps its height. Only an empty square becomes a one-tile
    // stack.
    if (s.height == 0)
        s.height = 1;
}

// The target square counts as holding `letter` even when it is empty. The walk backs up across
// mainDir while tiles continue, then reads forward. Example: mainDir 'H' gives dir 'V'. With tiles
// at rows 6 and 7, the target at row 8 and nothing at row 9, startRow is 6 and the word has three
// letters.
std::string CrossWord(const Grid &grid, int col, int row, char mainDir, char letter, int &startCol,
                      int &startRow)
{
    const char dir = Across(mainDir);
    const int dc = StepCol(dir);
    const int dr = StepRow(dir);
    int c = col;
    int r = row;
    while (grid.HasTile(c - dc, r - dr)) {
        c -= dc;
        r -= dr;
    }
    startCol = c;
    startRow = r;
    std::string word;
    // The target square always continues the run. Other squares continue only while HasTile holds,
    // and HasTile reads off-board squares as empty, so the walk stops at the edge.
    for (; c == col && r == row ? true : grid.HasTile(c, r); c += dc, r += dr)
        word += c == col && r == row ? letter : grid.At(c, r).letter;
    return word;
}

} // namespace boardgame
