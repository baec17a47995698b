// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/duplicate/duplicate_player_model.h"

#include <QFont>

namespace duplicate_ui {

// The whole row mapping is rebuilt between the begin and end of a reset, so views never read
// places_ that are out of step with players_.
void DuplicatePlayerModel::SetPlayers(std::vector<DuplicatePlayerRows> players)
{
    beginResetModel();
    players_ = std::move(players);
    Rebuild();
    endResetModel();
}

void DuplicatePlayerModel::SetPastRowsShown(bool shown)
{
    // When nothing changes, no reset is made.
    if (shown == pastShown_)
        return;
    beginResetModel();
    pastShown_ = shown;
    Rebuild();
    endResetModel();
}

void DuplicatePlayerModel::Rebuild()
{
    // Rebuild lays each player's current row first, then his past rows if they are shown. For
    // example, with past counts 2 and 1 shown, places_ becomes (0,-1),(0,0),(0,1),(1,-1),(1,0) and
    // firstRows_ becomes {0,3}. With past rows hidden it becomes (0,-1),(1,-1) and {0,1}.
    places_.clear();
    firstRows_.clear();
    for (int p = 0; p < int(players_.size()); ++p) {
        firstRows_.push_back(int(places_.size()));
        places_.push_back({p, -1});
        if (!pastShown_)
            continue;
        for (int past = 0; past < int(players_[std::size_t(p)].past.size()); ++past)
            places_.push_back({p, past});
    }
}

void DuplicatePlayerModel::SetCurrentRow(int player, const DuplicateTableRow &row)
{
    const int tableRow = CurrentRowOf(player);
    // A player number outside 1..PlayerCount is ignored.
    if (tableRow < 0)
        return;
    DuplicateTableRow &current = players_[std::size_t(player - 1)].current;
    // An equal row emits nothing. Otherwise every column of that single table row is refreshed.
    if (current == row)
        return;
    current = row;
    emit dataChanged(index(tableRow, 0), index(tableRow, ColumnCount - 1));
}

void DuplicatePlayerModel::SetActivePlayer(int player)
{
    // Any out-of-range number is normalised to -1, so all cases of "no active player" compare
    // equal below.
    if (player < 1 || player > PlayerCount())
        player = -1;
    if (player == active_)
        return;
    const int before = CurrentRowOf(active_);
    active_ = player;
    // Only the background of the old and the new highlighted rows is repainted. -1 entries are
    // skipped.
    for (int tableRow : {before, CurrentRowOf(active_)})
        if (tableRow >= 0)
            emit dataChanged(index(tableRow, 0), index(tableRow, ColumnCount - 1), {Qt::BackgroundRole});
}

int DuplicatePlayerModel::CurrentRowOf(int player) const
{
    if (player < 1 || player > PlayerCount())
        return -1;
    // This relies on firstRows_ having been rebuilt together with players_.
    return firstRows_[std::size_t(player - 1)];
}

int DuplicatePlayerModel::PlayerAt(int tableRow) const
{
    if (tableRow < 0 || tableRow >= int(places_.size()))
        return -1;
    // Place stores players 0-based, but callers get them 1-based.
    return places_[std::size_t(tableRow)].player + 1;
}

bool DuplicatePlayerModel::IsCurrentRow(int tableRow) const
{
    return tableRow >= 0 && tableRow < int(places_.size()) && places_[std::size_t(tableRow)].past < 0;
}

const DuplicateTableRow *DuplicatePlayerModel::RowAt(int tableRow) const
{
    if (tableRow < 0 || tableRow >= int(places_.size()))
        return nullptr;
    const Place &place = places_[std::size_t(tableRow)];
    const DuplicatePlayerRows &rows = players_[std::size_t(place.player)];
    // A past index counts into the newest-first list, so 0 is the latest past row.
    return place.past < 0 ? &rows.current : &rows.past[std::size_t(place.past)];
}

int DuplicatePlayerModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so any valid parent has no children.
    return parent.isValid() ? 0 : int(places_.size());
}

int DuplicatePlayerModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QColor DuplicatePlayerModel::InkOf(DuplicateTableRow::Colour colour)
{
    switch (colour) {
    case DuplicateTableRow::Colour::Valid:
        return QColor(Qt::black);
    case DuplicateTableRow::Colour::Error:
        return QColor(Qt::red);
    case DuplicateTableRow::Colour::NotPlayed:
        break;
    }
    // NotPlayed falls through to grey.
    return QColor(Qt::gray);
}

QVariant DuplicatePlayerModel::data(const QModelIndex &index, int role) const
{
    const DuplicateTableRow *row = RowAt(index.row());
    if (row == nullptr || index.column() < 0 || index.column() >= ColumnCount)
        return {};
    const bool current = IsCurrentRow(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == PlayerColumn ? row->player
               : index.column() == MoveColumn ? row->move
                                              : row->note;
    case Qt::ForegroundRole:
        // Only the "Coup" column is coloured by the validation state. The other columns are black
        // on current rows and dark grey on past rows.
        if (index.column() == MoveColumn)
            return InkOf(row->colour);
        return current ? QColor(Qt::black) : QColor(80, 80, 80);
    case Qt::FontRole:
        // A row marked best is bold in every column.
        if (row->best) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        // Only current rows are tinted: the active player's row gets the marker colour and the
        // others get the plain current colour. Past rows keep the view's default background.
        if (current)
            return PlayerAt(index.row()) == active_ ? MarkerBackground() : CurrentBackground();
        return {};
    case Qt::TextAlignmentRole:
        // Past rows show their draw number under the name, set off to the right.
        if (index.column() == PlayerColumn && !current)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        // Notes are right-aligned in every row.
        if (index.column() == NoteColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant DuplicatePlayerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal) {
        switch (section) {
        case PlayerColumn:
            return QStringLiteral("Joueur");
        case MoveColumn:
            return QStringLiteral("Coup");
        case NoteColumn:
            return QStringLiteral(" Note");
        default:
            return {};
        }
    }
    // The player's number beside his current row, nothing beside past rows.
    if (IsCurrentRow(section))
        return QString::number(PlayerAt(section));
    return QString();
}

} // namespace duplicate_ui
