// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MarkPanel: the setter's marks of a proposal, well placed and misplaced letters.
#include "wordgames/common/floating_panel.h"

class QComboBox;
class QPushButton;

namespace philosophe_ui {

class MarkPanel : public wordgame_ui::FloatingPanel {
    Q_OBJECT
public:
    explicit MarkPanel(QWidget *parent);
    // Both lists hold 0 to `length`, 0 selected; the misplaced list is
    // enabled only when misplaced letters are marked.
    void Ask(int length, bool withMisplaced);
    QComboBox *CB_bp;
    QComboBox *CB_mp;
    QPushButton *Btn_rep;
};

} // namespace philosophe_ui
