// SPDX-License-Identifier: GPL-3.0-or-later
// PhiloFlow: the round state machine one tick at a time, the status line,
// and the ends of rounds and of the game.
#include "wordgames/philosophe/philo_flow.h"
#include "framework/core/code_page_text.h"

#include "wordgames/philosophe/philo_game.h"

#include "framework/core/game_settings.h"
#include "wordgames/common/end_of_word_game.h"

namespace philosophe {

// --- The end of a round and of the game

void PhiloFlow::Abandon(PhiloGame &g)
{
    // A round given up scores nothing for the guesser.
    g.PointsManche = 0;
    // While the word is still hidden, state 3 first asks the setter to reveal it. With a known
    // word the round goes straight to its end in state 9.
    g.Etat = g.HiddenWord() ? 3 : 9;
    g.Etape = 0;
}

void PhiloFlow::EndRound(PhiloGame &g)
{
    // The round's points are added to the guesser's score before the history entry copies them.
    g.settings_->Players[std::size_t(g.Guesser())].Score += g.PointsManche;
    TManche round{g.Guesser(), g.MotSecret, g.PointsManche, {}};
    // PushEntry fills entries from 1 (the newest) with no gaps, so the first unplayed entry ends
    // the copy and the history keeps newest first. Invalide is carried over as the refused flag.
    for (int n = 1; n < kEntries && g.Coups[std::size_t(n)].Joue; ++n) {
        const TCoupPhilo &entry = g.Coups[std::size_t(n)];
        round.Essais.push_back({entry.Mot, entry.BienPlacees, entry.MalPlacees, entry.Invalide});
    }
    g.Manches.push_back(std::move(round));
    if (g.hooks.roundAdded)
        g.hooks.roundAdded();
}

void PhiloFlow::ChangePlayer(PhiloGame &g)
{
    g.settings_->NextPlayer();
    if (g.hooks.playerChanged)
        g.hooks.playerChanged();
    // The turn coming back to player 1 means a full cycle of players has passed, so the end of the
    // game is checked once per cycle.
    if (g.settings_->CurrentPlayer == 1)
        CheckEndOfGame(g);
}

void PhiloFlow::CheckEndOfGame(PhiloGame &g)
{
    // In mode 1, ParamFin counts the cycles still to play. For example, with 10 the tenth cycle
    // brings it to 0 and ends the game.
    if (g.ModeFin == 1) {
        if (--g.ParamFin <= 0)
            g.GameOver = true;
        return;
    }
    // In mode 2, ParamFin is a score limit, and any player reaching it ends the game.
    for (int n = 1; n <= g.settings_->PlayerCount; ++n)
        if (g.settings_->Players[std::size_t(n)].Score >= g.ParamFin)
            g.GameOver = true;
}

// --- The tick

QString PhiloFlow::StatusText(const PhiloGame &g, bool closing, bool paused)
{
    // Closing takes priority over pausing, and both take priority over the end of the game.
    if (closing)
        return QStringLiteral("Fermeture de la fenêtre");
    if (paused)
        return QStringLiteral("En pause... Appuyez sur une touche pour continuer.");
    if (g.GameOver) {
        return EndOfWordGameText(*g.settings_);
    }
    // This text is built ahead of the switch and is used only in state 9 before the player change.
    const QString points =
        QStringLiteral("Appuyez sur une touche pour continuer. Le joueur %1 a marqué %2 points.")
            .arg(g.GuesserName())
            .arg(g.PointsManche);
    switch (g.Etat) {
    case 0:
        return QStringLiteral("Configuration");
    case 1:
        // Later steps of state 1 return an empty text, and Tick then leaves the previous status
        // line in place.
        return g.Etape == 0 ? QStringLiteral("Initialisation du jeu. Veuillez patienter.") : QString();
    case 2:
        switch (g.Etape) {
        case 0:
            return g.GuesserIsComputer() ? QString() : QStringLiteral("Proposez un mot.");
        case 1:
            return QStringLiteral("%1 joue « %2 ».").arg(g.GuesserName(), FromCodePage(g.PropositionOrdi));
        case 2:
            return QStringLiteral("Indiquez les lettres correctes. Le mot joué par %1 est « %2 »")
                .arg(g.GuesserName(), FromCodePage(g.Proposition));
        case 9:
            // After marking, the newest entry and its mark text are shown.
            return QStringLiteral("« %1 »  : %2")
                .arg(FromCodePage(g.Coups[1].Mot), FromCodePage(g.Coups[1].Note));
        default:
            return QString();
        }
    case 3:
        return QStringLiteral("...");
    case 8:
        return QStringLiteral("Abandon");
    case 9:
        // Step 1 waits for a key with the round's points shown. Step 9 is the player change.
        return g.Etape == 9 ? QStringLiteral("Changement de joueur. ") : points;
    case -1:
        return QStringLiteral("Initialisation du jeu. Veuillez patienter.");
    default:
        return QString();
    }
}

void PhiloFlow::StartConfiguredGame(PhiloGame &g)
{
    // Etat is still 0 here, so TireMot neither opens the word panel nor moves the step on. The
    // set-up at state 1 step 0 on the next tick does that.
    g.InitManche();
    if (g.hooks.playerChanged)
        g.hooks.playerChanged();
    if (g.hooks.animationClock)
        g.hooks.animationClock(true);
    g.Etat = 1;
    g.Etape = 0;
    const GameOptions &options = g.settings_->Options;
    // The first end option counts cycles of players; otherwise ParamFin is a score limit.
    g.ModeFin = options.Rbtn_philo_fin1 ? 1 : 2;
    // The edit field of the chosen mode becomes ParamFin.
    g.ParamFin = PositiveIntegerOr10(g.ModeFin == 1 ? options.ed_philo_par1 : options.ed_philo_par2).toInt();
}

void PhiloFlow::Tick(PhiloGame &g)
{
    // g.Busy off first: the busy cursor's end clears the status line.
    if (g.GameOver || g.Etat == 0 || g.Etat == 2)
        g.Busy(false);
    if (g.GameOver) {
        g.Status(StatusText(g, false, false));
        return;
    }
    // An empty text keeps the previous status line.
    if (const QString text = StatusText(g, false, false); !text.isEmpty())
        g.Status(text);
    // This keeps the cursor in 1..LongueurMot after a change of word length.
    g.PosCurseur = std::clamp(g.PosCurseur, 1, g.LongueurMot);
    switch (g.Etat) {
    case -1:
        g.InitManche();
        g.Etat = 0;
        g.Etape = 0;
        break;
    case 0:
        // The clock is stopped while the modal settings dialog runs. OK starts the game, and
        // anything else closes the window.
        if (g.hooks.animationClock)
            g.hooks.animationClock(false);
        if (g.hooks.runConfiguration && g.hooks.runConfiguration()) {
            StartConfiguredGame(g);
        } else if (g.hooks.closeWindow) {
            g.hooks.closeWindow();
        }
        break;
    case 1:
        if (g.Etape == 0) {
            g.Etape = 1;
            // With Etat now 1, this set-up either opens the word panel for a human setter and
            // waits at step 1 until SetterWord sets step 9, or sets step 9 itself.
            g.InitManche();
        } else if (g.Etape == 9) {
            g.Etat = 2;
            g.Etape = 0;
        }
        break;
    case 2:
        if (g.Etape == 0) {
            if (g.GuesserIsComputer()) {
                // An empty choice means no candidate is left, and the round is given up through
                // state 8.
                g.PropositionOrdi = g.Candidats.ComputerChoice(g.random_);
                if (g.PropositionOrdi.empty()) {
                    g.Etat = 8;
                } else {
                    g.Etape = 1;
                    // Starting at -1 gives two idle ticks before the first letter. Then one letter
                    // is typed per tick. For example, with length 5, indexes 1 to 5 type the
                    // letters and 6 validates.
                    g.IndexFrappe = -1;
                }
            }
        } else if (g.Etape == 1) {
            if (g.IndexFrappe >= 1 && g.IndexFrappe <= g.LongueurMot) {
                g.Proposition.resize(std::size_t(std::max<int>(int(g.Proposition.size()), g.LongueurMot)),
                                     ' ');
                g.Proposition[std::size_t(g.IndexFrappe - 1)] =
                    g.IndexFrappe <= int(g.PropositionOrdi.size())
                        ? g.PropositionOrdi[std::size_t(g.IndexFrappe - 1)]
                        : '*';
                g.PosCurseur = std::min(g.IndexFrappe + 1, g.LongueurMot);
                g.Redraw();
            } else if (g.IndexFrappe > g.LongueurMot) {
                g.Etape = 2;
                g.ValideProposition();
            }
            ++g.IndexFrappe;
        } else if (g.Etape == 9) {
            // The round ends when the newest proposal has every letter well placed, or when entry
            // 13 is played, meaning 13 proposals have been made.
            if (g.Coups[1].BienPlacees == g.LongueurMot || g.Coups[kTries].Joue) {
                const bool found = g.Coups[1].BienPlacees == g.LongueurMot;
                // A hidden word that was not found goes to state 3 so the setter reveals it.
                g.Etat = found || !g.HiddenWord() ? 9 : 3;
            }
            g.Etape = 0;
        }
        break;
    case 3:
        if (g.Etape == 0) {
            // The panel is shown with the asterisks for the setter to type the word. SetterWord
            // then checks the marks and moves to state 9.
            if (g.hooks.showWordPanel)
                g.hooks.showWordPanel(g.MotSecret);
            g.Etape = 1;
        } else if (g.Etape == 9) {
            g.Etat = 9;
            g.Etape = 0;
        }
        break;
    case 8:
        Abandon(g);
        break;
    case 9:
        if (g.Etape == 0) {
            EndRound(g);
            g.Etape = 1;
        } else if (g.Etape == 1) {
            // When every player is a computer, nobody presses a key, so the pause ends on its own.
            if (g.settings_->AllComputers)
                g.Etape = 9;
        } else if (g.Etape == 9) {
            ChangePlayer(g);
            // The turn goes back to the set-up of a new round for the next guesser.
            g.Etat = 1;
            g.Etape = 0;
        }
        break;
    default:
        break;
    }
}

} // namespace philosophe
