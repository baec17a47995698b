// SPDX-License-Identifier: GPL-3.0-or-later
// The Wordy window played through its surface and input panel: tiles laid
// with the mouse by square, the coordinate filter, the pass question, a
// whole game of four computers, saving and reopening, a game saved during a
// computer's turn, and saved games kept under fixtures/ opened through the
// main window. The disabled test wrote the fixtures once:
//   test_wordy_window --gtest_also_run_disabled_tests --gtest_filter='*WriteWordyFixtures*'
#include "board_game_window_fixture.h"
#include "exported_text.h"
#include "face_down_bag.h"
#include "side_panels.h"
#include "support/main_form_fixture.h"
#include "window_test_support.h"

#include <QAction>
#include <QBuffer>
#include <QLineEdit>
#include <QListWidget>
#include <sstream>

#include "boardgames/wordy/wordy_geometry.h"
#include "boardgames/wordy/wordy_window.h"
#include "framework/core/code_page_text.h"
#include "framework/savefile/typed_stream.h"
#include "framework/widgets/game_file.h"
#include "framework/widgets/help_window.h"

namespace {

QString Fixture(const char *name)
{
    return QStringLiteral(LUDORINE_WORDY_FIXTURE_DIR "/") + QLatin1String(name);
}

const QDateTime kSaved(QDate(2026, 12, 10), QTime(15, 0, 0));

} // namespace

class WordyWindowTest : public BoardGameWindowTest<TFWordy> {};

TEST_F(WordyWindowTest, HumanLaysZooOnG7WithTheMouseAndTheComputerAnswers)
{
    TFWordy &w = Start({0, 5}, 7);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Wordy"));
    EXPECT_EQ(w.GameKind, GameKindCode::Wordy);
    // SetRack puts the letters of the string into player 1's rack in order, so slots 1 to 7 hold
    // Z, O, O, S, E, T, A for the lay below.
    SetRack(1, "ZOOSETA");
    // Each triple reads as rack slot, column, row: the Z and the two O of slots 1 to 3 go to
    // columns 6, 7 and 8 of row 7, which the panel reads back below as row G, column 6, word ZOO.
    Lay({{1, 6, 7}, {2, 7, 7}, {3, 8, 7}});
    Settle();
    EXPECT_EQ(w.Pnl_ctrl()->Coord1->text(), QStringLiteral("G"));
    EXPECT_EQ(w.Pnl_ctrl()->Coord2->text(), QStringLiteral("6"));
    EXPECT_EQ(w.Pnl_ctrl()->Mot->text(), QStringLiteral("ZOO"));
    EXPECT_EQ(w.Pnl_ctrl()->ED_note->text(), QStringLiteral("9"));
    // The status bar names the square under the mouse.
    const QPoint g7 = SquarePoint(7, 7);
    EXPECT_TRUE(w.DescriptionAt(g7).startsWith(QString::fromUtf8("G 7 case de départ Lettre")))
        << w.DescriptionAt(g7).toStdString();
    EXPECT_TRUE(w.DescriptionAt(SquarePoint(2, 2)).startsWith(QStringLiteral("B 2 case noire")));
    // Validate plays what the input panel holds, so this is the same move the mouse laid.
    Validate();
    ASSERT_EQ(w.Game().MoveCount(), 1);
    EXPECT_EQ(w.Game().History().front()->Text(), "G 6 ZOO 9 pts.");
    // The history list numbers its lines from 1 and names the player at the end; item 0 is the
    // first move.
    EXPECT_EQ(w.HistoryPanel()->List->item(0)->text(),
              QStringLiteral("1 G 6 ZOO 9 pts. (%1)").arg(w.Config().Players[1].Name));
    // The computer gets up to 2000 to answer; the ASSERT stops the test here if the second move
    // never comes, so nothing later runs on a stale board.
    ASSERT_TRUE(RunUntil([&] { return w.Game().MoveCount() == 2; }, 2000));
    Settle();
    EXPECT_EQ(w.Game().CurrentPlayer, 1);
    window_tests::SaveScreenshot(w, QStringLiteral("wordy_second_turn"));
    // The history panel must stay shown at the smallest, the hinted and a wide size of the window.
    window_tests::ExpectHistoryShownAtEveryWidth(w, {w.minimumSize(), w.sizeHint(), QSize(1600, 700)});
    window_tests::SaveScreenshot(w, QStringLiteral("wordy_history"));
}

