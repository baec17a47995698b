// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/philosophe/philo_proposals_panel.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace philosophe_ui {

ProposalsPanel::ProposalsPanel(QWidget *parent)
    : FloatingPanel(QStringLiteral("JvProp"), QStringLiteral("Coups possibles"), true, parent)
{
    setToolTip(QStringLiteral("Liste des coups possibles"));
    LB_prop = new QListWidget(this);
    LB_prop->setObjectName(QStringLiteral("LB_prop"));
    // A monospaced font keeps the listed proposals, all of the round's length, aligned letter
    // under letter.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    LB_prop->setFont(mono);
    Body()->addWidget(LB_prop);
    setMinimumWidth(160);
}

} // namespace philosophe_ui
