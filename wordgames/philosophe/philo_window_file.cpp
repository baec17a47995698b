// SPDX-License-Identifier: GPL-3.0-or-later
// PhiloWindowFile: the window's saved game, its text export, its printed
// page and its help topic.
#include <QScopeGuard>
#include <QTextStream>

#include "framework/savefile/typed_stream.h"
#include "framework/widgets/config_dialog.h"
#include "framework/widgets/help_window.h"
#include "framework/widgets/page_canvas.h"
#include "wordgames/philosophe/philo_history_panel.h"
#include "wordgames/philosophe/philo_mark_panel.h"
#include "wordgames/philosophe/philo_proposals_panel.h"
#include "wordgames/philosophe/philo_texts.h"
#include "wordgames/philosophe/philo_window.h"
#include "wordgames/philosophe/philo_window_file.h"
#include "wordgames/philosophe/philo_word_panel.h"

// The save order is the base window's state, then the settings, then the game. LoadGame reads them
// back in that same order, so both functions must change together.
void PhiloWindowFile::SaveGame(savefile::TypedWriter &writer)
{
    window_.TFLudorine::SaveGame(writer);
    window_.config_->SaveSettings(writer);
    window_.game_->Write(writer);
}

bool PhiloWindowFile::LoadGame(savefile::TypedReader &reader, const QString &fileName)
{
    const bool wasPaused = window_.Paused;
    window_.Paused = true;
    // The scope guard puts Paused back to its earlier value on every return, including the two
    // early false returns.
    auto restore = qScopeGuard([this, wasPaused] { window_.Paused = wasPaused; });
    if (!window_.TFLudorine::LoadGame(reader, fileName) || !window_.config_->LoadSettings(reader))
        return false;
    // This runs after the settings are read and before the game itself is read.
    window_.OpenHiddenWords();
    if (!window_.game_->Read(reader))
        return false;
    // The game takes its over flag from the window state the base class has just loaded.
    window_.game_->GameOver = window_.GameOver;
    window_.RefillHistory();
    window_.Redraw();
    window_.ShowPanelsOfState();
    window_.EnableProposals();
    // mprop stays disabled for a finished game, even though EnableProposals has just run.
    if (window_.GameOver)
        window_.mprop->setEnabled(false);
    // A game that has just been loaded counts as unmodified.
    window_.Modified = false;
    if (window_.View)
        window_.StartTicks(TFPhilo::TickPeriod());
    return true;
}

void PhiloWindowFile::ExportText(QTextStream &out)
{
    window_.ExportGameLines(out, philosophe::ExportLines(*window_.game_, *window_.config_));
}

void PhiloWindowFile::ShowHelp()
{
    ShowHelpTopic(QStringLiteral("Ludorine.chm::/Philosophe.htm"));
}

void PhiloWindowFile::PrintPage(int target, PageCanvas &canvas)
{
    const bool wasPaused = window_.Paused;
    // The window is paused only while the page is printed; the previous Paused value is set back
    // afterwards.
    window_.Paused = true;
    window_.PrintScenePage(target, canvas, philosophe::PrintedRoundLines(*window_.game_, *window_.config_));
    window_.Paused = wasPaused;
}
