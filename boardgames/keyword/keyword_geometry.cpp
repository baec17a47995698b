// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/keyword/keyword_geometry.h"

#include <algorithm>

namespace keyword_ui {

int Geometry::SquareSizeFor(int width, int height)
{
    // The smaller side is divided into 22 squares, with 10 pixels as the least: 800 x 600 gives
    // 600 / 22 = 27.
    return std::max(10, std::min(width, height) / 22);
}

bool Geometry::Resize(int width, int height)
{
    const int s = SquareSizeFor(width, height);
    // True only when the square size changes, so the caller can lay the window out again just
    // then.
    if (s == s_)
        return false;
    s_ = s;
    return true;
}

std::optional<SquarePos> Geometry::DropSquare(int x, int y) const
{
    return GridSquare(x, y, {s_ + 1, s_ + 1}, {20 * s_, 20 * s_}, {s_, s_}, s_);
}

// Slots follow one another every s + s/10 pixels from the panel's left
// edge plus s/10; a drop anywhere in the panel goes to the slot under it.
std::optional<int> Geometry::RackDropSlot(int x, int y, int, int rackSize) const
{
    if (!Inside(RackPanel(), x, y))
        return std::nullopt;
    // With s = 20 the slots are 22 pixels apart from an offset of 2: x - LeftEdge() = 50 gives (50
    // - 2) / 22 + 1 = slot 3. The clamp sends drops past either end to the first or last slot.
    return std::clamp((x - LeftEdge() - s_ / 10) / (s_ + s_ / 10) + 1, 1, rackSize);
}

TileRect Geometry::RackTile(int, int slot) const
{
    return TileAt(LeftEdge() + s_ / 10 + (s_ + s_ / 10) * (slot - 1), s_ + s_ / 5);
}

TileRect Geometry::BagTileSpan() const
{
    const TileRect bag = BagArea();
    // Room for a tile is kept at the right and bottom, and the max keeps the span at least one
    // pixel wide when the bag is smaller than a tile.
    return {bag.Left + 1, bag.Top + 1, std::max(bag.Left + 2, bag.Right - s_),
            std::max(bag.Top + 2, bag.Bottom - s_)};
}

TileRect Geometry::PlayerBand(int player) const
{
    // Bands of 2s pixels are stacked from PlayersTop, player 1 first.
    const int top = PlayersTop() + 2 * s_ * (player - 1);
    return {LeftEdge(), top, RightEdge(), top + 2 * s_};
}

TileRect Geometry::KeyPanel() const
{
    return {LeftEdge(), PlayersPanel().Bottom + s_ / 2, RightEdge(), 15 * s_ - s_ / 2};
}

TileRect Geometry::MoveInfoLine() const
{
    const TileRect rack = RackPanel();
    return {rack.Left + s_ / 8, rack.Bottom - s_ - s_ / 8, rack.Right - 2 * s_ - s_ / 4,
            rack.Bottom - s_ / 8};
}

PanelColumns Geometry::Columns() const
{
    return {LeftEdge(), RightEdge() - 1, LeftEdge(), LeftEdge(), LeftEdge(),
            LeftEdge(), LeftEdge(),      LeftEdge(), LeftEdge(), 0};
}

PanelParts Geometry::Panel(int player) const
{
    PanelParts parts;
    parts.frame = PlayerBand(player);
    parts.barY = parts.frame.Top;
    parts.name = parts.score = parts.time = parts.lastMove = parts.frame;
    return parts;
}

PixelPoint Geometry::InputPanelAt(int) const
{
    const TileRect rack = RackPanel();
    const PixelPoint size = InputPanelSize();
    // The input panel sits in the rack panel's bottom right corner, inset s/8 from both edges.
    return {rack.Right - s_ / 8 - size.x, rack.Bottom - s_ / 8 - size.y};
}

} // namespace keyword_ui
