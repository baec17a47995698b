// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Display texts of the Duplicate window that are not the game's: the clock
// of the draw. The player table's columns and the draw lines come from the
// rules.
#include <QString>

namespace duplicate_ui {

// The time since the deal: "%2.2d:%2.2d:%2.2d." (hours, minutes, seconds);
// hours go on past 99. A negative time reads as 0.
QString DrawClockText(qint64 milliseconds);
// Caption of the "Tirage" panel.
QString DrawCaption(qint64 milliseconds);

} // namespace duplicate_ui
