// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of a board game: the moves played, which it owns.
#include <cstddef>
#include <memory>
#include <vector>

#include "boardgames/family/engine/move.h"

namespace boardgame {

// The moves played, numbered from 1 in order.
class MoveHistory {
public:
    const std::vector<std::unique_ptr<Tcoup>> &Moves() const { return moves_; }
    int Count() const { return int(moves_.size()); }
    bool Empty() const { return moves_.empty(); }
    const Tcoup &operator[](std::size_t index) const { return *moves_[index]; }
    const Tcoup &Add(std::unique_ptr<Tcoup> move);
    void Clear() { moves_.clear(); }

private:
    std::vector<std::unique_ptr<Tcoup>> moves_;
};

} // namespace boardgame
