// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's turn in a board game, shared by the game windows and by
// window-less self-play: the search of the current player's candidates, then
// the move its level picks among them, played.
#include <vector>

#include "boardgames/family/engine/board_game.h"
#include "boardgames/family/engine/move.h"
#include "boardgames/family/engine/move_search.h"

namespace boardgame {

class ComputerPlayer {
public:
    // The levels a computer plays at; a level outside them (a human's 0)
    // plays as the nearest one.
    static constexpr int kLowestLevel = 1;
    static constexpr int kHighestLevel = 5;
    static int PlayingLevel(int level);

    // The current player's candidates, best first; a pass or an exchange is
    // among them when no word can be laid.
    void Search(BoardGame &game, const MoveSearch &search);
    bool HasCandidates() const { return !candidates_.empty(); }
    const std::vector<Tcoup> &Candidates() const { return candidates_; }

    // Plays the candidate the level picks and forgets the search; null, the
    // game unchanged, when no candidate is waiting.
    const Tcoup *Play(BoardGame &game, int level);
    void Forget() { candidates_.clear(); }

private:
    std::vector<Tcoup> candidates_;
};

} // namespace boardgame
