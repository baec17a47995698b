// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/board_painter.h"

#include <algorithm>
#include <cmath>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "boardgames/family/engine/letters.h"
#include "boardgames/family/window/start_star.h"
#include "framework/widgets/fixed_pitch_font.h"

namespace boardgame_ui {

namespace {

// Draws a whole board picture into a new QImage in three passes: the label bands, then each square
// filled in its premium colour with its text or the start star, then the grid, which goes last so
// its lines stay visible over the fills. BoardStyle supplies the colours and label options and
// BoardGeometry every rectangle. BoardPictureSize and LabelsFit are shared with callers that size
// or hit-test the same picture. The functions keep no state, so each call builds its picture
// again.
QString PremiumLabel(boardgame::Premium premium)
{
    switch (premium) {
    case boardgame::Premium::WordTriple:
        return QStringLiteral("M×3");
    case boardgame::Premium::WordDouble:
        return QStringLiteral("M×2");
    case boardgame::Premium::LetterTriple:
        return QStringLiteral("L×3");
    case boardgame::Premium::LetterDouble:
        return QStringLiteral("L×2");
    default:
        return QString();
    }
}

} // namespace

// Clamped to 1 because QFont rejects a pixel size below 1, which a very small scaled geometry
// could otherwise ask for.
QFont PixelFont(int pixels, bool bold, const QString &family)
{
    QFont font(family);
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// This free function always answers with the classic style's colours, whatever style a picture is
// drawn in.
QColor PremiumColour(boardgame::Premium premium)
{
    return BoardStyle::Classic().PremiumColour(premium);
}

namespace {

QFont LabelFont(const BoardGeometry &geometry, const BoardStyle &style)
{
    // A labelPixels of 0 scales the labels with the square: 30-pixel squares give 18-pixel labels,
    // and squares under 10 pixels get the floor of 6.
    const int pixels = style.labelPixels > 0 ? style.labelPixels : std::max(6, geometry.SquareSize() * 3 / 5);
    return PixelFont(pixels, style.labelBold, style.labelFamily);
}

} // namespace

bool LabelsFit(const BoardGeometry &geometry, const BoardStyle &style)
{
    if (!style.labelsOnlyWhenTheyFit)
        return true;
    const QFontMetrics metrics(LabelFont(geometry, style));
    // "15" stands for the widest column number of a 15-square board; both its width and its ascent
    // must be strictly less than a square side, or no label is drawn.
    return metrics.horizontalAdvance(QStringLiteral("15")) < geometry.SquareSize() &&
           metrics.ascent() < geometry.SquareSize();
}

QSize BoardPictureSize(const BoardGeometry &geometry, const BoardStyle &style)
{
    const int squares = geometry.Squares() * geometry.SquareSize();
    const QPoint o = geometry.Origin();
    // With labels on all sides the band is repeated: 15 squares of 30 at origin 18 give 18 + 450 +
    // 18 = 486. Otherwise the extra pixel holds the last grid line, drawn at origin + squares x
    // side.
    if (style.labelsOnAllSides)
        return QSize(2 * o.x() + squares, 2 * o.y() + squares);
    return QSize(o.x() + squares + 1, o.y() + squares + 1);
}

QImage BoardPicture(const boardgame::BoardLayout &layout)
{
    // The layout's size becomes the number of squares, so any board size gets the classic 30-pixel
    // squares.
    return BoardPicture(BoardGeometry::Classic(layout.Size()), BoardStyle::Classic(), layout);
}

QImage BoardPicture(const BoardGeometry &geometry, const BoardStyle &style,
                    const boardgame::BoardLayout &layout)
{
    const int n = geometry.Squares();
    const int s = geometry.SquareSize();
    const QPoint o = geometry.Origin();
    const QSize side = BoardPictureSize(geometry, style);
    QImage picture(side, QImage::Format_RGB32);
    picture.fill(style.background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Column numbers above, row letters to the left (and below and to the
    // right when the style repeats them).
    if (LabelsFit(geometry, style)) {
        painter.setPen(style.labelInk);
        painter.setFont(LabelFont(geometry, style));
        for (int i = 1; i <= n; ++i) {
            const QString number = QString::number(i);
            const QRect top = geometry.ColumnLabelRect(i);
            painter.drawText(top, Qt::AlignCenter, number);
            if (style.labelsOnAllSides)
                painter.drawText(top.translated(0, side.height() - o.y()), Qt::AlignCenter, number);
            const QString letter(QChar(boardgame::RowLetter(i)));
            const QRect left = geometry.RowLabelRect(i);
            painter.drawText(left, Qt::AlignCenter, letter);
            if (style.labelsOnAllSides)
                painter.drawText(left.translated(side.width() - o.x(), 0), Qt::AlignCenter, letter);
        }
    }

    // Premium texts use a fixed 10-pixel bold font whatever the square size.
    painter.setFont(PixelFont(10, true));
    for (int row = 1; row <= n; ++row)
        for (int col = 1; col <= n; ++col) {
            const QRect square = geometry.SquareRect(col, row);
            const boardgame::Premium premium = layout.At(col, row);
            // Every square is filled, even when the style has no premium texts; the fill covers
            // the whole square, which is why the grid is drawn after this loop.
            painter.fillRect(square, style.PremiumColour(premium));
            if (!style.premiumTexts)
                continue;
            // The centre square gets the star in place of its premium text.
            if (col == layout.CentreCol() && row == layout.CentreRow()) {
                DrawStartStar(painter, square, {0.36, 0.42, QColor(120, 20, 40), QColor(200, 40, 70)});
                continue;
            }
            const QString label = PremiumLabel(premium);
            if (label.isEmpty())
                continue;
            // Triple premiums take light ink and the other premiums dark ink.
            const bool dark =
                premium == boardgame::Premium::WordTriple || premium == boardgame::Premium::LetterTriple;
            painter.setPen(dark ? QColor(255, 250, 240) : QColor(40, 40, 60));
            painter.drawText(square, Qt::AlignCenter, label);
        }
    // The grid: one line between squares and around them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Antialiasing is turned off so the 1-pixel lines fall on whole pixels instead of blurring
    // over two.
    painter.setPen(QPen(style.grid, 1));
    // The loop runs from 0 to n, drawing n + 1 lines each way: 16 for a 15-square board, the outer
    // two forming the frame.
    for (int i = 0; i <= n; ++i) {
        const int x = o.x() + i * s;
        const int y = o.y() + i * s;
        painter.drawLine(x, o.y(), x, o.y() + n * s);
        painter.drawLine(o.x(), y, o.x() + n * s, y);
    }
    return picture;
}

} // namespace boardgame_ui
