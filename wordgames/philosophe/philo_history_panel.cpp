// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/philosophe/philo_history_panel.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace philosophe_ui {

HistoryPanel::HistoryPanel(QWidget *parent)
    : FloatingPanel(QStringLiteral("Jvhisto"), QStringLiteral("Historique"), true, parent)
{
    Tree = new QTreeWidget(this);
    Tree->setObjectName(QStringLiteral("Tree"));
    // There is a single column with no header row, so each item is one line of text.
    Tree->setHeaderHidden(true);
    Tree->setColumnCount(1);
    Body()->addWidget(Tree);
    setMinimumWidth(240);
}

} // namespace philosophe_ui
