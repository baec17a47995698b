// SPDX-License-Identifier: GPL-3.0-or-later
// The KeyWord window played through its surface: the first word laid with
// the mouse on the central cross (errors 1 and 2 through the dialog
// interface, then CLE with its key bonus), the board and tiles rescaled with
// the window, a game of four computers to its end reopened tile by tile,
// and saved games under fixtures/ opened through the main window. The
// disabled test wrote the fixtures once:
//   test_keyword_window --gtest_also_run_disabled_tests --gtest_filter='*WriteKeyWordFixtures*'
#include "board_game_window_fixture.h"
#include "exported_text.h"
#include "face_down_bag.h"
#include "side_panels.h"
#include "support/main_form_fixture.h"
#include "window_test_support.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "boardgames/keyword/keyword_game.h"
#include "boardgames/keyword/keyword_window.h"
#include "framework/core/code_page_text.h"
#include "framework/widgets/help_window.h"

namespace {

QString Fixture(const char *name)
{
    // The fixture directory macro and "/" join as adjacent string literals before the name is
    // added.
    return QStringLiteral(LUDORINE_KEYWORD_FIXTURE_DIR "/") + QLatin1String(name);
}

} // namespace

class KeyWordWindowTest : public BoardGameWindowTest<TFCle> {};

TEST_F(KeyWordWindowTest, TheFirstWordIsLaidOnTheCrossWithTheMouse)
{
    TFCle &w = Start({0, 5}, 4);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Keyword"));
    EXPECT_TRUE(w.Pnl_ctrl()->BT_val->isVisibleTo(&w));
    EXPECT_FALSE(w.Pnl_ctrl()->Coord1->isVisibleTo(&w));
    EXPECT_EQ(w.Pnl_ctrl()->BT_val->objectName(), QStringLiteral("bvalide"));
    const int player = w.Game().CurrentPlayer;
    // Fixing the candidates and the index makes CLE the key for certain, so its bonus can be
    // checked.
    w.KeyGame().KeyCandidates = {"CLE"};
    w.KeyGame().KeyIndex = 0;
    // Rack slots 1, 2 and 3 hold C, L and E. Each entry of Lay gives a slot, then a column, then a
    // row, with row 10 being J.
    SetRack(player, "CLEFSTAIRE");
    // Two tiles: error 1.
    Lay({{2, 10, 10}, {3, 11, 10}});
    Settle();
    Validate();
    EXPECT_EQ(dialogs->Texts(QStringLiteral("message")).last(),
              QString::fromUtf8("Le premier mot placé doit avoir au moins 3 lettres !"));
    // A refused word adds no move. Its tiles stay on the board until they are returned to the
    // rack.
    EXPECT_EQ(w.Game().MoveCount(), 0);
    w.Game().ReturnPendingTiles();
    Settle();
    // J8 to J10: the arm J9-J11 is not full, error 2.
    Lay({{1, 8, 10}, {2, 9, 10}, {3, 10, 10}});
    Settle();
    Validate();
    EXPECT_EQ(
        dialogs->Texts(QStringLiteral("message")).last(),
        QString::fromUtf8("Les trois premières lettres du premier mot doivent être placées sur la croix "
                          "centrales"));
    w.Game().ReturnPendingTiles();
    Settle();
    // CLE on J9-J11: the key word.
    Lay({{1, 9, 10}, {2, 10, 10}, {3, 11, 10}});
    Settle();
    // The move is priced before it is validated: 3 letters on the neutral cross at 5 each, plus 50
    // for the key, gives 65.
    EXPECT_EQ(w.KeyGame().MoveInfo, "J 9 CLE 65 pts.");
    Validate();
    ASSERT_EQ(w.Game().MoveCount(), 1);
    EXPECT_EQ(w.Game().History().front()->KeyFormed, "CLE");
    EXPECT_EQ(w.Game().Player(player).Score, 65);
    EXPECT_TRUE(w.DescriptionAt(SquarePoint(10, 10)).startsWith(QStringLiteral("J 10 (case centrale)")));
    // Waits for the other player's move to be recorded, within the limit given to RunUntil.
    ASSERT_TRUE(RunUntil([&] { return w.Game().MoveCount() == 2; }, 2000));
    Settle();
    EXPECT_TRUE(w.KeyGame().MoveInfo.empty()); // the human's turn starts with no move prepared
    window_tests::SaveScreenshot(w, QStringLiteral("keyword_second_turn"));
}

