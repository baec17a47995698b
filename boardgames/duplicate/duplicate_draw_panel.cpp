// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/duplicate/duplicate_draw_panel.h"

#include <QVBoxLayout>

#include "boardgames/duplicate/duplicate_texts.h"

namespace duplicate_ui {

// The caption for zero elapsed time is set at once, so the title is shown before the first tick.
DuplicateDrawPanel::DuplicateDrawPanel(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Tirage"));
    Tiles = new DuplicateDrawTiles(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Tiles);
    SetElapsed(0);
}

void DuplicateDrawPanel::SetElapsed(qint64 milliseconds)
{
    const QString caption = DrawCaption(milliseconds);
    // The title is only reset when the caption text changes, so ticks that give the same caption
    // cost nothing.
    if (caption != title())
        setTitle(caption);
}

} // namespace duplicate_ui
