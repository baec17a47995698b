// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WordPanel: the setter's word, typed or revealed.
#include "wordgames/common/floating_panel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace philosophe_ui {

class WordPanel : public wordgame_ui::FloatingPanel {
    Q_OBJECT
public:
    explicit WordPanel(QWidget *parent);
    // Shows the panel with `text` in the edit field, selected and focused;
    // the hint on keeping the word secret only when the setter chooses it
    // (not when a hidden word is revealed at the end of a round).
    void Ask(const QString &text, bool mayKeepSecret);
    QLineEdit *Edit_mot;
    QLabel *Hint;
    QPushButton *Btn_mot;
};

} // namespace philosophe_ui
