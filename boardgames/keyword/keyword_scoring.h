// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// KeyWord's scoring for the board-game family: the points of the squares
// by the player's colour (keyword_rules.h), every letter worth the same.
#include <string>

#include "boardgames/family/engine/board_layout.h"
#include "boardgames/family/engine/grid.h"
#include "boardgames/family/engine/scoring_rules.h"

namespace keyword {

// KeyWord's scoring for the engine: `player` is read as the player's colour.
// No bonus for a full rack; every letter is worth kTileValue.
class Scoring : public boardgame::ScoringRules {
public:
    Scoring();
    int WordScore(const boardgame::Grid &grid, const boardgame::BoardLayout &layout, int col, int row,
                  char dir, const std::string &word, int player) const override;
};

} // namespace keyword
