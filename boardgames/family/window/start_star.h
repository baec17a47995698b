// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five-pointed star that marks a board's starting square: its points
// reach `outer` of the square's width from its centre, its hollows `inner`
// of that reach; it is filled and edged in the look's colours.
#include <QColor>
#include <QRectF>

class QPainter;

namespace boardgame_ui {

struct StarLook {
    double outer = 0.36;
    double inner = 0.42;
    QColor edge;
    QColor fill;
};

// Sets the painter's pen and brush; the caller saves its state if it needs it.
void DrawStartStar(QPainter &painter, const QRectF &square, const StarLook &look);

} // namespace boardgame_ui
