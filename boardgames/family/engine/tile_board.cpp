// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/tile_board.h"

#include <algorithm>

namespace boardgame {

TJeton *TileBoard::AtLevel(int col, int row, int level) const
{
    if (!Inside(col, row))
        return nullptr;
    const std::vector<TJeton *> &stack = stacks_[Index(col, row)];
    // Stacks are stored bottom first, so the level counts back from the end: with [x, y, z], level
    // 1 is z, level 3 is x and level 4 is null.
    return level >= 1 && level <= int(stack.size()) ? stack[stack.size() - std::size_t(level)] : nullptr;
}

std::vector<TJeton *> TileBoard::Tops() const
{
    std::vector<TJeton *> tops;
    for (const std::vector<TJeton *> &stack : stacks_)
        if (!stack.empty())
            tops.push_back(stack.back());
    return tops;
}

std::vector<TJeton *> TileBoard::AllTiles() const
{
    std::vector<TJeton *> tiles;
    // Each square's tiles come bottom first, the squares in row-major order.
    for (const std::vector<TJeton *> &stack : stacks_)
        tiles.insert(tiles.end(), stack.begin(), stack.end());
    return tiles;
}

void TileBoard::Put(int col, int row, TJeton *tile)
{
    if (!Inside(col, row) || tile == nullptr)
        return;
    std::vector<TJeton *> &stack = stacks_[Index(col, row)];
    // On a full stack the old top leaves the board with nothing here keeping it; the game still
    // owns that tile.
    if (int(stack.size()) >= depth_)
        stack.back() = tile;
    else
        stack.push_back(tile);
}

bool TileBoard::PutUnder(int col, int row, TJeton *tile)
{
    if (!Inside(col, row) || tile == nullptr || Height(col, row) >= depth_)
        return false;
    std::vector<TJeton *> &stack = stacks_[Index(col, row)];
    stack.insert(stack.begin(), tile);
    return true;
}

void TileBoard::Free(int col, int row)
{
    if (Inside(col, row) && !stacks_[Index(col, row)].empty())
        stacks_[Index(col, row)].pop_back();
}

void TileBoard::RemoveAt(int col, int row, const TJeton *tile)
{
    if (!Inside(col, row))
        return;
    std::vector<TJeton *> &stack = stacks_[Index(col, row)];
    // std::remove takes out every occurrence of tile; a tile absent from the stack leaves it
    // unchanged.
    stack.erase(std::remove(stack.begin(), stack.end(), tile), stack.end());
}

void TileBoard::Clear()
{
    for (std::vector<TJeton *> &stack : stacks_)
        stack.clear();
}

} // namespace boardgame
