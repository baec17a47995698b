// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ProposalsPanel: the words the program would propose.
#include "wordgames/common/floating_panel.h"

class QListWidget;

namespace philosophe_ui {

class ProposalsPanel : public wordgame_ui::FloatingPanel {
    Q_OBJECT
public:
    explicit ProposalsPanel(QWidget *parent);
    QListWidget *LB_prop;
};

} // namespace philosophe_ui
