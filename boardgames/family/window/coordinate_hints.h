// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tooltips of the two coordinate fields of a game whose words are
// placed by a row letter or a column number: the first field takes the
// line of the word, the second where it starts along that line.
#include <QString>

namespace boardgame_ui {

// "Ligne (A à <last row>) pour un mot horizontal, colonne (1 à <size>) pour
// un mot vertical ; E pour un échange", with ", P pour passer" when the
// game has a key to pass.
QString LineCoordinateHint(int size, bool passKey);
// "Colonne pour un mot horizontal, ligne pour un mot vertical".
QString StartCoordinateHint();

} // namespace boardgame_ui
