// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game between computer players without a window, stepped by the same
// turn driver as the game windows: every player plays at its level (a
// human's level 0 plays as level 1). Tests and benchmarks play whole games
// with it.
#include <cstdint>
#include <functional>

#include "boardgames/family/engine/board_game.h"
#include "boardgames/family/engine/computer_player.h"
#include "boardgames/family/engine/move_search.h"
#include "boardgames/family/engine/turn_driver.h"

namespace boardgame {

class SelfPlay : public TurnHost {
public:
    SelfPlay(BoardGame &game, const MoveSearch &search) : game_(game), search_(search) {}

    // After the new game, before the first deal (a test or a tool sets the
    // racks or the bag up there; the deal fills the empty slots only).
    std::function<void(BoardGame &game)> afterNewGame;
    // Before each search, with the rack dealt.
    std::function<void(const BoardGame &game)> beforeSearch;
    // After each move a computer played, with the board as it was before.
    std::function<void(const Tcoup &played, const Grid &before)> afterMove;

    // Plays a new game to its end, adjustments included; false when it has
    // not ended within `mostTicks` ticks.
    bool PlayToEnd(int mostTicks = 100000);
    int MovesPlayed() const { return movesPlayed_; }
    TurnDriver driver;

    std::int64_t Now() const override { return ticks_; }
    void NewGame() override;
    bool Configure() override { return true; }
    void Deal() override { game_.DrawTiles(); }
    bool IsGameOver() override { return game_.IsGameOver(); }
    void NextPlayer() override;
    bool CurrentIsHuman() override { return false; }
    bool ValidateHumanMove() override { return false; }
    void SearchComputerMove() override;
    bool PlayComputerMove() override;
    void EndOfGame() override { game_.ApplyEndOfGame(); }

private:
    BoardGame &game_;
    const MoveSearch &search_;
    ComputerPlayer computer_;
    std::int64_t ticks_ = 0;
    int movesPlayed_ = 0;
};

} // namespace boardgame
