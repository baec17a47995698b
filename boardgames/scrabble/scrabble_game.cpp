// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/scrabble/scrabble_game.h"

#include "boardgames/scrabble/scrabble_rules.h"

namespace scrabble {

// The family's game receives the seed unchanged and the single static rules object that
// scrabble::Rules() returns.
Game::Game(std::uint64_t seed) : BoardGame(seed, scrabble::Rules()) {}

std::vector<std::string> Game::FinalLines(bool over) const
{
    std::vector<std::string> lines;
    if (over) {
        lines.emplace_back();
        for (std::string &line : FinalScoreLines())
            lines.push_back(std::move(line));
    }
    // Added whether or not the game is over, so the lines always end with an empty one.
    lines.emplace_back();
    return lines;
}

} // namespace scrabble
