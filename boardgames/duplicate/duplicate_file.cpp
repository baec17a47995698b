// SPDX-License-Identifier: GPL-3.0-or-later
// TFDuplic: the saved game, the text and picture exports, the printed page
// and the help topic.
#include <algorithm>
#include <QTextStream>
#include <stdexcept>

#include "boardgames/duplicate/duplicate_input_panel.h"
#include "boardgames/duplicate/duplicate_players_panel.h"
#include "boardgames/duplicate/duplicate_window.h"
#include "boardgames/family/window/board_view.h"
#include "framework/core/code_page_text.h"
#include "framework/savefile/typed_stream.h"
#include "framework/widgets/config_dialog.h"
#include "framework/widgets/fixed_pitch_font.h"
#include "framework/widgets/help_window.h"
#include "framework/widgets/page_canvas.h"
#include "framework/widgets/picture_export.h"
#include "framework/widgets/printed_game_page.h"

void TFDuplic::SaveGame(savefile::TypedWriter &writer)
{
    // A new game waiting for its settings has no players and no draw yet:
    // the settings are asked now and the first draw dealt, so that the file
    // holds the game the window then shows. Cancelled, nothing is written.
    if (PendingConfiguration && !Closing) {
        PendingConfiguration = false;
        Configure();
    }
    if (Closing || game_->PlayerCount() == 0)
        throw std::runtime_error("no game started to save");
    TFLudorine::SaveGame(writer);
    config_->SaveSettings(writer);
    game_->Write(writer);
}

bool TFDuplic::LoadGame(savefile::TypedReader &reader, const QString &fileName)
{
    if (!TFLudorine::LoadGame(reader, fileName))
        return false;
    StopTicks();
    if (!config_->LoadSettings(reader))
        return false;
    // The names and totals are the settings'; the rows and levels the game's.
    // The variant and the draw mode are the settings' too.
    game_->SetPlayers(PlayersFromSettings());
    game_->SetVariant(duplicate::DuplicateVariant(std::clamp(config_->Options.ddlb_vari_duplic, 0, 3)));
    game_->drawMode = config_->Options.ddlb_tirage_duplic == 1 ? boardgame::DrawMode::Manual
                                                               : boardgame::DrawMode::Automatic;
    if (!game_->Read(reader))
        return false;
    PendingConfiguration = false;
    GameOver = game_->GameOver;
    // A finished game reopens showing its end in the status bar only.
    endShown_ = GameOver;
    Players->Input->SetPlayerNumber(game_->ActivePlayer());
    SelectPlayer(game_->ActivePlayer());
    RefreshAll();
    if (GameOver)
        ShowStatus(VictoryText());
    Modified = false;
    StartTicks(TickPeriod());
    return true;
}

void TFDuplic::ExportText(QTextStream &out)
{
    TFLudorine::ExportText(out);
    config_->ExportSettingsText(out);
    for (const std::string &line : game_->ReportLines())
        out << FromCodePage(line) << '\n';
    out << '\n';
}

void TFDuplic::ExportPicture(QIODevice &out, int kind)
{
    WritePicture(Board->Picture(), out, kind);
}

void TFDuplic::ShowHelp()
{
    ShowHelpTopic(QStringLiteral("Ludorine.chm::/Duplicate.htm"));
}

void TFDuplic::PrintPage(int target, PageCanvas &canvas)
{
    const bool wasPaused = Paused;
    Paused = true;
    TFLudorine::PrintPage(target, canvas);
    QStringList players;
    for (int n = 1; n <= game_->PlayerCount(); ++n)
        players << QStringLiteral("- %1 %2 : %3pts.")
                       .arg(n)
                       .arg(FromCodePage(game_->PlayerName(n)))
                       .arg(game_->Player(n).Info.Score)
                       .trimmed();
    QStringList moves;
    for (const auto &move : game_->History())
        moves << QStringLiteral("%1 - %2 : %3")
                     .arg(move->MoveNumber)
                     .arg(FromCodePage(game_->PlayerName(move->Player)))
                     .arg(FromCodePage(move->Text()));
    PrintPicturePlayersAndLines(target, canvas, Board->Picture(), players, moves,
                                {FixedPitchFamily(), 10, FontRegular});
    Paused = wasPaused;
}
