// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PhiloFlow: the round state machine of a Philosophe game, one tick at a
// time, with the status line of each state and the ends of rounds and of the
// game. It works on the game's state; the game forwards to it.
#include <QString>

namespace philosophe {

class PhiloGame;

class PhiloFlow {
public:
    static void Tick(PhiloGame &g);
    // The status text of the tick's start for the flags and the state.
    static QString StatusText(const PhiloGame &g, bool closing, bool paused);

private:
    static void StartConfiguredGame(PhiloGame &g);
    static void Abandon(PhiloGame &g);
    static void EndRound(PhiloGame &g);
    static void ChangePlayer(PhiloGame &g);
    static void CheckEndOfGame(PhiloGame &g);
};

} // namespace philosophe
