// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/game_options.h"

// Items 0 to 2 are the values CB_pendu_essai indexes.
QStringList GameOptions::TriesItems()
{
    return {QStringLiteral("7"), QStringLiteral("10"), QStringLiteral("12")};
}

QStringList GameOptions::DrawModeItems()
{
    return {QStringLiteral("Automatique"), QStringLiteral("Manuel")};
}

QStringList GameOptions::VariantItems()
{
    return {QStringLiteral("Classique"), QStringLiteral("Huit lettres"), QStringLiteral("Partie \"joker\""),
            QStringLiteral("Sans prime de Scrabble")};
}

QStringList GameOptions::DimensionItems()
{
    return {QStringLiteral("10 * 10"), QStringLiteral("8 * 8")};
}

QStringList GameOptions::WordLengthItems()
{
    QStringList items;
    // Seven lengths sit at indexes 0 to 6, and the random choice sits at index 7, which
    // PhiloWordLength turns into 0.
    for (int n = 4; n <= 10; ++n)
        items << QString::number(n);
    items << QStringLiteral("Choisir aléatoirement");
    return items;
}

int GameOptions::PenduTries() const
{
    // An index outside the list falls back to "12", the item of the default index 2; for example,
    // index 5 gives 12 tries.
    return TriesItems().value(CB_pendu_essai, QStringLiteral("12")).toInt();
}

int GameOptions::PhiloWordLength() const
{
    // Index 0 to 6 maps to lengths 4 to 10, so index 3 gives 7. Index 7 and any out-of-range value
    // give 0.
    return CB_philo >= 0 && CB_philo <= 6 ? CB_philo + 4 : 0;
}

QString PositiveIntegerOr10(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // The kept text is the trimmed one. "0", "-3", "abc" and an empty field all give "10".
    return ok && value > 0 ? text.trimmed() : QStringLiteral("10");
}
