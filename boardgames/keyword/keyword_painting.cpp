// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/keyword/keyword_painting.h"

#include <algorithm>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QToolTip>

#include "boardgames/family/engine/board_layout.h"
#include "boardgames/family/engine/letters.h"
#include "boardgames/keyword/keyword_board.h"

namespace keyword_ui {

namespace {

using boardgame_ui::PixelFont;

// Grid lines are 1 pixel wide, drawn over the square fills.
const QColor kGrid(60, 60, 60);
const QColor kNeutralFace(240, 240, 240);
const QColor kCrossFace(128, 128, 128);

// This is the ink of a letter tile. A joker's letter uses boardgame_ui::JokerInk instead.
const QColor kLetterInk(0, 0, 255);

const QColor kBagBackground(225, 255, 225);
const QColor kBagHatch(120, 220, 120);

// Both sizes go through PointsToPixels: 8 points for the row and column labels, and 14 as the
// first size LetterPointSize tries.
constexpr int kLabelPoints = 8;
constexpr int kFirstLetterPoints = 14;

QFont LabelFont()
{
    return PixelFont(PointsToPixels(kLabelPoints), true);
}

QFont LetterFont(int points)
{
    return PixelFont(PointsToPixels(points), true);
}

// A joker shows its letter as stored, in lower case like every letter a
// joker plays; a letter tile is always written in upper case.
QString TileText(char letter, bool joker)
{
    return QString(QChar(joker ? letter : boardgame::Upper(letter)));
}

// C L E across J9..J11 and down I10..K10: the middle square J10 holds the L
// of both.
void DrawCrossLetters(QPainter &painter, const boardgame_ui::BoardGeometry &geometry)
{
    const int s = geometry.SquareSize();
    // The cross letters scale with the square at three fifths of its side, but never below 6
    // pixels. For example, s 26 gives 15, and s 8 gives 4, which is raised to 6.
    painter.setFont(PixelFont(std::max(6, s * 3 / 5), true));
    painter.setPen(CrossInk());
    const char *const letters = "CLE";
    // For the down arm, the middle square is skipped, because the across arm has already written
    // the shared L there.
    for (int i = 0; i < 3; ++i) {
        const QString text(QChar(letters[i]));
        const boardgame::SquarePos across = keyword::HorizontalArm()[std::size_t(i)];
        const boardgame::SquarePos down = keyword::VerticalArm()[std::size_t(i)];
        painter.drawText(geometry.SquareRect(across.col, across.row), Qt::AlignCenter, text);
        if (i != 1)
            painter.drawText(geometry.SquareRect(down.col, down.row), Qt::AlignCenter, text);
    }
}

} // namespace

boardgame_ui::BoardGeometry BoardGeometry(int s)
{
    // The squares start at (s, s), which leaves a band s pixels wide above and to the left for the
    // labels.
    return boardgame_ui::BoardGeometry(s, QPoint(s, s), keyword::kBoardSize);
}

QColor SquareColour(int kind)
{
    // The cross is checked first. Any other kind takes the colour that ColourOfKind gives it, or
    // light grey when that is 0.
    if (kind == keyword::kCross)
        return kCrossFace;
    const int colour = keyword::ColourOfKind(kind);
    if (colour == 0)
        return kNeutralFace;
    return PlayerColour(colour);
}

QColor BandColour()
{
    return boardgame_ui::SurfaceBandColour();
}

QColor CrossInk()
{
    return Qt::white;
}

int PointsToPixels(int points)
{
    // This rounds to the nearest pixel at 96 per inch (36 is half of 72). For example, 8 points
    // gives (768 + 36) / 72 = 11 pixels, and 14 points gives (1344 + 36) / 72 = 19.
    return (points * 96 + 36) / 72;
}

bool LabelsFit(int s)
{
    // Two-digit numbers need a few pixels between them, or "10111213..."
    // reads as one number.
    const QFontMetrics metrics(LabelFont());
    // "19" is measured as a two-digit label, with 3 extra pixels as the gap. The font's height
    // must also fit the band.
    return metrics.horizontalAdvance(QStringLiteral("19")) + 3 <= s && metrics.height() <= s;
}

QImage BoardPicture(int s, const QImage &keyPicture)
{
    // A size below 1 is raised to 1, so the image always has a positive size.
    s = std::max(1, s);
    const boardgame_ui::BoardGeometry geometry = BoardGeometry(s);
    const int n = keyword::kBoardSize;
    // Each side is (n + 1) s: the label band plus n squares. For example, n 19 and s 26 give 520
    // pixels.
    QImage picture((n + 1) * s, (n + 1) * s, QImage::Format_RGB32);
    // The band colour stays as the background of the top and left label bands.
    picture.fill(boardgame_ui::SurfaceBandColour());
    QPainter painter(&picture);

    for (int row = 1; row <= n; ++row)
        for (int col = 1; col <= n; ++col)
            painter.fillRect(geometry.SquareRect(col, row), SquareColour(keyword::SquareKind(col, row)));

    // The key picture ANDed onto the square: white keeps the colour, black
    // gives black, greys darken it.
    if (!keyPicture.isNull()) {
        // The picture is converted once, outside the loops, and then stretched onto each key
        // square.
        const QImage key = keyPicture.convertToFormat(QImage::Format_RGB32);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // RasterOp_SourceAndDestination ANDs each channel. A white key pixel keeps the square's
        // colour, and grey 128 over red (255, 0, 0) gives (128, 0, 0).
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        for (int row = 1; row <= n; ++row)
            for (int col = 1; col <= n; ++col)
                if (keyword::IsKeyCode(keyword::SquareKind(col, row)))
                    painter.drawImage(geometry.SquareRect(col, row), key);
        // Restoring the painter brings back normal composition, so the grid and letters drawn
        // afterwards are not ANDed.
        painter.restore();
    }

    // The grid: a line along the top and left edges of every square and
    // along the far edges of the last ones.
    painter.setPen(QPen(kGrid, 1));
    // Lines run from s to the picture's last pixel. With s 26, lines fall at 26, 52, ..., 494, and
    // the two closing lines at 519 close the right and bottom edges.
    const int first = s;
    const int last = (n + 1) * s - 1;
    for (int i = 1; i <= n; ++i) {
        painter.drawLine(i * s, first, i * s, last);
        painter.drawLine(first, i * s, last, i * s);
    }
    painter.drawLine(last, first, last, last);
    painter.drawLine(first, last, last, last);

    // Text antialiasing is switched on only now, for the cross letters and the labels.
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawCrossLetters(painter, geometry);

    // When the labels would not fit or would run together, they are left out entirely.
    if (LabelsFit(s)) {
        painter.setPen(boardgame_ui::BandLabelInk());
        painter.setFont(LabelFont());
        for (int i = 1; i <= n; ++i) {
            painter.drawText(geometry.ColumnLabelRect(i), Qt::AlignCenter, QString::number(i));
            painter.drawText(geometry.RowLabelRect(i), Qt::AlignCenter,
                             QString(QChar(boardgame::RowLetter(i))));
        }
    }
    return picture;
}

QColor PlayerColour(int colour)
{
    switch (colour) {
    case keyword::kRed:
        return QColor(255, 0, 0);
    case keyword::kBlue:
        return QColor(0, 0, 255);
    case keyword::kYellow:
        return QColor(255, 255, 0);
    case keyword::kGreen:
        return QColor(0, 128, 0);
    default:
        // Any number outside kRed..kGreen falls through to grey.
        return QColor(128, 128, 128);
    }
}

QColor PlayerTextColour(int colour)
{
    switch (colour) {
    case keyword::kRed:
        return QColor(0, 255, 255);
    case keyword::kBlue:
        return QColor(255, 255, 0);
    case keyword::kYellow:
        return QColor(255, 127, 255);
    case keyword::kGreen:
        return QColor(0, 0, 255);
    default:
        return QColor(0, 0, 0);
    }
}

int LetterPointSize(int side, char letter)
{
    const QString text = QString(QChar(letter));
    int points = kFirstLetterPoints;
    // The loop tries 14, 12, 10, 8 and 6 points and stops at the first size whose letter fits
    // within side - 1 both ways. If even 6 fails, 4 is returned without being measured.
    while (points > 5) {
        const QFontMetrics metrics(LetterFont(points));
        if (metrics.horizontalAdvance(text) <= side - 1 && metrics.height() <= side - 1)
            break;
        points -= 2;
    }
    return points;
}

void DrawTile(QPainter &painter, const QRect &rect, char letter, bool joker,
              const boardgame_ui::TileLook &look)
{
    painter.save();
    // save and restore around the tile give the caller's painter state back afterwards, including
    // the antialiasing switched off here.
    painter.setRenderHint(QPainter::Antialiasing, false);
    boardgame_ui::DrawBevelledFace(painter, rect, boardgame_ui::TileFaceColours::Wooden());
    const int b = rect.bottom();
    if (look.selected) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // Shrinking the rect by one pixel keeps the 1-pixel frame inside rect, because a drawn
        // QRect outline reaches one pixel past right() and bottom().
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }

    if (letter != 0) {
        const int side = std::min(rect.width(), rect.height());
        const QString text = TileText(letter, joker);
        // The size is measured on the letter as displayed: in upper case for a letter tile, as
        // stored for a joker.
        const QFont font = LetterFont(LetterPointSize(side, joker ? letter : boardgame::Upper(letter)));
        const QFontMetrics metrics(font);
        painter.setFont(font);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        if (joker && look.selected) {
            // The letter on the highlight, as selected text is shown.
            const QPalette palette = QGuiApplication::palette();
            // The highlight box is the text's width plus 2 by its height, capped at the tile less
            // 2 pixels each way, and centred on the tile.
            const QSize textSize(metrics.horizontalAdvance(text) + 2, metrics.height());
            QRect box(QPoint(0, 0), textSize.boundedTo(rect.size() - QSize(2, 2)));
            box.moveCenter(rect.center());
            painter.fillRect(box, palette.color(QPalette::Highlight));
            painter.setPen(palette.color(QPalette::HighlightedText));
            painter.drawText(box, Qt::AlignCenter, text);
            if (look.underline) {
                // The first underline sits one pixel below the baseline but never lower than b -
                // 4. This keeps the second line, 2 pixels lower, inside the tile.
                const int baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
                const int first = std::min(baseline + 1, b - 4);
                painter.drawLine(box.left() + 1, first, box.right() - 1, first);
                painter.drawLine(box.left() + 1, first + 2, box.right() - 1, first + 2);
            }
        } else {
            painter.setPen(joker ? boardgame_ui::JokerInk() : kLetterInk);
            painter.drawText(rect, Qt::AlignCenter, text);
        }
    }
    painter.restore();
}