TEST_F(WordyWindowTest, RackSlotsSwapAndTilesGoToTheExchangeArea)
{
    TFWordy &w = Start({0, 5}, 9);
    SetRack(1, "ZOOSETA");
    // Dropping slot 1 onto slot 7 swaps the two tiles: "ZOOSETA" becomes "AOOSETZ", the five tiles
    // between stay put.
    Drag(SlotPoint(1, 1), SlotPoint(1, 7));
    Settle();
    EXPECT_EQ(w.Game().RackText(1), "AOOSETZ");
    // A tile dropped on the centre of the bag area goes to the exchange area rather than to the
    // board.
    const auto bag = boardgame_ui::BoardGameGeometry::Centre(w.Geometry().BagArea());
    // After the swap slot 2 still holds an O, which is the tile that the exchange below names.
    Drag(SlotPoint(1, 2), QPoint(bag.x, bag.y));
    Settle();
    EXPECT_EQ(w.Game().RackTile(1, 2)->State, boardgame::InExchange);
    // An exchange fills Coord1 with E, the letter the tooltip gives for an exchange, and puts the
    // exchanged letters in Mot.
    EXPECT_EQ(w.Pnl_ctrl()->Coord1->text(), QStringLiteral("E"));
    EXPECT_EQ(w.Pnl_ctrl()->Mot->text(), QStringLiteral("O "));
    Validate();
    ASSERT_EQ(w.Game().MoveCount(), 1);
    EXPECT_EQ(w.Game().History().front()->Text(), "Change O 0 pts.");
    // Two racks of seven take 14 of the 100 tiles, and the exchanged O comes back: 100 - 14 + 1 =
    // 87.
    EXPECT_EQ(w.Game().BagSize(), 100 - 14 + 1); // the O is back in the bag until the next deal
}

TEST_F(WordyWindowTest, TheBagIsAHeapOfTilesFaceDown)
{
    TFWordy &w = Start({0, 5}, 9);
    window_tests::ExpectBagFaceDown(w);
    window_tests::SaveScreenshot(w, QStringLiteral("wordy_bag"));
}

TEST_F(WordyWindowTest, KeyFiltersAndThePassQuestion)
{
    TFWordy &w = Start({0, 5}, 3);
    QLineEdit *coord1 = w.Pnl_ctrl()->Coord1;
    coord1->setFocus();
    QTest::keyClicks(coord1, QStringLiteral("P"));
    // Rows run A to M on this 13-square board, so P is refused; a lowercase m is kept as typed.
    EXPECT_TRUE(coord1->text().isEmpty()); // P is past M: no such row
    QTest::keyClicks(coord1, QStringLiteral("m"));
    EXPECT_EQ(coord1->text(), QStringLiteral("m"));
    QTest::keyClick(coord1, Qt::Key_Backspace);
    // The column field keeps only digits, so "1x3" becomes "13"; the word field keeps only
    // letters, so "zo1o" becomes "zoo".
    QTest::keyClicks(w.Pnl_ctrl()->Coord2, QStringLiteral("1x3"));
    EXPECT_EQ(w.Pnl_ctrl()->Coord2->text(), QStringLiteral("13"));
    QTest::keyClicks(w.Pnl_ctrl()->Mot, QStringLiteral("zo1o"));
    EXPECT_EQ(w.Pnl_ctrl()->Mot->text(), QStringLiteral("zoo"));
    // Every field empty: the player is asked whether to pass.
    w.Pnl_ctrl()->Clear();
    // The queued Yes answers the pass question that Validate asks when every field is empty;
    // without it the pass would not be played.
    dialogs->answers = {Answer::Yes};
    Validate();
    EXPECT_EQ(dialogs->Texts(QStringLiteral("question")).last(),
              QStringLiteral("Voulez vous passer votre tour ?"));
    ASSERT_EQ(w.Game().MoveCount(), 1);
    // Kind 'P' marks the move as a pass.
    EXPECT_EQ(w.Game().History().front()->Kind, 'P');
    // Shuffling stays available while the computer plays.
    RunUntil([&] { return w.Game().CurrentPlayer == 2; }, 100);
    EXPECT_TRUE(w.Arrangerleslettres()->isEnabled());
    EXPECT_FALSE(w.mprop()->isEnabled());
}

// The coordinate fields tell which row letters and column numbers they
// take; Wordy has no key to pass.
TEST_F(WordyWindowTest, TheCoordinateFieldsSayWhatTheyTake)
{
    TFWordy &w = Start({0, 5}, 3);
    EXPECT_EQ(w.Pnl_ctrl()->Coord1->toolTip(),
              QStringLiteral(
                  "Ligne (A \u00e0 M) pour un mot horizontal, colonne (1 \u00e0 13) pour un mot vertical ; E "
                  "pour un \u00e9change"));
    EXPECT_EQ(w.Pnl_ctrl()->Coord2->toolTip(),
              QStringLiteral("Colonne pour un mot horizontal, ligne pour un mot vertical"));
}

