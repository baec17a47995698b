// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/duplicate/duplicate_draw_tiles.h"

#include <algorithm>
#include <QPainter>

#include "boardgames/family/engine/letters.h"
#include "boardgames/family/window/board_painter.h"

namespace duplicate_ui {
using boardgame_ui::DrawTile;
using boardgame_ui::kSquare;

namespace {

// Room for the 8 letters of the variant "Huit lettres".
constexpr int kPlaces = 8;
// Gap in pixels between tiles and around them.
constexpr int kGap = 4;

} // namespace

DuplicateDrawTiles::DuplicateDrawTiles(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TirageLettres"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void DuplicateDrawTiles::SetDraw(const QString &draw)
{
    // The same draw again triggers no repaint.
    if (draw == draw_)
        return;
    draw_ = draw;
    update();
}

// The width is shared between at least kPlaces places (more for a longer draw), limited by the
// height, and clamped to 12–48 pixels. For example, width 300 and height 60 give (300−4)/8−4 = 33
// by width and 52 by height, so the side is 33.
int DuplicateDrawTiles::TileSide() const
{
    const int places = std::max<int>(kPlaces, int(draw_.size()));
    const int byWidth = (width() - kGap) / places - kGap;
    const int byHeight = height() - 2 * kGap;
    return std::clamp(std::min(byWidth, byHeight), 12, 48);
}

QRect DuplicateDrawTiles::TileRect(int i) const
{
    const int side = TileSide();
    // Tiles run left to right from kGap and are centred vertically.
    return QRect(kGap + i * (side + kGap), (height() - side) / 2, side, side);
}

QSize DuplicateDrawTiles::sizeHint() const
{
    // Preferred size: kPlaces tiles of the board's square size with their gaps.
    return QSize(kGap + kPlaces * (kSquare + kGap), kSquare + 2 * kGap);
}

QSize DuplicateDrawTiles::minimumSizeHint() const
{
    // Minimum size: kPlaces tiles at the 12-pixel lower clamp of TileSide.
    return QSize(kGap + kPlaces * (12 + kGap), 12 + 2 * kGap);
}

void DuplicateDrawTiles::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 50, 57));
    for (int i = 0; i < int(draw_.size()); ++i) {
        const QRect place = TileRect(i);
        // The character is turned into one byte for the comparisons, DrawTile and LetterValue.
        const char letter = draw_.at(i).toLatin1();
        if (letter == '_' || letter == '-') {
            // An empty place: a dashed outline for a letter the proposal
            // uses, a faint one for a letter already played.
            painter.setPen(QPen(QColor(120, 160, 160), 1, letter == '-' ? Qt::DashLine : Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            // Shrinking by one pixel keeps the one-pixel outline inside the place.
            painter.drawRect(place.adjusted(0, 0, -1, -1));
            continue;
        }
        const bool joker = letter == boardgame::kJoker;
        DrawTile(painter, place, letter, boardgame::LetterValue(letter), joker);
    }
}

} // namespace duplicate_ui
