// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a word game with a list of players: the common end-of-game
// text over the players of its settings.
#include "framework/core/end_of_game_text.h"
#include "framework/core/game_settings.h"

inline QString EndOfWordGameText(const GameSettings &settings)
{
    std::vector<FinalScore> scores;
    for (int n = 1; n <= settings.PlayerCount; ++n)
        scores.push_back({settings.Players[std::size_t(n)].Name, settings.Players[std::size_t(n)].Score});
    return EndOfGameText(scores);
}
