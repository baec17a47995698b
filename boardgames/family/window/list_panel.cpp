// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/list_panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace boardgame_ui {

// The caption and close button form a header row above the list, and the list takes all spare
// height.
ListPanel::ListPanel(const QString &title, QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    Caption = new QLabel(title, this);
    QFont bold = Caption->font();
    bold.setBold(true);
    Caption->setFont(bold);
    CloseButton = new QToolButton(this);
    CloseButton->setText(QStringLiteral("×"));
    CloseButton->setAutoRaise(true);
    CloseButton->setToolTip(QStringLiteral("Fermer"));
    List = new QListWidget(this);
    // The list lines use a fixed-pitch family at 11 pixels.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(11);
    List->setFont(mono);
    // A line longer than the panel is wide goes on under itself rather
    // than out of sight.
    List->setWordWrap(true);
    // No eliding, word wrap, the Adjust resize mode and no horizontal scroll bar together make the
    // lines wrap again to the panel's width when it is resized.
    List->setTextElideMode(Qt::ElideNone);
    List->setResizeMode(QListView::Adjust);
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *header = new QHBoxLayout;
    header->addWidget(Caption, 1);
    header->addWidget(CloseButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 3);
    layout->setSpacing(2);
    layout->addLayout(header);
    layout->addWidget(List, 1);
    // The button hides the panel first and then emits closedByUser, so a listener can uncheck a
    // menu action. Toggle never emits it.
    connect(CloseButton, &QToolButton::clicked, this, [this] {
        hide();
        emit closedByUser();
    });
}

void ListPanel::Toggle(QAction *check)
{
    // The check mirrors isVisible() read after the change, so it follows the panel's actual
    // visibility rather than the requested one.
    setVisible(!isVisible());
    if (isVisible())
        raise();
    if (check)
        check->setChecked(isVisible());
}

} // namespace boardgame_ui
