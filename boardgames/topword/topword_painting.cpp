// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/topword/topword_painting.h"

#include <QLinearGradient>
#include <QPainter>

#include "boardgames/family/window/tile_rect.h"
#include "boardgames/topword/topword_geometry.h"
#include "boardgames/topword/topword_rules.h"
#include "framework/widgets/fixed_pitch_font.h"

namespace topword_ui {

using boardgame_ui::ToQRect;

namespace {
// The whole picture is filled with this colour first, so whatever is not painted afterwards shows
// as the frame.
const QColor kFrame(0, 50, 57);
// Used in place of the wooden face whenever look.grey is set.
const boardgame_ui::TileFaceColours kGreyFace{QColor(203, 203, 203), QColor(76, 76, 76),
                                              QColor(178, 178, 178), QColor(236, 236, 236)};

} // namespace

QImage BoardPicture(const Geometry &geometry, const boardgame::BoardLayout &layout)
{
    // The picture is the size of the board area, and every square is moved by the area's top-left,
    // turning surface coordinates into picture coordinates.
    const QRect area = ToQRect(geometry.BoardPicture());
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(kFrame);
    QPainter painter(&picture);
    const int size = geometry.BoardSize();
    const QRect first = ToQRect(geometry.Square(1, 1)).translated(-area.topLeft());
    const QRect last = ToQRect(geometry.Square(size, size)).translated(-area.topLeft());
    // The white margin around the squares.
    painter.fillRect(QRect(first.topLeft() - QPoint(5, 5), last.bottomRight() + QPoint(5, 5)), Qt::white);
    for (int row = 1; row <= size; ++row)
        for (int col = 1; col <= size; ++col) {
            const QRect square = ToQRect(geometry.Square(col, row)).translated(-area.topLeft());
            QLinearGradient gradient(square.topLeft(), square.bottomRight());
            // Code 1 marks the central squares that MakeLayout sets, drawn pink; every other
            // square shades from white to grey along its diagonal.
            if (layout.Code(col, row) == 1) {
                gradient.setColorAt(0, QColor(255, 220, 235));
                gradient.setColorAt(1, QColor(225, 120, 170));
            } else {
                gradient.setColorAt(0, Qt::white);
                gradient.setColorAt(1, QColor(170, 170, 170));
            }
            painter.fillRect(square, gradient);
            painter.setPen(QColor(120, 120, 120));
            // The outline is drawn one pixel in, so its right and bottom edges stay inside the
            // filled square.
            painter.drawRect(square.adjusted(0, 0, -1, -1));
        }
    QFont font(FixedPitchFamily());
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(10);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Column numbers are centred in the band above the margin, and row letters from RowLetter in
    // the band to its left, both in white on the frame.
    for (int i = 1; i <= size; ++i) {
        const QRect column = ToQRect(geometry.Square(i, 1)).translated(-area.topLeft());
        painter.drawText(QRect(column.left(), 0, column.width(), first.top() - 5), Qt::AlignCenter,
                         QString::number(i));
        const QRect row = ToQRect(geometry.Square(1, i)).translated(-area.topLeft());
        painter.drawText(QRect(0, row.top(), first.left() - 5, row.height()), Qt::AlignCenter,
                         QString(QChar(boardgame::RowLetter(i))));
    }
    return picture;
}

void DrawTile(QPainter &painter, const QRect &rect, char letter, const boardgame_ui::TileLook &look)
{
    boardgame_ui::DrawBevelledFace(painter, rect,
                                   look.grey ? kGreyFace : boardgame_ui::TileFaceColours::Wooden());
    // The pen, brush, font and hint set below are undone by restore, so the caller's painter comes
    // back unchanged.
    painter.save();
    // The outline marks selection only on coloured tiles; a grey tile never shows it.
    if (look.selected && !look.grey) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    // A zero letter is a tile in the bag, so only the face is drawn.
    if (letter != 0) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(13);
        font.setBold(true);
        painter.setFont(font);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        // Grey tiles take black text, whatever the letter; otherwise bonus letters are red and all
        // the rest blue.
        painter.setPen(look.grey                        ? QColor(Qt::black)
                       : topword::IsBonusLetter(letter) ? QColor(220, 0, 0)
                                                        : QColor(0, 0, 200));
        painter.drawText(rect, Qt::AlignCenter, QString(QChar(letter)));
    }
    painter.restore();
}

} // namespace topword_ui
