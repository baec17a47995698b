// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The human move as the input panel holds it, and what its validation
// answers.
#include <string>
#include <vector>

#include "boardgames/family/engine/move.h"
#include "boardgames/family/engine/tile.h"

namespace boardgame {

// The four fields of the input panel.
struct InputFields {
    std::string coord1;
    std::string coord2;
    std::string word;
    std::string score;
};

struct InputResult {
    enum Outcome { Played, Error, Abandoned } outcome = Abandoned;
    int code = 0;                // the error (1 to 4, 10 to 18)
    std::string detail;          // fills the message's %s
    const Tcoup *move = nullptr; // the move recorded
    InputFields fields;          // rewritten in normal form after a word move
    std::vector<TJeton *> highlight;
    std::string text; // a game's own message for the code; the Scrabble one when empty

    std::string Message() const;
};

} // namespace boardgame
