// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the maze boards: the texture and background colour of each
// style, and the 576 x 384 picture of a board with its walls.
#include <QColor>
#include <QImage>

namespace avaleur {

class TPlateau;

// The background texture or wall tiles of a style ("BEIGE", "MUR", "NUIT");
// null for the styles drawn in colours only.
QImage MazeTexture(int style);
// The colour of a style's background (or of its walls without tiles).
QColor MazeBackground(int style);
// Draws the board into a 576 x 384 picture (made that size when it is not).
void DrawMaze(const TPlateau &board, QImage &picture);

} // namespace avaleur
