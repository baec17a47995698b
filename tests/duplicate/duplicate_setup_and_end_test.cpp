// SPDX-License-Identifier: GPL-3.0-or-later
// The Duplicate window between games: a tie announced with both names, the
// text export of a finished game, the table emptied while the next game is
// set up, and the manual draw's prompt in lines short enough to read.
#include "duplicate_window_fixture.h"
#include "window_test_support.h"

#include "boardgames/duplicate/duplicate_bag_panel.h"
#include "boardgames/duplicate/duplicate_player_table.h"
#include "boardgames/duplicate/duplicate_players_panel.h"
#include "framework/core/code_page_text.h"
#include "framework/widgets/game_file.h"

#include <QDateTime>
#include <QInputDialog>
#include <QLabel>

TEST_F(DuplicateWindowTest, TwoBestComputersTieAndAreNamedTogether)
{
    TFDuplic &w = Start({5, 5}, 0, 8);
    ASSERT_TRUE(RunUntil([&] { return w.GameOver; }, 5000));
    const duplicate::DuplicateGame &game = w.Game();
    ASSERT_EQ(game.Player(1).Info.Score, game.Player(2).Info.Score);
    const QString expected = QStringLiteral("Partie terminée. Égalité entre « %1 » et « %2 » avec %3 points.")
                                 .arg(FromCodePage(game.PlayerName(1)), FromCodePage(game.PlayerName(2)))
                                 .arg(game.Player(1).Info.Score);
    EXPECT_EQ(dialogs->Texts(QStringLiteral("message")), QStringList{expected});

    // The text export ends with the players' rows, then the closing line:
    // the empty draw that ended the game is no draw of the report.
    const QString text =
        FromCodePage(TextExportBytes(w, QDateTime(QDate(2026, 12, 13), QTime(9, 0))).toStdString());
    EXPECT_FALSE(text.contains(QStringLiteral("Tirage n° %1").arg(game.DrawNumber()))) << text.toStdString();
    for (int line = 0; line < w.BagPanel()->Draws->count(); ++line)
        EXPECT_FALSE(w.BagPanel()->Draws->item(line)->text().trimmed().endsWith(QLatin1Char(':')))
            << w.BagPanel()->Draws->item(line)->text().toStdString();
}

TEST_F(DuplicateWindowTest, TheTableIsEmptyWhileTheNextGameIsSetUp)
{
    TFDuplic &w = Start({5, 2}, 0, 4);
    ASSERT_TRUE(RunUntil([&] { return w.Game().DrawNumber() >= 3; }, 500));
    ASSERT_GT(w.Game().Player(1).Info.Score, 0);
    dialogs->answers = {Answer::No};
    w.NouvellePartie();
    ASSERT_TRUE(w.PendingConfiguration());
    // What the settings dialog is shown over: no row of the previous game.
    int rowsDuringSetup = -1;
    w.runConfiguration = [&](TFconfig &config) {
        rowsDuringSetup = w.Players()->Table->Model().rowCount();
        config.Players[1].Level = 5;
        config.Players[2].Level = 2;
        config.GameSettings::ApplyDialog(2);
        return true;
    };
    EXPECT_EQ(w.Players()->Table->Model().rowCount(), 0);
    Tick();
    EXPECT_EQ(rowsDuringSetup, 0);
    // The new game's rows start at nothing.
    ASSERT_EQ(w.Game().PlayerCount(), 2);
    EXPECT_EQ(w.Game().Player(1).Info.Score, 0);
    EXPECT_EQ(w.Players()->Table->Model().rowCount(), 2);
}

TEST_F(DuplicateWindowTest, TheManualDrawPromptListsTheBagInShortLines)
{
    window = std::make_unique<TFDuplic>(nullptr, QStringLiteral(LUDORINE_TEST_DICTIONARY));
    window->StopTicks();
    window->runConfiguration = [](TFconfig &config) {
        config.Players[1].Level = 0;
        config.Options.ddlb_tirage_duplic = 1; // "Manuel"
        config.GameSettings::ApplyDialog(1);
        return true;
    };
    dialogs->prompts = {QStringLiteral("EAUSRTL")};
    Tick();
    const QStringList prompts = dialogs->Texts(QStringLiteral("prompt"));
    ASSERT_EQ(prompts.size(), 1);
    const QString label = prompts.front();
    for (const QString &line : label.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 40) << line.toStdString();
    // Nothing but the line breaks was added: the whole bag is offered.
    const QString flat = QString(label).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    EXPECT_EQ(flat.size(), QStringLiteral("Choisissez7lettresparmi:").size() + 102);
    EXPECT_EQ(window->Game().Draw(), "EAUSRTL");

    // As the player sees it: a dialog of a reasonable width.
    QInputDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Tirage "));
    dialog.setLabelText(label);
    dialog.adjustSize();
    EXPECT_LT(dialog.width(), 600);
    window_tests::SaveScreenshot(dialog, QStringLiteral("duplicate_draw_prompt"));
}
