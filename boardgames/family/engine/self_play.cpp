// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/self_play.h"

namespace boardgame {

bool SelfPlay::PlayToEnd(int mostTicks)
{
    // The driver restarts at the current tick count. Each tick advances the clock by one and steps
    // the driver. A driver phase of -2 ends the loop with true; otherwise the loop gives false
    // after mostTicks ticks.
    driver.Restart(ticks_);
    for (int tick = 0; tick < mostTicks; ++tick) {
        ++ticks_;
        driver.Tick(*this);
        if (driver.Phase == -2)
            return true;
    }
    return false;
}

void SelfPlay::NewGame()
{
    // The computer's memory and the move count are reset before the game restarts. The hook runs
    // after the game's own new-game step, so its setup is not undone by it.
    computer_.Forget();
    movesPlayed_ = 0;
    game_.NewGame();
    if (afterNewGame)
        afterNewGame(game_);
}

void SelfPlay::NextPlayer()
{
    game_.NextPlayer();
    // The bag is reshuffled at every change of player.
    game_.ShuffleBag(true);
}

void SelfPlay::SearchComputerMove()
{
    if (beforeSearch)
        beforeSearch(game_);
    computer_.Search(game_, search_);
}

bool SelfPlay::PlayComputerMove()
{
    // With no candidates nothing is played and the move counts as not made.
    if (!computer_.HasCandidates())
        return false;
    // The board before the move, for the hook to check the move against.
    Grid before;
    // The snapshot is taken only when a hook will read it.
    if (afterMove)
        before = game_.Snapshot();
    // The computer plays at the current player's level.
    const Tcoup *played = computer_.Play(game_, game_.Player(game_.CurrentPlayer).Level);
    ++movesPlayed_;
    if (afterMove)
        afterMove(*played, before);
    return true;
}

} // namespace boardgame