// The panel column stands left of the board, from x 5.
TEST(WordyGeometry, PanelColumnLeftOfTheBoard)
{
    const wordy_ui::Geometry &g = wordy_ui::Geometry::Instance();
    // Rack tiles are 30 pixels square; slots step 32 pixels across and racks 90 pixels down, so
    // rack 4, slot 7 starts at x 12 + 6 × 32 = 204 and y 15 + 3 × 90 = 285.
    EXPECT_EQ(g.RackTile(1, 1), (boardgame::TileRect{12, 15, 42, 45}));
    EXPECT_EQ(g.RackTile(4, 7), (boardgame::TileRect{204, 285, 234, 315}));
    EXPECT_EQ(g.ExchangeTile(2), (boardgame::TileRect{44, 375, 74, 405}));
    EXPECT_EQ(g.BagArea(), (boardgame::TileRect{5, 372, 241, 501}));
    EXPECT_EQ(g.BagTileSpan(), (boardgame::TileRect{6, 373, 209, 469}));
    EXPECT_EQ(g.RacksArea(), (boardgame::TileRect{5, 12, 241, 367}));
    EXPECT_EQ(g.InputPanelAt(3), (boardgame_ui::PixelPoint{12, 225}));
    EXPECT_EQ(g.Side(), 13);
    // The squares' edges: a drop from x 282 and y 28 to x 761 and y 508
    // finds a square, the last ones clamped to the board.
    EXPECT_EQ(g.DropSquare(282, 28), (boardgame::SquarePos{1, 1}));
    EXPECT_FALSE(g.DropSquare(281, 28).has_value());
    EXPECT_FALSE(g.DropSquare(282, 27).has_value());
    EXPECT_EQ(g.DropSquare(318, 64), (boardgame::SquarePos{1, 2}));
    // (761, 508) is the last pixel that still finds a square, (13, 13); one more on either axis
    // finds none, for a drop as for a hover.
    EXPECT_EQ(g.DropSquare(761, 508), (boardgame::SquarePos{13, 13}));
    EXPECT_FALSE(g.DropSquare(762, 508).has_value());
    EXPECT_FALSE(g.HoverSquare(761, 509).has_value());
}

TEST_F(WordyWindowTest, FourComputersPlayToTheEndAndTheGameReopensWhole)
{
    // Four computer players and up to 40000 to finish; the ASSERT stops the test if the game never
    // ends.
    TFWordy &w = Start({1, 2, 4, 5}, 11);
    ASSERT_TRUE(RunUntil([&] { return w.Finished(); }, 40000));
    EXPECT_GT(w.Game().MoveCount(), 15);
    EXPECT_TRUE(w.Game().IsGameOver());
    window_tests::SaveScreenshot(w, QStringLiteral("wordy_end"));
    // The end is told once, in a message, as in every board game.
    EXPECT_EQ(dialogs->Texts(QStringLiteral("message")), QStringList{w.VictoryText()});
    // The history ends with the final scores.
    EXPECT_EQ(w.HistoryPanel()->List->item(w.Game().MoveCount())->text(), QStringLiteral("Scores finaux :"));
    // ExpectSameGame compares the reopened window with w; the reopened game must also be finished
    // with the same victory text.
    auto back = Reopened();
    window_tests::ExpectSameGame(w, *back);
    EXPECT_TRUE(back->Finished());
    EXPECT_EQ(back->VictoryText(), w.VictoryText());
    // The text export: the board rule of 26 underscores, one line per move, the program's name once last.
    const QByteArray bytes = TextExportBytes(*back, kSaved);
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.contains(QStringLiteral("     ") + QString(26, QLatin1Char('_'))));
    // A move line holds the move number, the player's name and the move's text converted from the
    // code page.
    EXPECT_TRUE(lines.contains(QStringLiteral("1 %1 %2")
                                   .arg(back->Config().Players[1].Name)
                                   .arg(FromCodePage(back->Game().History().front()->Text()))));
    window_tests::ExpectOneClosingLine(window_tests::ExportedLines(*back));
}

TEST_F(WordyWindowTest, AGameSavedDuringAComputerTurnSearchesAgain)
{
    TFWordy &w = Start({5, 5}, 5);
    // Phase 11 with Step 1 is a moment inside the third move's search, caught after two moves are
    // played.
    ASSERT_TRUE(RunUntil(
        [&] { return w.Game().MoveCount() == 2 && w.Driver().Phase == 11 && w.Driver().Step == 1; }, 4000));
    auto back = Reopened();
    window_tests::ExpectSameGame(w, *back);
    EXPECT_EQ(back->Driver().Phase, 11);
    // The reopened window starts that search again from Step 0 instead of going on from Step 1.
    EXPECT_EQ(back->Driver().Step, 0); // a new search
    // Up to 400 ticks are fired by hand; the loop stops as soon as the third move is played.
    for (int i = 0; i < 400 && back->Game().MoveCount() == 2; ++i)
        back->Ticks()->fire();
    EXPECT_EQ(back->Game().MoveCount(), 3);
    // The history shows each move's own number.
    EXPECT_TRUE(back->HistoryPanel()->List->item(2)->text().startsWith(QStringLiteral("3 ")));
}

