// SPDX-License-Identifier: GPL-3.0-or-later
// PenduFlow: the round state machine, run when no action is pending, and
// the status line.
#include "wordgames/hangman/pendu_flow.h"
#include "framework/core/code_page_text.h"
#include "framework/core/game_settings.h"
#include "wordgames/common/end_of_word_game.h"

#include "wordgames/hangman/pendu_game.h"

namespace hangman {

void PenduFlow::StartNextRound(PenduGame &g)
{
    // A computer guesser goes to state 11, where the word is set through a 'P' action; a human
    // guesser goes to state 1, where the game draws the word. The step goes back to 0 and the
    // phase text is cleared.
    g.Phase = Tphase{g.GuesserIsComputer() ? 11 : 1, g.now_, 0, {}};
}

// Advances at most one step per call. A step that pushes an action leaves the next step to a later
// call, which runs only once no action is pending, so each step follows the animation it started.
void PenduFlow::RunPhase(PenduGame &g)
{
    Tphase &p = g.Phase;
    switch (p.state) {
    // Game start: shows "PENDU" on the cards, runs the configuration action, then resets every
    // player's score and time and starts the first round.
    case -2:
        if (p.step == 0) {
            g.Title(QStringLiteral("Initialisation"));
            if (g.hooks.scores)
                g.hooks.scores(false);
            g.Table.StopMovements();
            p.step = 1;
            g.MotATrouver = g.Masque = "PENDU";
            g.Table.Range();
            g.Empile('L', g.Masque);
        } else if (p.step == 1) {
            p.step = 2;
            g.Title(QStringLiteral("Configuration"));
            g.Empile('C');
        } else if (p.step == 2) {
            // Players are indexed from 1; slot 0 is not reset here.
            for (int n = 1; n <= kPlayerSlots; ++n) {
                g.settings_->Players[std::size_t(n)].Score = 0;
                g.settings_->Players[std::size_t(n)].TimeMs = 0;
            }
            StartNextRound(g);
            g.Title(QStringLiteral("Initialisation"));
            if (g.hooks.scores)
                g.hooks.scores(true);
        }
        break;
    case 0:
        // Between rounds, step 0 waits until CharacterKey or Click sets step 1, unless every
        // player is a computer, in which case it goes on by itself.
        if (p.step == 0) {
            if (g.AllComputers())
                p.step = 1;
        } else if (p.step == 1) {
            g.Empile('T');
            p.step = 2;
        } else if (p.step == 2) {
            g.Empile('G');
            p.step = 3;
        } else if (p.step == 3) {
            // Clears the used letters, the errors and the computer's word list so the next round
            // starts fresh.
            g.Table.LettresSorties = 0;
            g.Erreurs = 0;
            g.ListeOrdi.reset();
            StartNextRound(g);
        }
        break;
    case 1:
        if (p.step == 0) {
            g.Table.Range();
            g.Title(QStringLiteral("Distribution des lettres..."));
            g.TireMot();
            g.PointsManche = 0;
            g.Erreurs = 0;
            g.Empile('L', g.Masque);
            // Jumps from step 0 straight to 4; steps 1 to 3 are not used in this state.
            p.step = 4;
        } else if (p.step == 4) {
            g.Empile('B', g.ShownLetters());
            // After the 'B' action, the play state starts with the mask as its phase text.
            p = Tphase{2, g.now_, 0, g.Masque};
        }
        break;
    case 2:
        if (p.step == 0) {
            p.step = 1;
            g.DebutManche = g.now_;
        } else if (p.step == 1) {
            // Play goes on while a letter is still hidden and errors stay under NbEssais. Step 2
            // then waits for the human's letter, and PlayLetter moves it to step 3.
            p.step = g.Masque.find('*') != std::string::npos && g.Erreurs < g.NbEssais ? 2 : 9;
        } else if (p.step == 3) {
            p.step = 1;
            g.ShowLetter();
        } else if (p.step == 9) {
            // The points are the tries left, never negative: NbEssais 7 with Erreurs 3 gives 4.
            g.PointsManche = std::max(0, g.NbEssais - g.Erreurs);
            // Keeps only the letters still hidden and puts spaces elsewhere, so the 'V' action
            // turns just the cards the guesser missed.
            std::string reveal(g.Masque.size(), ' ');
            for (std::size_t i = 0; i < g.Masque.size() && i < g.MotATrouver.size(); ++i)
                if (g.Masque[i] == '*')
                    reveal[i] = g.MotATrouver[i];
            g.Empile('V', reveal);
            g.Empile('F');
            // Scores and records the round at once, while the reveal and end actions only wait on
            // the stack.
            g.AddRound();
            p = Tphase{0, g.now_, 0, {}};
        }
        break;
    case 11:
        if (p.step == 0) {
            g.Title(QStringLiteral("Distribution des lettres..."));
            p.step = 1;
            g.Table.Range();
        } else if (p.step == 1) {
            // The 'P' action is where the human setter gives the word or mask; Validate finishes
            // it and sets MotATrouver and Masque.
            g.Empile('P');
            p.step = 3;
        } else if (p.step == 3) {
            g.PointsManche = 0;
            g.Erreurs = 0;
            g.Empile('L', g.Masque);
            p.step = 4;
        } else if (p.step == 4) {
            g.Empile('B', g.ShownLetters());
            // Keeps the phase text rather than replacing it with the mask.
            p = Tphase{12, g.now_, 0, p.text};
        }
        break;
    case 12:
        if (p.step == 0) {
            p.step = 1;
            g.DebutManche = g.now_;
        } else if (p.step == 1) {
            // No hidden letter is left, so the mask is the whole word.
            if (g.Masque.find('*') == std::string::npos) {
                g.MotATrouver = g.Masque;
                p.step = 9;
            } else if (g.Erreurs < g.NbEssais) {
                g.LettreJouee = g.ChoixLettre();
                g.Empile('J');
                p.step = 2;
            } else {
                p.step = 9;
            }
        } else if (p.step == 2) {
            // When the game knows the word (every player a computer, or a setter's word without
            // '*'), it reveals the letter itself. Otherwise an 'R' action asks the setter to mark
            // where the letter stands.
            if (g.AllComputers() || g.MotATrouver.find('*') == std::string::npos) {
                g.ShowLetter();
                p.step = 1;
            } else {
                g.Empile('R', std::string(1, g.LettreJouee));
                p.step = 3;
            }
        } else if (p.step == 3) {
            // If marking left the mask unchanged from MasqueAvant, the letter is not in the word
            // and counts as an error.
            if (g.Masque == g.MasqueAvant)
                ++g.Erreurs;
            p.step = 1;
        } else if (p.step == 9) {
            g.PointsManche = std::max(0, g.NbEssais - g.Erreurs);
            // When the round ends with letters still hidden, a 'W' action asks the setter for the
            // missing letters so the word can be shown and recorded.
            if (g.Masque.find('*') != std::string::npos) {
                g.Empile('W');
                p.step = 10;
            } else {
                p.step = 11;
            }
        } else if (p.step == 10) {
            p.step = 11;
            if (g.hooks.hideAnswerPanel)
                g.hooks.hideAnswerPanel();
        } else if (p.step == 11) {
            g.Empile('F');
            g.AddRound();
            p = Tphase{0, g.now_, 0, {}};
        }
        break;
    default:
        break;
    }
}

QString PenduFlow::StatusText(const PenduGame &g)
{
    if (g.GameOver) {
        return EndOfWordGameText(*g.settings_);
    }
    if (g.Paused)
        return QStringLiteral("En pause... Appuyez sur une touche pour continuer.");
    const QString player = g.Name(g.settings_->CurrentPlayer);
    // While the top action is pending, the status line describes that action instead of the phase.
    if (g.Sommet > 0 && g.Actions[std::size_t(g.Sommet)].state != kDone) {
        const Taction &action = g.Actions[std::size_t(g.Sommet)];
        switch (action.kind) {
        case 'B': {
            QStringList letters;
            // Lists each distinct A–Z letter once, in order of appearance: "AEA" gives "A, E".
            for (char c : action.text)
                if (c >= 'A' && c <= 'Z' && !letters.contains(QChar::fromLatin1(c)))
                    letters << QString(QChar::fromLatin1(c));
            return QStringLiteral("Les lettres « %1 » sont sorties du jeu.")
                .arg(letters.join(QStringLiteral(", ")));
        }
        case 'C':
            return QStringLiteral("Configuration");
        case 'G':
            return QStringLiteral("Changement de joueur. ");
        case 'J':
            return QStringLiteral("%1 joue la lettre « %2 ».").arg(player, QChar::fromLatin1(g.LettreJouee));
        case 'L':
            return QStringLiteral("Distribution des cartes pour le mot « %1 »").arg(FromCodePage(g.Masque));
        case 'P':
            return QStringLiteral("Proposez un mot.");
        case 'R':
            return QStringLiteral("Indiquez les lettres correctes. La lettre jouée par %1 est « %2 »")
                .arg(player, QChar::fromLatin1(g.LettreJouee));
        case 'T':
            return QStringLiteral("Retour des cartes dans le talon...");
        case 'V':
            return QStringLiteral("Retournenent des cartes");
        default:
            // Any other action keeps the last status that was set.
            return g.lastStatus_;
        }
    }
    switch (g.Phase.state) {
    case 0: {
        QString text =
            QStringLiteral("Appuyez sur une touche pour continuer. Le joueur %1 a marqué %2 points.")
                .arg(player)
                .arg(g.PointsManche);
        if (!g.MotATrouver.empty())
            text += QStringLiteral(" Le mot à trouver était « %1 ».").arg(FromCodePage(g.MotATrouver));
        return text;
    }
    case 1:
    case 11:
        return QStringLiteral("Initialisation");
    case 2:
        // Step 2 is the human's turn to play; other steps keep the last status.
        return g.Phase.step == 2 ? QStringLiteral("C'est à %1 de proposer une lettre.").arg(player)
                                 : g.lastStatus_;
    case 99:
        return QStringLiteral("Fermeture de la fenêtre");
    case -2:
        return QStringLiteral("Initialisation du jeu. Veuillez patienter.");
    default:
        return QString();
    }
}

} // namespace hangman
