// SPDX-License-Identifier: GPL-3.0-or-later
// Saved Duplicate games kept under fixtures/ (just dealt, mid-game with a
// joker on the board, finished, and a joker game) open through the main
// window's open command with their whole content; mutated copies go through
// the window's reader and whatever loads plays on safely. The disabled test
// wrote the fixtures once:
//   test_scrabble_window --gtest_also_run_disabled_tests --gtest_filter='*WriteDuplicateFixtures*'
#include "duplicate_window_fixture.h"
#include "mutated_files.h"
#include "support/main_form_fixture.h"
#include "window_test_support.h"

#include "boardgames/duplicate/duplicate_bag_panel.h"
#include "boardgames/duplicate/duplicate_input_panel.h"
#include "boardgames/duplicate/duplicate_players_panel.h"
#include "framework/core/code_page_text.h"
#include "framework/widgets/game_file.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

namespace {

QString Fixture(const char *name)
{
    // The fixture directory is a compile-time string literal joined to the file name.
    return QStringLiteral(LUDORINE_FIXTURE_DIR "/") + QLatin1String(name);
}

// A fixed time handed to every write and text export in place of the clock.
const QDateTime kSaved(QDate(2026, 12, 10), QTime(14, 0, 0));

// True when any played square holds a joker.
bool JokerOnTheBoard(const duplicate::DuplicateGame &game)
{
    for (const duplicate::DuplicateSquare &square : game.Squares())
        if (square.IsPlayed() && square.IsJoker)
            return true;
    return false;
}

} // namespace

TEST_F(DuplicateWindowTest, DISABLED_WriteDuplicateFixtures)
{
    // The player levels {0, 5} match what the just-dealt test later reads back; the third argument
    // of each Start comes from a seed value.
    Start({0, 5}, 0, 1001);
    ASSERT_TRUE(UntilSearched());
    ASSERT_TRUE(WriteGameFile(*window, Fixture("duplicate_started.Ldr"), kSaved));

    std::uint64_t seed = 2000;
    // Seeds are tried one after another until a game has a joker on the board while it is still
    // running.
    do {
        Start({5, 3, 1}, 0, ++seed);
        RunUntil([this] { return JokerOnTheBoard(window->Game()) || window->GameOver; }, 3000);
    } while (!JokerOnTheBoard(window->Game()) || window->GameOver);
    ASSERT_TRUE(WriteGameFile(*window, Fixture("duplicate_joker.Ldr"), kSaved));

    // The second argument 3 gives the game whose variant the finished test expects to be
    // SansPrime.
    Start({5, 4, 2, 1}, 3, 3001);
    ASSERT_TRUE(RunUntil([this] { return window->GameOver; }, 5000));
    ASSERT_TRUE(WriteGameFile(*window, Fixture("duplicate_finished.Ldr"), kSaved));

    // Four turns: each waits for the search and for player 2's proposal, answers Yes to the
    // confirmation and validates, which leaves the game at draw 5.
    Start({0, 4}, 2, 4001);
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_TRUE(UntilSearched());
        RunUntil([this] { return window->Game().Player(2).Current.IsPlayed(); }, 20);
        dialogs->answers = {Answer::Yes};
        window->Validate();
    }
    ASSERT_TRUE(WriteGameFile(*window, Fixture("duplicate_joker_game.Ldr"), kSaved));
}

class DuplicateFixturesTest : public MainFormTest {
protected:
    // The program's dictionary is replaced by the test dictionary, so saved games load against the
    // same word list they were written with.
    void PrepareDictionary(const QString &path) override
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(LUDORINE_TEST_DICTIONARY), path));
    }

    // Opens through the main window's open command and returns the active game window, or null if
    // it is no TFDuplic; ticks are stopped so each test fires them itself.
    TFDuplic *Open(const char *name)
    {
        EXPECT_TRUE(form->OpenGameFile(Fixture(name))) << name;
        auto *window = qobject_cast<TFDuplic *>(form->ActiveGameWindow());
        if (window)
            window->StopTicks();
        return window;
    }

    // The top total is the sum of the kept moves, and the rows follow the turns.
    static void ExpectConsistent(const duplicate::DuplicateGame &game)
    {
        int top = 0;
        for (const auto &move : game.History())
            top += move->Score;
        EXPECT_EQ(game.TopTotal(), top);
        // One kept move per completed turn but a last one that kept none;
        // every player has a past row per completed turn.
        const int turns = int(game.Player(1).Past.size());
        EXPECT_LE(int(game.History().size()), turns);
        EXPECT_GE(int(game.History().size()), turns - 1);
        EXPECT_LE(turns, game.DrawNumber());
        for (int p = 1; p <= game.PlayerCount(); ++p)
            EXPECT_EQ(int(game.Player(p).Past.size()), turns) << p;
    }
};

