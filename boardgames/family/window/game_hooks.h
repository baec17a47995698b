// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board-game windows take from outside the game, with working
// defaults that tests replace: the Configuration dialog, the clock and the
// seeds of the random source.
#include <cstdint>
#include <functional>
#include <memory>
#include <QElapsedTimer>

class TFconfig;

namespace boardgame_ui {

class GameHooks {
public:
    GameHooks();
    GameHooks(const GameHooks &) = delete;
    GameHooks &operator=(const GameHooks &) = delete;

    // Shows the Configuration dialog modally; true for OK.
    std::function<bool(TFconfig &)> runConfiguration;
    // Milliseconds of the clock that times the players and steps (from the
    // window's creation).
    std::function<qint64()> clock;
    // A seed for the random source, taken at creation and at each deal.
    std::function<std::uint64_t()> seedSource;

private:
    QElapsedTimer elapsed_;
};

} // namespace boardgame_ui
