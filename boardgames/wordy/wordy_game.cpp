// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/wordy/wordy_game.h"

#include "boardgames/family/engine/board_picture.h"
#include "boardgames/wordy/wordy_rules.h"

namespace wordy {

Game::Game(std::uint64_t seed) : BoardGame(seed, wordy::Rules()) {}

std::vector<std::string> Game::ReportLines() const
{
    std::vector<std::string> lines = boardgame::BoardPictureLines(Snapshot());
    lines.emplace_back();
    for (const auto &move : History())
        lines.push_back(std::to_string(move->MoveNumber) + " " + PlayerName(move->Player) + " " +
                        move->Text());
    // The file's closing line, "Ludorine", follows from the main window.
    lines.emplace_back();
    return lines;
}

} // namespace wordy
