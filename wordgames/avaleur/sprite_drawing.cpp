// SPDX-License-Identifier: GPL-3.0-or-later
// How the sprites are drawn on the board picture: frames of their picture
// sheets combined by OR-ing (black is transparent), smaller while they
// shrink; the eater last, after the letters of its train.
#include "wordgames/avaleur/sprite_drawing.h"

#include <algorithm>
#include <QPainter>
#include <string_view>

#include "framework/resourcelib/picture_registry.h"
#include "wordgames/avaleur/avaleur_pictures.h"
#include "wordgames/avaleur/maze_board.h"
#include "wordgames/avaleur/sprites.h"

namespace avaleur {

namespace {
// A negative Retrecit means full size: a 30 by 30 square one pixel inside the sprite's cell.
// Otherwise the side is Retrecit / 2 - 2 and the square moves in by (kCell - Retrecit) / 2 + 1.
// For example, Retrecit 20 gives a side of 8. Retrecit 4 or less gives a side of zero or less,
// which DrawFrame skips.
QRect ShrunkSquare(const TSprite &s)
{
    if (s.Retrecit < 0)
        return {s.X + 1, s.Y + 1, 30, 30};
    const int offset = (kCell - s.Retrecit) / 2 + 1;
    return {s.X + offset, s.Y + offset, s.Retrecit / 2 - 2, s.Retrecit / 2 - 2};
}

// Draws frame (column, row) of a sheet at (X + 1, Y + 1), or shrunk.
void DrawFrame(QPainter &canvas, const TSprite &s, const QImage &sheet, int column, int row)
{
    const QRect target = ShrunkSquare(s);
    // A square with no width, or a sheet that failed to load, draws nothing.
    if (target.width() <= 0 || sheet.isNull())
        return;
    // OR-ing the frame onto the picture leaves the board unchanged under black pixels. SourceOver
    // is restored afterwards so that later drawing, such as a letter's rounded backing, paints
    // normally.
    canvas.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    // Frames sit on a grid of kCell cells with a one-pixel border. The 30 by 30 frame is scaled
    // into the target when the sprite is shrunk.
    canvas.drawImage(target, sheet, QRect(column * kCell + 1, row * kCell + 1, 30, 30));
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void DrawLetter(QPainter &canvas, const TLettre &s, const SpriteSheets &sheets, const QRegion &region)
{
    // Retrecit 0 is a sprite shrunk away completely, so nothing is drawn. The same happens when
    // the sprite's box misses the region to paint.
    if (s.Retrecit == 0 || !region.intersects(s.Box()))
        return;
    // A letter in the train gets a red backing and a spent letter gets a blue one. The backing is
    // drawn before the frame, so the OR-ed letter lands on top of it.
    if (s.Attache == 1 || s.Attache == 2) {
        const QRect square = ShrunkSquare(s);
        if (square.width() > 0) {
            canvas.setPen(QPen(QColor(255, 255, 0), 1));
            canvas.setBrush(s.Attache == 1 ? QColor(200, 0, 0) : QColor(0, 0, 200));
            canvas.drawRoundedRect(square, 10, 10);
        }
    }
    // Each frame column lasts two Image steps. Letter rows start at 1 ('A' is row 1), so row 0 of
    // the alphabet sheet is never used for letters.
    DrawFrame(canvas, s, sheets.alphabet, s.Image / 2, s.Lettre - 'A' + 1);
}

void DrawGhost(QPainter &canvas, const TPhantom &s, const SpriteSheets &sheets, const QRegion &region)
{
    if (s.Retrecit == 0 || !region.intersects(s.Box()))
        return;
    DrawFrame(canvas, s, sheets.ghost, s.Image % 10, s.Modele);
}

void DrawMagic(QPainter &canvas, const TMagic &s, const SpriteSheets &sheets, const QRegion &region)
{
    // Unlike the other sprites, magic items are also hidden at Retrecit 1.
    if (s.Retrecit == 0 || s.Retrecit == 1 || !region.intersects(s.Box()))
        return;
    DrawFrame(canvas, s, sheets.magic, s.Image / 2, 0);
}

void DrawEater(QPainter &canvas, const TPacman &s, const SpriteSheets &sheets, const QRegion &region)
{
    // An eater without a board is compared as board 0.
    const int current = s.Plateau ? s.Plateau->Numero : 0;
    // Train letters are drawn from the last place to the first, and all before the eater, so the
    // eater always ends up on top. A letter is drawn only when the newest point of its trail is on
    // the eater's board. This holds even when the eater itself is hidden.
    for (int p = s.NbTrain; p >= 1; --p) {
        const TrainPlace &place = s.Train[std::size_t(p)];
        if (place.letter && place.trail[0].board == current)
            DrawLetter(canvas, *place.letter, sheets, region);
    }
    if (!s.Visible || !region.intersects(s.Box()))
        return;
    // Each direction character picks its row, 0 to 5. An unknown direction uses row 4. 'M' always
    // shows column 3, and other directions clamp Image to columns 0 to 3.
    static constexpr std::string_view kRows = "DGHBPM";
    const std::size_t row = kRows.find(s.Direction);
    DrawFrame(canvas, s, sheets.eater, s.Direction == 'M' ? 3 : std::clamp(s.Image, 0, 3),
              row == std::string_view::npos ? 4 : int(row));
}
} // namespace

void DrawSprite(QPainter &canvas, const TSprite &sprite, const SpriteSheets &sheets, const QRegion &region)
{
    // The kind reported by the sprite chooses the static_cast and the drawing function. A kind
    // outside these four draws nothing.
    switch (sprite.Kind()) {
    case SpriteKind::Eater:
        DrawEater(canvas, static_cast<const TPacman &>(sprite), sheets, region);
        break;
    case SpriteKind::Letter:
        DrawLetter(canvas, static_cast<const TLettre &>(sprite), sheets, region);
        break;
    case SpriteKind::Ghost:
        DrawGhost(canvas, static_cast<const TPhantom &>(sprite), sheets, region);
        break;
    case SpriteKind::Magic:
        DrawMagic(canvas, static_cast<const TMagic &>(sprite), sheets, region);
        break;
    }
}

} // namespace avaleur
