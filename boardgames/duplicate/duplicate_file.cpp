// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/duplicate/duplicate_file.h"

#include <algorithm>
#include <QTextStream>
#include <stdexcept>

#include "boardgames/duplicate/duplicate_input_panel.h"
#include "boardgames/duplicate/duplicate_players_panel.h"
#include "boardgames/duplicate/duplicate_refresh.h"
#include "boardgames/duplicate/duplicate_window.h"
#include "boardgames/family/window/board_view.h"
#include "boardgames/family/window/move_lines.h"
#include "framework/core/code_page_text.h"
#include "framework/savefile/typed_stream.h"
#include "framework/widgets/config_dialog.h"
#include "framework/widgets/fixed_pitch_font.h"
#include "framework/widgets/page_canvas.h"
#include "framework/widgets/picture_export.h"
#include "framework/widgets/printed_game_page.h"

namespace duplicate_ui {

void DuplicateFile::Save(savefile::TypedWriter &writer)
{
    TFDuplic &w = window_;
    // A new game waiting for its settings has no players and no draw yet:
    // the settings are asked now and the first draw dealt, so that the file
    // holds the game the window then shows. Cancelled, nothing is written.
    if (w.pendingConfiguration_ && !w.Closing) {
        w.pendingConfiguration_ = false;
        w.Configure();
    }
    if (w.Closing || w.game_->PlayerCount() == 0)
        throw std::runtime_error("no game started to save");
    w.TFLudorine::SaveGame(writer);
    w.config_->SaveSettings(writer);
    w.game_->Write(writer);
}

bool DuplicateFile::Load(savefile::TypedReader &reader, const QString &fileName)
{
    TFDuplic &w = window_;
    if (!w.TFLudorine::LoadGame(reader, fileName))
        return false;
    w.StopTicks();
    if (!w.config_->LoadSettings(reader))
        return false;
    // The names and totals are the settings'; the rows and levels the game's.
    // The variant and the draw mode are the settings' too.
    w.game_->SetPlayers(w.PlayersFromSettings());
    w.game_->SetVariant(duplicate::DuplicateVariant(std::clamp(w.config_->Options.ddlb_vari_duplic, 0, 3)));
    w.game_->drawMode = w.config_->Options.ddlb_tirage_duplic == 1 ? boardgame::DrawMode::Manual
                                                                   : boardgame::DrawMode::Automatic;
    if (!w.game_->Read(reader))
        return false;
    w.pendingConfiguration_ = false;
    w.GameOver = w.game_->GameOver;
    // A finished game reopens showing its end in the status bar only.
    w.endShown_ = w.GameOver;
    w.players_->Input->SetPlayerNumber(w.game_->ActivePlayer());
    w.SelectPlayer(w.game_->ActivePlayer());
    w.refresh_->All();
    if (w.GameOver)
        w.ShowStatus(w.VictoryText());
    w.Modified = false;
    w.StartTicks(w.TickPeriod());
    return true;
}

void DuplicateFile::ExportText(QTextStream &out)
{
    TFDuplic &w = window_;
    w.TFLudorine::ExportText(out);
    w.config_->ExportSettingsText(out);
    for (const std::string &line : w.game_->ReportLines())
        out << FromCodePage(line) << '\n';
    out << '\n';
}

void DuplicateFile::ExportPicture(QIODevice &out, int kind)
{
    TFDuplic &w = window_;
    WritePicture(w.board_->Picture(), out, kind);
}

void DuplicateFile::PrintPage(int target, PageCanvas &canvas)
{
    TFDuplic &w = window_;
    const bool wasPaused = w.Paused;
    w.Paused = true;
    w.TFLudorine::PrintPage(target, canvas);
    QStringList players;
    for (int n = 1; n <= w.game_->PlayerCount(); ++n)
        players << QStringLiteral("- %1 %2 : %3pts.")
                       .arg(n)
                       .arg(FromCodePage(w.game_->PlayerName(n)))
                       .arg(w.game_->Player(n).Info.Score)
                       .trimmed();
    const QStringList moves =
        boardgame_ui::MoveLines(w.game_->History(), [&w](int player) { return w.game_->PlayerName(player); });
    PrintPicturePlayersAndLines(target, canvas, w.board_->Picture(), players, moves,
                                {FixedPitchFamily(), 10, FontRegular});
    w.Paused = wasPaused;
}

} // namespace duplicate_ui
