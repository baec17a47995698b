// SPDX-License-Identifier: GPL-3.0-or-later
// TFBoardGame: the 50 ms tick (tile animation, the joker's blink, the turn
// driver) and what the window does at each of the driver's steps.
#include <algorithm>
#include <QApplication>
#include <QListWidget>

#include "boardgames/family/window/board_game_panels.h"
#include "boardgames/family/window/board_game_surface.h"
#include "boardgames/family/window/board_game_window.h"
#include "framework/core/code_page_text.h"
#include "framework/core/dialog_service.h"
#include "framework/widgets/config_dialog.h"

using boardgame::TJeton;

bool TFBoardGame::AnimateTiles()
{
    bool moved = false;
    for (const auto &tile : game_->Tiles()) {
        if (Dragging && tile.get() == DraggedTile)
            continue;
        moved = tile->Step() || moved;
    }
    return moved;
}

void TFBoardGame::Blink()
{
    if (DraggedTile == nullptr || !DraggedTile->IsJoker || !DraggedTile->Selected)
        return;
    const int period = QApplication::cursorFlashTime() > 0 ? QApplication::cursorFlashTime() / 2 : 500;
    const qint64 now = Now();
    if (now - blinkTick_ >= period) {
        blinkTick_ = now;
        blinkOn_ = !blinkOn_;
        Surface->update(TileBounds(*DraggedTile));
    }
}

void TFBoardGame::TempoTimer()
{
    if (Closing)
        return;
    Blink();
    if (AnimateTiles()) {
        Redraw();
        return;
    }
    Driver.Tick(*this);
    if (!Closing)
        Redraw(false);
}

boardgame::DrawPrompt TFBoardGame::DrawPromptHook()
{
    return &boardgame_ui::AskDrawnLetters;
}

boardgame::Confirm TFBoardGame::ConfirmHook()
{
    const QString title = FromCodePage(game_->Rules().questionTitle);
    return [title](const std::string &question) {
        return Dialogs().question(FromCodePage(question), title) == Answer::Yes;
    };
}

void TFBoardGame::ReadPlacedTiles()
{
    if (!CurrentIsHuman() || GameOver)
        return;
    Pnl_ctrl->SetFields(game_->ReadPlacedTiles());
}

void TFBoardGame::Deselect()
{
    for (const auto &tile : game_->Tiles())
        tile->Selected = false;
    DraggedTile = nullptr;
    Dragging = false;
}

// --- The driver's steps -----------------------------------------------------

void TFBoardGame::NewGame()
{
    Deselect();
    Candidates.clear();
    computer_.Forget();
    game_->NewGame();
    HistoryPanel->List->clear();
    historyShown_ = 0;
    Proposals->hide();
    Proposals->List->clear();
    GameOver = false;
    Redraw();
}

bool TFBoardGame::Configure()
{
    ShowStatus(QStringLiteral("Configuration"));
    config_->ClearScores();
    const bool ok = runConfiguration(*config_);
    if (Closing)
        return false;
    if (!ok) {
        Closing = true;
        CloseLater();
        return false;
    }
    GameOver = false;
    TakePlayersFromSettings();
    for (boardgame::PlayerInfo &player : game_->Players) {
        player.Score = 0;
        player.LastMoveText.clear();
    }
    ScoresToSettings();
    Configured();
    Surface->RebuildBackground();
    UpdateControls();
    Redraw();
    ShowStatus(QString());
    return true;
}

void TFBoardGame::Deal()
{
    if (look_.dealStatus)
        ShowStatus(QStringLiteral("Distribution des lettres..."));
    const int bagBefore = game_->BagSize();
    game_->ShuffleBag(true);
    game_->DrawTiles(DrawPromptHook());
    // Tiles drawn in a game under way change what a saved file must hold. A
    // deal that draws nothing (a reopened turn's racks are full) changes
    // nothing, and neither does a new game's first deal: there is nothing to
    // lose in it yet.
    if (game_->BagSize() != bagBefore && game_->MoveCount() > 0)
        Modified = true;
    Redraw();
    // The deal is over: the status bar says again whose turn it is rather
    // than leaving the deal's text up for the whole turn.
    if (look_.dealStatus)
        ShowStatus(QStringLiteral("Le joueur « %1 » a la main")
                       .arg(FromCodePage(game_->PlayerName(game_->CurrentPlayer))));
}

void TFBoardGame::NextPlayer()
{
    ShowStatus(QStringLiteral("Changement de joueur. "));
    config_->NextPlayer();
    game_->CurrentPlayer = std::clamp(config_->CurrentPlayer, 1, game_->PlayerCount());
    game_->random.Reseed(seedSource());
    game_->ShuffleBag(true);
    Redraw();
}

void TFBoardGame::TurnStarting()
{
    ShowStatus(QString());
}

bool TFBoardGame::ValidateHumanMove()
{
    AddTimeToCurrent();
    const boardgame::InputResult result =
        game_->ValidateInput(Pnl_ctrl->Fields(), dictionary_.get(), ConfirmHook());
    if (result.outcome == boardgame::InputResult::Played) {
        // A pass leaves tiles laid this turn on the board: they go home, so
        // that the next player does not find them among his own.
        game_->ReturnPendingTiles();
        Deselect();
        Pnl_ctrl->SetFieldsEnabled(true);
        MovesRecorded();
        return true;
    }
    game_->ResumeTurn();
    if (result.outcome == boardgame::InputResult::Error) {
        for (TJeton *tile : result.highlight)
            tile->Selected = true;
        Redraw();
        Dialogs().message(FromCodePage(result.Message()), QString(), MessageIcon::Warning);
    }
    Redraw();
    return false;
}

void TFBoardGame::SearchComputerMove()
{
    SetBusy(1);
    computer_.Search(*game_, *search_);
    SetBusy(0);
}

bool TFBoardGame::PlayComputerMove()
{
    // The level is the settings'.
    if (computer_.Play(*game_, config_->Players[std::size_t(game_->CurrentPlayer)].Level) == nullptr)
        return false;
    AddTimeToCurrent();
    MovesRecorded();
    return true;
}

void TFBoardGame::EndOfGame()
{
    game_->ApplyEndOfGame();
    MovesRecorded();
    Driver.Phase = -2;
    HistoryPanel->List->addItems(FinalScoreLines());
    HistoryPanel->List->scrollToBottom();
    UpdateControls();
    const QString victory = VictoryText();
    ShowStatus(victory);
    Dialogs().message(victory, Title);
    ShowStatus(victory);
}
