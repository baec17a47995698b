// SPDX-License-Identifier: GPL-3.0-or-later
// TPlateau: creation, the styles, the sprites on the grid, the wall shapes,
// the questions of the sprites and the saved form. The generator, the path
// finder and the drawing have their own files.
#include "wordgames/avaleur/maze_board.h"

#include <cmath>

#include "framework/savefile/typed_stream.h"
#include "wordgames/avaleur/avaleur_game.h"
#include "wordgames/avaleur/maze_generator.h"
#include "wordgames/avaleur/sprites.h"

namespace avaleur {

namespace {

// Builds and keeps one board of a square world of kWorldSide boards, numbered (mondeX − 1) ×
// kWorldSide + mondeY. Each cell's Nature is free, marked by a letter or the eater, or a wall
// stored as kWall plus a mask of its open sides. Prepare takes colours and outline mode from the
// style table, optionally regenerates the maze, recomputes wall shapes and marks the sprites. The
// query methods answer sprite questions: wall hits, free or far cells, and the nearest border
// exit. Sauve writes cells as Charge will rebuild them, and Charge reruns Prepare without
// generating.
struct StyleRow {
    int modeFond;
    std::vector<PaletteEntry> palette;
};

// An opaque colour.
std::uint32_t Rgb(int r, int g, int b)
{
    // Alpha goes in the top byte, then red, green and blue, so Rgb(255, 206, 0) is 0xFFFFCE00.
    return 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

const StyleRow &StyleOf(int style)
{
    static const std::array<StyleRow, 6> rows = {{
        {1, {{Rgb(58, 46, 22), 0}, {Rgb(95, 83, 61), 1}}},
        {0, {}},
        {1,
         {{Rgb(90, 8, 107), 0},
          {Rgb(140, 66, 156), 1},
          {Rgb(165, 107, 181), 2},
          {Rgb(156, 99, 173), 3},
          {Rgb(123, 41, 148), 4},
          {Rgb(49, 0, 66), 5}}},
        {1,
         {{Rgb(148, 99, 0), 0},
          {Rgb(206, 148, 0), 1},
          {Rgb(255, 206, 0), 2},
          {Rgb(255, 255, 41), 3},
          {Rgb(255, 255, 41), 4},
          {Rgb(181, 189, 181), 5},
          {Rgb(148, 99, 0), 10},
          {Rgb(206, 148, 0), 11},
          {Rgb(255, 206, 0), 12},
          {Rgb(255, 255, 41), 13},
          {Rgb(255, 255, 41), 14},
          {Rgb(181, 189, 181), 15}}},
        {1, {}},
        {1, {}},
    }};
    // The style is used as an index without a check; Prepare and Charge keep it within 0 to 5
    // first.
    return rows[std::size_t(style)];
}

double Euclid(int ax, int ay, int bx, int by)
{
    // The straight-line distance between two cells, in cells.
    return std::sqrt(double((ax - bx) * (ax - bx) + (ay - by) * (ay - by)));
}

} // namespace

// For board (2, 3), Numero is kWorldSide + 3. A new board gets a random style and a generated
// maze.
TPlateau::TPlateau(int mondeX, AvaleurGame &jeu, int mondeY)
    : MondeX(mondeX), Jeu(jeu), Numero((mondeX - 1) * kWorldSide + mondeY)
{
    MondeY = mondeY;
    Prepare(-1, true);
}

void TPlateau::Prepare(int style, bool generate)
{
    // An out-of-range style, such as the −1 the constructor passes, is replaced by a random draw.
    if (style < 0 || style > 5)
        style = Jeu.Random(5);
    if (generate)
        for (auto &column : Cases)
            for (TCase &cell : column)
                cell = TCase{};
    Palette.clear();
    ModeContour = 0;
    ModeFond = 1;
    Style = style;
    const StyleRow &row = StyleOf(style);
    ModeFond = row.modeFond;
    Palette = row.palette;
    // Only styles 4 and 5 use outlines, with modes 1 and 2.
    if (style == 4)
        ModeContour = 1;
    if (style == 5)
        ModeContour = 2;

    std::vector<CellXY> keep;
    // Up to 49 cells of sprites already on this board are handed to the generator.
    for (int place = 1; place <= kPlaces && keep.size() < 49; ++place)
        if (TSprite *s = Jeu.Sprite(place); s && s->Plateau == this && Inside(s->CaseX, s->CaseY))
            keep.push_back({s->CaseX, s->CaseY});
    if (generate)
        Genere(keep);
    CalculeMurs();
    // The first PlaceSprites lets SortDesMurs see the current grid. The second marks the sprites
    // again at the cells they end on.
    PlaceSprites();
    for (int place = 1; place <= kPlaces; ++place)
        if (TSprite *s = Jeu.Sprite(place); s && s->Plateau == this)
            s->SortDesMurs();
    PlaceSprites();
}

void TPlateau::PickCrosses()
{
    Croix.clear();
    if (ModeContour == 0)
        return;
    Croix.reserve(1001);
    // An outlined board gets 1001 random pixel points; other boards get none.
    for (int n = 0; n < 1001; ++n) {
        const int cx = Jeu.Random(kBoardWidth), cy = Jeu.Random(kBoardHeight);
        Croix.emplace_back(cx, cy);
    }
    // Showing an outlined board has always cleared bit 64 of every cell (the
    // mark its outlines were traced with), which turns the registration marks
    // into 61: kept, so that games go on as they always did.
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y)
            At(x, y).Nature &= std::uint8_t(~64);
}

void TPlateau::PlaceSprites()
{
    // NbPlaces counts only letter and eater marks.
    NbPlaces = MarkSprites(Cases);
}

int TPlateau::MarkSprites(Grid &cells) const
{
    int places = 0;
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y) {
            TCase &cell = cells[std::size_t(x)][std::size_t(y)];
            // Every non-wall cell is reset before marking, so stale marks of sprites that moved
            // are dropped.
            cell.Occupant = -1;
            if (cell.Nature < kWall)
                cell.Nature = kFree;
        }
    for (int place = 1; place <= kPlaces; ++place) {
        const TSprite *s = Jeu.Sprite(place);
        if (!s || s->Plateau != this || !Inside(s->CaseX, s->CaseY))
            continue;
        TCase &cell = cells[std::size_t(s->CaseX)][std::size_t(s->CaseY)];
        // Occupant is set even on a wall cell, but a wall's Nature is kept. Ghosts and magic items
        // set Occupant and leave Nature free.
        cell.Occupant = place;
        if (cell.Nature >= kWall)
            continue;
        if (s->Kind() == SpriteKind::Letter) {
            cell.Nature = kLetterHere;
            ++places;
        } else if (s->Kind() == SpriteKind::Eater) {
            cell.Nature = kEaterHere;
            ++places;
        }
    }
    return places;
}

