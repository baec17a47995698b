// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// KeyWord's lines of the text report, after those of the settings.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boardgames/family/engine/grid.h"
#include "boardgames/family/engine/move.h"

namespace keyword {

// The name of a player by number (1-based).
using PlayerName = std::function<std::string(int player)>;

// An empty line, the board picture (a rule of 38 underscores, one line per
// row A to S, the rule again, the column digits), an empty line, one line
// per move ("4 Anne H 5 MOT 25 pts.") and an empty line; the file's
// closing line comes after them.
std::vector<std::string> ReportLines(const boardgame::Grid &grid,
                                     const std::vector<std::unique_ptr<boardgame::Tcoup>> &moves,
                                     const PlayerName &playerName);

} // namespace keyword
