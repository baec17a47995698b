// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/end_of_game_text.h"

#include <QStringList>

#include <algorithm>
#include <QStringList>

QString EndOfGameText(const std::vector<FinalScore> &players)
{
    if (players.empty())
        return {};
    // Ties are kept: every player at the best score is named, in input order.
    const int best =
        std::max_element(players.begin(), players.end(), [](const FinalScore &a, const FinalScore &b) {
            return a.score < b.score;
        })->score;
    QStringList tied;
    for (const FinalScore &p : players)
        if (p.score == best)
            tied << QStringLiteral("« %1 »").arg(p.name);
    if (tied.size() == 1)
        return QStringLiteral("Partie terminée. Victoire de %1 avec %2 points.").arg(tied.front()).arg(best);
    // The last tied name follows "et" and the others are joined by commas, so three tied give "« A
    // », « B » et « C »". The first arg fills %1 and %2, the second fills %3.
    const QString last = tied.takeLast();
    return QStringLiteral("Partie terminée. Égalité entre %1 et %2 avec %3 points.")
        .arg(tied.join(QStringLiteral(", ")), last)
        .arg(best);
}
