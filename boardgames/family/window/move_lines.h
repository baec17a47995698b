// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a printed page's move list, one a move played:
// "<move number> - <player's name> : <move>".
#include <functional>
#include <memory>
#include <QStringList>
#include <string>
#include <vector>

#include "boardgames/family/engine/move.h"

namespace boardgame_ui {

QStringList MoveLines(const std::vector<std::unique_ptr<boardgame::Tcoup>> &history,
                      const std::function<std::string(int)> &playerName);

} // namespace boardgame_ui
