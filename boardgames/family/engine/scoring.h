// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scoring of words and placements by a game's scoring rules: a word, and a
// whole placement with its cross words and its bonus.
#include <string>

#include "boardgames/family/engine/board_layout.h"
#include "boardgames/family/engine/grid.h"
#include "boardgames/family/engine/letters.h"
#include "boardgames/family/engine/scoring_rules.h"

namespace boardgame {

// rules.WordScore for no particular player.
int ScoreWord(const Grid &grid, const BoardLayout &layout, const ScoringRules &rules, int col, int row,
              char dir, const std::string &word);

struct PlacementScore {
    int score = 0;
    int tilesPlaced = 0;
};

// Main word, every cross word of two letters or more through a covered
// square, and the bonus. A main word of a single letter is not a word: only
// its cross word scores, so that a one-tile move scores the same whichever
// direction it is written in.
PlacementScore ScorePlacement(const Grid &grid, const BoardLayout &layout, const ScoringRules &rules, int col,
                              int row, char dir, const std::string &word, int player = 0);

} // namespace boardgame
