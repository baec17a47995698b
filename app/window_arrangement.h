// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Fenêtre" menu's arrangements of the game windows in the main window's
// area.
#include <Qt>

class QMdiArea;

// Shares the area between the windows that are not minimised, in equal
// strips stacked along `stacking` (Qt::Vertical: one above the other).
void TileWindows(QMdiArea &area, Qt::Orientation stacking);

// Lines the minimised windows up along the bottom edge, left to right, in as
// many rows as needed.
void LineUpMinimisedWindows(QMdiArea &area);
