// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/board_game_turn_host.h"

#include <algorithm>
#include <QListWidget>

#include "boardgames/family/window/board_game_surface.h"
#include "boardgames/family/window/board_game_window.h"
#include "boardgames/family/window/drawn_letters_prompt.h"
#include "boardgames/family/window/input_panel.h"
#include "boardgames/family/window/list_panel.h"
#include "boardgames/family/window/tile_drag_controller.h"
#include "boardgames/family/window/tile_views.h"
#include "framework/core/code_page_text.h"
#include "framework/core/dialog_service.h"
#include "framework/widgets/config_dialog.h"

using boardgame::TJeton;

namespace boardgame_ui {

// The title is read once, when the hook is made, and captured by value. Each question the engine
// asks is shown through the dialogs and counts as accepted only when the answer is Yes.
boardgame::Confirm BoardGameTurnHost::ConfirmHook() const
{
    const QString title = FromCodePage(window_.game_->Rules().questionTitle);
    return [title](const std::string &question) {
        return Dialogs().question(FromCodePage(question), title) == Answer::Yes;
    };
}

std::int64_t BoardGameTurnHost::Now() const
{
    return window_.Now();
}

bool BoardGameTurnHost::IsGameOver()
{
    return window_.game_->IsGameOver();
}

void BoardGameTurnHost::GameOverFound()
{
    window_.GameOver = true;
}

void BoardGameTurnHost::TurnChanged()
{
    window_.UpdateControls();
}

bool BoardGameTurnHost::CurrentIsHuman()
{
    return window_.CurrentIsHuman();
}

void BoardGameTurnHost::HumanThinking()
{
    window_.AddTimeToCurrent();
}

// The drag, the stored candidates and the computer's kept search are dropped before the game is
// reset, so nothing still points at tiles of the old game.
void BoardGameTurnHost::NewGame()
{
    BoardGameWindow &w = window_;
    w.drag_->Deselect();
    w.candidates_.clear();
    computer_.Forget();
    w.game_->NewGame();
    w.history_->List->clear();
    // With the count back at zero, MovesRecorded lists the new game's history from its first move.
    w.historyShown_ = 0;
    w.proposals_->hide();
    w.proposals_->List->clear();
    w.GameOver = false;
    w.Redraw();
}

bool BoardGameTurnHost::Configure()
{
    BoardGameWindow &w = window_;
    w.ShowStatus(QStringLiteral("Configuration"));
    w.config_->ClearScores();
    const bool ok = w.runConfiguration(*w.config_);
    // If the window began closing while the configuration dialog was up, nothing else is done and
    // the driver is told the configuration did not happen.
    if (w.Closing)
        return false;
    if (!ok) {
        // Closing is set before the deferred close, so the tick and later checks stop at once.
        w.Closing = true;
        w.CloseLater();
        return false;
    }
    w.GameOver = false;
    w.TakePlayersFromSettings();
    // TakePlayersFromSettings copies the scores from the settings, so they are zeroed here and
    // then written back, leaving the game and the settings with the same zero scores.
    for (boardgame::PlayerInfo &player : w.game_->Players) {
        player.Score = 0;
        player.LastMoveText.clear();
    }
    w.ScoresToSettings();
    w.Configured();
    w.surface_->RebuildBackground();
    w.UpdateControls();
    w.Redraw();
    w.ShowStatus(QString());
    return true;
}

void BoardGameTurnHost::Deal()
{
    BoardGameWindow &w = window_;
    boardgame::BoardGame &game = *w.game_;
    if (w.look_.dealStatus)
        w.ShowStatus(QStringLiteral("Distribution des lettres..."));
    // Comparing the bag size before and after the draw tells whether the deal took any tile.
    const int bagBefore = game.BagSize();
    game.ShuffleBag(true);
    game.DrawTiles(&AskDrawnLetters);
    // Tiles drawn in a game under way change what a saved file must hold. A
    // deal that draws nothing (a reopened turn's racks are full) changes
    // nothing, and neither does a new game's first deal: there is nothing to
    // lose in it yet.
    if (game.BagSize() != bagBefore && game.MoveCount() > 0)
        w.Modified = true;
    w.Redraw();
    // The deal is over: the status bar says again whose turn it is rather
    // than leaving the deal's text up for the whole turn.
    if (w.look_.dealStatus)
        w.ShowStatus(QStringLiteral("Le joueur « %1 » a la main")
                         .arg(FromCodePage(game.PlayerName(game.CurrentPlayer))));
}

void BoardGameTurnHost::NextPlayer()
{
    BoardGameWindow &w = window_;
    w.PlayerChanging();
    w.ShowStatus(QStringLiteral("Changement de joueur. "));
    w.config_->NextPlayer();
    // The clamp keeps the current player within 1 to the game's player count whatever the settings
    // hold: a settings value of 5 with 4 players gives 4.
    w.game_->CurrentPlayer = std::clamp(w.config_->CurrentPlayer, 1, w.game_->PlayerCount());
    // The random source is reseeded before the bag is shuffled, so the next draws come from a
    // fresh sequence.
    w.game_->random.Reseed(w.seedSource());
    w.game_->ShuffleBag(true);
    w.Redraw();
}

void BoardGameTurnHost::TurnStarting()
{
    window_.ShowStatus(QString());
}

bool BoardGameTurnHost::ValidateHumanMove()
{
    BoardGameWindow &w = window_;
    // The time up to the click is credited to the player before the input is checked.
    w.AddTimeToCurrent();
    const boardgame::InputResult result =
        w.game_->ValidateInput(w.inputPanel_->Fields(), w.dictionary_.get(), ConfirmHook());
    // Only a played move ends the turn; the method then returns true to the driver.
    if (result.outcome == boardgame::InputResult::Played) {
        // A pass leaves tiles laid this turn on the board: they go home, so
        // that the next player does not find them among his own.
        w.game_->ReturnPendingTiles();
        w.drag_->Deselect();
        w.inputPanel_->SetFieldsEnabled(true);
        w.MovesRecorded();
        return true;
    }
    // Any other outcome reopens the turn. On an error the tiles the engine names are selected and
    // drawn before the modal warning, so they are visible while it is up.
    w.game_->ResumeTurn();
    if (result.outcome == boardgame::InputResult::Error) {
        for (TJeton *tile : result.highlight)
            w.views_->SetSelected(*tile, true);
        w.Redraw();
        Dialogs().message(FromCodePage(result.Message()), QString(), MessageIcon::Warning);
    }
    w.Redraw();
    return false;
}

void BoardGameTurnHost::SearchComputerMove()
{
    // The window is marked busy around the search and cleared once it returns.
    window_.SetBusy(1);
    computer_.Search(*window_.game_, *window_.search_);
    window_.SetBusy(0);
}

bool BoardGameTurnHost::PlayComputerMove()
{
    BoardGameWindow &w = window_;
    // The level is the settings'.
    if (computer_.Play(*w.game_, w.config_->Players[std::size_t(w.game_->CurrentPlayer)].Level) == nullptr)
        return false;
    w.AddTimeToCurrent();
    w.MovesRecorded();
    return true;
}

void BoardGameTurnHost::EndOfGame()
{
    BoardGameWindow &w = window_;
    w.game_->ApplyEndOfGame();
    w.MovesRecorded();
    // Phase -2 together with GameOver is what Finished tests, so a later history rebuild appends
    // the final score lines again.
    w.driver_.Phase = -2;
    w.history_->List->addItems(w.FinalScoreLines());
    w.history_->List->scrollToBottom();
    w.UpdateControls();
    const QString victory = w.VictoryText();
    w.ShowStatus(victory);
    Dialogs().message(victory, w.Title);
    w.ShowStatus(victory);
}

} // namespace boardgame_ui
