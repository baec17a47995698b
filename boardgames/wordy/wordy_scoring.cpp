// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/wordy/wordy_scoring.h"

#include "boardgames/wordy/wordy_board.h"
#include "boardgames/wordy/wordy_rules.h"

namespace wordy {

Scoring::Scoring()
{
    // Letter values are colour codes, the same values WordScore takes for each letter it counts.
    letterValue = &ColourCode;
    bingoTiles = 7;
    bingoBonus = 50;
}

int Scoring::WordScore(const boardgame::Grid &grid, const boardgame::BoardLayout &layout, int col, int row,
                       char dir, const std::string &word, int) const
{
    int wordMultiplier = 1;
    int sum = 0;
    for (const char letter : word) {
        // A word that would run off the layout or off the grid scores 0 as a whole.
        if (!layout.Inside(col, row) || !grid.Inside(col, row))
            return 0;
        const boardgame::Square &square = grid.At(col, row);
        // A joker already on the square is worth 0 whatever its letter.
        const int value = square.HasTile() && square.joker ? 0 : ColourCode(letter);
        int letterMultiplier = 1;
        // Bonuses count only on squares not yet played. For example, a letter of code 3 on an
        // unplayed square of code 3 scores 6. On a square of code kWordTriple it scores 3 and the
        // whole sum triples.
        if (!square.IsPlayed()) {
            const int code = layout.Code(col, row);
            if (code == kWordTriple)
                wordMultiplier *= 3;
            else if (code == kWordDouble)
                wordMultiplier *= 2;
            else if (code == value)
                letterMultiplier = 2;
        }
        sum += value * letterMultiplier;
        col += boardgame::StepCol(dir);
        row += boardgame::StepRow(dir);
    }
    return sum * wordMultiplier;
}

} // namespace wordy
