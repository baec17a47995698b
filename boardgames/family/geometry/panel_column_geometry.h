// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A surface whose player panels stand in one column, 236 pixels wide from x
// PanelLeft(), beside the board: the panels every 90 pixels from y 12, 86
// high, the bar 65 below their top; the rack tiles 32 pixels apart, the
// exchange row at y 375 and the bag below the panels; the input panel
// 226 x 26; tiles of 30 pixels, one held 20 pixels up and left of the
// pointer. The game gives the board's side, the column's place and what
// lies on the board.
#include "boardgames/family/geometry/board_game_geometry.h"

namespace boardgame_ui {

class PanelColumnGeometry : public BoardGameGeometry {
public:
    PanelColumnGeometry(int side, int panelLeft)
        : BoardGameGeometry(side, {12, 90, 86, 65, {226, 16}, {226, 26}, {20, 20}, 30}), panelLeft_(panelLeft)
    {
    }

    TileRect RackTile(int owner, int slot) const override { return TileAt(RackX(slot), 90 * owner - 75); }
    TileRect ExchangeTile(int slot) const override { return TileAt(RackX(slot), 375); }
    TileRect BagArea() const override { return {panelLeft_, 372, panelLeft_ + 236, 501}; }
    TileRect BagTileSpan() const override { return {panelLeft_ + 1, 373, panelLeft_ + 204, 469}; }
    TileRect RacksArea() const override { return {panelLeft_, 12, panelLeft_ + 236, 367}; }
    PixelPoint InputPanelAt(int player) const override { return {panelLeft_ + 7, 90 * player - 45}; }

protected:
    int PanelLeft() const { return panelLeft_; }

private:
    // Slot 1 starts 7 pixels right of the column's left edge.
    int RackX(int slot) const { return panelLeft_ - 25 + 32 * slot; }

    int panelLeft_;
};

} // namespace boardgame_ui
