// SPDX-License-Identifier: GPL-3.0-or-later
// The direction of a word through tiles laid this turn, shared by the
// classic reading of the laid tiles and KeyWord's check.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "boardgames/family/engine/laid_tiles.h"
#include "boardgames/scrabble/scrabble_game.h"

using namespace boardgame;

namespace {
// A set of squares as a test.
SquareTest On(std::set<std::pair<int, int>> squares)
{
    return [squares = std::move(squares)](int col, int row) { return squares.count({col, row}) > 0; };
}
} // namespace

TEST(LaidDirection, TwoTilesOnALineGiveItsDirection)
{
    EXPECT_EQ(LaidDirection({{8, 3}, {8, 9}}, On({})), 'V');
    EXPECT_EQ(LaidDirection({{2, 8}, {6, 8}}, On({})), 'H');
    // The first two decide, whatever the neighbours.
    EXPECT_EQ(LaidDirection({{8, 3}, {8, 4}}, On({{9, 3}})), 'V');
}

TEST(LaidDirection, ASingleTileFollowsItsFirstNeighbour)
{
    EXPECT_EQ(LaidDirection({{8, 8}}, On({})), 'H');
    EXPECT_EQ(LaidDirection({{8, 8}}, On({{8, 9}})), 'V');
    EXPECT_EQ(LaidDirection({{8, 8}}, On({{7, 8}})), 'H');
    EXPECT_EQ(LaidDirection({{8, 8}}, On({{8, 7}})), 'V');
    // Right comes before below, below before left, left before above.
    EXPECT_EQ(LaidDirection({{8, 8}}, On({{9, 8}, {8, 9}})), 'H');
    EXPECT_EQ(LaidDirection({{8, 8}}, On({{8, 9}, {7, 8}})), 'V');
    EXPECT_EQ(LaidDirection({{8, 8}}, On({{7, 8}, {8, 7}})), 'H');
    // Tiles on no line: the first one's neighbours decide.
    EXPECT_EQ(LaidDirection({{3, 4}, {5, 9}}, On({{3, 5}})), 'V');
}

TEST(LaidDirection, TheClassicReadingOfTilesOnNoLineFollowsTheFirstTile)
{
    // Two tiles on no common line, a played tile under the first: the word
    // is read down through it.
    scrabble::Game game(5);
    game.NewGame();
    ASSERT_TRUE(game.PlayFromBag('E', 8, 9));
    ASSERT_TRUE(game.TakeFromBag('A', 1, 1));
    ASSERT_TRUE(game.TakeFromBag('S', 1, 2));
    ASSERT_TRUE(game.PlaceTile(game.RackTile(1, 1), 8, 8));
    ASSERT_TRUE(game.PlaceTile(game.RackTile(1, 2), 10, 12));
    const InputFields fields = game.ReadPlacedTiles();
    EXPECT_EQ(fields.coord1, "8");
    EXPECT_EQ(fields.coord2, "H");
    EXPECT_EQ(fields.word, "AE");
}