QColor BagBackground()
{
    return kBagBackground;
}

QColor BagHatch()
{
    return kBagHatch;
}

void DrawBagArea(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.fillRect(rect, kBagBackground);
    // Anchoring the brush origin at the area's corner makes the hatch start from the same point
    // wherever the area lies.
    painter.setBrushOrigin(rect.topLeft());
    painter.fillRect(rect, QBrush(kBagHatch, Qt::DiagCrossPattern));
    painter.restore();
}

QImage KeyWordPicture(const std::string &word, const QImage &letterStrip)
{
    // An empty word gives a null image.
    if (word.empty())
        return QImage();
    QImage picture(int(word.size()) * kLetterCell, kLetterCell, QImage::Format_RGB32);
    // Any cell skipped in the loop keeps this tooltip background.
    picture.fill(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase));
    QPainter painter(&picture);
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char letter = boardgame::Upper(word[i]);
        // Only A to Z, after upper-casing, index the strip. Any other character would point to a
        // cell outside it.
        if (!boardgame::IsUpperLetter(letter))
            continue;
        // Letter k lies at x 30 k in the strip. For example, 'C' copies x 60..89 into the word's
        // cell i.
        const QRect cell((letter - 'A') * kLetterCell, 0, kLetterCell, kLetterCell);
        painter.drawImage(QPoint(int(i) * kLetterCell, 0), letterStrip, cell);
    }
    return picture;
}

} // namespace keyword_ui
