// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic Scrabble window's surface (750 x 512): the board picture at
// (13, 13) with 30-pixel squares, square (col, row) at (30 col + 1,
// 30 row + 1); the player panels, racks and bag area on the right.
#include "boardgames/family/geometry/panel_column_geometry.h"

namespace scrabble_ui {
using boardgame::SquarePos;
using boardgame::TileRect;
using boardgame_ui::BoardGameGeometry;
using boardgame_ui::PanelColumns;
using boardgame_ui::PixelPoint;

class ClassicGeometry : public boardgame_ui::PanelColumnGeometry {
public:
    // The panel column from x 505.
    ClassicGeometry() : PanelColumnGeometry(15, 505) {}

    PixelPoint SurfaceSize() const override { return {750, 512}; }
    TileRect BoardPicture() const override { return {13, 13, 13 + 486, 13 + 486}; }
    TileRect SquareTile(int col, int row) const override { return TileAt(30 * col + 1, 30 * row + 1); }
    std::optional<SquarePos> HoverSquare(int x, int y) const override;
    std::optional<SquarePos> DropSquare(int x, int y) const override;
    bool InExchangeArea(int x, int y) const override;
    std::optional<int> RackDropSlot(int x, int y, int owner, int rackSize) const override;
    PanelColumns Columns() const override { return {505, 740, 580, 620, 506, 577, 581, 623, 512, 36}; }

    static const ClassicGeometry &Instance();
};

} // namespace scrabble_ui
