// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BoardGeometry: where the squares of a board picture lie, for the painter
// and for the views that hit-test the picture.
#include <optional>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace boardgame_ui {

inline constexpr int kSquare = 30;
// The margin of the classic board picture around the squares (labels).
inline constexpr int kBoardMargin = 18;

// Where the squares of a board picture lie: the side of a square, the
// top-left corner of square (1, 1) and the number of squares on a side.
// The labels sit in the band before the squares: column numbers in the
// band above (origin y high), row letters in the band to the left (origin x
// wide).
class BoardGeometry {
public:
    BoardGeometry(int squareSize, QPoint origin, int squares = 15);

    // The classic picture: 30-pixel squares after an 18-pixel margin.
    static BoardGeometry Classic(int squares = 15);
    // A board filling an area: the square size is min(width, height) / 17,
    // at least 5; row 0 and column 0 hold the labels, so square (col, row)
    // occupies [col x size, (col + 1) x size) on both axes.
    static BoardGeometry Fitting(QSize area, int squares = 15);

    int SquareSize() const { return size_; }
    QPoint Origin() const { return origin_; }
    int Squares() const { return squares_; }

    // Square (col, row), 1-based.
    QRect SquareRect(int col, int row) const;
    // The squares together.
    QRect BoardRect() const;
    // Where the number of column col and the letter of row row are written.
    QRect ColumnLabelRect(int col) const;
    QRect RowLabelRect(int row) const;
    // The square under a point as (col, row), each 1..squares; none off the
    // squares (the labels included).
    std::optional<QPoint> SquareAt(QPoint point) const;

    bool operator==(const BoardGeometry &) const = default;

private:
    int size_;
    QPoint origin_;
    int squares_;
};

} // namespace boardgame_ui
