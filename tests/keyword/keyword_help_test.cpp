// SPDX-License-Identifier: GPL-3.0-or-later
// KeyWord's help page: compiled into the program under the topic the window
// opens, telling the player what the window and its menu do, and describing
// the board as it is painted.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include "boardgames/keyword/keyword_board.h"
#include "boardgames/keyword/keyword_painting.h"

#include "framework/core/game_kind.h"
#include "framework/widgets/help_window.h"

TEST(KeyWordHelp, PageOfTheWindowsTopic)
{
    const GameKindRow *kind = FindGameKindRow(GameKindCode::KeyWord);
    ASSERT_NE(kind, nullptr);
    const QString topic = QStringLiteral("Ludorine.chm::/") + QString::fromLatin1(kind->HelpTopic);
    EXPECT_EQ(HelpWindow::PageOf(topic), QStringLiteral("Keyword.htm"));
    QFile page(QStringLiteral(":/help/Keyword.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    // The menu as the window shows it, with its shortcuts.
    for (const char *entry :
         {"Le menu La clé", "Nouvelle partie</td><td>Ctrl+N", "Afficher l'historique</td><td>Ctrl+H",
          "Proposer un coup</td><td>F2", "Mélanger les lettre</td><td>F8", "<b>Ok</b>"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(entry))) << entry;
    // The numbers a player needs: the board, the racks, the tiles, the points.
    for (const char *fact : {"19 × 19", "10 lettres", "102 lettres", "<td>10</td>", "<td>50</td>",
                             "<td>25</td>", "<td>5</td>", "J 9, J 10, J 11", "I 10, J 10, K 10", "+ 50"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(fact))) << fact;
}

// The page's table of key squares and what it says of their colour agree
// with the board as painted: each key square in its owner's colour, which
// is not the colour of the quarter around it.
TEST(KeyWordHelp, KeySquaresAreDescribedAsTheBoardPaintsThem)
{
    QFile page(QStringLiteral(":/help/Keyword.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains(QString::fromUtf8("de la couleur du joueur à qui elle appartient")));
    EXPECT_FALSE(text.contains(QString::fromUtf8("celle du quart")));

    const int s = 30;
    const QImage board = keyword_ui::BoardPicture(s, QImage());
    const struct {
        const char *owners;
        int colour;
    } rows[] = {{"rouges", 1}, {"bleues", 2}, {"jaunes", 3}, {"vertes", 4}};
    int checked = 0;
    for (const auto &row : rows) {
        const QRegularExpression line(
            QStringLiteral("<td>%1</td><td>([^<]*)</td>").arg(QLatin1String(row.owners)));
        const QRegularExpressionMatch found = line.match(text);
        ASSERT_TRUE(found.hasMatch()) << row.owners;
        for (const QString &square : found.captured(1).split(QStringLiteral(", "))) {
            const QStringList parts = square.split(QLatin1Char(' '));
            ASSERT_EQ(parts.size(), 2) << square.toStdString();
            const int r = parts[0].at(0).unicode() - 'A' + 1;
            const int c = parts[1].toInt();
            EXPECT_EQ(keyword::SquareKind(c, r), row.colour + 10) << square.toStdString();
            const QColor painted(board.pixel(c * s + s / 2, r * s + s / 2));
            EXPECT_EQ(painted, keyword_ui::SquareColour(row.colour)) << square.toStdString();
            ++checked;
        }
    }
    EXPECT_EQ(checked, 16);
    // B 18, the page's example, lies in the blue quarter and is painted red.
    EXPECT_EQ(QColor(board.pixel(17 * s + s / 2, 2 * s + s / 2)), keyword_ui::SquareColour(2));
    EXPECT_EQ(QColor(board.pixel(18 * s + s / 2, 2 * s + s / 2)), keyword_ui::SquareColour(1));
}