void TPlateau::CalculeMurs()
{
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y) {
            TCase &cell = At(x, y);
            if (cell.Nature < kWall)
                continue;
            // Bit 1 means open to the left, 2 right, 4 above and 8 below, and the board's edge
            // counts as open. A wall with walls on its left and right only gets 4 | 8 = 12.
            int m = 0;
            if (x == 1 || !IsWall(x - 1, y))
                m |= 1;
            if (x == kColumns || !IsWall(x + 1, y))
                m |= 2;
            if (y == 1 || !IsWall(x, y - 1))
                m |= 4;
            if (y == kRows || !IsWall(x, y + 1))
                m |= 8;
            cell.Nature = std::uint8_t(kWall + m);
        }
}

bool TPlateau::MurEn(int px, int py, QRect *square) const
{
    // Only the cells the box can reach are looked at, in the same order as
    // a scan of the whole board.
    const int x0 = std::max(1, px / kCell), x1 = std::min(kColumns, (px + 30) / kCell + 1);
    const int y0 = std::max(1, py / kCell), y1 = std::min(kRows, (py + 30) / kCell + 1);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            if (At(x, y).Nature < kWall)
                continue;
            const int left = (x - 1) * kCell, top = (y - 1) * kCell;
            if (left < px + 30 && px < left + kCell && top < py + 30 && py < top + kCell) {
                if (square)
                    *square = QRect(left, top, kCell, kCell);
                return true;
            }
        }
    return false;
}

