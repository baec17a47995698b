// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/keyword/keyword_report.h"

#include "boardgames/family/engine/board_picture.h"

namespace keyword {

std::vector<std::string> ReportLines(const boardgame::Grid &grid,
                                     const std::vector<std::unique_ptr<boardgame::Tcoup>> &moves,
                                     const PlayerName &playerName)
{
    // The board picture comes first, followed by an empty line that separates it from the moves.
    std::vector<std::string> lines = boardgame::BoardPictureLines(grid);
    lines.emplace_back();
    // Each move line joins the move number, the name given by playerName for the move's player,
    // and the move's own text, separated by single spaces.
    for (const auto &move : moves)
        lines.push_back(std::to_string(move->MoveNumber) + " " + playerName(move->Player) + " " +
                        move->Text());
    // The file's closing line, "Ludorine", follows from the main window.
    lines.emplace_back();
    return lines;
}

} // namespace keyword
