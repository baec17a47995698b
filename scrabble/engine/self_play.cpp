// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrabble/engine/self_play.h"

#include <algorithm>

namespace scrabble {

// Restarts the driver from the running tick count, then ticks it once per loop until Phase is -2
// or mostTicks ticks have passed. Returns true only when that phase is reached; ticks_ keeps
// counting across calls.
bool SelfPlay::PlayToEnd(int mostTicks)
{
    driver.Restart(ticks_);
    for (int tick = 0; tick < mostTicks; ++tick) {
        ++ticks_;
        driver.Tick(*this);
        if (driver.Phase == -2)
            return true;
    }
    return false;
}

// Drops any candidates left from the previous game before the hook sees the new game.
void SelfPlay::NewGame()
{
    candidates_.clear();
    movesPlayed_ = 0;
    game_.NewGame();
    if (afterNewGame)
        afterNewGame(game_);
}

void SelfPlay::NextPlayer()
{
    game_.NextPlayer();
    // The bag is shuffled on every change of player.
    game_.ShuffleBag(true);
}

void SelfPlay::SearchComputerMove()
{
    if (beforeSearch)
        beforeSearch(game_);
    candidates_ = game_.ComputerMoves(search_, game_.CurrentPlayer);
}

// Returns false when no search has left candidates. The level is clamped to 1..5, so a stored 9
// picks as level 5. The grid is captured before the move so afterMove gets both the move and the
// board it was played on.
bool SelfPlay::PlayComputerMove()
{
    if (candidates_.empty())
        return false;
    const int level = std::clamp(game_.Player(game_.CurrentPlayer).Level, 1, 5);
    const Grid before = game_.Snapshot();
    const Tcoup &played = game_.PlayComputerMove(game_.PickComputerMove(candidates_, level));
    candidates_.clear();
    ++movesPlayed_;
    if (afterMove)
        afterMove(played, before);
    return true;
}

} // namespace scrabble
