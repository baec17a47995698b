// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Classic Scrabble's game on the board-game family: the family's game with
// classic Scrabble's rules, whose text export ends with the final scores
// once the game is over.
#include <cstdint>
#include <string>
#include <vector>

#include "boardgames/family/engine/board_game.h"

namespace scrabble {

class Game : public boardgame::BoardGame {
public:
    explicit Game(std::uint64_t seed = 1);

    // An empty line; when the game is over, the final scores before it
    // after an empty line.
    std::vector<std::string> FinalLines(bool over) const override;
};

} // namespace scrabble
