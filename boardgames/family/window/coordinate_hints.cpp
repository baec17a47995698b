// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/coordinate_hints.h"

#include <QChar>

#include "boardgames/family/engine/board_layout.h"

namespace boardgame_ui {

// The last row letter comes from RowLetter(size) and the last column is size itself, so for a side
// of 15 the second range reads "1 à 15".
QString LineCoordinateHint(int size, bool passKey)
{
    QString hint =
        QStringLiteral("Ligne (A à %1) pour un mot horizontal, colonne (1 à %2) pour un mot vertical ; "
                       "E pour un échange")
            .arg(QChar(boardgame::RowLetter(size)))
            .arg(size);
    // The pass clause is appended after the exchange clause, only for games that have a key to
    // pass.
    if (passKey)
        hint += QStringLiteral(", P pour passer");
    return hint;
}

QString StartCoordinateHint()
{
    return QStringLiteral("Colonne pour un mot horizontal, ligne pour un mot vertical");
}

} // namespace boardgame_ui
