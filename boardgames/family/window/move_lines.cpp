// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/move_lines.h"

#include "framework/core/code_page_text.h"

namespace boardgame_ui {

// Gives one line per move, in history order. The name comes from the callback given the move's
// Player, and names and move text are converted from code-page bytes. Move 3 gives "3 - <name> :
// <move text>".
QStringList MoveLines(const std::vector<std::unique_ptr<boardgame::Tcoup>> &history,
                      const std::function<std::string(int)> &playerName)
{
    QStringList moves;
    for (const auto &move : history)
        moves << QStringLiteral("%1 - %2 : %3")
                     .arg(move->MoveNumber)
                     .arg(FromCodePage(playerName(move->Player)))
                     .arg(FromCodePage(move->Text()));
    return moves;
}

} // namespace boardgame_ui
