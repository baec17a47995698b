// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/turn_driver.h"

namespace boardgame {

// A finished command is popped and reported as not run, so the phase still steps in that tick; a
// command being started or under way takes the whole tick.
void TurnDriver::Tick(TurnHost &host)
{
    if (!RunPendingCommand(host))
        StepPhase(host);
}

void TurnDriver::Restart(std::int64_t now)
{
    Phase = -1;
    Step = 0;
    PhaseStart = now;
}

void TurnDriver::GoToPhase(int phase, std::int64_t now)
{
    Phase = phase;
    Step = 0;
    PhaseStart = now;
}

// Step 2 makes the next StepPhase of phase 1 call ValidateHumanMove.
bool TurnDriver::RequestValidation()
{
    if (!WaitingForHuman())
        return false;
    Step = 2;
    return true;
}

bool TurnDriver::KnownState(int phase, int step)
{
    switch (phase) {
    case -2:
        return true;
    case -1:
        return step == 0 || step == 1;
    case 0:
    case 1:
        return step >= 0 && step <= 2;
    case 11:
        return step == 0 || step == 1;
    default:
        return false;
    }
}

// While commands wait, only the top one counts; otherwise phase 0 step 1 is about to deal, and
// step 0 leads there unless the game is over.
bool TurnDriver::DealPending(bool gameOver) const
{
    if (!PendingCommands.empty())
        return PendingCommands.back().letter == 'D' && PendingCommands.back().progress < 999;
    return Phase == 0 && (Step == 1 || (Step == 0 && !gameOver));
}

void TurnDriver::Reopened(bool gameOver, std::int64_t now)
{
    // Commands saved with the game are dropped, then a deal is queued where a turn, a computer's
    // search or the end-of-game step was under way; a validating human goes back to waiting at
    // step 1.
    PendingCommands.clear();
    if (Phase == 11)
        Step = 0;
    if (Phase == 1 && Step == 2)
        Step = 1;
    if ((Phase == 1 || Phase == 11 || (Phase == 0 && Step == 2)) && !gameOver)
        PendingCommands.push_back({'D', 0});
    PhaseStart = now;
}

bool TurnDriver::RunPendingCommand(TurnHost &host)
{
    if (PendingCommands.empty())
        return false;
    PendingCommand &top = PendingCommands.back();
    // A blank command is done at once and popped below in the same tick.
    if (top.letter == ' ')
        top.progress = 999;
    if (top.progress >= 999) {
        PendingCommands.pop_back();
        return false;
    }
    if (top.progress == 0) {
        if (top.letter == 'C') {
            // Under way while the host asks: a refusal leaves it so, the
            // host closing.
            top.progress = 1;
            // The entry is reached again through back() after the host call, because top would
            // dangle if that call changed PendingCommands.
            if (host.Configure())
                PendingCommands.back().progress = 999;
        } else if (top.letter == 'D') {
            host.Deal();
            PendingCommands.back().progress = 999;
        } else {
            // Any other letter is marked done and popped at the next tick.
            top.progress = 999;
        }
    }
    return true;
}

void TurnDriver::StepPhase(TurnHost &host)
{
    switch (Phase) {
    case -1:
        // The configuration is queued after NewGame so that it runs at the next tick, before step
        // 1 starts the first turn.
        if (Step == 0) {
            PendingCommands.clear();
            host.NewGame();
            PendingCommands.push_back({'C', 0});
            Step = 1;
        } else {
            Phase = 0;
            Step = 1; // the first player keeps the turn
            PhaseStart = host.Now();
        }
        break;
    case 0:
        if (Step == 0) {
            if (host.IsGameOver()) {
                Step = 2;
                host.GameOverFound();
                // A game may end right after an exchange: the player draws
                // his new tiles before the racks are counted (with an empty
                // bag the deal changes nothing).
                PendingCommands.push_back({'D', 0});
            } else {
                host.NextPlayer();
                Step = 1;
            }
            host.TurnChanged();
        } else if (Step == 1) {
            // The deal queued here runs at the next tick, before phase 1 step 0; at the tick
            // after, it is popped and the turn starts in that same tick.
            host.TurnStarting();
            PendingCommands.push_back({'D', 0});
            GoToPhase(1, host.Now());
        } else {
            host.EndOfGame();
            GoToPhase(-2, host.Now());
        }
        break;
    case 1:
        if (Step == 0) {
            if (!host.CurrentIsHuman())
                Phase = 11;
            else
                Step = 1;
            PhaseStart = host.Now();
        } else if (Step == 1) {
            host.HumanThinking();
        } else if (host.ValidateHumanMove()) {
            GoToPhase(0, host.Now());
        } else {
            Step = 1;
            PhaseStart = host.Now();
        }
        break;
    case 11:
        if (Step == 0) {
            host.SearchComputerMove();
            Step = 1;
        } else if (host.PlayComputerMove()) {
            GoToPhase(0, host.Now());
        } else {
            Step = 0; // search again
        }
        break;
    default:
        break;
    }
}

} // namespace boardgame
