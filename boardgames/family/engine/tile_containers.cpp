// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/tile_containers.h"

#include <algorithm>
#include <utility>

#include "boardgames/family/engine/letters.h"

namespace boardgame {

TJeton *TileBag::TakeLast()
{
    // Null on an empty bag; otherwise the back, the end Add pushes to, so the last tile added
    // comes out first.
    if (tiles_.empty())
        return nullptr;
    TJeton *tile = tiles_.back();
    tiles_.pop_back();
    return tile;
}

TJeton *TileBag::TakeAt(std::size_t index)
{
    if (index >= tiles_.size())
        return nullptr;
    TJeton *tile = tiles_[index];
    // The last tile takes the freed place in constant time, so order changes: [a, b, c] after
    // TakeAt(0) is [c, b].
    tiles_[index] = tiles_.back();
    tiles_.pop_back();
    return tile;
}

TJeton *TileBag::Take(char letter)
{
    // Any joker matches a joker request, whatever letter it carries; a plain letter matches only a
    // tile that is not a joker.
    const bool joker = letter == kJoker || IsLowerLetter(letter);
    const auto it = std::find_if(tiles_.begin(), tiles_.end(), [&](const TJeton *t) {
        return joker ? t->IsJoker : !t->IsJoker && t->Letter == letter;
    });
    if (it == tiles_.end())
        return nullptr;
    TJeton *tile = *it;
    tiles_.erase(it);
    return tile;
}

void TileBag::Swap(std::size_t a, std::size_t b)
{
    // An index out of range makes the call do nothing.
    if (a < tiles_.size() && b < tiles_.size())
        std::swap(tiles_[a], tiles_[b]);
}

// An out-of-range player or slot is ignored; a null tile empties the slot, which is how Free
// works. The tile replaced is not handed back.
void Racks::Put(int player, int slot, TJeton *tile)
{
    if (Inside(player, slot))
        slots_[Index(player, slot)] = tile;
}

void Racks::Free(int player, int slot)
{
    Put(player, slot, nullptr);
}

void Racks::Swap(int player, int a, int b)
{
    if (Inside(player, a) && Inside(player, b))
        std::swap(slots_[Index(player, a)], slots_[Index(player, b)]);
}

void Racks::Clear()
{
    // Every slot goes back to null; the slot count stays, and the tiles themselves stay with the
    // game.
    std::fill(slots_.begin(), slots_.end(), nullptr);
}

TJeton *TileBoard::AtLevel(int col, int row, int level) const
{
    if (!Inside(col, row))
        return nullptr;
    const std::vector<TJeton *> &stack = stacks_[Index(col, row)];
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
    for (const std::vector<TJeton *> &stack : stacks_)
        tiles.insert(tiles.end(), stack.begin(), stack.end());
    return tiles;
}

void TileBoard::Put(int col, int row, TJeton *tile)
{
    if (!Inside(col, row) || tile == nullptr)
        return;
    std::vector<TJeton *> &stack = stacks_[Index(col, row)];
    // A square of depth 1 that is taken gets its tile replaced, not stacked.
    if (int(stack.size()) >= depth_)
        stack.back() = tile;
    else
        stack.push_back(tile);
}

bool TileBoard::PutUnder(int col, int row, TJeton *tile)
{
    // Inserting at the front puts the tile at the bottom, the lowest level.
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
    stack.erase(std::remove(stack.begin(), stack.end(), tile), stack.end());
}

void TileBoard::Clear()
{
    for (std::vector<TJeton *> &stack : stacks_)
        stack.clear();
}

// The move lives behind its own pointer, so the returned reference keeps pointing at it when the
// history grows.
const Tcoup &MoveHistory::Add(std::unique_ptr<Tcoup> move)
{
    moves_.push_back(std::move(move));
    return *moves_.back();
}

} // namespace boardgame
