// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/computer_player.h"

#include <algorithm>

namespace boardgame {

int ComputerPlayer::PlayingLevel(int level)
{
    return std::clamp(level, kLowestLevel, kHighestLevel);
}

void ComputerPlayer::Search(BoardGame &game, const MoveSearch &search)
{
    candidates_ = game.ComputerMoves(search, game.CurrentPlayer);
}

const Tcoup *ComputerPlayer::Play(BoardGame &game, int level)
{
    // Returns null, with the game untouched, when Search found nothing or the candidates were
    // already played. Clearing after the move means one search is played at most once.
    if (candidates_.empty())
        return nullptr;
    const Tcoup &played = game.PlayComputerMove(game.PickComputerMove(candidates_, PlayingLevel(level)));
    candidates_.clear();
    return &played;
}

} // namespace boardgame
