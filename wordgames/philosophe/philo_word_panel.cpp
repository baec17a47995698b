// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/philosophe/philo_word_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace philosophe_ui {

WordPanel::WordPanel(QWidget *parent)
    : FloatingPanel(QStringLiteral("JvChoix_mot"), QStringLiteral("Choisissez un mot"), false, parent)
{
    auto *label = new QLabel(QStringLiteral("Indiquez le mot à trouver :"), this);
    Edit_mot = new QLineEdit(this);
    Edit_mot->setObjectName(QStringLiteral("Edit_mot"));
    // At most 20 characters can be typed into the word field.
    Edit_mot->setMaxLength(20);
    // Typed letters show as capitals, as the word will be read.
    connect(Edit_mot, &QLineEdit::textEdited, Edit_mot, [this](const QString &text) {
        // Calling setText moves the cursor to the end. Saving and restoring the position keeps
        // letters typed mid-word in place. setText does not emit textEdited, so this handler does
        // not call itself again.
        const int cursor = Edit_mot->cursorPosition();
        Edit_mot->setText(text.toUpper());
        Edit_mot->setCursorPosition(cursor);
    });
    Btn_mot = new QPushButton(QStringLiteral("Ok"), this);
    Btn_mot->setObjectName(QStringLiteral("Btn_mot"));
    Btn_mot->setDefault(true);
    // Pressing Return in the field clicks Ok, so both ways of confirming emit the same clicked
    // signal.
    connect(Edit_mot, &QLineEdit::returnPressed, Btn_mot, &QPushButton::click);
    auto *row = new QHBoxLayout;
    row->addWidget(Edit_mot, 1);
    row->addWidget(Btn_mot);
    Body()->addWidget(label);
    Body()->addLayout(row);
    Hint = new QLabel(QStringLiteral("Tapez « ***** » pour garder le mot secret et noter vous-même."), this);
    Hint->setWordWrap(true);
    Hint->setStyleSheet(QStringLiteral("color: #555"));
    Body()->addWidget(Hint);
    setMinimumWidth(300);
}

void WordPanel::Ask(const QString &text, bool mayKeepSecret)
{
    // The hint is shown only when mayKeepSecret is true; otherwise it is hidden.
    Hint->setVisible(mayKeepSecret);
    Edit_mot->setText(text);
    ShowCentred();
    Edit_mot->setFocus();
    // Selecting all the text lets the setter type straight over what is shown.
    Edit_mot->selectAll();
}

} // namespace philosophe_ui
