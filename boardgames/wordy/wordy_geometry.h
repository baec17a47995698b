// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Wordy window's surface (785 x 530): the player panels, racks and bag
// area on the left, the board picture at (260, 5) with 37-pixel squares,
// square (col, row) from (281 + 37 (col - 1), 26 + 37 (row - 1)).
#include "boardgames/family/geometry/panel_column_geometry.h"

namespace wordy_ui {

using boardgame_ui::PanelColumns;
using boardgame_ui::PixelPoint;
using boardgame_ui::SquarePos;
using boardgame_ui::TileRect;

class Geometry : public boardgame_ui::PanelColumnGeometry {
public:
    // The panel column from x 5.
    Geometry() : PanelColumnGeometry(13, 5) {}

    PixelPoint SurfaceSize() const override { return {785, 530}; }
    TileRect BoardPicture() const override { return {260, 5, 780, 525}; }
    TileRect SquareTile(int col, int row) const override { return TileAt(37 * col + 244, 37 * row - 11); }
    std::optional<SquarePos> HoverSquare(int x, int y) const override { return DropSquare(x, y); }
    std::optional<SquarePos> DropSquare(int x, int y) const override;
    bool InExchangeArea(int x, int y) const override;
    std::optional<int> RackDropSlot(int x, int y, int owner, int rackSize) const override;
    PanelColumns Columns() const override { return {5, 240, 80, 120, 7, 78, 82, 152, 12, 38}; }

    static const Geometry &Instance();
};

} // namespace wordy_ui
