// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/hangman/pendu_word_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hangman_ui {

WordPanel::WordPanel(QWidget *parent) : FloatingPanel(QStringLiteral("P_masque"), QString(), false, parent)
{
    auto *label = new QLabel(
        QStringLiteral("Entrez le mot à rechercher en indiquant \nles premières et dernières lettres :"),
        this);
    Edit_masque = new QLineEdit(this);
    Edit_masque->setObjectName(QStringLiteral("Edit_masque"));
    // textEdited fires only on the user's edits, not on setText, so upper-casing here does not
    // call itself again. The cursor is saved and put back because setText moves it to the end of
    // the text.
    connect(Edit_masque, &QLineEdit::textEdited, Edit_masque, [this](const QString &text) {
        const int cursor = Edit_masque->cursorPosition();
        Edit_masque->setText(text.toUpper());
        Edit_masque->setCursorPosition(cursor);
    });
    B_valider = new QPushButton(QStringLiteral("Valider"), this);
    B_valider->setObjectName(QStringLiteral("B_valider"));
    // Two paths make Return validate: B_valider is the default button, and returnPressed in the
    // edit is also wired to its click.
    B_valider->setDefault(true);
    B_propo = new QPushButton(QStringLiteral("Autre proposition"), this);
    B_propo->setObjectName(QStringLiteral("B_propo"));
    connect(Edit_masque, &QLineEdit::returnPressed, B_valider, &QPushButton::click);
    lab_propo = new QLabel(this);
    lab_propo->setObjectName(QStringLiteral("lab_propo"));
    QVBoxLayout *layout = Body();
    layout->addWidget(label);
    layout->addWidget(Edit_masque);
    auto *buttons = new QHBoxLayout;
    // The bottom row puts B_propo on the left and B_valider on the right, with a stretch between
    // them.
    buttons->addWidget(B_propo);
    buttons->addStretch(1);
    buttons->addWidget(B_valider);
    layout->addLayout(buttons);
    layout->addWidget(lab_propo);
    setMinimumWidth(320);
}

void WordPanel::Ask(const QString &mask, const QString &word, bool readOnly)
{
    Edit_masque->setText(mask);
    Edit_masque->setReadOnly(readOnly);
    // Example: Ask("P...E", "PHRASE", false) shows the label (Proposition : « P...E » pour «
    // PHRASE »).
    lab_propo->setText(QStringLiteral("(Proposition : « %1 » pour « %2 »)").arg(mask, word));
    ShowCentred();
    // The edit takes focus with its whole text selected, so the first key typed replaces the
    // proposal.
    Edit_masque->setFocus();
    Edit_masque->selectAll();
}

} // namespace hangman_ui
