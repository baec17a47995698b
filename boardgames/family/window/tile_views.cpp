// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/tile_views.h"

#include "boardgames/family/geometry/board_game_geometry.h"

namespace boardgame_ui {

// Where a tile goes is decided wholly by the window's geometry; the random source is passed on to
// it unchanged.
boardgame::TileRect TileViews::PositionFor(const boardgame::TJeton &tile, boardgame::Random &random) const
{
    return geometry_.PositionFor(tile, random);
}

void TileViews::SetSelected(const boardgame::TJeton &tile, bool selected)
{
    // The set holds addresses, so selecting a selected tile or deselecting an unselected one
    // changes nothing.
    if (selected)
        selected_.insert(&tile);
    else
        selected_.erase(&tile);
}

} // namespace boardgame_ui
