// SPDX-License-Identifier: GPL-3.0-or-later
// PenduActions: the stack of table actions and the tick that works on its top.
#include "wordgames/hangman/pendu_actions.h"
#include "framework/core/game_settings.h"
#include "wordgames/hangman/pendu_flow.h"

#include "wordgames/hangman/pendu_game.h"

namespace hangman {

namespace {
// Only the card-moving kinds have a motion. 'J' and 'B' both take cards away. Any other kind gets
// None, so ActionArrived is false for it.
Motion MotionOf(char kind)
{
    switch (kind) {
    case 'L':
        return Motion::Deal;
    case 'V':
        return Motion::Turn;
    case 'J':
    case 'B':
        return Motion::Leave;
    case 'T':
        return Motion::Gather;
    default:
        return Motion::None;
    }
}

// An empty text also counts as all marks, so an action with nothing left to track ends at once.
bool AllHashes(const std::string &text, char mark)
{
    for (char c : text)
        if (c != mark)
            return false;
    return true;
}
} // namespace

// Sommet is the index of the top action, and Actions is used from index 1. When the stack is at
// four or more, the top is finished first, and a full stack drops a done top to make room. If the
// stack stays full, the new action is lost.
void PenduActions::Empile(PenduGame &g, char kind, const std::string &text)
{
    // A fifth action finishes the top one; a full stack makes room.
    if (g.Sommet >= 4) {
        Taction &top = g.Actions[std::size_t(g.Sommet)];
        if (top.state == 1 && ActionArrived(g, top))
            top.state = kDone;
        Finish(g, top);
        if (g.Sommet >= kStack && top.state == kDone)
            --g.Sommet;
    }
    if (g.Sommet >= kStack)
        return;
    // The max means the first action goes into slot 1, even when Sommet was 0.
    g.Sommet = std::max(1, g.Sommet + 1);
    Taction &action = g.Actions[std::size_t(g.Sommet)];
    // No letter to take out: nothing to wait for.
    if (kind == 'B' && text.empty())
        kind = ' ';
    // The new action starts now in state 0 (not started), with duration -1, which means RunTop
    // never times it out.
    action = Taction{kind, text, g.now_, -1, 0};
    switch (kind) {
    case 'B':
    case 'J':
    case 'L':
    case 'T':
    case 'V':
        // Card motions give up after five seconds. 'P' and 'W' time out only when every player is
        // a computer; otherwise they wait for a human.
        action.duration = 5000;
        break;
    case 'P':
        action.duration = g.AllComputers() ? 2000 : -1;
        break;
    case 'W':
        action.duration = g.AllComputers() ? 3000 : -1;
        break;
    default:
        break;
    }
}

void PenduActions::StartAction(PenduGame &g, Taction &action)
{
    // State 1 means running. The kinds that have nothing to wait for are set to kDone right away.
    action.state = 1;
    switch (action.kind) {
    case 'B': {
        // Only the letters the table actually sends out are kept to be tracked. If none move, the
        // action is done.
        std::string moving;
        for (char c : action.text)
            if (g.Table.Sortie(c, g.scene_))
                moving += c;
        action.text = moving;
        if (moving.empty())
            action.state = kDone;
        break;
    }
    case 'C':
        // An accepted settings dialog starts over with the new settings. A refused one closes the
        // window, if a hook is given.
        if (g.hooks.runConfiguration && g.hooks.runConfiguration()) {
            g.GameOver = false;
            g.ReadSettings();
        } else if (g.hooks.closeWindow) {
            g.hooks.closeWindow();
        }
        action.state = kDone;
        break;
    case 'F':
        if (g.hooks.scores)
            g.hooks.scores(true);
        action.state = kDone;
        break;
    case 'G':
        g.settings_->NextPlayer();
        if (g.hooks.playerChanged)
            g.hooks.playerChanged();
        // Endings are checked only when play returns to player 1, that is once per round. In mode
        // 1, ParamFin counts the rounds down, so 3 ends the game after the third round. In any
        // other mode, the game ends when any score reaches ParamFin. Phase 99 then stops Tick from
        // doing more than show the status.
        if (g.settings_->CurrentPlayer == 1) {
            if (g.ModeFin == 1) {
                if (--g.ParamFin <= 0)
                    g.GameOver = true;
            } else {
                for (int n = 1; n <= g.settings_->PlayerCount; ++n)
                    if (g.settings_->Players[std::size_t(n)].Score >= g.ParamFin)
                        g.GameOver = true;
            }
            if (g.GameOver)
                g.Phase.state = 99;
        }
        action.state = kDone;
        break;
    case 'J':
        action.text = std::string(1, g.LettreJouee);
        // When the played letter's card does not leave the table, there is nothing to wait for.
        if (!g.Table.Sortie(g.LettreJouee, g.scene_))
            action.state = kDone;
        break;
    case 'L':
        g.Table.Distribue(action.text, g.MotATrouver, g.scene_);
        break;
    case 'P':
        g.TireMot();
        if (g.hooks.showWordPanel)
            g.hooks.showWordPanel(g.ProposedMask, g.ProposedWord);
        break;
    case 'R':
        g.MasqueAvant = g.Masque;
        if (g.hooks.showMarkPanel)
            g.hooks.showMarkPanel();
        break;
    case 'T':
        g.Table.Ramasse(g.scene_);
        break;
    case 'V': {
        g.Table.Retourne(action.text, int(g.MotATrouver.size()), g.scene_);
        // A text of only spaces, or an empty one, has no card to turn, so the action ends at once.
        if (AllHashes(action.text, ' '))
            action.state = kDone;
        break;
    }
    case 'W':
        g.MasqueAvant = g.Masque;
        if (g.hooks.showMissingPanel)
            g.hooks.showMissingPanel();
        break;
    default:
        action.state = kDone;
        break;
    }
}

bool PenduActions::ActionArrived(const PenduGame &g, const Taction &action)
{
    const Motion motion = MotionOf(action.kind);
    return motion != Motion::None && g.Table.Arrive(motion);
}

void PenduActions::Finish(PenduGame &g, Taction &action)
{
    // Only a running action is finished, so calling Finish again does nothing.
    if (action.state != 1)
        return;
    switch (action.kind) {
    case 'L':
    case 'T':
    case 'B':
    case 'J':
    case 'V':
        // The table ends the motion at once. The ends it returns are applied before the action is
        // marked done.
        ApplyEnds(g, g.Table.Acheve(MotionOf(action.kind)));
        action.state = kDone;
        break;
    case 'P':
        // The word panel validates itself only when no human sets the word:
        // a human's word stays his to give, whatever he has typed so far.
        if (g.AllComputers())
            g.Validate(g.ProposedMask, true);
        break;
    case 'W':
        // The missing letters fill themselves when the word is known.
        if (g.AllComputers() || g.MotATrouver.find('*') == std::string::npos)
            g.MissingLetters({});
        break;
    default:
        break;
    }
}

void PenduActions::FinishTop(PenduGame &g)
{
    if (Taction *top = g.Top())
        Finish(g, *top);
}

// Each path end marks progress in the text of the running top action. A dealt card at position n
// becomes '#', a turned card becomes ' ', and a card that left marks the first matching letter
// '#'. For example, "ABA" after an 'A' leaves becomes "#BA". Ends for another kind are ignored.
void PenduActions::ApplyEnds(PenduGame &g, const std::vector<PathEnd> &ends)
{
    Taction *top = g.Top();
    for (const PathEnd &end : ends) {
        if (!top || top->state != 1)
            continue;
        std::string &text = top->text;
        switch (end.motion) {
        case Motion::Deal:
            if (top->kind == 'L' && end.card >= 1 && end.card <= int(text.size()))
                text[std::size_t(end.card - 1)] = '#';
            break;
        case Motion::Turn:
            if (top->kind == 'V' && end.card >= 1 && end.card <= int(text.size()))
                text[std::size_t(end.card - 1)] = ' ';
            break;
        case Motion::Leave:
            if (top->kind == 'J' || top->kind == 'B')
                for (char &c : text)
                    if (c == end.letter) {
                        c = '#';
                        break;
                    }
            break;
        default:
            break;
        }
    }
    // Once every position is marked, the action is done. Deal and leave actions wait for all '#',
    // and turn actions wait for all spaces.
    if (top && top->state == 1) {
        if ((top->kind == 'L' || top->kind == 'J' || top->kind == 'B') && AllHashes(top->text, '#'))
            top->state = kDone;
        else if (top->kind == 'V' && AllHashes(top->text, ' '))
            top->state = kDone;
    }
}

void PenduActions::Tick(PenduGame &g, qint64 nowMs, double sceneSeconds)
{
    // Scene time that goes backwards counts as zero elapsed time for the decor.
    const double elapsed = std::max(0.0, sceneSeconds - g.scene_);
    g.now_ = nowMs;
    g.scene_ = sceneSeconds;
    // After the game ends, ticks only refresh the status.
    if (g.Phase.state == 99 && g.GameOver) {
        g.Status(g.StatusText());
        return;
    }
    ApplyEnds(g, g.Table.Advance(g.scene_));
    g.Table.StepDecor(elapsed, g.PartsShown(), g.GuesserPlays(),
                      std::uniform_int_distribution<int>(0, 3)(g.random_));
    // While the guesser plays and the candle stands, the round's duration is measured. A negative
    // DebutManche clears the title, a positive one shows the player, errors and tries, and 0
    // leaves the title as it is.
    if (g.GuesserPlays() && g.Table.candle > -0.5) {
        if (g.DebutManche > 0)
            g.DureeManche = g.now_ - g.DebutManche;
        if (g.DebutManche < 0)
            g.Title(QString());
        else if (g.DebutManche > 0)
            g.Title(QStringLiteral("%1 %2:%3")
                        .arg(g.Name(g.settings_->CurrentPlayer))
                        .arg(g.Erreurs)
                        .arg(g.NbEssais));
    }
    g.Status(g.StatusText());
    // The table and the decor move before the top action runs, so arrivals made on this tick count
    // at once.
    RunTop(g);
    // A letter typed meanwhile acts as a key pressed now.
    if (!g.typed_.empty() && g.PlayTypedLetter())
        g.typedLetterPlayed = true;
}

void PenduActions::RunTop(PenduGame &g)
{
    Taction *top = g.Top();
    if (!top) {
        PenduFlow::RunPhase(g);
        return;
    }
    // A blank action has nothing to do and is popped like a done one.
    if (top->kind == ' ')
        top->state = kDone;
    if (top->state == kDone) {
        // A done action is popped, and the phase runs on the same tick.
        g.Sommet = std::max(0, g.Sommet - 1);
        PenduFlow::RunPhase(g);
        return;
    }
    // An action that has just started gets no timeout check until the next tick.
    if (top->state == 0) {
        StartAction(g, *top);
        return;
    }
    // Past its duration, the action is forced to finish. From half its duration on, the table's
    // arrival ends it early. For example, with 5000 ms, arrival is checked from 2500 ms and Finish
    // is forced after 5000 ms.
    if (top->duration >= 0) {
        const qint64 age = g.now_ - top->start;
        if (age > top->duration)
            Finish(g, *top);
        else if (2 * age >= top->duration && ActionArrived(g, *top))
            top->state = kDone;
    }
}

} // namespace hangman
