// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/player_table.h"

#include "framework/core/game_settings.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

// Four columns: name and player kind stretch, and two unlabelled 24-pixel columns keep a fixed
// width.
PlayerTable::PlayerTable(GameSettings &settings, QWidget *parent) : QTableWidget(parent), settings_(settings)
{
    setObjectName(QStringLiteral("ListeJoueurs"));
    setColumnCount(4);
    setHorizontalHeaderLabels(
        {QStringLiteral("Nom"), QStringLiteral("Type de joueur"), QString(), QString()});
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(3, QHeaderView::Fixed);
    horizontalHeader()->resizeSection(2, 24);
    horizontalHeader()->resizeSection(3, 24);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing on a selected cell open its editor at once.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // The delegate is parented to the table, so it lives as long as the table.
    setItemDelegate(new PlayerCellDelegate(settings_, this));
}

void PlayerTable::Rebuild(int count)
{
    // Clamping keeps row + 1 inside Players; a negative count gives an empty table. Row r shows
    // player r + 1, so slot 0 of Players is never shown.
    count = std::clamp(count, 0, kPlayerSlots);
    setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const Tjoueur &player = settings_.Players[row + 1];
        const QString texts[4] = {player.Name, settings_.PlayerKindText(player.Level), QString(), QString()};
        for (int column = 0; column < 4; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            // Columns 2 and 3 only hold empty items that cannot be edited.
            if (column >= 2)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            setItem(row, column, item);
        }
    }
}

// When the current cell has an open editor, the delegate writes its value into the player's data
// and into the cell, as Enter would; with none open nothing changes.
void PlayerTable::CommitOpenEdit()
{
    const QModelIndex here = currentIndex();
    if (QWidget *editor = here.isValid() ? indexWidget(here) : nullptr)
        itemDelegate()->setModelData(editor, model(), here);
}

// On the first or last row nothing happens: Up on row 0 gives row -1 and returns early.
void PlayerTable::MoveEdit(int delta)
{
    const QModelIndex here = currentIndex();
    const int row = here.row() + delta;
    if (!here.isValid() || row < 0 || row >= rowCount())
        return;
    setCurrentCell(row, here.column());
    // editItem opens the delegate's editor on the new cell, in the same column as before.
    editItem(item(row, here.column()));
}

PlayerCellDelegate::PlayerCellDelegate(GameSettings &settings, PlayerTable *table)
    : QStyledItemDelegate(table), settings_(settings), table_(table)
{
}

// Column 0 gets a frameless line edit and column 1 a list of the player kinds from the settings;
// any other column gets no editor.
QWidget *PlayerCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &index) const
{
    if (index.column() == 0) {
        auto *box = new QLineEdit(parent);
        box->setObjectName(QStringLiteral("NameEditor"));
        box->setFrame(false);
        return box;
    }
    if (index.column() == 1) {
        auto *list = new QComboBox(parent);
        list->setObjectName(QStringLiteral("KindEditor"));
        list->addItems(settings_.FillKindList());
        return list;
    }
    return nullptr;
}

void PlayerCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Row r edits player r + 1, as in Rebuild.
    const Tjoueur &player = settings_.Players[index.row() + 1];
    if (auto *box = qobject_cast<QLineEdit *>(editor)) {
        box->setText(player.Name);
        box->selectAll();
    } else if (auto *list = qobject_cast<QComboBox *>(editor)) {
        // A level past the end of the list shows the first entry instead.
        list->setCurrentIndex(player.Level < list->count() ? player.Level : 0);
    }
}

void PlayerCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                      const QModelIndex &index) const
{
    Tjoueur &player = settings_.Players[index.row() + 1];
    if (auto *box = qobject_cast<QLineEdit *>(editor)) {
        player.Name = box->text();
        model->setData(index, player.Name);
    } else if (auto *list = qobject_cast<QComboBox *>(editor)) {
        const int level = list->currentIndex();
        // The level must fit the uint8_t field; an empty list gives index -1 and leaves the player
        // unchanged. Level 0 is a human player, any other level a computer.
        if (level >= 0 && level <= 254) {
            player.Level = std::uint8_t(level);
            player.IsComputer = level != 0;
        }
        // The cell text comes from the stored level, so a rejected index still shows the player's
        // unchanged kind.
        model->setData(index, settings_.PlayerKindText(player.Level));
    }
}

bool PlayerCellDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad's Enter carries the keypad modifier: it is no modifier here.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        int delta = 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Down)
            delta = 1;
        else if (key->key() == Qt::Key_Up)
            delta = -1;
        const auto *list = qobject_cast<QComboBox *>(object);
        // While the kind list's popup is visible, Up, Down and Enter stay with the list to choose
        // an entry.
        const bool droppedDown = list && list->view()->isVisible();
        if (delta != 0 && plain && !droppedDown) {
            auto *editor = static_cast<QWidget *>(object);
            // commitData goes first so setModelData saves the value before closeEditor removes the
            // editor.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            // Open the next editor once this one has gone.
            QPointer<PlayerTable> table = table_;
            QTimer::singleShot(0, table, [table, delta] {
                if (table)
                    table->MoveEdit(delta);
            });
            // Returning true keeps the key from reaching the editor and the view.
            return true;
        }
    }
    // Other keys, and keys held with modifiers, go to the base filter, which handles keys such as
    // Tab and Escape.
    return QStyledItemDelegate::eventFilter(object, event);
}