CellXY TPlateau::CaseLibreProche(int x, int y)
{
    if (Inside(x, y) && At(x, y).Nature == kFree)
        return {x, y};
    // Tries rings of growing radius up to 11 around (x, y), with 18 random tries at radius 1, 26
    // at 2 and 42 at 3. The budget doubles each ring. It returns an invalid cell when nothing free
    // turns up.
    int budget = 8;
    for (int r = 1; r <= 11; ++r) {
        for (int tries = 0; tries < 10 + budget; ++tries) {
            const int cx = x + r - Jeu.Random(2 * r), cy = y + r - Jeu.Random(2 * r);
            if (Inside(cx, cy) && At(cx, cy).Nature == kFree)
                return {cx, cy};
        }
        budget *= 2;
    }
    return {};
}

CellXY TPlateau::PlaceEloignee(const TSprite &sprite)
{
    // Sprite marks are wiped here and left wiped, so callers mark the sprites again afterward, as
    // Add does.
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y)
            if (At(x, y).Nature < kWall)
                At(x, y).Nature = kFree;
    // The marks are kept aside rather than written into the grid, so that a
    // mark on a wall cell (the eater elsewhere counts as standing on (1, 1))
    // never spoils the wall.
    std::array<CellXY, kPlaces + 1> marks{};
    int markCount = 0;
    for (int place = 1; place <= kPlaces; ++place) {
        const TSprite *s = Jeu.Sprite(place);
        if (s && s != &sprite && s->Plateau == this && s->Kind() != SpriteKind::Eater &&
            Inside(s->CaseX, s->CaseY))
            marks[std::size_t(markCount++)] = {s->CaseX, s->CaseY};
    }
    const TSprite *eater = Jeu.Sprite(1);
    if (eater && eater != &sprite) {
        if (eater->Plateau == this)
            marks[std::size_t(markCount++)] = {eater->CaseX, eater->CaseY};
        else
            marks[std::size_t(markCount++)] = {1, 1};
    }
    CellXY best;
    double bestDistance = -1;
    // Out of 100 random free cells it keeps the one whose nearest mark is farthest. With no marks
    // every free cell scores 2121, so the first free draw wins.
    for (int draw = 0; draw < 100; ++draw) {
        const int x = 1 + Jeu.Random(kColumns), y = 1 + Jeu.Random(kRows);
        if (At(x, y).Nature != kFree)
            continue;
        double nearest = markCount == 0 ? 2121.0 : 1e9;
        for (int m = 0; m < markCount; ++m)
            if (!(marks[std::size_t(m)] == CellXY{x, y}))
                nearest = std::min(nearest, Euclid(x, y, marks[std::size_t(m)].x, marks[std::size_t(m)].y));
        if (nearest > bestDistance) {
            bestDistance = nearest;
            best = {x, y};
        }
    }
    if (!best.Valid()) // a crowded board: any free cell will do
        for (int x = 1; x <= kColumns && !best.Valid(); ++x)
            for (int y = 1; y <= kRows && !best.Valid(); ++y)
                if (At(x, y).Nature == kFree)
                    best = {x, y};
    return best;
}

void TPlateau::Genere(const std::vector<CellXY> &keep)
{
    MazeGenerator(*this).Generate(keep);
}

