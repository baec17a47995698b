// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/duplicate/duplicate_players_panel.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace duplicate_ui {

// The box and the table are children of the panel, so Qt deletes them with it.
DuplicatePlayersPanel::DuplicatePlayersPanel(QWidget *parent) : QGroupBox(QStringLiteral("Joueurs"), parent)
{
    setObjectName(QStringLiteral("PanelJoueurs"));
    Input = new DuplicateInputPanel(this);
    Table = new DuplicatePlayerTable(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(Input);
    // Stretch factor 1 gives the table all extra height, while the input panel and the box keep
    // their own.
    layout->addWidget(Table, 1);
    PastRows = new QCheckBox(QStringLiteral("Afficher les tirages passés"), this);
    // The box starts from the model's setting, so box and table agree before the first toggle.
    PastRows->setChecked(Table->Model().PastRowsShown());
    layout->addWidget(PastRows);
    // Each toggle also scrolls back to the active player's current row.
    connect(PastRows, &QCheckBox::toggled, Table, &DuplicatePlayerTable::SetPastRowsShown);
}

} // namespace duplicate_ui
