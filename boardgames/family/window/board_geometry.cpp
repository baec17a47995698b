// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/board_geometry.h"

#include <algorithm>

namespace boardgame_ui {

// Maps board squares to pixel rectangles and back from three values: the side of a square, the
// top-left corner of square (1, 1) and the number of squares on a side. Every rectangle is
// computed from them on each call, and SquareAt inverts SquareRect, so the painter and the views
// that hit-test a picture agree as long as they share the same geometry.
BoardGeometry::BoardGeometry(int squareSize, QPoint origin, int squares)
    : size_(squareSize), origin_(origin), squares_(squares)
{
}

BoardGeometry BoardGeometry::Classic(int squares)
{
    return BoardGeometry(kSquare, QPoint(kBoardMargin, kBoardMargin), squares);
}

BoardGeometry BoardGeometry::Fitting(QSize area, int squares)
{
    // A 400 x 600 area gives 400 / 17 = 23-pixel squares with square (1, 1) at (23, 23); any area
    // under 85 pixels on its short side still gets 5-pixel squares.
    const int size = std::max(5, std::min(area.width(), area.height()) / 17);
    return BoardGeometry(size, QPoint(size, size), squares);
}

QRect BoardGeometry::SquareRect(int col, int row) const
{
    return QRect(origin_.x() + (col - 1) * size_, origin_.y() + (row - 1) * size_, size_, size_);
}

QRect BoardGeometry::BoardRect() const
{
    return QRect(origin_, QSize(squares_ * size_, squares_ * size_));
}

QRect BoardGeometry::ColumnLabelRect(int col) const
{
    return QRect(origin_.x() + (col - 1) * size_, 0, size_, origin_.y());
}

QRect BoardGeometry::RowLabelRect(int row) const
{
    return QRect(0, origin_.y() + (row - 1) * size_, origin_.x(), size_);
}

std::optional<QPoint> BoardGeometry::SquareAt(QPoint point) const
{
    // Floor division: points left of or above the squares stay outside.
    const int dx = point.x() - origin_.x();
    const int dy = point.y() - origin_.y();
    if (dx < 0 || dy < 0)
        return std::nullopt;
    // The sign check above is needed because integer division truncates toward zero, so dx = -5
    // would otherwise land in column 1; with 30-pixel squares at origin 18, x = 47 gives column 1
    // and x = 48 gives column 2.
    const int col = dx / size_ + 1;
    const int row = dy / size_ + 1;
    if (col > squares_ || row > squares_)
        return std::nullopt;
    return QPoint(col, row);
}

} // namespace boardgame_ui
