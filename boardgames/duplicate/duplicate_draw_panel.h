// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Tirage" panel of the Duplicate window: the letters of the draw as
// tiles, and the time since the deal in its caption.
#include <QGroupBox>
#include <QString>

#include "boardgames/duplicate/duplicate_draw_tiles.h"

namespace duplicate_ui {

class DuplicateDrawPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit DuplicateDrawPanel(QWidget *parent = nullptr);

    DuplicateDrawTiles *Tiles = nullptr;

    void SetDraw(const QString &draw) { Tiles->SetDraw(draw); }
    // The caption: "Tirage " and the time since the deal.
    void SetElapsed(qint64 milliseconds);
};

} // namespace duplicate_ui
