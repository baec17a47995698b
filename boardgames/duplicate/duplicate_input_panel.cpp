// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/duplicate/duplicate_input_panel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "boardgames/family/window/input_panel.h"

namespace duplicate_ui {
using boardgame_ui::InputPanel;

namespace {

QLineEdit *Field(const QString &name, int width, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setFixedWidth(width);
    return field;
}

} // namespace

DuplicateInputPanel::DuplicateInputPanel(QWidget *parent) : QFrame(parent)
{
    // Widths are measured in the panel font's width of a digit, plus 12 pixels. For example, with
    // an 8-pixel digit the number field is 4*8+12 = 44 px wide and each coordinate field is 3*8+12
    // = 36 px wide.
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    Numero = Field(QStringLiteral("Numero"), 4 * digit + 12, this);
    Coord1 = Field(QStringLiteral("Coord1"), 3 * digit + 12, this);
    Coord2 = Field(QStringLiteral("Coord2"), 3 * digit + 12, this);
    Mot = new QLineEdit(this);
    Mot->setObjectName(QStringLiteral("Mot"));
    Mot->setMinimumWidth(10 * digit);
    // The word is capped at 15 characters and each coordinate at 2. The player number is capped at
    // 3 digits, which is enough for a table of up to 40 players.
    Mot->setMaxLength(15);
    Coord1->setMaxLength(2);
    Coord2->setMaxLength(2);
    Numero->setMaxLength(3);
    BT_ok = new QPushButton(QStringLiteral("Ok"), this);
    BT_ok->setObjectName(QStringLiteral("BT_ok"));
    BT_valider = new QPushButton(QStringLiteral("Valider"), this);
    BT_valider->setObjectName(QStringLiteral("BT_valider"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    layout->addWidget(new QLabel(QStringLiteral("Joueur :"), this));
    layout->addWidget(Numero);
    layout->addSpacing(6);
    layout->addWidget(Coord1);
    layout->addWidget(Coord2);
    layout->addWidget(Mot, 1);
    layout->addWidget(BT_ok);
    layout->addSpacing(6);
    layout->addWidget(BT_valider);

    // Only the two coordinate fields are filtered. The number and the word accept any key.
    Coord1->installEventFilter(this);
    Coord2->installEventFilter(this);

    // textEdited fires only on the user's own edits, so SetPlayerNumber never echoes back here.
    // Text that is not a number arrives as -1.
    connect(Numero, &QLineEdit::textEdited, this, [this] { emit playerNumberChanged(PlayerNumber()); });
    for (QLineEdit *field : {Coord1, Coord2, Mot}) {
        // An edit in any one of the three fields sends all three together, so the listener always
        // validates a whole proposal.
        connect(field, &QLineEdit::textEdited, this, [this] { emit proposalChanged(Fields()); });
        connect(field, &QLineEdit::returnPressed, this, [this] {
            // Enter acts as "Ok" only while "Ok" is enabled, so it cannot submit anything the
            // button itself would refuse.
            if (BT_ok->isEnabled())
                emit okClicked();
        });
    }
    // Both buttons are forwarded straight to the panel's own signals.
    connect(BT_ok, &QPushButton::clicked, this, &DuplicateInputPanel::okClicked);
    connect(BT_valider, &QPushButton::clicked, this, &DuplicateInputPanel::validateClicked);
}

ProposalFields DuplicateInputPanel::Fields() const
{
    // The texts are passed on exactly as typed, with no trimming or change of case.
    return {Coord1->text(), Coord2->text(), Mot->text()};
}

void DuplicateInputPanel::SetFields(const ProposalFields &fields)
{
    // setText never emits textEdited; the blockers also keep textChanged
    // listeners of the window quiet.
    const QSignalBlocker b1(Coord1), b2(Coord2), b3(Mot);
    Coord1->setText(fields.coord1);
    Coord2->setText(fields.coord2);
    Mot->setText(fields.word);
}

void DuplicateInputPanel::SetPlayerNumber(int number)
{
    const QSignalBlocker blocker(Numero);
    Numero->setText(QString::number(number));
}

int DuplicateInputPanel::PlayerNumber() const
{
    bool ok = false;
    // Surrounding spaces are ignored, so " 12 " gives 12. Any text toInt accepts is returned as it
    // is, so "0" gives 0. Only empty or non-numeric text gives -1.
    const int number = Numero->text().trimmed().toInt(&ok);
    return ok ? number : -1;
}

void DuplicateInputPanel::SetProposalEnabled(bool enabled)
{
    // "Valider" is left out here. It is switched on its own by SetValidateEnabled.
    for (QWidget *widget :
         {static_cast<QWidget *>(Numero), static_cast<QWidget *>(Coord1), static_cast<QWidget *>(Coord2),
          static_cast<QWidget *>(Mot), static_cast<QWidget *>(BT_ok)})
        widget->setEnabled(enabled);
}

void DuplicateInputPanel::SetValidateEnabled(bool enabled)
{
    BT_valider->setEnabled(enabled);
}

void DuplicateInputPanel::FocusCoordinates()
{
    Coord1->setFocus(Qt::OtherFocusReason);
    // Selecting the existing text lets the next key replace it.
    Coord1->selectAll();
}

bool DuplicateInputPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The coordinates take the same keys as in the classic window.
    if ((watched == Coord1 || watched == Coord2) && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only printable characters are checked. Editing keys such as arrows and Backspace carry
        // no printable text and pass through. Returning true swallows a character that
        // AcceptedCoordinateKey refuses, so it never reaches the field.
        if (!key->text().isEmpty() && key->text().at(0).isPrint() &&
            !InputPanel::AcceptedCoordinateKey(key->text()))
            return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace duplicate_ui
