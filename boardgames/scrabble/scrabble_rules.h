// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Classic Scrabble's description for the board-game family: the 15 x 15
// board of premiums, the French set of 102 tiles, the classic scoring,
// racks of 7, and its premium squares named in the status bar.
#include "boardgames/family/engine/game_rules.h"

namespace scrabble {

const boardgame::GameRules &Rules();

} // namespace scrabble
