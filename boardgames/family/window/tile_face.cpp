// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/tile_face.h"

#include <algorithm>
#include <cmath>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "boardgames/family/engine/letters.h"
#include "boardgames/family/window/board_geometry.h"
#include "boardgames/family/window/board_painter.h"

namespace boardgame_ui {

namespace {
// The wooden face and bevel colours are shared by DrawTile's own bevel and by
// TileFaceColours::Wooden, so the classic tile and the flat bevelled faces match.
const QColor kFace(255, 206, 148);
const QColor kBevelDark(99, 74, 57);
const QColor kBevelLight(206, 189, 140);
const QColor kBevelLighter(247, 239, 222);
} // namespace

QColor JokerInk()
{
    return QColor(0, 128, 0);
}

QColor DulledFace()
{
    return QColor(203, 203, 203);
}

TileFaceColours TileFaceColours::Wooden()
{
    return {kFace, kBevelDark, kBevelLight, kBevelLighter};
}

// The face is filled first, then light lines run along the top and left, stopping one pixel short
// of the far corners. A mid line sits one pixel inside the bottom and right, and the dark lines go
// on the outermost bottom and right last, so they cover the corners. Antialiasing is off so each
// line lands on whole pixels, and save/restore hands the painter back unchanged.
void DrawBevelledFace(QPainter &painter, const QRect &rect, const TileFaceColours &colours)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, colours.face);
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    painter.setPen(colours.light);
    painter.drawLine(l, t, r - 1, t);
    painter.drawLine(l, t, l, b - 1);
    painter.setPen(colours.mid);
    painter.drawLine(l + 1, b - 1, r - 1, b - 1);
    painter.drawLine(r - 1, t + 1, r - 1, b - 1);
    painter.setPen(colours.dark);
    painter.drawLine(l, b, r, b);
    painter.drawLine(r, t, r, b);
    painter.restore();
}

void DrawTile(QPainter &painter, const QRect &rect, char letter, int value, bool joker, const TileLook &look)
{
    // Lengths are given for the classic 30-pixel tile and scaled to this one.
    const int side = std::min(rect.width(), rect.height());
    // scaled(n) rounds n * side / kSquare to the nearest integer by adding half of kSquare before
    // the integer division; at side == kSquare it returns n unchanged, and at twice kSquare it
    // returns 2n.
    const auto scaled = [side](int at30) { return (at30 * side + kSquare / 2) / kSquare; };
    const double ratio = double(side) / kSquare;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen, drawRect covers width + 1 pixels, so the rectangle shrunk by one puts
    // the grey outline on the edge pixels of rect.
    const QRect r = rect.adjusted(0, 0, -1, -1); // the whole square, edges included
    painter.fillRect(rect, look.grey ? DulledFace() : kFace);
    if (look.grey) {
        painter.setPen(QColor(130, 130, 130));
        // A dulled tile gets a flat grey outline instead of the bevel; below 14 pixels a tile that
        // is not grey gets neither.
        painter.drawRect(r);
    } else if (side >= 14) {
        // The bevel: light top inside, dark left, right and bottom edges.
        painter.setPen(kBevelLighter);
        painter.drawLine(r.left() + 1, r.top(), r.right() - 1, r.top());
        painter.drawLine(r.left() + 2, r.top() + 1, r.right() - 2, r.top() + 1);
        painter.setPen(kBevelLight);
        painter.drawLine(r.left() + 2, r.top() + 2, r.left() + 2, r.bottom() - 3);
        painter.drawLine(r.right() - 2, r.top() + 2, r.right() - 2, r.bottom() - 3);
        painter.setPen(kBevelDark);
        painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    }

    // Antialiasing is on only for the letter, the value and the joker's rounded frame; it is
    // switched off again before the selection frame and underline, which stay on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Grey wins over joker, and joker over proposal: a joker on a dulled rack is written in black.
    const QColor ink = look.grey       ? QColor(Qt::black)
                       : joker         ? JokerInk()
                       : look.proposal ? QColor(170, 0, 0)
                                       : QColor(0, 0, 200);
    const QString text(QChar(boardgame::Upper(letter)));
    // The value is drawn only for tiles that are not jokers and are at least 18 pixels. The
    // letter's box then shrinks by scaled(7) in width and scaled(6) in height, moving the letter
    // up and left, clear of the value; at side == kSquare that is 7 and 6 pixels.
    const bool valueShown = !joker && side >= 18;
    const QRect letterBox = valueShown ? QRect(rect.left() + 1, rect.top() + 1, rect.width() - scaled(7),
                                               rect.height() - scaled(6))
                                       : rect;
    // A joker's letter is drawn as stored, not upper-cased, and '*' is drawn while it equals
    // kJoker. Its frame is inset by fractional scaled lengths with a pen at least one pixel wide,
    // and its text box is scaled(2) shorter at the bottom, which lifts the letter a little.
    if (joker) {
        painter.setPen(QPen(ink, std::max(1.0, 1.2 * ratio)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect).adjusted(4.5 * ratio, 3.5 * ratio, -4.5 * ratio, -5.5 * ratio),
                                5 * ratio, 5 * ratio);
        painter.setFont(PixelFont(std::max(4, scaled(16)), true));
        painter.drawText(QRect(rect.left(), rect.top(), rect.width(), rect.height() - scaled(2)),
                         Qt::AlignCenter,
                         letter == boardgame::kJoker ? QStringLiteral("*") : QString(QChar(letter)));
    } else {
        painter.setPen(ink);
        // Font sizes never drop below 4, however small the square.
        painter.setFont(PixelFont(std::max(4, scaled(19)), true));
        painter.drawText(letterBox, Qt::AlignCenter, text);
        if (valueShown) {
            painter.setFont(PixelFont(scaled(9), true, QStringLiteral("DejaVu Sans Mono")));
            // The value sits right- and bottom-aligned in a box scaled(11) high that starts
            // scaled(12) above the bottom edge and ends scaled(3) short of the right edge.
            painter.drawText(
                QRect(rect.left(), rect.bottom() - scaled(12), rect.width() - scaled(3), scaled(11)),
                Qt::AlignRight | Qt::AlignBottom, QString::number(value));
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The two-pixel frame is inset by one so that the whole width of the pen falls inside rect.
    if (look.selected) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
    }
    // Two one-pixel lines, two pixels apart, are inset scaled(7) from each side and start
    // scaled(4) above the bottom.
    if (look.underline) {
        painter.setPen(QPen(Qt::black, 1));
        const int y = rect.bottom() - scaled(4);
        painter.drawLine(rect.left() + scaled(7), y, rect.right() - scaled(7), y);
        painter.drawLine(rect.left() + scaled(7), y + 2, rect.right() - scaled(7), y + 2);
    }
    painter.restore();
}

} // namespace boardgame_ui
