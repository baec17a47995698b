// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wordy's rules for the board-game family: the 13 x 13 board of coloured
// squares with its start on G7, the 100 coloured tiles whose colour code is
// their value, the scoring by colours (a letter on a square of its colour
// counts double, white squares double the word, black squares triple it),
// and Wordy's tile with its saved record.
#include <memory>
#include <string>
#include <vector>

#include "boardgames/family/engine/board_game.h"
#include "boardgames/family/engine/game_rules.h"
#include "boardgames/family/engine/move.h"
#include "boardgames/family/engine/scoring.h"
#include "boardgames/family/engine/tile.h"
#include "boardgames/wordy/wordy_scoring.h"

namespace wordy {

// Wordy's tile: the family's tile whose record keeps the `Previous`
// rectangle; its value is its colour code.
using TJeton = boardgame::TileWithPrevious;

// Wordy's move is the family's move without the rack it was played from:
// its record holds the kind alone where the Scrabble one adds the rack.
using Tcoup = boardgame::Tcoup;

const boardgame::BoardLayout &Layout();
const boardgame::GameRules &Rules();

// " case de départ" and the other square names (code-page bytes).
std::string SquareText(const boardgame::BoardLayout &layout, int col, int row);

} // namespace wordy
