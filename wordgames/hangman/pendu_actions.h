// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PenduActions: the stack of table animations ("actions") of a Hangman
// game and the tick that works on its top, running the round when no action
// is pending. It works on the game's state; the game forwards to it.
#include <QtGlobal>
#include <string>
#include <vector>

namespace hangman {

class PenduGame;
struct PathEnd;
struct Taction;

class PenduActions {
public:
    static void Tick(PenduGame &g, qint64 nowMs, double sceneSeconds);
    static void Empile(PenduGame &g, char kind, const std::string &text);
    // Finishes the top action at once.
    static void FinishTop(PenduGame &g);
    static void StartAction(PenduGame &g, Taction &action);
    static void Finish(PenduGame &g, Taction &action);

private:
    // Works on the top action, or runs the round when none is pending.
    static void RunTop(PenduGame &g);
    static bool ActionArrived(const PenduGame &g, const Taction &action);
    static void ApplyEnds(PenduGame &g, const std::vector<PathEnd> &ends);
};

} // namespace hangman
