// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces of the board games' tiles: the classic tile with its letter and
// value, and the flat bevelled face the other games draw their letters on.
#include <QColor>
#include <QRect>

class QPainter;

namespace boardgame_ui {

struct TileLook {
    bool grey = false;      // a rack of a player who is not to play
    bool selected = false;  // framed in black
    bool underline = false; // the blinking double underline of a selected joker
    bool proposal = false;  // a letter proposed, not played: dark red ink
};

// The face of a flat bevelled tile: filled with `face`, light along the top
// and left, a dark edge and a softer line inside it along the bottom and
// right. The KeyWord and TopWord tiles.
struct TileFaceColours {
    QColor face;
    QColor dark;
    QColor mid;
    QColor light;

    // RGB(255,206,148) with bevels RGB(99,74,57), RGB(206,189,140), RGB(247,239,222).
    static TileFaceColours Wooden();
};
void DrawBevelledFace(QPainter &painter, const QRect &rect, const TileFaceColours &colours);

// The green a joker's letter is written in, and the silver grey of a dulled
// tile (a rack of a player who is not to play), on every game's tiles.
QColor JokerInk();
QColor DulledFace();

// One tile in its rectangle (30 x 30 on the classic window; the fonts and
// marks scale with smaller or larger squares): letter (a joker's in green in
// a rounded frame, '*' while it has none) and face value at the bottom right
// (not for jokers, nor on squares too small to read it).
void DrawTile(QPainter &painter, const QRect &rect, char letter, int value, bool joker,
              const TileLook &look = {});

} // namespace boardgame_ui
