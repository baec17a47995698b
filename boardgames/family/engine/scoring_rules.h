// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a game scores: the value of a letter, the bonus for laying a full
// rack and how one word is scored on its board. The Scrabble rule of the
// base: premiums count only on the squares the move covers (empty or holding
// a tile laid this turn); tiles already played count at face value; letters
// played by jokers are worth nothing.
#include <string>

#include "boardgames/family/engine/board_layout.h"
#include "boardgames/family/engine/grid.h"
#include "boardgames/family/engine/letters.h"

namespace boardgame {

class ScoringRules {
public:
    virtual ~ScoringRules() = default;

    // Each game gives its letter values and bonus (none here).
    int (*letterValue)(char) = nullptr;
    // Bonus for laying exactly bingoTiles tiles in one move (0 for none).
    int bingoTiles = 0;
    int bingoBonus = 0;
    // A joker tile lying on a square is worth 0 whatever the letter's case.
    // Duplicate's joker variant turns it off: only lower-case letters score 0.
    bool jokerTilesScoreZero = true;
    // Whether the words a move forms across its own score too.
    bool crossWordsScore = true;

    // Score of one word laid by `player` from (col, row) in direction dir
    // ('H' or 'V'); 0 when it runs past the board. The Scrabble premiums.
    virtual int WordScore(const Grid &grid, const BoardLayout &layout, int col, int row, char dir,
                          const std::string &word, int player) const;

    // The classic scoring shared by the games of the premium board: the
    // French letter values and 50 points for laying seven tiles.
    static const ScoringRules &Classic();
};

} // namespace boardgame
