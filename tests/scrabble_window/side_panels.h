// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history panel of a board-game window, once asked for, shows whole
// inside the window at every width, from the smallest the window takes to a
// large one, and leaves the input panel uncovered (in a window at least
// 500 pixels high: below that the panels need the whole height).
#include <algorithm>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QSize>
#include <vector>

#include "boardgames/family/window/board_game_window.h"
#include "boardgames/family/window/input_panel.h"
#include "boardgames/family/window/list_panel.h"

namespace window_tests {

inline void ExpectHistoryShownAtEveryWidth(boardgame_ui::BoardGameWindow &window,
                                           const std::vector<QSize> &sizes)
{
    if (!window.HistoryPanel()->isVisible())
        window.ToggleHistory();
    for (const QSize &size : sizes) {
        window.resize(size);
        QApplication::processEvents();
        const QRect history = window.HistoryPanel()->geometry();
        EXPECT_TRUE(window.HistoryPanel()->isVisible()) << size.width();
        EXPECT_TRUE(window.rect().contains(history)) << size.width() << "x" << size.height();
        EXPECT_GE(history.width(), std::min(200, window.width() - 12)) << size.width();
        if (window.Pnl_ctrl()->isVisible() && size.height() >= 500) {
            EXPECT_FALSE(history.intersects(window.Pnl_ctrl()->geometry())) << size.width();
        }
    }
}

} // namespace window_tests
