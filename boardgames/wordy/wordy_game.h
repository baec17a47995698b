// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wordy's game on the board-game family: the family's game with Wordy's
// rules, and its text report.
#include <cstdint>
#include <string>
#include <vector>

#include "boardgames/family/engine/board_game.h"

namespace wordy {

class Game : public boardgame::BoardGame {
public:
    explicit Game(std::uint64_t seed = 1);

    // The text report after the settings: the board picture, an empty line,
    // one line per move ("3 name H 7 ZOO 14 pts.") and an empty line; the
    // file's closing line comes after them.
    std::vector<std::string> ReportLines() const override;
};

} // namespace wordy
