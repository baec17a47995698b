// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/philosophe/philo_texts.h"
#include "framework/core/code_page_text.h"

#include "framework/core/game_settings.h"

namespace philosophe {

namespace {
// Players is indexed by the player number itself. A number outside 1 to kPlayerSlots gives an
// empty name instead of reading outside the array.
QString PlayerName(const GameSettings &settings, int player)
{
    return player >= 1 && player <= kPlayerSlots ? settings.Players[std::size_t(player)].Name : QString();
}
} // namespace

QStringList ExportLines(const PhiloGame &game, const GameSettings &settings)
{
    // The leading empty line separates these lines from the settings lines exported before them.
    QStringList lines{QString()};
    for (const TManche &round : game.Manches) {
        lines << QStringLiteral("%1 : %2").arg(PlayerName(settings, round.Joueur)).arg(round.Points);
        lines << QStringLiteral("  ") + FromCodePage(round.Mot);
        // The newest proposal is the round's last word, already shown.
        for (std::size_t n = 1; n < round.Essais.size(); ++n) {
            const TEssai &essai = round.Essais[n];
            QString line = QStringLiteral("    %1 : ").arg(FromCodePage(essai.Mot));
            // A refused proposal shows "refusé" with no mark, since its counts carry no meaning.
            if (essai.Refusee) {
                lines << line + QStringLiteral("refusé");
                continue;
            }
            line += QString::number(essai.BienPlacees);
            // The misplaced count is appended only when the game counts them: "    CHAT : 2/1", or
            // "    CHAT : 2" without.
            if (game.AvecMalPlacees)
                line += QStringLiteral("/%1").arg(essai.MalPlacees);
            lines << line;
        }
    }
    lines << QString();
    return lines;
}

QString RoundNodeText(const TManche &round, const GameSettings &settings)
{
    // The two-argument arg fills %1 and %2 in one pass, so a name containing "%2" is not
    // substituted again. The points then fill %3.
    return QStringLiteral("%1 %2 %3 pts.")
        .arg(PlayerName(settings, round.Joueur), FromCodePage(round.Mot))
        .arg(round.Points);
}

QString ProposalNodeText(const TEssai &essai, bool withMisplaced)
{
    if (essai.Refusee)
        return QStringLiteral("%1 refusé").arg(FromCodePage(essai.Mot));
    QString text =
        QStringLiteral("%1 %2  bien placée(s)").arg(FromCodePage(essai.Mot)).arg(essai.BienPlacees);
    if (withMisplaced)
        text += QStringLiteral("+%1  mal placée(s)").arg(essai.MalPlacees);
    return text;
}

QStringList PrintedRoundLines(const PhiloGame &game, const GameSettings &settings)
{
    QStringList lines;
    int number = 0;
    // The rounds are numbered from 1 in the order Manches holds them.
    for (const TManche &round : game.Manches)
        lines << QStringLiteral("%1 - %2 : %3 (%4 coups) : %5pts.")
                     .arg(++number)
                     .arg(PlayerName(settings, round.Joueur), FromCodePage(round.Mot))
                     .arg(round.Essais.size())
                     .arg(round.Points);
    return lines;
}

} // namespace philosophe
