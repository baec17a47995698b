// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's rectangles (Right and Bottom excluded) as Qt's, for the
// board-game windows' drawing.
#include <QRect>

#include "boardgames/family/engine/tile.h"

namespace boardgame_ui {

inline QRect ToQRect(const boardgame::TileRect &r)
{
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

} // namespace boardgame_ui
