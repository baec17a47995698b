// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/duplicate/duplicate_refresh.h"

#include <QListWidget>
#include <QPushButton>

#include "boardgames/duplicate/duplicate_bag_panel.h"
#include "boardgames/duplicate/duplicate_draw_panel.h"
#include "boardgames/duplicate/duplicate_input_panel.h"
#include "boardgames/duplicate/duplicate_player_table.h"
#include "boardgames/duplicate/duplicate_players_panel.h"
#include "boardgames/duplicate/duplicate_window.h"
#include "boardgames/family/window/board_view.h"
#include "boardgames/family/window/list_panel.h"
#include "framework/core/code_page_text.h"
#include "framework/widgets/config_dialog.h"

namespace duplicate_ui {

namespace {

// Any row not yet played is shown as NotPlayed whatever its validity; a played row is Valid or
// Error depending on IsValid.
DuplicateTableRow::Colour ColourOf(const duplicate::PlayerRow &row)
{
    if (!row.IsPlayed())
        return DuplicateTableRow::Colour::NotPlayed;
    return row.IsValid() ? DuplicateTableRow::Colour::Valid : DuplicateTableRow::Colour::Error;
}

} // namespace

// Redraws every panel except the proposals list, which is filled only after a search or when the
// proposals command is used.
void DuplicateRefresh::All()
{
    Board();
    Draw();
    Bag();
    Table();
    History();
    Commands();
}

void DuplicateRefresh::Board()
{
    TFDuplic &w = window_;
    boardgame_ui::ShownBoard board;
    // Squares with a column or row outside 1 to 15 are left off the shown board rather than passed
    // to At.
    for (const duplicate::DuplicateSquare &square : w.game_->Squares())
        if (square.Col >= 1 && square.Col <= 15 && square.Row >= 1 && square.Row <= 15)
            board.At(square.Col, square.Row) = {square.Letter, square.SquareState, square.IsJoker};
    // The cursor is copied only when the game has one; whether it is drawn follows blinkOn_, which
    // the tick flips.
    if (const auto &cursor = w.game_->Cursor()) {
        board.cursorCol = cursor->col;
        board.cursorRow = cursor->row;
        board.cursorShown = w.blinkOn_;
    }
    w.board_->SetBoard(board);
}

void DuplicateRefresh::Draw()
{
    TFDuplic &w = window_;
    w.drawPanel_->SetDraw(FromCodePage(w.game_->DrawShown()));
    // Elapsed time is the window clock minus the draw's start, so it keeps growing between ticks
    // until the next deal resets DrawStart.
    w.drawPanel_->SetElapsed(w.Now() - w.game_->DrawStart());
}

void DuplicateRefresh::Bag()
{
    TFDuplic &w = window_;
    w.bagPanel_->SetBagFacts({w.game_->VowelCount(), w.game_->ConsonantCount(), w.game_->BagJokers(),
                              w.game_->BagTotal(), FromCodePage(w.game_->Bag())});
    // The draw lines are cleared first so that repeated refreshes do not pile up copies of the
    // same lines.
    w.bagPanel_->ClearDrawLines();
    for (const duplicate::DrawLine &line : w.game_->DrawLines())
        w.bagPanel_->AddDrawLine(FromCodePage(line.Text()));
}

void DuplicateRefresh::Table()
{
    TFDuplic &w = window_;
    std::vector<DuplicatePlayerRows> rows;
    // Players are numbered from 1. Past keeps the newest row first, because EndTurn inserts each
    // finished row at the front, and the table lists them in that order.
    for (int n = 1; n <= w.game_->PlayerCount(); ++n) {
        const duplicate::DuplicatePlayer &player = w.game_->Player(n);
        DuplicatePlayerRows entry;
        entry.current = {FromCodePage(player.Info.Name), FromCodePage(player.Current.MoveText()),
                         FromCodePage(w.game_->NoteText(n)), ColourOf(player.Current), player.Current.IsTop};
        for (const duplicate::PlayerRow &past : player.Past)
            entry.past.push_back({QString::number(past.DrawNo), FromCodePage(past.MoveText()),
                                  QString::number(past.Score), ColourOf(past), past.IsTop});
        rows.push_back(std::move(entry));
    }
    w.players_->Table->SetPlayers(std::move(rows));
    w.players_->Table->SetActivePlayer(w.game_->ActivePlayer());
}

void DuplicateRefresh::History()
{
    TFDuplic &w = window_;
    // The history list is rebuilt from scratch on each refresh, then scrolled to the bottom so the
    // latest kept move is visible.
    w.historyPanel_->List->clear();
    for (const auto &move : w.game_->History())
        w.historyPanel_->List->addItem(FromCodePage(w.game_->HistoryLine(*move)));
    w.historyPanel_->List->scrollToBottom();
}

void DuplicateRefresh::Proposals()
{
    TFDuplic &w = window_;
    w.proposals_->List->clear();
    for (const std::string &line : w.game_->ProposalList())
        w.proposals_->List->addItem(FromCodePage(line));
}

void DuplicateRefresh::Commands()
{
    TFDuplic &w = window_;
    // Commands are enabled only during play: not over, not waiting for configuration, and with at
    // least one player.
    const bool playing = !w.GameOver && !w.pendingConfiguration_ && w.game_->PlayerCount() > 0;
    const int active = w.game_->ActivePlayer();
    // OK is enabled only for a human active player; the range check keeps Player from being called
    // with 0 or an out-of-range number.
    const bool human =
        playing && active >= 1 && active <= w.game_->PlayerCount() && !w.game_->Player(active).IsComputer();
    w.players_->Input->SetProposalEnabled(playing);
    w.players_->Input->BT_ok->setEnabled(human);
    w.players_->Input->SetValidateEnabled(playing);
    w.mprop_->setEnabled(playing);
    w.mchanger_->setEnabled(playing);
}

} // namespace duplicate_ui
