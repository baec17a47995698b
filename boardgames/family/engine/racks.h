// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players' racks. They hold pointers to the tiles the game owns (of
// whatever tile class the game's rules make) and check their indices: a
// place outside them holds nothing and takes nothing.
#include <cstddef>
#include <vector>

#include "boardgames/family/engine/tile.h"

namespace boardgame {

// Players 1 to 4, slots 1 to the rack size.
class Racks {
public:
    explicit Racks(int rackSize) : size_(rackSize), slots_(std::size_t(4 * rackSize), nullptr) {}

    int Size() const { return size_; }
    bool Inside(int player, int slot) const
    {
        return player >= 1 && player <= 4 && slot >= 1 && slot <= size_;
    }
    TJeton *At(int player, int slot) const
    {
        return Inside(player, slot) ? slots_[Index(player, slot)] : nullptr;
    }
    // Whether the tile's own slot holds it.
    bool Holds(const TJeton *tile) const { return At(tile->Owner, tile->Slot) == tile; }
    void Put(int player, int slot, TJeton *tile);
    void Free(int player, int slot);
    void Swap(int player, int a, int b);
    void Clear();

private:
    std::size_t Index(int player, int slot) const { return std::size_t((player - 1) * size_ + slot - 1); }
    int size_;
    std::vector<TJeton *> slots_;
};

} // namespace boardgame
