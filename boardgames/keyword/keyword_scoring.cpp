// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/keyword/keyword_scoring.h"

#include "boardgames/keyword/keyword_board.h"
#include "boardgames/keyword/keyword_rules.h"

namespace keyword {

Scoring::Scoring()
{
    // Every letter takes TileValue's single value, using the whole rack earns no bonus, and
    // perpendicular words score nothing.
    letterValue = &TileValue;
    bingoBonus = 0;
    crossWordsScore = false;
}

int Scoring::WordScore(const boardgame::Grid &grid, const boardgame::BoardLayout &layout, int col, int row,
                       char dir, const std::string &word, int player) const
{
    // The engine's player number is passed on as the colour, so player 1 earns kRed's square
    // points.
    return ScoreMove(grid, layout, col, row, dir, word, player);
}

} // namespace keyword
