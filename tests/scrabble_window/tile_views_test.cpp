// SPDX-License-Identifier: GPL-3.0-or-later
// The tiles' view state of the board-game windows: the places the game asks
// come from the window's geometry, and a tile that leaves the player's hands
// (to the bag, home to its rack, or played) is no longer selected.
#include <gtest/gtest.h>

#include "boardgames/family/window/tile_views.h"
#include "boardgames/scrabble/classic_geometry.h"
#include "boardgames/scrabble/scrabble_game.h"
#include "scrabble_test_support.h"

using boardgame::TJeton;

namespace {
class TileViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.SetPlaces(&views);
        game.NewGame();
        scrabble_test::SetRack(game, 1, "ABCDEFG");
    }

    const scrabble_ui::ClassicGeometry &geometry = scrabble_ui::ClassicGeometry::Instance();
    boardgame_ui::TileViews views{geometry};
    scrabble::Game game{3};
};
} // namespace

TEST_F(TileViewsTest, TilesGoWhereTheGeometryPutsThem)
{
    for (int slot = 1; slot <= 7; ++slot)
        EXPECT_EQ(game.RackTile(1, slot)->Target, geometry.RackTile(1, slot)) << slot;
    TJeton *tile = game.RackTile(1, 2);
    ASSERT_TRUE(game.PlaceTile(tile, 8, 8));
    EXPECT_EQ(tile->Target, geometry.SquareTile(8, 8));
}

TEST_F(TileViewsTest, ASelectionLastsWhileTheTileIsInHandAndEndsWhenItGoesHome)
{
    TJeton *tile = game.RackTile(1, 1);
    TJeton *other = game.RackTile(1, 2);
    views.SetSelected(*tile, true);
    EXPECT_TRUE(views.Selected(*tile));
    EXPECT_FALSE(views.Selected(*other));
    ASSERT_TRUE(game.PlaceTile(tile, 8, 8));
    EXPECT_TRUE(views.Selected(*tile)); // laid this turn, still the player's
    game.ReturnToRack(tile);
    EXPECT_FALSE(views.Selected(*tile));

    views.SetSelected(*other, true);
    views.SetSelected(*other, false);
    EXPECT_FALSE(views.Selected(*other));
}

TEST_F(TileViewsTest, ATileSentToTheBagOrPlayedIsNoLongerSelected)
{
    TJeton *racked = game.RackTile(1, 3);
    views.SetSelected(*racked, true);
    game.EmptyRack(1);
    EXPECT_EQ(racked->State, boardgame::InBag);
    EXPECT_FALSE(views.Selected(*racked));

    for (TJeton *tile : game.Bag())
        if (tile->Letter == 'Z')
            views.SetSelected(*tile, true);
    ASSERT_TRUE(game.PlayFromBag('Z', 8, 8));
    ASSERT_NE(game.At(8, 8), nullptr);
    EXPECT_TRUE(game.At(8, 8)->IsPlayed());
    EXPECT_FALSE(views.Selected(*game.At(8, 8)));
}

TEST_F(TileViewsTest, ClearForgetsEverySelection)
{
    for (int slot = 1; slot <= 7; ++slot)
        views.SetSelected(*game.RackTile(1, slot), true);
    views.Clear();
    for (int slot = 1; slot <= 7; ++slot)
        EXPECT_FALSE(views.Selected(*game.RackTile(1, slot))) << slot;
}
