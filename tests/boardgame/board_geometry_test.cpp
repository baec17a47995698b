// SPDX-License-Identifier: GPL-3.0-or-later
// The classic window's geometry: where each tile goes for its state, and
// the drop areas in the order the drop rules test them.
#include <gtest/gtest.h>

#include "boardgames/family/engine/random.h"
#include "boardgames/family/engine/tile.h"
#include "boardgames/scrabble/classic_geometry.h"

using boardgame_ui::SquarePos;
using scrabble_ui::ClassicGeometry;

TEST(ClassicGeometry, TilePlacesByState)
{
    const ClassicGeometry &g = ClassicGeometry::Instance();
    boardgame::Random random(3);
    boardgame::TJeton tile('A');
    tile.Owner = 2;
    tile.Slot = 3;
    tile.State = boardgame::OnRack;
    EXPECT_EQ(g.PositionFor(tile, random), (boardgame::TileRect{576, 105, 606, 135}));
    tile.State = boardgame::InExchange;
    EXPECT_EQ(g.PositionFor(tile, random).Top, 375);
    tile.State = boardgame::Fixed;
    tile.Col = 8;
    tile.Row = 8;
    EXPECT_EQ(g.PositionFor(tile, random), (boardgame::TileRect{241, 241, 271, 271}));
    // In the bag: anywhere in the bag area, the whole tile inside it.
    tile.State = boardgame::InBag;
    for (int i = 0; i < 200; ++i) {
        const boardgame::TileRect r = g.PositionFor(tile, random);
        EXPECT_GE(r.Left, g.BagArea().Left);
        EXPECT_LE(r.Right, g.BagArea().Right);
        EXPECT_GE(r.Top, g.BagArea().Top);
        EXPECT_LE(r.Bottom, g.BagArea().Bottom);
    }
}

TEST(ClassicGeometry, DropAreasAndSquares)
{
    const ClassicGeometry &g = ClassicGeometry::Instance();
    // A square's centre is that square, for hovering and for dropping.
    for (int col = 1; col <= 15; col += 7)
        for (int row = 1; row <= 15; row += 7) {
            const auto centre = g.SquareCentre(col, row);
            EXPECT_EQ(g.HoverSquare(centre.x, centre.y), (SquarePos{col, row}));
            EXPECT_EQ(g.DropSquare(centre.x, centre.y), (SquarePos{col, row}));
        }
    EXPECT_FALSE(g.DropSquare(20, 20).has_value());
    EXPECT_FALSE(g.HoverSquare(490, 200).has_value());
    // A rack slot's centre is that slot of its owner's rack only.
    for (int slot = 1; slot <= 7; ++slot) {
        const auto centre = g.SlotCentre(3, slot);
        EXPECT_EQ(g.RackDropSlot(centre.x, centre.y, 3, 7), slot);
        EXPECT_FALSE(g.RackDropSlot(centre.x, centre.y, 2, 7).has_value());
        EXPECT_FALSE(g.InExchangeArea(centre.x, centre.y));
    }
    const auto bag = boardgame_ui::BoardGameGeometry::Centre(g.BagArea());
    EXPECT_TRUE(g.InExchangeArea(bag.x, bag.y));
    // Panels follow one another down the surface, each holding its rack.
    for (int p = 1; p <= 4; ++p) {
        const auto panel = g.Panel(p);
        EXPECT_EQ(panel.frame.Right - panel.frame.Left, 236);
        const auto slot = g.SlotCentre(p, 1);
        EXPECT_TRUE(boardgame_ui::BoardGameGeometry::Inside(panel.frame, slot.x, slot.y));
        if (p > 1) {
            EXPECT_GT(panel.frame.Top, g.Panel(p - 1).frame.Bottom - 2);
        }
    }
}

// The racks, the exchange row, the bag and the input panels stand in the
// panel column from x 505, right of the board.
TEST(ClassicGeometry, PanelColumnRightOfTheBoard)
{
    const ClassicGeometry &g = ClassicGeometry::Instance();
    EXPECT_EQ(g.RackTile(1, 1), (boardgame::TileRect{512, 15, 542, 45}));
    EXPECT_EQ(g.RackTile(4, 7), (boardgame::TileRect{704, 285, 734, 315}));
    EXPECT_EQ(g.ExchangeTile(2), (boardgame::TileRect{544, 375, 574, 405}));
    EXPECT_EQ(g.BagArea(), (boardgame::TileRect{505, 372, 741, 501}));
    EXPECT_EQ(g.BagTileSpan(), (boardgame::TileRect{506, 373, 709, 469}));
    EXPECT_EQ(g.RacksArea(), (boardgame::TileRect{505, 12, 741, 367}));
    EXPECT_EQ(g.InputPanelAt(3), (boardgame_ui::PixelPoint{512, 225}));
    EXPECT_EQ(g.TileSize(), 30);
    EXPECT_EQ(g.Side(), 15);
}

// The first and last pixels that still find a square, for hovering and for
// dropping a tile held by its bottom-right corner.
TEST(ClassicGeometry, EdgesOfTheBoard)
{
    const ClassicGeometry &g = ClassicGeometry::Instance();
    EXPECT_EQ(g.HoverSquare(31, 31), (SquarePos{1, 1}));
    EXPECT_FALSE(g.HoverSquare(30, 31).has_value());
    EXPECT_FALSE(g.HoverSquare(31, 30).has_value());
    EXPECT_EQ(g.HoverSquare(481, 481), (SquarePos{15, 15}));
    EXPECT_FALSE(g.HoverSquare(482, 481).has_value());
    EXPECT_EQ(g.DropSquare(31, 31), (SquarePos{1, 1}));
    EXPECT_FALSE(g.DropSquare(30, 31).has_value());
    EXPECT_EQ(g.DropSquare(59, 89), (SquarePos{1, 2}));
    EXPECT_EQ(g.DropSquare(480, 480), (SquarePos{15, 15}));
    EXPECT_FALSE(g.DropSquare(480, 481).has_value());
}
