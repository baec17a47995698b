// SPDX-License-Identifier: GPL-3.0-or-later
// AvaleurWindowFile: the window's saved game, its text and picture
// exports, its printed page and its help topic.
#include <QListWidget>
#include <QScopeGuard>
#include <QSlider>
#include <QTextStream>

#include "framework/savefile/typed_stream.h"
#include "framework/widgets/config_dialog.h"
#include "framework/widgets/help_window.h"
#include "framework/widgets/page_canvas.h"
#include "framework/widgets/picture_export.h"
#include "framework/widgets/printed_game_page.h"
#include "wordgames/avaleur/avaleur_window.h"
#include "wordgames/avaleur/avaleur_window_file.h"

// Saves, loads, exports, prints and opens help for the Avaleur window by calling the base window
// TFLudorine first, then the settings, then the game's own part. The saved order (base state,
// settings, game) is the order LoadGame reads back. Loading pauses the window and a scope guard
// puts the old pause flag back on every return. A successful load then sets the speed slider,
// rebuilds the history, clears both Modified flags, repaints and restarts the ticks with the
// game's period. Printing and picture export both use the window's current picture.
void AvaleurWindowFile::SaveGame(savefile::TypedWriter &writer)
{
    window_.TFLudorine::SaveGame(writer);
    window_.config_->SaveSettings(writer);
    window_.game_->Write(writer);
}

bool AvaleurWindowFile::LoadGame(savefile::TypedReader &reader, const QString &fileName)
{
    const bool wasPaused = window_.Paused;
    window_.Paused = true;
    auto restore = qScopeGuard([this, wasPaused] { window_.Paused = wasPaused; });
    if (!window_.TFLudorine::LoadGame(reader, fileName) || !window_.config_->LoadSettings(reader))
        return false;
    if (!window_.game_->Read(reader))
        return false;
    // The game object keeps its own GameOver flag, copied from the window's just-restored state.
    window_.game_->GameOver = window_.GameOver;
    {
        // Blocking the slider's signals keeps setValue from acting as a user speed change while
        // the loaded speed is shown.
        const QSignalBlocker quiet(window_.Vitesse_bar);
        window_.Vitesse_bar->setValue(window_.game_->Vitesse);
    }
    window_.RefillHistory();
    // Cleared after RefillHistory and the slider update, so the freshly loaded game does not count
    // as an unsaved change.
    window_.Modified = false;
    window_.game_->Modified = false;
    window_.PaintNow();
    window_.StartTicks(window_.game_->Periode);
    return true;
}

void AvaleurWindowFile::ExportText(QTextStream &out)
{
    window_.TFLudorine::ExportText(out);
    window_.config_->ExportSettingsText(out);
    // Every line of the export, including each found-word line, ends with CR LF.
    const QString endOfLine = QStringLiteral("\r\n");
    out << endOfLine;
    for (const QString &line : window_.game_->LB_mots)
        out << line << endOfLine;
    out << endOfLine;
}

void AvaleurWindowFile::ExportPicture(QIODevice &out, int kind)
{
    // Any kind other than 1 is written as format 2.
    WritePicture(window_.WindowPicture(), out, kind == 1 ? 1 : 2);
}

void AvaleurWindowFile::ShowHelp()
{
    ShowHelpTopic(QStringLiteral("Ludorine.chm::/Avaleur.htm"));
}

void AvaleurWindowFile::PrintPage(int target, PageCanvas &canvas)
{
    // The pause flag is held during printing so the picture taken is not changed by ticks, and is
    // put back after printing.
    const bool wasPaused = window_.Paused;
    window_.Paused = true;
    window_.TFLudorine::PrintPage(target, canvas);
    const QString player =
        QStringLiteral("- 1 %1 : %2pts.").arg(window_.config_->Players[1].Name).arg(window_.game_->ScoreJeu);
    PrintPicturePlayersAndLines(target, canvas, window_.WindowPicture(), {player}, {},
                                {QStringLiteral("Arial"), 10, FontBold});
    window_.Paused = wasPaused;
}