TEST_F(KeyWordWindowTest, TheBoardAndEveryTileFollowTheWindowsSize)
{
    TFCle &w = Start({0, 5}, 6);
    Settle();
    for (const QSize size : {QSize(700, 500), QSize(1300, 900)}) {
        w.resize(size);
        QApplication::processEvents();
        // The square size is the shorter side divided by 22, never below 10. A 700 × 500 window
        // gives 22 and a 1300 × 900 window gives 40.
        const int s = std::max(10, std::min(w.width(), w.height()) / 22);
        EXPECT_EQ(w.SquareSize(), s);
        // The board picture is 20 squares wide, for example 440 at size 22.
        EXPECT_EQ(w.BoardImage().width(), 20 * s);
        for (const auto &tile : w.Game().Tiles()) {
            EXPECT_EQ(tile->Bounds.Right - tile->Bounds.Left, s);
            // Every tile is at rest, with no move in progress, and is exactly one square wide.
            EXPECT_EQ(tile->Bounds, tile->Target);
        }
        const QPoint slot = SlotPoint(w.Game().CurrentPlayer, 1);
        // After the resize, a click on rack slot 1 must still land on the tile drawn there.
        EXPECT_TRUE(w.Game().RackTile(w.Game().CurrentPlayer, 1)->HitTest(slot.x(), slot.y()));
        window_tests::SaveScreenshot(w, QStringLiteral("keyword_%1").arg(size.width()));
    }
    window_tests::ExpectHistoryShownAtEveryWidth(w, {w.minimumSize(), QSize(700, 500), QSize(1300, 900)});
    window_tests::SaveScreenshot(w, QStringLiteral("keyword_history"));
}

TEST_F(KeyWordWindowTest, TheBagIsAHeapOfTilesFaceDown)
{
    TFCle &w = Start({0, 5}, 6);
    window_tests::ExpectBagFaceDown(w);
    w.resize(1300, 900);
    QApplication::processEvents();
    window_tests::ExpectBagFaceDown(w);
    window_tests::SaveScreenshot(w, QStringLiteral("keyword_bag"));
}

TEST_F(KeyWordWindowTest, FourComputersPlayToTheEndAndTheGameReopensWhole)
{
    TFCle &w = Start({1, 2, 4, 5}, 8);
    // The game between four computers must end within the limit given to RunUntil.
    ASSERT_TRUE(RunUntil([&] { return w.Finished(); }, 60000));
    EXPECT_GT(w.Game().MoveCount(), 8);
    auto back = Reopened();
    // The end is told once, in a message, as in every board game.
    EXPECT_EQ(dialogs->Texts(QStringLiteral("message")), QStringList{w.VictoryText()});
    window_tests::ExpectSameGame(w, *back);
    // The key candidates and each player's colour must come back from the saved game, as well as
    // the moves.
    EXPECT_EQ(back->KeyGame().KeyCandidates, w.KeyGame().KeyCandidates);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(back->Game().Player(p).Colour, w.Game().Player(p).Colour);
    EXPECT_TRUE(back->Finished());
    // A fixed date makes the exported text the same on every run.
    const QByteArray bytes = TextExportBytes(*back, QDateTime(QDate(2026, 12, 10), QTime(16, 0)));
    const QString text = QString::fromUtf8(bytes);
    // The export holds the same board rule as the text report: five spaces and 38 underscores.
    EXPECT_TRUE(text.contains(QStringLiteral("     ") + QString(38, QLatin1Char('_'))));
    window_tests::ExpectOneClosingLine(window_tests::ExportedLines(*back));
}

