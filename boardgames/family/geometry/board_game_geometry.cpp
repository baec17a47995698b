// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/geometry/board_game_geometry.h"

#include <algorithm>

#include "boardgames/family/engine/random.h"

namespace boardgame_ui {

std::optional<SquarePos> BoardGameGeometry::GridSquare(int x, int y, PixelPoint first, PixelPoint last,
                                                       PixelPoint origin, int pitch) const
{
    if (!Between(x, first.x, last.x) || !Between(y, first.y, last.y))
        return std::nullopt;
    return SquarePos{std::clamp((x - origin.x) / pitch + 1, 1, side_),
                     std::clamp((y - origin.y) / pitch + 1, 1, side_)};
}

// Columns give the horizontal edges and the measures give the vertical ones. The frame's Right is
// c.right + 1 because c.right is included and TileRect excludes Right. Example with top 12 + 90 =
// 102 for player 2, height 86 and barDown 65: the frame spans 102..188, the bar is at 167, and the
// text boxes span 169..187.
PanelParts BoardGameGeometry::Panel(int player) const
{
    const PanelColumns c = Columns();
    PanelParts parts;
    const int top = PanelTop(player);
    parts.frame = {c.left, top, c.right + 1, top + measures_.panelHeight};
    parts.barY = top + measures_.barDown;
    parts.separator1 = c.separator1;
    parts.separator2 = c.separator2;
    const int textTop = parts.barY + 2;
    const int textBottom = parts.frame.Bottom - 1;
    parts.name = {c.nameLeft, textTop, c.nameRight, textBottom};
    parts.score = {c.scoreLeft, textTop, c.separator2, textBottom};
    parts.time = {c.timeLeft, textTop, c.right, textBottom};
    const int lastMoveTop = top + c.lastMoveDown;
    parts.lastMove = {c.lastMoveLeft, lastMoveTop, c.lastMoveLeft + measures_.lastMoveSize.x,
                      lastMoveTop + measures_.lastMoveSize.y};
    return parts;
}

// A bag tile gets a corner drawn with random.Below inside BagTileSpan, so each call may move it. A
// rack or exchange tile goes to its slot. Every other state is placed by StackedTile from its
// square and stack position.
TileRect BoardGameGeometry::PositionFor(const boardgame::TJeton &tile, boardgame::Random &random) const
{
    switch (tile.State) {
    case boardgame::InBag: {
        const TileRect span = BagTileSpan();
        const int x = span.Left + random.Below(span.Right - span.Left);
        const int y = span.Top + random.Below(span.Bottom - span.Top);
        return TileAt(x, y);
    }
    case boardgame::OnRack:
        return RackTile(tile.Owner, tile.Slot);
    case boardgame::InExchange:
        return ExchangeTile(tile.Slot);
    default:
        return StackedTile(tile.Col, tile.Row, tile.StackHeight, tile.StackLevel);
    }
}

} // namespace boardgame_ui
