// SPDX-License-Identifier: GPL-3.0-or-later
// Saved Philosophe games of fixtures/ opened through the main window, and
// the game's entry in the "Nouveau jeu" menu. The disabled test wrote the
// fixtures once:
//   test_philosophe_window --gtest_also_run_disabled_tests --gtest_filter='*WritePhilosopheFixtures*'
#include "philo_window_fixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

#include "wordgames/philosophe/philo_history_panel.h"
#include "wordgames/philosophe/philo_mark_panel.h"
#include "wordgames/philosophe/philo_proposals_panel.h"
#include "wordgames/philosophe/philo_word_panel.h"

namespace {
// Joins the fixture directory macro, a slash and the name by literal concatenation, so
// Fixture("philosophe_round.Ldr") gives that file inside the directory the build defines.
QString Fixture(const char *name)
{
    return QStringLiteral(LUDORINE_PHILOSOPHE_FIXTURE_DIR "/") + QLatin1String(name);
}

// One fixed save time passed to every WriteGameFile call, so rewriting the fixtures stamps them
// all alike.
const QDateTime kSaved(QDate(2026, 12, 11), QTime(9, 0, 0));
} // namespace

// The expectations of SavedGamesOpenThroughTheMainWindowAndPlayOn match what this run writes with
// seeds 21 and 22, so rewriting the fixtures with other moves means updating that test too.
TEST_F(PhiloWindowTest, DISABLED_WritePhilosopheFixtures)
{
    // A round under way: a human guesser, two proposals marked, a third typed.
    Start({false, true}, 21);
    QTest::keyClicks(window.get(), "lundi");
    QTest::keyClick(window.get(), Qt::Key_Return);
    // A validated proposal leaves the game at step 9 until a tick brings it back to 0, so the next
    // word is typed only once input is open again.
    RunUntil([this] { return window->Game().Etape == 0; });
    QTest::keyClicks(window.get(), "rames");
    QTest::keyClick(window.get(), Qt::Key_Return);
    RunUntil([this] { return window->Game().Etape == 0; });
    // Typed but not validated, so the saved round holds a half-typed third proposal, read back
    // later as "MA***" with the cursor on slot 3.
    QTest::keyClicks(window.get(), "ma");
    ASSERT_TRUE(WriteGameFile(*window, Fixture("philosophe_round.Ldr"), kSaved));
    // A finished game: three computers, two turns.
    configure = [](TFconfig &config) { config.Options.ed_philo_par1 = QStringLiteral("2"); };
    Start({true, true, true}, 22);
    // The assertion stops the test before a game that never ended is written as the finished
    // fixture.
    ASSERT_TRUE(RunUntil([this] { return window->GameOver; }, 40000));
    ASSERT_TRUE(WriteGameFile(*window, Fixture("philosophe_finished.Ldr"), kSaved));
}

class PhiloFixturesTest : public word_game_test::WordGameFixturesTest {
protected:
    PhiloFixturesTest() : WordGameFixturesTest(QStringLiteral(LUDORINE_TEST_DICTIONARY)) {}
    TFPhilo *Open(const char *name) { return WordGameFixturesTest::Open<TFPhilo>(Fixture(name)); }
};

TEST_F(PhiloFixturesTest, SavedGamesOpenThroughTheMainWindowAndPlayOn)
{
    TFPhilo *round = Open("philosophe_round.Ldr");
    ASSERT_NE(round, nullptr);
    philosophe::PhiloGame &game = round->Game();
    EXPECT_EQ(game.Etat, 2);
    EXPECT_EQ(game.LongueurMot, 5);
    EXPECT_TRUE(game.Coups[1].Joue && game.Coups[2].Joue);
    EXPECT_FALSE(game.Coups[3].Joue);
    EXPECT_EQ(game.Proposition.substr(0, 5), "MA***");
    // Two typed letters leave the cursor on the third slot, as typing "da" does in the game tests.
    EXPECT_EQ(game.PosCurseur, 3);
    EXPECT_LT(game.Candidats.PossibleCount(), game.Candidats.Size());
    EXPECT_TRUE(round->mprop->isEnabled());
    // The hidden word finishes the round.
    QTest::keyClick(round, Qt::Key_Home);
    QTest::keyClicks(round, QString::fromLatin1(game.MotSecret.c_str()));
    QTest::keyClick(round, Qt::Key_Return);
    ASSERT_TRUE(window_tests::FireTicksUntil(
        *round, [&] { return game.Etat == 9 && game.Etape == 1; }, 100));
    // A round starts at 13 and loses one point per proposal: 12 and 11 after the two saved ones,
    // 10 when the third finds the word.
    EXPECT_EQ(round->Config().Players[1].Score, 10);

    TFPhilo *finished = Open("philosophe_finished.Ldr");
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(finished->GameOver);
    EXPECT_EQ(finished->Game().Manches.size(), 6u);
    // The history panel shows one top-level node per round, the same 6 as the game's list.
    EXPECT_EQ(finished->Jvhisto->Tree->topLevelItemCount(), 6);
    EXPECT_EQ(finished->Config().PlayerCount, 3);
    finished->Ticks()->fire();
    EXPECT_TRUE(finished->Game().StatusText(false, false).startsWith(QStringLiteral("Partie terminée.")));
    window_tests::SaveScreenshot(*form, QStringLiteral("philosophe_fixtures_main_window"));
}

TEST_F(PhiloFixturesTest, NewGameMenuOpensPhilosopheWithItsMenu)
{
    // qobject_cast gives null if the new window is not a TFPhilo, which the next assertion
    // reports.
    auto *w = qobject_cast<TFPhilo *>(form->NewGame(GameKindCode::Philosophe));
    ASSERT_NE(w, nullptr);
    // Stopping the ticks keeps the game from moving on while its menus are read.
    w->StopTicks();
    EXPECT_TRUE(MenuTitles().contains(QStringLiteral("Philosophe")));
    // Each entry reads as its text and shortcut joined by a bar.
    EXPECT_EQ(window_tests::MenuEntries(*w->GameMenu()),
              (QStringList{QStringLiteral("&Nouvelle partie|Ctrl+N"),
                           QStringLiteral("Afficher l'&historique|Ctrl+H"),
                           QStringLiteral("&Proposer un coup|F2")}));
}
