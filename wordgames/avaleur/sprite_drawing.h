// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sprites drawn from their picture sheets, within a region of the board
// picture.
#include <QRegion>

#include "wordgames/avaleur/sprite_sheets.h"

class QPainter;

namespace avaleur {

class TSprite;

// Draws a sprite where it stands on the board picture when it meets the
// region; the eater with the letters of its train that are on its board.
void DrawSprite(QPainter &canvas, const TSprite &sprite, const SpriteSheets &sheets, const QRegion &region);

} // namespace avaleur
