// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/wordy/wordy_painting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "boardgames/family/engine/board_layout.h"
#include "boardgames/family/window/start_star.h"
#include "boardgames/wordy/wordy_board.h"

namespace wordy_ui {

namespace {

const QColor kGrid(40, 40, 40);
const QColor kStartFace(255, 244, 214);
const QColor kStar(190, 20, 50);
// The back every tile shares, whatever its colour.
const QColor kBack(214, 200, 170);

using boardgame_ui::DrawStartStar;
using boardgame_ui::PixelFont;

QColor Mix(const QColor &a, const QColor &b, double towardsB)
{
    const auto channel = [towardsB](int x, int y) { return int(std::lround(x + (y - x) * towardsB)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// The letter ink of a face: its inverse colour, unless that is too close to
// the face to be read (the inverse of mid-grey is mid-grey); then black or
// white, whichever stands out.
QColor InkFor(const QColor &face)
{
    // Example: red (255, 0, 0) gives the inverse (0, 255, 255) at distance 255, so the ink is
    // cyan. Grey (128, 128, 128) gives (127, 127, 127) at distance 1, and with a qGray of 128,
    // below 140, the ink is white.
    const QColor inverse(255 - face.red(), 255 - face.green(), 255 - face.blue());
    const int distance =
        std::max({std::abs(inverse.red() - face.red()), std::abs(inverse.green() - face.green()),
                  std::abs(inverse.blue() - face.blue())});
    if (distance >= 100)
        return inverse;
    return qGray(face.rgb()) < 140 ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace

QRect SquareRect(int col, int row)
{
    // Example: (1, 1) is the 37-pixel square at (21, 21); (13, 13) starts at 465 and ends at 502,
    // inside the 520-pixel picture.
    return QRect(kLabelBand + kSquareSide * (col - 1), kLabelBand + kSquareSide * (row - 1), kSquareSide,
                 kSquareSide);
}

QColor SquareColour(int code)
{
    if (code == wordy::kStartSquare)
        return kStartFace;
    if (code == wordy::kWordDouble)
        return Qt::white;
    if (code == wordy::kWordTriple)
        return Qt::black;
    // Codes 1..8 take the tile colours; any other unknown code falls to the tile colour for
    // outside 1..8, which is white.
    return TileColour(code);
}

QColor StarColour()
{
    return kStar;
}

QColor TileColour(int code)
{
    const wordy::Rgb rgb = wordy::TileColour(code);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QImage BoardPicture()
{
    // The fill gives the label bands and the strip past the grid the band colour, since the
    // squares cover only 21..502.
    QImage picture(kPictureSide, kPictureSide, QImage::Format_RGB32);
    picture.fill(boardgame_ui::SurfaceBandColour());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);

    for (int row = 1; row <= wordy::kBoardSize; ++row)
        for (int col = 1; col <= wordy::kBoardSize; ++col)
            painter.fillRect(SquareRect(col, row), SquareColour(wordy::SquareCode(col, row)));

    // The grid: one line before every square and one after the last.
    const int first = kLabelBand;
    // The last line is at 21 + 13 x 37 = 502, so the loop draws 14 lines each way.
    const int last = kLabelBand + wordy::kBoardSize * kSquareSide;
    painter.setPen(QPen(kGrid, 1));
    for (int i = 0; i <= wordy::kBoardSize; ++i) {
        const int at = kLabelBand + i * kSquareSide;
        painter.drawLine(at, first, at, last);
        painter.drawLine(first, at, last, at);
    }

    // Antialiasing is switched on only after the grid, so the 1-pixel grid lines are drawn without
    // it; the star drawn next has it.
    painter.setRenderHint(QPainter::Antialiasing);
    // The one-pixel shift at the top and left keeps the star off the grid line that borders the
    // square there.
    DrawStartStar(painter, QRectF(SquareRect(wordy::kStartCol, wordy::kStartRow)).adjusted(1, 1, 0, 0),
                  {0.40, 0.45, kStar.darker(140), kStar});

    // Column numbers in the band above, row letters in the band to the left.
    painter.setPen(boardgame_ui::BandLabelInk());
    painter.setFont(PixelFont(13, true));
    for (int i = 1; i <= wordy::kBoardSize; ++i) {
        // The diagonal square is used for both labels: its left edge places column i and its top
        // edge places row i.
        const QRect square = SquareRect(i, i);
        painter.drawText(QRect(square.left(), 0, kSquareSide, kLabelBand), Qt::AlignCenter,
                         QString::number(i));
        painter.drawText(QRect(0, square.top(), kLabelBand, kSquareSide), Qt::AlignCenter,
                         QString(QChar(boardgame::RowLetter(i))));
    }
    return picture;
}

namespace {

// The rounded face: light at the top left, the face colour across the
// middle, darker at the bottom right; a selected tile is shaded the other
// way round, as if pressed. A dulled tile is shaded less. The painter's
// state is the caller's to save.
void DrawFace(QPainter &painter, const QRect &rect, const QColor &face, const boardgame_ui::TileLook &look)
{
    // Example: a 30-pixel tile gives 1.0 and a 20-pixel tile gives 0.667, which scales the corner
    // radius.
    const double ratio = double(std::min(rect.width(), rect.height())) / kTileSide;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A dulled tile mixes 0.225 toward white and 0.175 toward black instead of 0.45 and 0.35.
    const double relief = look.grey ? 0.5 : 1.0;
    QColor light = Mix(face, Qt::white, 0.45 * relief);
    QColor dark = Mix(face, Qt::black, 0.35 * relief);
    if (look.selected)
        std::swap(light, dark);
    // The end is one past bottomRight because QRect's bottom-right corner is inclusive.
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight() + QPoint(1, 1));
    gradient.setColorAt(0, light);
    gradient.setColorAt(0.5, face);
    gradient.setColorAt(1, dark);
    // The half-pixel inset puts a 1-pixel pen on pixel centres inside the rect.
    const QRectF outline = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = 5 * ratio;
    // A selected tile gets a 2-pixel black edge, and its outline is inset a further half pixel so
    // that the wider pen stays inside the rect.
    QPen edge(look.selected ? QColor(Qt::black) : Mix(face, Qt::black, 0.55), look.selected ? 2 : 1);
    if (look.proposal)
        edge.setStyle(Qt::DashLine);
    painter.setPen(edge);
    painter.setBrush(gradient);
    painter.drawRoundedRect(look.selected ? outline.adjusted(0.5, 0.5, -0.5, -0.5) : outline, radius, radius);
}

} // namespace

void DrawTile(QPainter &painter, const QRect &rect, char letter, int colourCode, bool joker,
              const boardgame_ui::TileLook &look)
{
    // Lengths are given for a 30-pixel tile and scaled to this one.
    const int side = std::min(rect.width(), rect.height());
    const double ratio = double(side) / kTileSide;
    // Rounds to the nearest pixel. Example: for a side of 20, scaled(15) = (300 + 15) / 30 = 10.
    const auto scaled = [side](int at30) { return (at30 * side + kTileSide / 2) / kTileSide; };

    // The dulling and then the proposal paling are applied in turn, so a tile that is both gets
    // both.
    QColor face = joker ? QColor(Qt::white) : TileColour(colourCode);
    if (look.grey)
        face = Mix(face, boardgame_ui::DulledFace(), 0.65);
    if (look.proposal)
        face = Mix(face, Qt::white, 0.55);

    // DrawFace changes the pen, brush and hints, so the save and restore keep the caller's painter
    // as it was.
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    DrawFace(painter, rect, face, look);

    if (joker) {
        painter.setPen(QPen(boardgame_ui::JokerInk(), std::max(1.0, 1.2 * ratio)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect).adjusted(5.5 * ratio, 4.5 * ratio, -5.5 * ratio, -6.5 * ratio),
                                4 * ratio, 4 * ratio);
        painter.setFont(PixelFont(scaled(15), true));
        // A joker with no letter shows "*"; one with a letter shows it as stored, without changing
        // its case.
        const QString text = letter == boardgame::kJoker ? QStringLiteral("*") : QString(QChar(letter));
        painter.drawText(QRect(rect.left(), rect.top(), rect.width(), rect.height() - scaled(2)),
                         Qt::AlignCenter, text);
        if (look.underline) {
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QPen(Qt::black, 1));
            // The underline is two 1-pixel lines, 2 pixels apart, drawn without antialiasing so
            // that they stay sharp.
            const int y = rect.bottom() - scaled(4);
            painter.drawLine(rect.left() + scaled(7), y, rect.right() - scaled(7), y);
            painter.drawLine(rect.left() + scaled(7), y + 2, rect.right() - scaled(7), y + 2);
        }
    } else {
        // A dulled tile always gets black ink, whatever its face colour.
        const QColor ink = look.grey ? QColor(Qt::black) : InkFor(face);
        painter.setPen(ink);
        painter.setFont(PixelFont(scaled(15), true));
        // The letter box is narrowed on the right and at the bottom, which leaves room for the
        // value.
        const QRect letterBox(rect.left() + 1, rect.top() + 1, rect.width() - scaled(5),
                              rect.height() - scaled(4));
        painter.drawText(letterBox, Qt::AlignCenter, QString(QChar(boardgame::Upper(letter))));
        // Smaller tiles show only the letter. Example: at 16 pixels the value's font would be
        // scaled(8) = 4 pixels.
        if (side >= 18) {
            painter.setFont(PixelFont(scaled(8), true, QStringLiteral("DejaVu Sans Mono")));
            painter.drawText(
                QRect(rect.left(), rect.bottom() - scaled(11), rect.width() - scaled(3), scaled(10)),
                Qt::AlignRight | Qt::AlignBottom, QString::number(colourCode));
        }
    }
    painter.restore();
}

void DrawTileBack(QPainter &painter, const QRect &rect)
{
    painter.save();
    // The default TileLook gives the back no dulling, no selection and no dashed edge.
    DrawFace(painter, rect, kBack, {});
    painter.restore();
}

} // namespace wordy_ui
