// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/hangman/pendu_texts.h"
#include "framework/core/code_page_text.h"

#include "framework/core/game_settings.h"

namespace hangman {

namespace {
// A player number outside 1..kPlayerSlots gives an empty name instead of indexing Players.
QString NameOf(const GameSettings &settings, int player)
{
    return player >= 1 && player <= kPlayerSlots ? settings.Players[std::size_t(player)].Name : QString();
}
} // namespace

// The single two-argument arg fills %1 and %2 together. Word and letters are stored in the code
// page and converted for display.
QString HistoryLine(const thisto &round, const GameSettings &settings)
{
    return QStringLiteral("%1:%2 %3 (%4)")
        .arg(NameOf(settings, round.player), FromCodePage(round.word))
        .arg(round.points)
        .arg(FromCodePage(round.letters));
}

// Rounds are numbered from 1 in history order.
QStringList RoundLines(const PenduGame &game, const GameSettings &settings)
{
    QStringList lines;
    int number = 0;
    for (const thisto &round : game.Historique)
        lines << QStringLiteral("%1 - %2 : %3 (%4) : %5pts.")
                     .arg(++number)
                     .arg(NameOf(settings, round.player), FromCodePage(round.word),
                          FromCodePage(round.letters))
                     .arg(round.points);
    return lines;
}

// A blank line comes before and after the round lines.
QStringList ExportLines(const PenduGame &game, const GameSettings &settings)
{
    QStringList lines{QString()};
    lines << RoundLines(game, settings);
    lines << QString();
    return lines;
}

} // namespace hangman