TEST_F(KeyWordWindowTest, DISABLED_WriteKeyWordFixtures)
{
    // Writes the saved games that KeyWordFixturesTest opens, with a fixed date.
    WriteSavedGames(QStringLiteral(LUDORINE_KEYWORD_FIXTURE_DIR), QStringLiteral("keyword"),
                    QDateTime(QDate(2026, 12, 10), QTime(16, 0)));
}

class KeyWordFixturesTest : public MainFormTest {
protected:
    // Opens the file through the main window. The result is null when the active window is not a
    // TFCle. Stopping the ticks leaves the test to advance the game by hand.
    TFCle *Open(const char *name)
    {
        EXPECT_TRUE(form->OpenGameFile(Fixture(name))) << name;
        auto *window = qobject_cast<TFCle *>(form->ActiveGameWindow());
        if (window)
            window->StopTicks();
        return window;
    }
};

TEST_F(KeyWordFixturesTest, SavedGamesOpenThroughTheMainWindow)
{
    TFCle *started = Open("keyword_started.Ldr");
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->Game().MoveCount(), 0);
    // A new game has taken 20 tiles out of its bag of 102.
    EXPECT_EQ(started->Game().BagSize(), 102 - 20);
    EXPECT_FALSE(started->KeyGame().KeyCandidates.empty());

    TFCle *middle = Open("keyword_joker.Ldr");
    ASSERT_NE(middle, nullptr);
    EXPECT_TRUE(window_tests::JokerPlayed(middle->Game()));
    const int moves = middle->Game().MoveCount();
    // Fires the ticks by hand, at most 400 times, until the game records a move.
    for (int i = 0; i < 400 && middle->Game().MoveCount() == moves; ++i)
        middle->Ticks()->fire();
    // Exactly one move has been added, not several.
    EXPECT_EQ(middle->Game().MoveCount(), moves + 1);

    TFCle *finished = Open("keyword_finished.Ldr");
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(finished->Finished());
    EXPECT_EQ(finished->Game().PlayerCount(), 3);
    window_tests::SaveScreenshot(*form, QStringLiteral("keyword_fixtures_main_window"));
}

TEST_F(KeyWordFixturesTest, NewGameMenuOpensKeyWordWithItsMenuAndHelp)
{
    // The new game entry is found by its object name and must be enabled.
    auto *entry = form->findChild<QAction *>(QStringLiteral("Lacle"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    auto *w = qobject_cast<TFCle *>(form->NewGame(GameKindCode::KeyWord));
    ASSERT_NE(w, nullptr);
    w->StopTicks();
    EXPECT_TRUE(MenuTitles().contains(QString::fromUtf8("&La clé")));
    // Each entry is written as its text, then '|', then its shortcut.
    EXPECT_EQ(window_tests::MenuEntries(*w->GameMenu()),
              (QStringList{
                  QStringLiteral("&Nouvelle partie|Ctrl+N"), QStringLiteral("Afficher l'&historique|Ctrl+H"),
                  QStringLiteral("&Proposer un coup|F2"), QString::fromUtf8("&Mélanger les lettre|F8")}));
    EXPECT_EQ(HelpWindow::PageOf(QStringLiteral("Ludorine.chm::/Keyword.htm")),
              QStringLiteral("Keyword.htm"));
}

TEST_F(KeyWordWindowTest, ATieAtTheTopIsAnnouncedAsATie)
{
    // A player who goes out takes a bonus: the racks stay full, each costing
    // its player the same.
    ExpectATieAnnouncedAsATie(false);
}

TEST_F(KeyWordWindowTest, ASaveBetweenAMoveAndItsDealHoldsTheRacksShown)
{
    ExpectASaveBeforeTheDealHoldsTheRacksShown(21);
}

TEST_F(KeyWordWindowTest, PicturesTakenWhileTilesMoveShowThemOnTheirSquares)
{
    ExpectPicturesShowTheTilesAtRest(5);
}
