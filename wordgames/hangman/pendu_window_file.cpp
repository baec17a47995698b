// SPDX-License-Identifier: GPL-3.0-or-later
// PenduWindowFile: the window's saved game, its text export, its printed
// page and its help topic.
#include <QDateTime>
#include <QLocale>
#include <QScopeGuard>
#include <QTextStream>

#include "framework/core/tick_driver.h"
#include "framework/savefile/typed_stream.h"
#include "framework/widgets/config_dialog.h"
#include "framework/widgets/help_window.h"
#include "framework/widgets/page_canvas.h"
#include "wordgames/hangman/pendu_answer_panel.h"
#include "wordgames/hangman/pendu_history_panel.h"
#include "wordgames/hangman/pendu_scene.h"
#include "wordgames/hangman/pendu_texts.h"
#include "wordgames/hangman/pendu_window.h"
#include "wordgames/hangman/pendu_window_file.h"
#include "wordgames/hangman/pendu_word_panel.h"

void PenduWindowFile::SaveGame(savefile::TypedWriter &writer)
{
    // SaveGame writes three parts in a fixed order: the base window's part, then the settings,
    // then the game. LoadGame reads them back in that same order, so the two must change together.
    // The whole write is bracketed by SetBusy(1) and SetBusy(0).
    window_.SetBusy(1);
    window_.game_->FinishTop();
    // The window's current position is copied into the game so that the game's own Write stores
    // it.
    window_.game_->WindowLeft = window_.x();
    window_.game_->WindowTop = window_.y();
    window_.TFLudorine::SaveGame(writer);
    window_.config_->SaveSettings(writer);
    window_.game_->Write(writer);
    window_.SetBusy(0);
}

bool PenduWindowFile::LoadGame(savefile::TypedReader &reader, const QString &fileName)
{
    // Ticks stay stopped for the whole load. They restart only at the end, and only when a View
    // exists. If any read fails, they stay stopped.
    window_.StopTicks();
    window_.MHisto->setChecked(false);
    window_.game_->FinishTop();
    // The base part and the settings are read in SaveGame's order. If either fails, the load
    // returns false before the game's data is touched.
    if (!window_.TFLudorine::LoadGame(reader, fileName) || !window_.config_->LoadSettings(reader))
        return false;
    window_.OpenHiddenWords();
    if (!window_.game_->Read(reader))
        return false;
    // The flags restored by the base window's load are handed on to the game, so both hold the
    // same values.
    window_.game_->GameOver = window_.GameOver;
    window_.game_->Paused = window_.Paused;
    window_.RefillHistory();
    // The scores are shown unless the loaded phase has state -2.
    window_.ShowScores(window_.game_->Phase.state != -2);
    ShowPanelsOfActions();
    window_.EnableProposals();
    window_.Redraw();
    // The panels, the history and the redraw above leave the window matching the file, so it is
    // marked as unmodified.
    window_.Modified = false;
    if (window_.View)
        window_.StartTicks(TFPendu::kTickMs);
    return true;
}

void PenduWindowFile::ShowPanelsOfActions()
{
    // Both panels are hidden first, so a panel left open by the game before the load cannot stay
    // on screen.
    window_.P_masque->hide();
    window_.P_rep->hide();
    const hangman::Taction *top = window_.game_->Top();
    // When there is no top action, or it is not in state 1, no panel is shown. Of state-1 actions,
    // only kinds P, R and W reopen a panel; any other kind leaves both panels hidden.
    if (!top || top->state != 1)
        return;
    if (top->kind == 'P')
        window_.game_->hooks.showWordPanel(window_.game_->Masque, window_.game_->MotATrouver);
    else if (top->kind == 'R')
        window_.game_->hooks.showMarkPanel();
    else if (top->kind == 'W')
        window_.game_->hooks.showMissingPanel();
}

void PenduWindowFile::ExportText(QTextStream &out)
{
    window_.ExportGameLines(out, hangman::ExportLines(*window_.game_, *window_.config_));
}

void PenduWindowFile::ShowHelp()
{
    ShowHelpTopic(QStringLiteral("Ludorine.chm::/Pendu.htm"));
}

void PenduWindowFile::PrintPage(int target, PageCanvas &canvas)
{
    // Ticks() may be null. The scope guard restarts the timer on every way out of this method, but
    // only when it was running beforehand.
    const bool ticking = window_.Ticks() && window_.Ticks()->isActive();
    window_.StopTicks();
    auto restart = qScopeGuard([this, ticking] {
        if (ticking)
            window_.StartTicks(TFPendu::kTickMs);
    });
    window_.PrintScenePage(target, canvas, hangman::RoundLines(*window_.game_, *window_.config_));
    canvas.SetFont(target, QStringLiteral("Arial"), Qt::black, 10, FontRegular);
    // The current date and time, in the locale's short format, are printed right-aligned on the
    // page.
    canvas.DrawText(target, QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat), 21, 27,
                    21, TextAlign::Right);
}
