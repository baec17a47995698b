// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/philosophe/philo_mark_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace philosophe_ui {

MarkPanel::MarkPanel(QWidget *parent)
    : FloatingPanel(QStringLiteral("JvReponse"), QStringLiteral("Indiquez le résultat"), false, parent)
{
    CB_bp = new QComboBox(this);
    CB_bp->setObjectName(QStringLiteral("CB_bp"));
    CB_mp = new QComboBox(this);
    CB_mp->setObjectName(QStringLiteral("CB_mp"));
    Btn_rep = new QPushButton(QStringLiteral("Ok"), this);
    Btn_rep->setObjectName(QStringLiteral("Btn_rep"));
    // As the default button, Ok is triggered by Enter.
    Btn_rep->setDefault(true);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Bien placées :"), CB_bp);
    form->addRow(QStringLiteral("Mal placées :"), CB_mp);
    Body()->addLayout(form);
    Body()->addWidget(Btn_rep, 0, Qt::AlignRight);
    setMinimumWidth(220);
}

void MarkPanel::Ask(int length, bool withMisplaced)
{
    // Both lists are refilled on each call. For example, a length of 5 gives the six items 0 to 5,
    // with 0 selected.
    for (QComboBox *list : {CB_bp, CB_mp}) {
        list->clear();
        for (int n = 0; n <= length; ++n)
            list->addItem(QString::number(n));
        list->setCurrentIndex(0);
    }
    // The misplaced list is disabled when misplaced letters are not marked. HumanMarks then
    // ignores its value.
    CB_mp->setEnabled(withMisplaced);
    ShowCentred();
    // Focus goes to the well-placed list so the setter can pick a value at once.
    CB_bp->setFocus();
}

} // namespace philosophe_ui
