// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tiles not yet dealt. They hold pointers to the tiles the game owns (of
// whatever tile class the game's rules make) and check their indices: a
// place outside them holds nothing and takes nothing.
#include <cstddef>
#include <vector>

#include "boardgames/family/engine/tile.h"

namespace boardgame {

// The tiles not dealt, drawn from the back.
class TileBag {
public:
    const std::vector<TJeton *> &Tiles() const { return tiles_; }
    int Size() const { return int(tiles_.size()); }
    bool Empty() const { return tiles_.empty(); }
    TJeton *operator[](std::size_t index) const { return tiles_[index]; }

    void Clear() { tiles_.clear(); }
    void Add(TJeton *tile) { tiles_.push_back(tile); }
    TJeton *TakeLast();
    // Takes the tile at index; the last one fills its place.
    TJeton *TakeAt(std::size_t index);
    // Takes the first tile for `letter` ('*' or a lower-case letter for a
    // joker); null when the bag has none.
    TJeton *Take(char letter);
    void Swap(std::size_t a, std::size_t b);

private:
    std::vector<TJeton *> tiles_;
};

} // namespace boardgame
