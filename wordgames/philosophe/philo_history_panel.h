// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HistoryPanel: the rounds played and their proposals.
#include "wordgames/common/floating_panel.h"

class QTreeWidget;

namespace philosophe_ui {

class HistoryPanel : public wordgame_ui::FloatingPanel {
    Q_OBJECT
public:
    explicit HistoryPanel(QWidget *parent);
    QTreeWidget *Tree;
};

} // namespace philosophe_ui
