// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player table of the Duplicate window ("Joueurs"): for each player his
// current row (the proposal of this draw), then his past rows under it,
// newest first. The window hands in display rows; the table only shows them:
// column "Coup" grey while a row is not played, black when valid, red on an
// error, the best row in bold. Current rows carry the player's number in the
// row header, the selected player's current row is highlighted.
#include <QTableView>

#include "boardgames/duplicate/duplicate_player_model.h"

namespace duplicate_ui {

class DuplicatePlayerTable : public QTableView {
    Q_OBJECT
public:
    explicit DuplicatePlayerTable(QWidget *parent = nullptr);

    DuplicatePlayerModel &Model() { return model_; }
    const DuplicatePlayerModel &Model() const { return model_; }

    void SetPlayers(std::vector<DuplicatePlayerRows> players) { model_.SetPlayers(std::move(players)); }
    void SetCurrentRow(int player, const DuplicateTableRow &row) { model_.SetCurrentRow(player, row); }
    // Keeps the active player's current row in view.
    void SetPastRowsShown(bool shown);
    // Highlights the player's current row and scrolls it into view.
    void SetActivePlayer(int player);

signals:
    // A click on one of a player's rows.
    void playerChosen(int player);

private:
    void ScrollToActive();

    DuplicatePlayerModel model_;
};

} // namespace duplicate_ui
