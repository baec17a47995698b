// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HistoryPanel: the list of the rounds played.
#include "wordgames/common/floating_panel.h"

class QListWidget;

namespace hangman_ui {

class HistoryPanel : public wordgame_ui::FloatingPanel {
    Q_OBJECT
public:
    explicit HistoryPanel(QWidget *parent);
    QListWidget *LbHisto;
};

} // namespace hangman_ui