TEST_F(DuplicateFixturesTest, JustDealtGameWaitsForTheHumanAndTheComputerProposes)
{
    TFDuplic *w = Open("duplicate_started.Ldr");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Duplicate (") + Fixture("duplicate_started.Ldr") + QLatin1Char(')'));
    const duplicate::DuplicateGame &game = w->Game();
    EXPECT_EQ(game.DrawNumber(), 1);
    EXPECT_EQ(game.PlayerCount(), 2);
    EXPECT_EQ(game.Player(1).Info.Level, 0);
    EXPECT_EQ(game.Player(2).Info.Level, 5);
    EXPECT_EQ(game.Draw().size(), 7u);
    // 102 is the whole bag: the 7 letters of the draw plus what is still left in it.
    EXPECT_EQ(game.BagTotal() + 7, 102);
    EXPECT_TRUE(game.History().empty());
    EXPECT_FALSE(w->PendingConfiguration());
    // The search and the computer's proposal run again.
    for (int i = 0; i < 30 && !game.Player(2).Current.IsPlayed(); ++i)
        w->Ticks()->fire();
    EXPECT_TRUE(game.Player(2).Current.IsPlayed());
    EXPECT_TRUE(w->Players()->Input->BT_ok->isEnabled());
}

TEST_F(DuplicateFixturesTest, MidGameHasItsJokerHistoryAndTotals)
{
    TFDuplic *w = Open("duplicate_joker.Ldr");
    ASSERT_NE(w, nullptr);
    const duplicate::DuplicateGame &game = w->Game();
    EXPECT_TRUE(JokerOnTheBoard(game));
    EXPECT_FALSE(game.GameOver);
    EXPECT_GT(game.History().size(), 0u);
    ExpectConsistent(game);
    // One history row per kept move, and one bag-panel row per draw.
    EXPECT_EQ(w->HistoryPanel()->List->count(), int(game.History().size()));
    EXPECT_EQ(w->BagPanel()->Draws->count(), game.DrawNumber());
    // As the player sees it in the main window.
    form->resize(1024, 768);
    // The game window's frame is maximised inside a 1024x768 main window for the screenshot.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        frame->showMaximized();
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(LUDORINE_SCREENSHOT_DIR));
    form->grab().save(QStringLiteral(LUDORINE_SCREENSHOT_DIR "/duplicate_main_window.png"));
    // All computers: the turn ends by itself and the next draw comes.
    const int draw = game.DrawNumber();
    // Up to 40 ticks; the test passes once the draw number moves on by one or the game ends.
    for (int i = 0; i < 40 && game.DrawNumber() == draw && !game.GameOver; ++i)
        w->Ticks()->fire();
    EXPECT_TRUE(game.DrawNumber() == draw + 1 || game.GameOver);
}

TEST_F(DuplicateFixturesTest, FinishedGameShowsItsWinner)
{
    TFDuplic *w = Open("duplicate_finished.Ldr");
    ASSERT_NE(w, nullptr);
    const duplicate::DuplicateGame &game = w->Game();
    EXPECT_TRUE(w->GameOver);
    EXPECT_EQ(game.Variant(), duplicate::DuplicateVariant::SansPrime);
    ExpectConsistent(game);
    EXPECT_EQ(form->statusBar()->currentMessage(), w->VictoryText());
    EXPECT_FALSE(w->Players()->Input->BT_ok->isEnabled());
    // The text export closes with each player's total.
    const QString text = QString::fromUtf8(TextExportBytes(*w, kSaved));
    for (int p = 1; p <= game.PlayerCount(); ++p)
        EXPECT_TRUE(text.contains(QStringLiteral("%1 : %2 pts.")
                                      .arg(FromCodePage(game.PlayerName(p)))
                                      .arg(game.Player(p).Info.Score)))
            << p;
    // A tick on a reopened finished game must not raise the end message again.
    w->Ticks()->fire();
    EXPECT_TRUE(dialogs->Texts(QStringLiteral("message")).isEmpty())
        << "a reopened end is not announced again";
}

