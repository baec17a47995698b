// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/duplicate/duplicate_player_table.h"

#include <QFont>
#include <QHeaderView>

namespace duplicate_ui {

DuplicatePlayerTable::DuplicatePlayerTable(QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("Joueurs"));
    setModel(&model_);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    setShowGrid(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows of one height: nothing is measured row by row, so hundreds of
    // rows cost no more than the visible ones.
    QHeaderView *rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 4);
    rows->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rows->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("400")));
    QHeaderView *columns = horizontalHeader();
    columns->setSectionResizeMode(DuplicatePlayerModel::PlayerColumn, QHeaderView::Interactive);
    columns->setSectionResizeMode(DuplicatePlayerModel::MoveColumn, QHeaderView::Stretch);
    columns->setSectionResizeMode(DuplicatePlayerModel::NoteColumn, QHeaderView::Interactive);
    columns->resizeSection(DuplicatePlayerModel::PlayerColumn,
                           fontMetrics().horizontalAdvance(QStringLiteral("Ordinateur 40")) + 12);
    columns->resizeSection(DuplicatePlayerModel::NoteColumn,
                           fontMetrics().horizontalAdvance(QStringLiteral("9999 pts. (100.00  %)")) + 12);
    columns->setHighlightSections(false);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        const int player = model_.PlayerAt(index.row());
        if (player > 0)
            emit playerChosen(player);
    });
}

void DuplicatePlayerTable::SetPastRowsShown(bool shown)
{
    model_.SetPastRowsShown(shown);
    ScrollToActive();
}

void DuplicatePlayerTable::SetActivePlayer(int player)
{
    // The table scrolls to a newly chosen player only: drawn again with the
    // same one, it stays where the user scrolled it.
    const bool changed = player != model_.ActivePlayer();
    model_.SetActivePlayer(player);
    if (changed)
        ScrollToActive();
}

void DuplicatePlayerTable::ScrollToActive()
{
    const int tableRow = model_.CurrentRowOf(model_.ActivePlayer());
    if (tableRow < 0)
        return;
    // After a reset the scroll range is only brought up to date later:
    // bring it now, or the row would be scrolled to within the old range.
    updateGeometries();
    scrollTo(model_.index(tableRow, 0), QAbstractItemView::EnsureVisible);
}

} // namespace duplicate_ui
