// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wordy's scoring for the board-game family: letters valued by their
// colour code, doubled on a square of their colour; white squares double
// the word, black squares triple it.
#include <string>

#include "boardgames/family/engine/board_layout.h"
#include "boardgames/family/engine/grid.h"
#include "boardgames/family/engine/scoring_rules.h"

namespace wordy {

// Letter value = colour code; a letter doubles on a square of its own
// colour, code 9 doubles the word, code 10 triples it, on the squares the
// move covers only; a joker's letter is worth 0.
class Scoring : public boardgame::ScoringRules {
public:
    Scoring();
    int WordScore(const boardgame::Grid &grid, const boardgame::BoardLayout &layout, int col, int row,
                  char dir, const std::string &word, int player) const override;
};

} // namespace wordy
