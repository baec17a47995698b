// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/hangman/pendu_history_panel.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace hangman_ui {

// Passes the panel's object name "JvHisto" and title "Historique" to FloatingPanel, with the base
// class's true flag.
HistoryPanel::HistoryPanel(QWidget *parent)
    : FloatingPanel(QStringLiteral("JvHisto"), QStringLiteral("Historique"), true, parent)
{
    // The list is parented to the panel, so Qt deletes it with the panel. The panel adds no rows
    // itself; it exposes the list through the public LbHisto pointer.
    LbHisto = new QListWidget(this);
    LbHisto->setObjectName(QStringLiteral("LbHisto"));
    Body()->addWidget(LbHisto);
    setMinimumWidth(260);
}

} // namespace hangman_ui
