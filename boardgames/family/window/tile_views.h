// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TileViews: what a board-game window shows of its tiles beyond where they
// lie: which are selected (the tile the player took, the tiles a refused
// move points out). It is the places the game asks: where each tile goes,
// from the window's geometry, and which tile left the player's hands (to
// the bag, home to its rack, or played), whose selection it then forgets.
#include <unordered_set>

#include "boardgames/family/engine/tile.h"

namespace boardgame_ui {

class BoardGameGeometry;

class TileViews : public boardgame::TilePlaces {
public:
    explicit TileViews(const BoardGameGeometry &geometry) : geometry_(geometry) {}

    boardgame::TileRect PositionFor(const boardgame::TJeton &tile, boardgame::Random &random) const override;
    void Released(const boardgame::TJeton &tile) const override { selected_.erase(&tile); }

    bool Selected(const boardgame::TJeton &tile) const { return selected_.count(&tile) != 0; }
    void SetSelected(const boardgame::TJeton &tile, bool selected);
    // No tile selected.
    void Clear() { selected_.clear(); }

private:
    const BoardGameGeometry &geometry_;
    // Released comes through the game's read-only view of its places.
    mutable std::unordered_set<const boardgame::TJeton *> selected_;
};

} // namespace boardgame_ui
