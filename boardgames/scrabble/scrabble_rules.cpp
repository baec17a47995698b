// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/scrabble/scrabble_rules.h"

namespace scrabble {

const boardgame::GameRules &Rules()
{
    // The lambda runs once, on the first call; every later call returns a reference to that same
    // object.
    static const boardgame::GameRules rules = [] {
        boardgame::GameRules r;
        r.layout = &boardgame::BoardLayout::Classic();
        r.tileSet = boardgame::FrenchTileSet();
        r.scoring = &boardgame::ScoringRules::Classic();
        r.rackSize = 7;
        r.questionTitle = "Scrabble";
        // A pointer to the function is stored, not its result, so the square texts come from the
        // premiums of each square asked about.
        r.squareText = &boardgame::GameRules::PremiumSquareText;
        return r;
    }();
    return rules;
}

} // namespace scrabble