TEST_F(WordyWindowTest, DISABLED_WriteWordyFixtures)
{
    // Disabled so that normal runs never rewrite the saved games under fixtures/; run on purpose
    // to write them again.
    WriteSavedGames(QStringLiteral(LUDORINE_WORDY_FIXTURE_DIR), QStringLiteral("wordy"), kSaved);
}

class WordyFixturesTest : public MainFormTest {
protected:
    // The open is checked with EXPECT, so a failure still returns; the result is null when the
    // active window is not a TFWordy, and ticks are stopped so the test alone moves the game on.
    TFWordy *Open(const char *name)
    {
        EXPECT_TRUE(form->OpenGameFile(Fixture(name))) << name;
        auto *window = qobject_cast<TFWordy *>(form->ActiveGameWindow());
        if (window)
            window->StopTicks();
        return window;
    }
};

TEST_F(WordyFixturesTest, SavedGamesOpenThroughTheMainWindow)
{
    TFWordy *started = Open("wordy_started.Ldr");
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->Driver().Phase, 1);
    EXPECT_EQ(started->Game().MoveCount(), 0);
    // Nothing played yet: only the two racks of seven have left the bag, 100 - 14 = 86.
    EXPECT_EQ(started->Game().BagSize(), 100 - 14);
    EXPECT_TRUE(started->Pnl_ctrl()->isVisibleTo(started));

    TFWordy *joker = Open("wordy_joker.Ldr");
    ASSERT_NE(joker, nullptr);
    EXPECT_TRUE(window_tests::JokerPlayed(joker->Game()));
    EXPECT_EQ(joker->Driver().Phase, 11);
    const int moves = joker->Game().MoveCount();
    // Each of players 1 and 2 must hold, as score, the sum of the scores of their own moves in the
    // history.
    for (int p = 1; p <= 2; ++p) {
        int sum = 0;
        for (const auto &move : joker->Game().History())
            sum += move->Player == p ? move->Score : 0;
        EXPECT_EQ(joker->Config().Players[std::size_t(p)].Score, sum);
    }
    // The reopened joker game must still play one more move within 400 fired ticks.
    for (int i = 0; i < 400 && joker->Game().MoveCount() == moves; ++i)
        joker->Ticks()->fire();
    EXPECT_EQ(joker->Game().MoveCount(), moves + 1);

    TFWordy *finished = Open("wordy_finished.Ldr");
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(finished->Finished());
    EXPECT_EQ(finished->Game().BagSize(), 0);
    EXPECT_EQ(finished->Game().PlayerCount(), 3);
    window_tests::SaveScreenshot(*form, QStringLiteral("wordy_fixtures_main_window"));
}

TEST_F(WordyFixturesTest, NewGameMenuOpensWordyWithItsMenuAndHelp)
{
    // The menu entry is found by its object name, MWordy.
    auto *entry = form->findChild<QAction *>(QStringLiteral("MWordy"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    auto *w = qobject_cast<TFWordy *>(form->NewGame(GameKindCode::Wordy));
    ASSERT_NE(w, nullptr);
    w->StopTicks();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Wordy"));
    EXPECT_TRUE(MenuTitles().contains(QStringLiteral("&Wordy")));
    // Each entry reads as its text, then its shortcut after a bar.
    EXPECT_EQ(window_tests::MenuEntries(*w->GameMenu()),
              (QStringList{
                  QStringLiteral("&Nouvelle partie|Ctrl+N"), QStringLiteral("Afficher l'&historique|Ctrl+H"),
                  QStringLiteral("&Proposer un coup|F2"), QString::fromUtf8("&Mélanger les lettres|F8")}));
    // PageOf keeps only the part after "::/".
    EXPECT_EQ(HelpWindow::PageOf(QStringLiteral("Ludorine.chm::/Wordy.htm")), QStringLiteral("Wordy.htm"));
}

TEST_F(WordyWindowTest, ATieAtTheTopIsAnnouncedAsATie)
{
    ExpectATieAnnouncedAsATie();
}

TEST_F(WordyWindowTest, ASaveBetweenAMoveAndItsDealHoldsTheRacksShown)
{
    ExpectASaveBeforeTheDealHoldsTheRacksShown(21);
}

TEST_F(WordyWindowTest, PicturesTakenWhileTilesMoveShowThemOnTheirSquares)
{
    ExpectPicturesShowTheTilesAtRest(5);
}
