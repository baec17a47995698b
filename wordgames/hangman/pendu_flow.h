// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PenduFlow: the round state machine of a Hangman game, run when no action
// is pending, and the status line. It works on the game's state; the game
// forwards to it.
#include <QString>

namespace hangman {

class PenduGame;

class PenduFlow {
public:
    static void RunPhase(PenduGame &g);
    static QString StatusText(const PenduGame &g);

private:
    static void StartNextRound(PenduGame &g);
};

} // namespace hangman
