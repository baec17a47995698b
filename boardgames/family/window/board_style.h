// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BoardStyle: how a board picture is coloured and labelled.
#include <array>
#include <QColor>
#include <QString>

#include "boardgames/family/engine/board_layout.h"

namespace boardgame_ui {

// The colour of the label bands of the pictures drawn on the board games'
// dark surface, and the ink of their column numbers and row letters.
QColor SurfaceBandColour();
QColor BandLabelInk();

// Colours and labelling of a board picture.
struct BoardStyle {
    QColor background;                  // the label bands
    QColor labelInk;                    // column numbers and row letters
    QColor grid;                        // the lines between squares
    std::array<QColor, 5> premiums;     // indexed by boardgame::Premium
    bool labelsOnAllSides = false;      // repeated below and to the right, in a margin as wide
    bool premiumTexts = false;          // "M×3"... on the squares and a star on the centre
    bool labelsOnlyWhenTheyFit = false; // dropped when "15" does not fit in a square
    int labelPixels = 12;               // 0: scaled to the square size
    bool labelBold = true;
    QString labelFamily = QStringLiteral("DejaVu Sans");

    // The classic window's board.
    static BoardStyle Classic();
    // The Duplicate board: white labels on RGB(0,50,57), word triple red,
    // word double RGB(254,180,180), letter triple blue, letter double
    // RGB(160,255,255), plain squares white.
    static BoardStyle Duplicate();

    QColor PremiumColour(boardgame::Premium premium) const { return premiums[std::size_t(premium)]; }
};

} // namespace boardgame_ui
