// SPDX-License-Identifier: GPL-3.0-or-later
// Saved classic games kept under fixtures/ (just started, mid-game with a
// joker on the board, finished) open through the main window's open command
// with their whole content: a change that makes old saved games unreadable
// fails here. The disabled test wrote them once:
//   test_scrabble_window --gtest_also_run_disabled_tests --gtest_filter='*WriteFixtures*'
#include "board_game_window_fixture.h"
#include "support/main_form_fixture.h"
#include "window_test_support.h"

#include "fixture_facts.h"
#include "framework/core/code_page_text.h"
#include "framework/widgets/game_file.h"
#include "framework/widgets/help_window.h"

#include <QAction>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

QString Fixture(const char *name)
{
    return QStringLiteral(LUDORINE_FIXTURE_DIR "/") + QLatin1String(name);
}

const QDateTime kSaved(QDate(2026, 3, 14), QTime(15, 9, 26));

using window_tests::JokerPlayed;

} // namespace

// Writes the saved games into the fixture directory under the "classic" name, stamped with kSaved,
// so what is written does not depend on the clock.
TEST_F(ScrabbleWindowTest, DISABLED_WriteFixtures)
{
    WriteSavedGames(QStringLiteral(LUDORINE_FIXTURE_DIR), QStringLiteral("classic"), kSaved);
}

class ScrabbleFixturesTest : public MainFormTest {
protected:
    // EXPECT rather than ASSERT lets a failed open return null, which every caller then stops on
    // with ASSERT_NE. The ticks are stopped so the timer cannot move the game on while its state
    // is read; tests that need the game to go on fire the ticks themselves.
    TFScrabble *Open(const char *name)
    {
        EXPECT_TRUE(form->OpenGameFile(Fixture(name))) << name;
        auto *window = qobject_cast<TFScrabble *>(form->ActiveGameWindow());
        if (window)
            window->StopTicks();
        return window;
    }

    // Counts every move in the history that belongs to the player, so penalties and bonuses are
    // added too, as the saved panel scores are expected to include them.
    static int HistorySum(const boardgame::BoardGame &game, int player)
    {
        int sum = 0;
        for (const auto &move : game.History())
            if (move->Player == player)
                sum += move->Score;
        return sum;
    }
};

