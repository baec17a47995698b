// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AnswerPanel: where the played letter stands, or the missing letters.
#include "wordgames/common/floating_panel.h"
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hangman_ui {

class AnswerPanel : public wordgame_ui::FloatingPanel {
    Q_OBJECT
public:
    explicit AnswerPanel(QWidget *parent);
    // Where the played letter stands: the mask in the boxes, a check box
    // under each hidden position.
    void AskMarks(QChar letter, const QString &mask);
    // The missing letters: the boxes of the hidden positions editable,
    // filled with `word` when it is known.
    void AskMissing(const QString &mask, const QString &word);
    // Centred horizontally, 5 pixels above the bottom of its parent.
    void Place();
    void SetBox(int position, QChar letter, bool checked);
    QLabel *Lab_jeu1;
    QLabel *Lab_jeu;
    std::array<QLineEdit *, 12> Edit_L{};
    std::array<QCheckBox *, 12> CKB{};
    QPushButton *b_reponse;
};

} // namespace hangman_ui
