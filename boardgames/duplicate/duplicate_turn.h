// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Duplicate's turn: the timer tick that runs the search a few ticks after a
// deal and then the computer players' proposals one per tick, and the end of
// the turn that counts every row, puts the best proposal on the board and
// deals the next draw.
// It works on its game's state, as a friend of DuplicateGame.
#include "boardgames/family/engine/move.h"

namespace duplicate {

class DuplicateGame;
struct EndTurnResult;
struct TickResult;

class DuplicateTurn {
public:
    explicit DuplicateTurn(DuplicateGame &game) : game_(game) {}

    // One timer tick: the end of the game when the draw is empty; the search
    // five ticks after a deal; then one computer proposal per tick; the end of
    // the turn when every player is a computer.
    TickResult Tick();
    // "Valider": every player's row counted, the best one on the board, the
    // next draw. Stops at a player who has not played (a computer, or a human
    // who answers No to the pass question).
    EndTurnResult EndTurn();
    void PlaceKeptMove(const boardgame::Tcoup &move);

private:
    DuplicateGame &game_;
};

} // namespace duplicate
