// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WordPanel: the setter's word or mask, with the program's proposal.
#include "wordgames/common/floating_panel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace hangman_ui {

class WordPanel : public wordgame_ui::FloatingPanel {
    Q_OBJECT
public:
    explicit WordPanel(QWidget *parent);
    // Shows the proposal; the edit is read only when every player is a computer.
    void Ask(const QString &mask, const QString &word, bool readOnly);
    QLineEdit *Edit_masque;
    QPushButton *B_valider;
    QPushButton *B_propo;
    QLabel *lab_propo;
};

} // namespace hangman_ui