TEST_F(DuplicateFixturesTest, JokerGameKeepsItsVariantAndItsJokerFirst)
{
    TFDuplic *w = Open("duplicate_joker_game.Ldr");
    ASSERT_NE(w, nullptr);
    const duplicate::DuplicateGame &game = w->Game();
    EXPECT_EQ(game.Variant(), duplicate::DuplicateVariant::Joker);
    EXPECT_EQ(game.DrawNumber(), 5);
    ExpectConsistent(game);
    // The joker is checked only while jokers remain and the draw is full.
    if (game.JokersLeft() > 0 && game.Draw().size() == 7) {
        EXPECT_EQ(game.Draw()[0], '*');
    }
}

class DuplicateMutatedFilesTest : public DuplicateWindowTest {
protected:
    MemoryTempFolder memory;
};

// Mutated copies of the four fixtures go through the window's LoadGame; on
// every one that loads, the search, the computers' proposals, a human's "Ok"
// and the end of the turn run. Count-bounded and seeded.
TEST_F(DuplicateMutatedFilesTest, MutatedFixturesLoadOrAreRefusedAndThenPlaySafely)
{
    constexpr int kMutantsPerFixture = 300;
    // A parentless window on the test dictionary, with ticks stopped and a constant seed source,
    // so that every mutant replays the same way.
    window = std::make_unique<TFDuplic>(nullptr, QStringLiteral(LUDORINE_TEST_DICTIONARY));
    window->StopTicks();
    window->seedSource = [] { return std::uint64_t(7); };
    // 300 mutants for each of the four fixtures, 1200 in all; the callback runs on each mutant
    // that loads.
    const int loaded = LoadMutants(*window,
                                   {Fixture("duplicate_started.Ldr"), Fixture("duplicate_joker.Ldr"),
                                    Fixture("duplicate_finished.Ldr"), Fixture("duplicate_joker_game.Ldr")},
                                   GameKindCode::Duplicate, kMutantsPerFixture, 20261210, [this] {
                                       // Three Yes answers are queued for any confirmation, then
                                       // searching, proposing, validating and the next turn run;
                                       // asked is cleared so the dialogs from one mutant do not
                                       // carry into the next.
                                       dialogs->answers = {Answer::Yes, Answer::Yes, Answer::Yes};
                                       Tick(12);
                                       window->SubmitProposal();
                                       window->Validate();
                                       Tick(3);
                                       dialogs->asked.clear();
                                   });
    // More than 20 loads shows that mutants reach play and are not all refused at the reader.
    EXPECT_GT(loaded, 20);
    std::printf("%d of %d mutants loaded\n", loaded, 4 * kMutantsPerFixture);
}

TEST_F(DuplicateFixturesTest, NewGameMenuOpensTheWindowWithItsMenu)
{
    QAction *entry = form->Action(QStringLiteral("ScrabbleDuplicate"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    auto *w = qobject_cast<TFDuplic *>(form->NewGame(GameKindCode::Duplicate));
    ASSERT_NE(w, nullptr);
    w->StopTicks();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Duplicate"));
    // A new game from the menu has no file in its title and waits for its configuration.
    EXPECT_TRUE(w->PendingConfiguration());
    EXPECT_TRUE(MenuTitles().contains(QStringLiteral("&Scrabble")));
    // Each entry is written as "text|shortcut", with nothing after the bar when the entry has no
    // shortcut.
    EXPECT_EQ(window_tests::MenuEntries(*w->GameMenu()),
              (QStringList{
                  QStringLiteral("&Nouvelle partie|Ctrl+N"), QStringLiteral("Afficher l'&historique|Ctrl+H"),
                  QStringLiteral("&Proposer un coup|F2"), QStringLiteral("&Changer les lettres...|")}));
}