TEST_F(ScrabbleFixturesTest, JustStartedGameWaitsForTheFirstHumanMove)
{
    TFScrabble *w = Open("classic_started.Ldr");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Scrabble (") + Fixture("classic_started.Ldr") + QLatin1Char(')'));
    EXPECT_EQ(w->Driver().Phase, 1);
    EXPECT_EQ(w->Driver().Step, 1);
    EXPECT_FALSE(w->GameOver);
    EXPECT_EQ(w->Game().MoveCount(), 0);
    EXPECT_EQ(w->Game().PlayerCount(), 2);
    // Level 0 is a human and a nonzero level a computer, the same rule the golden file test checks
    // through IsComputer.
    EXPECT_EQ(w->Config().Players[1].Level, 0);
    EXPECT_EQ(w->Config().Players[2].Level, 5);
    // The set holds 102 tiles, and two racks of seven have been drawn from it.
    EXPECT_EQ(w->Game().BagSize(), 102 - 14);
    EXPECT_EQ(w->Game().RackText(1), FIXTURE_STARTED_RACK1);
    EXPECT_EQ(w->Game().RackText(2), FIXTURE_STARTED_RACK2);
    EXPECT_TRUE(w->Pnl_ctrl()->isVisibleTo(w));
    EXPECT_EQ(w->Game().Tiles().size(), 102u);
}

TEST_F(ScrabbleFixturesTest, MidGameHasItsJokerHistoryAndScores)
{
    TFScrabble *w = Open("classic_joker.Ldr");
    ASSERT_NE(w, nullptr);
    const boardgame::BoardGame &game = w->Game();
    // Phase 11 at step 0 is a computer to play that has not yet searched, so the loaded game has
    // to search before it can play.
    EXPECT_EQ(w->Driver().Phase, 11);
    EXPECT_EQ(w->Driver().Step, 0);
    EXPECT_EQ(game.MoveCount(), FIXTURE_JOKER_MOVES);
    ASSERT_EQ(w->HistoryPanel()->List->count(), FIXTURE_JOKER_MOVES);
    EXPECT_EQ(w->HistoryPanel()->List->item(0)->text(), QString::fromUtf8(FIXTURE_JOKER_LINE1));
    const boardgame::TJeton *joker = nullptr;
    // Scans all 225 squares and keeps the last joker found; one is enough for the checks.
    for (int col = 1; col <= 15; ++col)
        for (int row = 1; row <= 15; ++row)
            if (const boardgame::TJeton *tile = game.At(col, row); tile && tile->IsJoker)
                joker = tile;
    ASSERT_NE(joker, nullptr);
    // A joker on the board holds its letter in lower case, and the word of the move that laid it
    // is expected to hold that same lower-case letter.
    EXPECT_TRUE(boardgame::IsLowerLetter(joker->Letter));
    EXPECT_EQ(joker->State, boardgame::Fixed);
    ASSERT_NE(joker->Move, nullptr);
    EXPECT_NE(joker->Move->Word.find(joker->Letter), std::string::npos);
    for (int p = 1; p <= 2; ++p)
        EXPECT_EQ(w->Config().Players[p].Score, HistorySum(game, p));
    EXPECT_EQ(w->Config().Players[1].Score, FIXTURE_JOKER_SCORE1);
    EXPECT_EQ(game.Tiles().size(), 102u);
    // The computer to play searches again and plays.
    for (int i = 0; i < 400 && game.MoveCount() == FIXTURE_JOKER_MOVES; ++i)
        w->Ticks()->fire();
    EXPECT_EQ(game.MoveCount(), FIXTURE_JOKER_MOVES + 1);
}

TEST_F(ScrabbleFixturesTest, FinishedGameEndsWithItsAdjustments)
{
    TFScrabble *w = Open("classic_finished.Ldr");
    ASSERT_NE(w, nullptr);
    const boardgame::BoardGame &game = w->Game();
    EXPECT_TRUE(w->GameOver);
    // Phase -2 is the phase a game reaches at its end, the same one the whole-game test waits for.
    EXPECT_EQ(w->Driver().Phase, -2);
    EXPECT_EQ(game.PlayerCount(), 3);
    EXPECT_EQ(game.BagSize(), 0);
    EXPECT_EQ(game.MoveCount(), FIXTURE_FINISHED_MOVES);
    EXPECT_EQ(game.History().back()->Kind, FIXTURE_FINISHED_LAST_KIND);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(w->Config().Players[p].Score, HistorySum(game, p));
    EXPECT_EQ(w->Config().Players[1].Score, FIXTURE_FINISHED_SCORE1);
    EXPECT_FALSE(w->Pnl_ctrl()->isVisibleTo(w));
    // Its text export reads the whole game.
    const QByteArray bytes = TextExportBytes(*w, kSaved);
    // The export is in the code page, so it is decoded and compared with the last move's text
    // decoded the same way.
    const QString text = FromCodePage(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    EXPECT_TRUE(text.contains(FromCodePage(game.History().back()->Text())));
    // A tick on a finished game adds no move.
    w->Ticks()->fire();
    EXPECT_EQ(game.MoveCount(), FIXTURE_FINISHED_MOVES);
}

TEST_F(ScrabbleFixturesTest, NewGameMenuOpensTheWindowWithItsMenuAndHelp)
{
    auto *entry = form->findChild<QAction *>(QStringLiteral("ScrabbleClassique"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    // The main form is made large enough for the new window to open at a size that holds its side
    // panels.
    form->resize(1024, 768);
    auto *w = qobject_cast<TFScrabble *>(form->NewGame(GameKindCode::Scrabble));
    ASSERT_NE(w, nullptr);
    w->StopTicks();
    // Opened at a size that shows the proposals and history panels beside
    // the game surface.
    QApplication::processEvents();
    EXPECT_TRUE(w->rect().contains(w->Proposals()->geometry())) << w->width() << "x" << w->height();
    EXPECT_TRUE(w->rect().contains(w->HistoryPanel()->geometry()));
    EXPECT_EQ(w->GameKind, GameKindCode::Scrabble);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Scrabble"));
    EXPECT_EQ(form->ActiveGameWindow(), w);
    EXPECT_TRUE(MenuTitles().contains(QStringLiteral("&Scrabble")));
    EXPECT_EQ(window_tests::MenuEntries(*w->GameMenu()),
              (QStringList{
                  QStringLiteral("&Nouvelle partie|Ctrl+N"), QStringLiteral("Afficher l'&historique|Ctrl+H"),
                  QStringLiteral("&Proposer un coup|F2"), QString::fromUtf8("&Mélanger les lettres|F8")}));
    // PageOf keeps only what follows "::/" in a help address.
    EXPECT_EQ(HelpWindow::PageOf(QStringLiteral("Ludorine.chm::/Scrabble.htm")),
              QStringLiteral("Scrabble.htm"));
}
