// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/end_of_game_text.h"

#include <gtest/gtest.h>

TEST(EndOfGameText, NamesTheWinnerOrEveryPlayerTiedAtTheTop)
{
    // The highest score wins, whatever the players' order.
    EXPECT_EQ(EndOfGameText({{QStringLiteral("Albane"), 310}, {QStringLiteral("Bertin"), 412}}),
              QStringLiteral("Partie terminée. Victoire de « Bertin » avec 412 points."));
    // A tie below the top is no tie for the win.
    EXPECT_EQ(EndOfGameText({{QStringLiteral("A"), 5}, {QStringLiteral("B"), 5}, {QStringLiteral("C"), 9}}),
              QStringLiteral("Partie terminée. Victoire de « C » avec 9 points."));
    EXPECT_EQ(EndOfGameText({{QStringLiteral("Albane"), 1255}, {QStringLiteral("Bertin"), 1255}}),
              QStringLiteral("Partie terminée. Égalité entre « Albane » et « Bertin » avec 1255 points."));
    // Every player tied at the top is named: A, B and D at 0, joined by ", " and " et " in the
    // given order, and C at -3 left out.
    EXPECT_EQ(EndOfGameText({{QStringLiteral("A"), 0},
                             {QStringLiteral("B"), 0},
                             {QStringLiteral("C"), -3},
                             {QStringLiteral("D"), 0}}),
              QStringLiteral("Partie terminée. Égalité entre « A », « B » et « D » avec 0 points."));
    // No players give empty text.
    EXPECT_TRUE(EndOfGameText({}).isEmpty());
}
