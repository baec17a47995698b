// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/board_game_file.h"

#include <algorithm>
#include <QListWidget>
#include <QTextStream>

#include "boardgames/family/window/board_game_surface.h"
#include "boardgames/family/window/board_game_window.h"
#include "boardgames/family/window/list_panel.h"
#include "boardgames/family/window/move_lines.h"
#include "boardgames/family/window/tile_drag_controller.h"
#include "framework/core/code_page_text.h"
#include "framework/savefile/typed_stream.h"
#include "framework/widgets/config_dialog.h"
#include "framework/widgets/page_canvas.h"
#include "framework/widgets/picture_export.h"

namespace boardgame_ui {

// The writes follow the order in which Load reads them: base game, settings, game kind, engine
// payload, phase, step and reserved text. Adding or moving a field here needs the same change in
// Load.
void BoardGameFile::Save(savefile::TypedWriter &writer)
{
    BoardGameWindow &w = window_;
    // The file holds the racks the player sees: a deal still to come would
    // otherwise be drawn again, differently, when the game is reopened.
    w.CompletePendingDeal();
    // The base window's part comes first, so a reader meets the header before anything
    // board-specific.
    w.TFLudorine::SaveGame(writer);
    w.config_->SaveSettings(writer);
    writer.WriteInteger(ToInt(w.GameKind));
    w.game_->Write(writer);
    writer.WriteInteger(w.driver_.Phase);
    writer.WriteInteger(w.driver_.Step);
    writer.WriteString(reserved_);
}

// The two early false returns happen before any of the window's game state below is cleared.
// Failures after that point leave a new game in the window.
bool BoardGameFile::Load(savefile::TypedReader &reader, const QString &fileName)
{
    BoardGameWindow &w = window_;
    boardgame::TurnDriver &driver = w.driver_;
    if (!w.TFLudorine::LoadGame(reader, fileName))
        return false;
    // Ticks stay stopped while the state is replaced. They restart only on the successful path at
    // the end.
    w.StopTicks();
    if (!w.config_->LoadSettings(reader))
        return false;
    // The selection, candidates, pending commands and proposal list belong to the old game. They
    // are dropped before the engine reads, so none of them refers to tiles that no longer exist.
    w.drag_->Deselect();
    w.candidates_.clear();
    driver.PendingCommands.clear();
    w.proposals_->hide();
    w.proposals_->List->clear();
    w.TakePlayersFromSettings();
    for (boardgame::PlayerInfo &player : w.game_->Players)
        player.LastMoveText.clear();
    try {
        // The value is read and discarded, which keeps the reader aligned with Save's order.
        reader.ReadInteger(); // the game kind, known from the header
        // The engine checks its payload against the players just read.
        w.game_->Read(reader);
        const int phase = reader.ReadInteger();
        const int step = reader.ReadInteger();
        reserved_ = reader.ReadString();
        // Phase and step are checked before they are assigned. A rejected pair, like any other
        // ReadError, leaves the driver's old values, resets the engine to a new game and rebuilds
        // the history.
        if (!boardgame::TurnDriver::KnownState(phase, step))
            throw savefile::ReadError("turn phase");
        driver.Phase = phase;
        driver.Step = step;
    } catch (const savefile::ReadError &) {
        w.game_->NewGame();
        w.RebuildHistoryList();
        return false;
    }
    // A computer's turn starts its search again, a validation that was asked
    // for is asked again by the player, a turn under way gets its deal.
    driver.Reopened(w.GameOver, w.Now());
    w.RebuildHistoryList();
    // The background is rebuilt because the loaded game can bring another board picture or size.
    w.surface_->RebuildBackground();
    w.Redraw();
    w.UpdateControls();
    w.ReadPlacedTiles();
    if (w.Finished())
        w.ShowStatus(w.VictoryText());
    // The window now matches the file, so it is not marked modified; the clock ticks again.
    w.Modified = false;
    w.StartTicks(BoardGameWindow::kTickMs);
    return true;
}

// The output order is: the base header, the settings, the engine's report lines, then its final
// lines. The engine's code-page strings are converted for the stream.
void BoardGameFile::ExportText(QTextStream &out)
{
    BoardGameWindow &w = window_;
    w.TFLudorine::ExportText(out);
    w.config_->ExportSettingsText(out);
    for (const std::string &line : w.Game().ReportLines())
        out << FromCodePage(line) << '\n';
    for (const std::string &line : w.Game().FinalLines(w.Finished()))
        out << FromCodePage(line) << '\n';
}

void BoardGameFile::ExportPicture(QIODevice &out, int kind)
{
    WritePicture(window_.SurfacePicture(), out, kind);
}

// The window is paused while the page is built and its earlier pause state is put back afterwards,
// so printing does not unpause a game the user had paused.
void BoardGameFile::PrintBoardPage(int target, PageCanvas &canvas, const QImage &board,
                                   const PrintedLinesFont &font)
{
    BoardGameWindow &w = window_;
    const bool wasPaused = w.Paused;
    w.Paused = true;
    w.TFLudorine::PrintPage(target, canvas);
    PrintPicturePlayersAndLines(target, canvas, board, PlayerLines(), MoveLines(), font);
    w.Paused = wasPaused;
}

// Players are numbered from 1 to PlayerCount and index the settings' Players directly. Example:
// player 1 with 12 points gives "- 1 name : 12pts.", and trimmed removes spaces only at the ends.
QStringList BoardGameFile::PlayerLines() const
{
    const BoardGameWindow &w = window_;
    QStringList players;
    for (int n = 1; n <= w.game_->PlayerCount(); ++n) {
        const Tjoueur &player = w.config_->Players[std::size_t(n)];
        players << QStringLiteral("- %1 %2 : %3pts.").arg(n).arg(player.Name).arg(player.Score).trimmed();
    }
    return players;
}

// The lambda resolves each history entry's player number to the engine's current name for that
// player.
QStringList BoardGameFile::MoveLines() const
{
    const BoardGameWindow &w = window_;
    return boardgame_ui::MoveLines(w.game_->History(),
                                   [&w](int player) { return w.game_->PlayerName(player); });
}

} // namespace boardgame_ui
