// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/game_rules.h"

namespace boardgame {

std::string GameRules::PremiumSquareText(const BoardLayout &layout, int col, int row)
{
    // The text starts with one space, so the premium text follows the square's name in the status
    // bar.
    std::string text(1, ' ');
    text += PremiumText(layout.At(col, row));
    return text;
}

std::unique_ptr<TJeton> GameRules::NewTile(char letter)
{
    // This is the default for newTile; a game's rules may point newTile elsewhere.
    return std::make_unique<TJeton>(letter);
}

} // namespace boardgame
