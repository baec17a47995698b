// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/hangman/pendu_answer_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hangman_ui {

// Lays out a header row with the instruction text and the large played-letter label. Under it is a
// grid of twelve one-letter boxes with a check box beneath each, then the OK button. The OK button
// is the default button, so pressing Enter in the panel presses it.
AnswerPanel::AnswerPanel(QWidget *parent) : FloatingPanel(QStringLiteral("P_rep"), QString(), false, parent)
{
    Lab_jeu1 = new QLabel(this);
    Lab_jeu1->setObjectName(QStringLiteral("Lab_jeu1"));
    Lab_jeu1->setWordWrap(true);
    Lab_jeu = new QLabel(this);
    Lab_jeu->setObjectName(QStringLiteral("Lab_jeu"));
    QFont big = Lab_jeu->font();
    big.setPixelSize(28);
    big.setBold(true);
    Lab_jeu->setFont(big);
    auto *boxes = new QGridLayout;
    // Twelve columns, one for each letter of the longest word the game accepts; AskMarks and
    // AskMissing hide the columns past the word's length.
    for (int i = 0; i < 12; ++i) {
        Edit_L[std::size_t(i)] = new QLineEdit(this);
        Edit_L[std::size_t(i)]->setObjectName(QStringLiteral("Edit_L%1").arg(i + 1));
        Edit_L[std::size_t(i)]->setMaxLength(1);
        Edit_L[std::size_t(i)]->setFixedWidth(26);
        Edit_L[std::size_t(i)]->setAlignment(Qt::AlignCenter);
        CKB[std::size_t(i)] = new QCheckBox(this);
        CKB[std::size_t(i)]->setObjectName(QStringLiteral("CKB_%1").arg(i + 1));
        boxes->addWidget(Edit_L[std::size_t(i)], 0, i, Qt::AlignCenter);
        boxes->addWidget(CKB[std::size_t(i)], 1, i, Qt::AlignCenter);
    }
    b_reponse = new QPushButton(QStringLiteral("OK"), this);
    b_reponse->setObjectName(QStringLiteral("b_reponse"));
    b_reponse->setDefault(true);
    QVBoxLayout *layout = Body();
    auto *head = new QHBoxLayout;
    head->addWidget(Lab_jeu1, 1);
    head->addWidget(Lab_jeu);
    layout->addLayout(head);
    layout->addLayout(boxes);
    layout->addWidget(b_reponse, 0, Qt::AlignRight);
}

void AnswerPanel::AskMarks(QChar letter, const QString &mask)
{
    Lab_jeu->setText(QString(letter));
    Lab_jeu->show();
    Lab_jeu1->setText(QStringLiteral(
        "Cochez les lettres bien placées puis cliquez sur le bouton \"OK\". La lettre jouée est :"));
    for (int i = 0; i < 12; ++i) {
        const bool used = i < mask.size();
        QLineEdit *box = Edit_L[std::size_t(i)];
        QCheckBox *check = CKB[std::size_t(i)];
        box->setVisible(used);
        check->setVisible(used);
        if (!used)
            continue;
        // '*' marks a position not found yet. Positions already shown are checked and locked, so
        // the player can only tick positions that were still hidden.
        const bool hidden = mask[i] == QLatin1Char('*');
        box->setReadOnly(true);
        box->setText(mask.mid(i, 1));
        // Blocks the toggled signal while the panel is being filled, so setting the box here is
        // not taken as the player marking a position.
        const QSignalBlocker quiet(check);
        check->setChecked(!hidden);
        check->setEnabled(hidden);
    }
    Place();
}

void AnswerPanel::AskMissing(const QString &mask, const QString &word)
{
    Lab_jeu->hide();
    Lab_jeu1->setText(QStringLiteral("Donnez les lettres manquantes"));
    int first = -1;
    for (int i = 0; i < 12; ++i) {
        const bool used = i < mask.size();
        QLineEdit *box = Edit_L[std::size_t(i)];
        CKB[std::size_t(i)]->hide();
        box->setVisible(used);
        if (!used)
            continue;
        const bool hidden = mask[i] == QLatin1Char('*');
        box->setReadOnly(!hidden);
        // A hidden box is editable and shows the word's letter when the word is known there, else
        // nothing; a shown box holds the mask letter read only. For example, with mask "M****N"
        // and word "MACHIN", box 2 is editable and shows 'A'.
        box->setText(hidden ? (i < word.size() && word[i] != QLatin1Char('*') ? word.mid(i, 1) : QString())
                            : mask.mid(i, 1));
        // Remembers the first hidden position so it can get the focus after placing, letting the
        // player type at once.
        if (hidden && first < 0)
            first = i;
    }
    Place();
    if (first >= 0)
        Edit_L[std::size_t(first)]->setFocus();
}

void AnswerPanel::SetBox(int position, QChar letter, bool checked)
{
    // Positions are 1-based like the cards; anything outside 1..12 is ignored.
    if (position < 1 || position > 12)
        return;
    Edit_L[std::size_t(position - 1)]->setText(QString(letter));
    const QSignalBlocker quiet(CKB[std::size_t(position - 1)]);
    CKB[std::size_t(position - 1)]->setChecked(checked);
}

void AnswerPanel::Place()
{
    // adjustSize must come first so height() is the new height: a parent 600 high and a panel 120
    // high give ShowAt(475); with no parent it goes to 1.
    adjustSize();
    ShowAt(parentWidget() ? parentWidget()->height() - height() - 5 : 1);
}

} // namespace hangman_ui
