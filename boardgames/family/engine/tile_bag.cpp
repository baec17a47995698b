// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/tile_bag.h"

#include <algorithm>
#include <utility>

#include "boardgames/family/engine/letters.h"

namespace boardgame {

// Null on an empty bag.
TJeton *TileBag::TakeLast()
{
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
    // The last tile fills the gap, so order is not kept: from [a, b, c, d], TakeAt(1) returns b
    // and leaves [a, d, c].
    tiles_[index] = tiles_.back();
    tiles_.pop_back();
    return tile;
}

TJeton *TileBag::Take(char letter)
{
    // A joker request takes the first joker whatever letter it was given; erase keeps the other
    // tiles' order, unlike TakeAt.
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
    if (a < tiles_.size() && b < tiles_.size())
        std::swap(tiles_[a], tiles_[b]);
}

} // namespace boardgame
