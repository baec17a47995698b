// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/hangman/pendu_panels.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace hangman_ui {

// The word panel has no title and passes false for the flag that HistoryPanel sets to true.
WordPanel::WordPanel(QWidget *parent) : FloatingPanel(QStringLiteral("P_masque"), QString(), false, parent)
{
    auto *label = new QLabel(
        QStringLiteral("Entrez le mot à rechercher en indiquant \nles premières et dernières lettres :"),
        this);
    Edit_masque = new QLineEdit(this);
    Edit_masque->setObjectName(QStringLiteral("Edit_masque"));
    // textEdited fires only on user typing, not on setText, so uppercasing here does not trigger
    // itself again. The cursor is saved because setText moves it to the end: typing "b" between
    // "A" and "C" gives "ABC" with the cursor still after "B". The line edit is the context
    // object, so the connection goes away with it.
    connect(Edit_masque, &QLineEdit::textEdited, Edit_masque, [this](const QString &text) {
        const int cursor = Edit_masque->cursorPosition();
        Edit_masque->setText(text.toUpper());
        Edit_masque->setCursorPosition(cursor);
    });
    B_valider = new QPushButton(QStringLiteral("Valider"), this);
    B_valider->setObjectName(QStringLiteral("B_valider"));
    // As the default button, B_valider is what Enter means in this panel; the returnPressed
    // connection below makes Enter in the edit click it too.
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
    buttons->addWidget(B_propo);
    buttons->addStretch(1);
    buttons->addWidget(B_valider);
    layout->addLayout(buttons);
    layout->addWidget(lab_propo);
    setMinimumWidth(320);
}

// Fills the edit with the mask and shows it next to the proposal. For example, mask "B**T" and
// word "BOAT" give "(Proposition : « B**T » pour « BOAT »)". readOnly decides whether the user may
// change the mask. The panel is centred, then focused and fully selected, so the first key typed
// replaces the whole mask.
void WordPanel::Ask(const QString &mask, const QString &word, bool readOnly)
{
    Edit_masque->setText(mask);
    Edit_masque->setReadOnly(readOnly);
    lab_propo->setText(QStringLiteral("(Proposition : « %1 » pour « %2 »)").arg(mask, word));
    ShowCentred();
    Edit_masque->setFocus();
    Edit_masque->selectAll();
}

// Builds twelve columns, one per letter position. Row 0 holds a one-character box and row 1 its
// checkbox, named Edit_L1..Edit_L12 and CKB_1..CKB_12 from the zero-based arrays. Lab_jeu1 is the
// wrapped instruction and Lab_jeu the large played letter beside it.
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
    // Twelve is the most letters the panel can show; AskMarks, AskMissing and SetBox are all
    // limited to it.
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

// Shows the played letter and lets the user tick where it stands. Positions past the mask's length
// are hidden, and any mask letters beyond twelve are not shown. A '*' is an unknown letter: its
// checkbox starts unticked and enabled. Known letters are ticked and disabled. For mask "A**A",
// boxes 1 and 4 are ticked and locked, and boxes 2 and 3 can be ticked.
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
        const bool hidden = mask[i] == QLatin1Char('*');
        box->setReadOnly(true);
        box->setText(mask.mid(i, 1));
        // Blocks the checkbox's signals only for this iteration, so the state set here reaches no
        // slot listening for a user's tick.
        const QSignalBlocker quiet(check);
        check->setChecked(!hidden);
        check->setEnabled(hidden);
    }
    Place();
}

// Asks for the letters still hidden. Checkboxes are hidden and only '*' positions are editable.
// Such a position is prefilled from word when word has a real letter there. For mask "B**T" and
// word "BO*T", box 2 shows "O", box 3 is empty, both are editable, and box 2 gets focus.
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
        box->setText(hidden ? (i < word.size() && word[i] != QLatin1Char('*') ? word.mid(i, 1) : QString())
                            : mask.mid(i, 1));
        if (hidden && first < 0)
            first = i;
    }
    // Focus is given after Place, once the panel and its boxes are shown. With no '*' in the mask,
    // nothing takes focus.
    Place();
    if (first >= 0)
        Edit_L[std::size_t(first)]->setFocus();
}

// position is 1-based: 1 sets Edit_L[0]. Values outside 1..12 are ignored. The checkbox's signals
// are blocked while its state is set.
void AnswerPanel::SetBox(int position, QChar letter, bool checked)
{
    if (position < 1 || position > 12)
        return;
    Edit_L[std::size_t(position - 1)]->setText(QString(letter));
    const QSignalBlocker quiet(CKB[std::size_t(position - 1)]);
    CKB[std::size_t(position - 1)]->setChecked(checked);
}

// adjustSize shrinks or grows the panel to the boxes now visible before its height is used. The
// value passed to ShowAt is 5 pixels short of the parent's height minus the panel's: for a parent
// 600 high and a panel 120 high, that is 475. With no parent it is 1.
void AnswerPanel::Place()
{
    adjustSize();
    ShowAt(parentWidget() ? parentWidget()->height() - height() - 5 : 1);
}

// Builds the same list panel as pendu_history_panel.cpp: one QListWidget named LbHisto filling the
// body, with a minimum width of 260.
HistoryPanel::HistoryPanel(QWidget *parent)
    : FloatingPanel(QStringLiteral("JvHisto"), QStringLiteral("Historique"), true, parent)
{
    LbHisto = new QListWidget(this);
    LbHisto->setObjectName(QStringLiteral("LbHisto"));
    Body()->addWidget(LbHisto);
    setMinimumWidth(260);
}

} // namespace hangman_ui
