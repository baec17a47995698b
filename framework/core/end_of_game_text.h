// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one text every game shows when it ends with players ranked by score:
// the winner, or every player tied at the top named together.
#include <QString>
#include <vector>

struct FinalScore {
    QString name;
    int score = 0;
};

// "Partie terminée. Victoire de « A » avec n points." or, when several
// players share the best score, "Partie terminée. Égalité entre « A » et « B »
// avec n points." (three or more: "« A », « B » et « C »"). Empty for no player.
QString EndOfGameText(const std::vector<FinalScore> &players);
