// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/racks.h"

#include <utility>

namespace boardgame {

void Racks::Put(int player, int slot, TJeton *tile)
{
    // A player or slot out of range leaves the racks unchanged.
    if (Inside(player, slot))
        slots_[Index(player, slot)] = tile;
}

void Racks::Free(int player, int slot)
{
    Put(player, slot, nullptr);
}

void Racks::Swap(int player, int a, int b)
{
    // Both slots must be valid or nothing moves; swapping a slot with itself changes nothing.
    if (Inside(player, a) && Inside(player, b))
        std::swap(slots_[Index(player, a)], slots_[Index(player, b)]);
}

void Racks::Clear()
{
    // Only the pointers are cleared; the tiles themselves belong to the game.
    std::fill(slots_.begin(), slots_.end(), nullptr);
}

} // namespace boardgame
