// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/start_star.h"

#include <cmath>
#include <QPainter>
#include <QPolygonF>

namespace boardgame_ui {

void DrawStartStar(QPainter &painter, const QRectF &square, const StarLook &look)
{
    QPolygonF star;
    const QPointF centre = square.center();
    // With a square 40 pixels wide and the default look, the points lie 14.4 pixels from the
    // centre and the hollows 14.4 × 0.42 ≈ 6.05 pixels from it.
    const double outer = square.width() * look.outer;
    const double inner = outer * look.inner;
    for (int i = 0; i < 10; ++i) {
        // There are ten vertices 36 degrees apart, starting straight up (y grows downward): the
        // even ones are points and the odd ones hollows.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? outer : inner;
        star << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
    // The edge is a pen one pixel wide.
    painter.setPen(QPen(look.edge, 1));
    painter.setBrush(look.fill);
    painter.drawPolygon(star);
}

} // namespace boardgame_ui
