// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board pictures shared by the board-game windows: squares in the
// premium colours, with the column numbers and row letters around them. A
// board geometry says where every square lies; a board style says how the
// picture is coloured and labelled; the tiles drawn on it are tile_face.h's. The classic window uses 30-pixel
// squares in an 18-pixel margin; the Duplicate board is drawn at whatever size its window has.
#include <QFont>
#include <QImage>
#include <QSize>

#include "boardgames/family/engine/board_layout.h"
#include "boardgames/family/window/board_geometry.h"
#include "boardgames/family/window/board_style.h"
#include "boardgames/family/window/tile_face.h"

namespace boardgame_ui {

QColor PremiumColour(boardgame::Premium premium);

// A board's picture in the premium style: size x 30 squares with a margin of
// 18 pixels on each side (486 x 486 for a 15 x 15 board). Square (col, row)
// has its top-left corner at (18 + 30 (col - 1), 18 + 30 (row - 1)).
QImage BoardPicture(const boardgame::BoardLayout &layout);

// A board picture of any geometry and style. It is as wide as the label band
// and the squares, plus the band again when the labels are on all sides, or
// plus one pixel for the last grid line otherwise.
QImage BoardPicture(const BoardGeometry &geometry, const BoardStyle &style,
                    const boardgame::BoardLayout &layout);
QSize BoardPictureSize(const BoardGeometry &geometry, const BoardStyle &style);
// Whether the labels of a style are written at this square size.
bool LabelsFit(const BoardGeometry &geometry, const BoardStyle &style);

// A font of the board pictures and tiles, sized in pixels and antialiased.
QFont PixelFont(int pixels, bool bold, const QString &family = QStringLiteral("DejaVu Sans"));

} // namespace boardgame_ui
