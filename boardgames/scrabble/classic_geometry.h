// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic Scrabble window's surface (750 x 512): the board picture at
// (13, 13) with 30-pixel squares, square (col, row) at (30 col + 1,
// 30 row + 1); the player panels, racks and bag area on the right.
#include "boardgames/family/geometry/board_game_geometry.h"

namespace scrabble_ui {
using boardgame::SquarePos;
using boardgame::TileRect;
using boardgame_ui::BoardGameGeometry;
using boardgame_ui::PanelColumns;
using boardgame_ui::PixelPoint;

class ClassicGeometry : public BoardGameGeometry {
public:
    // The panels every 90 pixels from y 12, 86 high, the bar 65 below their
    // top; the input panel 226 x 26; tiles of 30 pixels, one held 20
    // pixels up and left of the pointer.
    ClassicGeometry() : BoardGameGeometry(15, {12, 90, 86, 65, {226, 16}, {226, 26}, {20, 20}, 30}) {}

    PixelPoint SurfaceSize() const override { return {750, 512}; }
    TileRect BoardPicture() const override { return {13, 13, 13 + 486, 13 + 486}; }
    TileRect SquareTile(int col, int row) const override { return TileAt(30 * col + 1, 30 * row + 1); }
    std::optional<SquarePos> HoverSquare(int x, int y) const override;
    std::optional<SquarePos> DropSquare(int x, int y) const override;
    bool InExchangeArea(int x, int y) const override;
    std::optional<int> RackDropSlot(int x, int y, int owner, int rackSize) const override;
    TileRect RackTile(int owner, int slot) const override { return TileAt(480 + 32 * slot, 90 * owner - 75); }
    TileRect ExchangeTile(int slot) const override { return TileAt(480 + 32 * slot, 375); }
    TileRect BagArea() const override { return {505, 372, 741, 501}; }
    TileRect BagTileSpan() const override { return {506, 373, 709, 469}; }
    TileRect RacksArea() const override { return {505, 12, 741, 367}; }
    PanelColumns Columns() const override { return {505, 740, 580, 620, 506, 577, 581, 623, 512, 36}; }
    PixelPoint InputPanelAt(int player) const override { return {512, 90 * player - 45}; }

    static const ClassicGeometry &Instance();
};

} // namespace scrabble_ui
