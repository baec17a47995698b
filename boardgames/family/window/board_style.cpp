// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/board_style.h"

#include "framework/widgets/fixed_pitch_font.h"

namespace boardgame_ui {

namespace {
// Fills in the two board styles as BoardStyle values. Classic keeps a dark frame colour for the
// bands, repeats the labels on all sides and writes the premium texts; Duplicate uses the surface
// band colour for both the bands and the grid, and scales its labels to the square, dropping them
// when they do not fit. Each call returns a fresh value built from these constants.
const QColor kFrame(24, 64, 52);
const QColor kLabel(250, 236, 190);
const QColor kLine(236, 232, 214);
} // namespace

BoardStyle BoardStyle::Classic()
{
    BoardStyle style;
    style.background = kFrame;
    style.labelInk = kLabel;
    style.grid = kLine;
    style.premiums = {QColor(196, 218, 188), QColor(148, 204, 238), QColor(42, 98, 196),
                      QColor(246, 168, 172), QColor(214, 48, 44)};
    style.labelsOnAllSides = true;
    style.premiumTexts = true;
    return style;
}

QColor SurfaceBandColour()
{
    return QColor(0, 50, 57);
}

QColor BandLabelInk()
{
    return QColor(255, 255, 255);
}

BoardStyle BoardStyle::Duplicate()
{
    BoardStyle style;
    style.background = SurfaceBandColour();
    style.labelInk = BandLabelInk();
    // With the grid in the band colour, the lines between squares show as gaps in the surface
    // colour.
    style.grid = SurfaceBandColour();
    style.premiums = {QColor(Qt::white), QColor(160, 255, 255), QColor(Qt::blue), QColor(254, 180, 180),
                      QColor(Qt::red)};
    style.labelsOnlyWhenTheyFit = true;
    // 0 makes the label size follow the square: 3/5 of its side, at least 6 pixels.
    style.labelPixels = 0;
    style.labelFamily = FixedPitchFamily();
    return style;
}

} // namespace boardgame_ui
