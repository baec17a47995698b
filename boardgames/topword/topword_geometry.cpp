// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/topword/topword_geometry.h"

#include <algorithm>

namespace topword_ui {

// Any board size other than 8 becomes 10, and the player count is clamped to 1 to 4, so 6 players
// gives 4.
Geometry::Geometry(int boardSize, int players)
    : BoardGameGeometry(boardSize == 8 ? 8 : 10, {12, 105, 101, 80, {226, 16}, {226, 26}, {20, 20}, 30}),
      players_(std::clamp(players, 1, 4))
{
}

void Geometry::Set(int boardSize, int players)
{
    // The same normalisation as the constructor: Set(9, 0) gives a 10 x 10 board and one player.
    SetSide(boardSize == 8 ? 8 : 10);
    players_ = std::clamp(players, 1, 4);
}

TileRect Geometry::Square(int col, int row) const
{
    // Square (1, 1) on the 10 x 10 board is (340, 50, 377, 87); each further square lies 42 pixels
    // on, which leaves a 5-pixel gap between squares.
    const int left = BoardLeft() + 340 + 42 * (col - 1);
    const int top = BoardTop() + 30 + 42 * (row - 1);
    return {left, top, left + 37, top + 37};
}

int Geometry::StackShift(int height, int level)
{
    // Heights outside 2 to 5 give -1, as do levels not listed. For height 3, levels 1, 2 and 3
    // give -2, -1 and 0.
    switch (height) {
    case 2:
        return level == 1 ? -1 : 0;
    case 3:
        return level == 1 ? -2 : level == 3 ? 0 : -1;
    case 4:
        return level == 1 ? -3 : level == 2 ? -2 : level == 4 ? 0 : -1;
    case 5:
        return level == 1 ? -3 : level == 2 ? -2 : level == 4 ? 0 : level == 5 ? 1 : -1;
    default:
        return -1;
    }
}

TileRect Geometry::StackedTile(int col, int row, int height, int level) const
{
    const int d = StackShift(height, level);
    // The corner moves by -2d on both axes. A single tile (d = -1) in column 1 of the 10 x 10
    // board starts at x 299 + 42 + 2 = 343, 3 pixels inside the square at 340.
    return TileAt(BoardLeft() + 299 + 42 * col - 2 * d, BoardTop() - 11 + 42 * row - 2 * d);
}

TileRect Geometry::BoardPicture() const
{
    const int size = BoardSize();
    // For 10 x 10 this gives (312, 23, 785, 493); for 8 x 8 it gives (362, 53, 751, 439).
    return {BoardLeft() + 312, BoardTop() + 3, BoardLeft() + 42 * size + 365, BoardTop() + 42 * size + 53};
}

std::optional<boardgame::SquarePos> Geometry::DropSquare(int x, int y) const
{
    const int size = BoardSize();
    const int left = BoardLeft() + 340;
    const int top = BoardTop() + 30;
    // The grid uses Square's origin, BoardLeft + 340 and BoardTop + 30, and its 42-pixel pitch
    // over size squares each way.
    return GridSquare(x, y, {left, top + 1}, {left + 42 * size, top + 42 * size}, {left, top}, 42);
}

// The rack row of the owner's panel, from the panel's top to just under
// the tiles; a drop goes to the slot under the pointer, each slot taking
// half of the gaps beside its tile.
std::optional<int> Geometry::RackDropSlot(int x, int y, int owner, int rackSize) const
{
    const TileRect panel = Panel(owner).frame;
    const int rackBottom = RackTile(owner, 1).Bottom;
    if (!Between(x, panel.Left, panel.Right - 1) || !Between(y, panel.Top, rackBottom + 4))
        return std::nullopt;
    // gap is the 37-pixel rack pitch less the tile size. With a 30-pixel tile, gap is 7, and x =
    // 60 gives (60 + 13 + 3) / 37 = 2.
    const int gap = 37 - TileSize();
    return std::clamp((x + 13 + gap / 2) / 37, 1, rackSize);
}

PixelPoint Geometry::InputPanelAt(int) const
{
    const TileRect board = BoardPicture();
    // Centred horizontally on the board picture and one pixel below its bottom; the player number
    // is not used.
    return {(board.Left + board.Right - InputPanelSize().x) / 2, board.Bottom + 1};
}

TileRect Geometry::BagTileSpan() const
{
    const TileRect area = BagArea();
    // The span keeps a tile wholly inside the bag area; std::max stops it from inverting when the
    // area is narrower than a tile.
    return {area.Left + 1, area.Top + 1, std::max(area.Left + 2, area.Right - TileSize() - 1),
            std::max(area.Top + 2, area.Bottom - TileSize() - 1)};
}

TileRect Geometry::PreviousMoveLine(int player) const
{
    const TileRect latest = Panel(player).lastMove;
    // A 14-pixel line just under the latest move's line, and as wide.
    return {latest.Left, latest.Bottom, latest.Right, latest.Bottom + 14};
}

} // namespace topword_ui
