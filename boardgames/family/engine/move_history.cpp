// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/move_history.h"

namespace boardgame {

// The history takes ownership. The returned reference stays valid while the move is kept, since
// growing the vector moves the pointers and not the moves.
const Tcoup &MoveHistory::Add(std::unique_ptr<Tcoup> move)
{
    moves_.push_back(std::move(move));
    return *moves_.back();
}

} // namespace boardgame
