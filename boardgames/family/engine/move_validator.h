// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check of the current player's input: an exchange, a pass, or a word
// typed or laid on the board, checked step by step; the first error is
// returned by its code and nothing changes but the tiles' matched marks. A
// move that passes is recorded through the game, which scores it.
#include <functional>
#include <string>

#include "boardgames/family/engine/game_state.h"
#include "boardgames/family/engine/input_result.h"
#include "boardgames/family/engine/laid_tiles.h"

class TDictionnaire;

namespace boardgame {

class BoardGame;

// A Yes/No question (titled by the rules' questionTitle): true for Yes.
using Confirm = std::function<bool(const std::string &question)>;

class MoveValidator {
public:
    MoveValidator(BoardGame &game, GameState &state, LaidTiles &laid)
        : game_(game), state_(state), laid_(laid)
    {
    }

    // dictionary: the words are looked up there; a missing one is confirmed
    // through `confirm` (null: every word is accepted).
    InputResult Validate(const InputFields &input, const TDictionnaire *dictionary, const Confirm &confirm);

private:
    BoardGame &game_;
    GameState &state_;
    LaidTiles &laid_;
};

} // namespace boardgame