void TPlateau::Chemin(CellXY from, CellXY to, CellPath &path) const
{
    path_.Find(*this, from, to, path);
}

CellPath TPlateau::Chemin(CellXY from, CellXY to) const
{
    CellPath path;
    Chemin(from, to, path);
    return path;
}

CellXY TPlateau::SortieProche(int x, int y) const
{
    CellXY best;
    // Scans the top and bottom rows, then the left and right columns, keeping the first nearest
    // non-wall border cell. A fully walled border gives an invalid cell.
    double bestDistance = 1e9;
    const auto consider = [&](int cx, int cy) {
        if (At(cx, cy).Nature >= kWall)
            return;
        const double d = Euclid(x, y, cx, cy);
        if (d < bestDistance) {
            bestDistance = d;
            best = {cx, cy};
        }
    };
    for (int cx = 1; cx <= kColumns; ++cx) {
        consider(cx, 1);
        consider(cx, kRows);
    }
    for (int cy = 1; cy <= kRows; ++cy) {
        consider(1, cy);
        consider(kColumns, cy);
    }
    return best;
}

const TPlateau *TPlateau::Neighbour(int dx, int dy) const
{
    return Jeu.Plateau(MondeX + dx, MondeY + dy);
}

void TPlateau::Sauve(savefile::TypedWriter &writer) const
{
    // The cells as loading sets them again: the marks the moving sprites
    // leave where they register are left out, the sprites stand where they
    // are. Saving a reopened game then gives the same bytes.
    Grid cells = Cases;
    // Marks are made on a copy, so the live grid and its registration marks are untouched.
    const int places = MarkSprites(cells);
    writer.WriteInteger(Style);
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y) {
            writer.WriteInteger(cells[std::size_t(x)][std::size_t(y)].Nature);
            writer.WriteInteger(cells[std::size_t(x)][std::size_t(y)].Occupant);
        }
    for (int value : {MondeX, MondeY, Numero, places, ModeFond, ModeContour})
        writer.WriteInteger(value);
    writer.WriteInteger(std::int32_t(Palette.size()));
    for (const PaletteEntry &entry : Palette) {
        // Only the 24 colour bits are written; the alpha byte is dropped.
        writer.WriteInteger(std::int32_t(entry.Colour & 0xFFFFFF));
        writer.WriteInteger(entry.Inset);
    }
}

bool TPlateau::Charge(savefile::TypedReader &reader)
{
    const int style = reader.ReadInteger();
    if (style < 0 || style > 5)
        return false;
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y) {
            const int nature = reader.ReadInteger();
            const int occupant = reader.ReadInteger();
            // Nature must fit in a byte and Occupant must be −1 or a table place.
            if (nature < 0 || nature > 255 || occupant < -1 || occupant > kPlaces)
                return false;
            // A cell is a wall or it is free; where the sprites stand is
            // marked again once they are read.
            At(x, y).Nature = nature >= kWall ? kWall : kFree;
            At(x, y).Occupant = occupant;
        }
    const int mondeX = reader.ReadInteger(), mondeY = reader.ReadInteger(), numero = reader.ReadInteger();
    // The saved world position and number must match this board, so boards cannot be read in the
    // wrong order.
    if (mondeX != MondeX || mondeY != MondeY || numero != Numero)
        return false;
    NbPlaces = reader.ReadInteger();
    reader.ReadInteger(); // ModeFond and ModeContour follow from the style
    reader.ReadInteger();
    const int entries = reader.ReadInteger();
    if (entries < 0 || entries > 64)
        return false;
    for (int i = 0; i < entries; ++i) {
        // The saved palette is read and discarded, as Prepare rebuilds it from the style table.
        reader.ReadInteger();
        reader.ReadInteger();
    }
    // Rebuilds wall shapes and sprite marks without regenerating; this also replaces the NbPlaces
    // just read.
    Prepare(style, false);
    return true;
}

} // namespace avaleur
