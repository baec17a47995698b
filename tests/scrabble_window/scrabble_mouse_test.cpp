// SPDX-License-Identifier: GPL-3.0-or-later
// A human turn played with the mouse on the classic Scrabble window: tiles
// dragged onto the board, the rack and the exchange area, validation with
// its score, history line and next player, the errors through the dialog
// interface, a joker given its letter from the keyboard.
#include "board_game_window_fixture.h"
#include "boardgames/scrabble/classic_geometry.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using boardgame::TJeton;

namespace {
// The one message expected when the first word, laid at (1,1)-(2,1), misses the centre square; it
// is compared whole, so any change to its wording must be made here too.
const QString kCentreError =
    QString::fromUtf8("Une des lettres du premier mot placé doit recouvrir la case centrale.");
}

TEST_F(ScrabbleWindowTest, NewWindowConfiguresBeforeTheFirstDealAndCancelClosesIt)
{
    answerConfiguration = false;
    window = std::make_unique<TFScrabble>(nullptr, QStringLiteral(LUDORINE_TEST_DICTIONARY));
    // From here on the test drives the window's clock through Tick(), so configuration and dealing
    // only happen in the ticks it fires.
    window->StopTicks();
    // Returning false is the cancel: the window must then mark itself Closing rather than deal.
    window->runConfiguration = [this](TFconfig &) {
        ++configurations;
        // Nothing is dealt before the players are known.
        EXPECT_EQ(window->Game().BagSize(), 102);
        return false;
    };
    window->show();
    // Configuration only runs once the shown window gets ticks; three ticks are enough to reach it
    // once, and the count below proves it ran exactly once.
    Tick(3);
    EXPECT_EQ(configurations, 1);
    EXPECT_TRUE(window->Closing);
    // Lets the queued events run so that the close can take effect before visibility is checked.
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    Tick(5); // a closing window's ticks do nothing
    EXPECT_EQ(configurations, 1);
}

TEST_F(ScrabbleWindowTest, HumanWordByMouseIsScoredRecordedAndPassesTheTurn)
{
    // Two players at level 0, both human, so each turn waits for mouse or keyboard input.
    TFScrabble &w = Start({0, 0});
    // Phase 1, step 1 is the human's turn waiting for input, the same state the session tests call
    // HumanWaits.
    ASSERT_EQ(w.Driver().Phase, 1);
    ASSERT_EQ(w.Driver().Step, 1);
    EXPECT_TRUE(w.Pnl_ctrl()->isVisible());
    // The panel sits beside the player to play; after the turn passes it moves down 90 pixels, to
    // (512, 135).
    EXPECT_EQ(w.Pnl_ctrl()->pos(), QPoint(512, 45));
    SetRack(1, "MOTABCD");
    // Read before the move, because the history line names the rack as it was before the tiles
    // left it.
    const std::string rack = w.Game().RackText(1);

    // Slots 1 to 3 hold M, O, T; squares (7,8) to (9,8) are one horizontal word, read back as row
    // H and column 7.
    Drag(SlotPoint(1, 1), SquarePoint(7, 8));
    Drag(SlotPoint(1, 2), SquarePoint(8, 8));
    Drag(SlotPoint(1, 3), SquarePoint(9, 8));
    EXPECT_EQ(w.Game().At(7, 8)->Letter, 'M');
    EXPECT_EQ(w.Game().At(9, 8)->State, boardgame::Matched);
    // The input panel follows the tiles laid.
    EXPECT_EQ(w.Pnl_ctrl()->Coord1->text(), QStringLiteral("H"));
    EXPECT_EQ(w.Pnl_ctrl()->Coord2->text(), QStringLiteral("7"));
    EXPECT_EQ(w.Pnl_ctrl()->Mot->text(), QStringLiteral("MOT"));
    // The score is shown before validation: (M 2 + O 1 + T 1) times 2 gives 8, the same value
    // credited to player 1 below.
    EXPECT_EQ(w.Pnl_ctrl()->ED_note->text(), QStringLiteral("8"));

    // The clicks left the focus in the input panel: Enter validates.
    ASSERT_EQ(QApplication::focusWidget(), w.Pnl_ctrl()->Coord1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Step 2 is the validation in progress; RunUntil gives it at most 200 ticks to leave that
    // step.
    EXPECT_EQ(w.Driver().Step, 2);
    RunUntil([&] { return w.Driver().Step != 2; }, 200);
    ASSERT_EQ(w.Game().MoveCount(), 1);
    // Phase 0 follows the move; only Settle below hands the turn to player 2 and refills the rack.
    EXPECT_EQ(w.Driver().Phase, 0);
    EXPECT_EQ(w.Config().Players[1].Score, 8);
    EXPECT_TRUE(w.Modified);
    ASSERT_EQ(w.HistoryPanel()->List->count(), 1);
    EXPECT_EQ(w.HistoryPanel()->List->item(0)->text(),
              QStringLiteral("1 %1  H 7 MOT 8 pts. (%2)")
                  .arg(QString::fromLatin1(rack), w.Config().Players[1].Name));
    EXPECT_EQ(w.Game().At(8, 8)->State, boardgame::Fixed);
    // The played slot stays empty until the deal that Settle runs.
    EXPECT_EQ(w.Game().RackTile(1, 1), nullptr);

    Settle();
    EXPECT_EQ(w.Game().CurrentPlayer, 2);
    EXPECT_EQ(w.Config().CurrentPlayer, 2);
    EXPECT_EQ(w.Driver().Phase, 1);
    EXPECT_EQ(w.Game().RackText(1).size(), 7u); // refilled
    EXPECT_EQ(w.Pnl_ctrl()->pos(), QPoint(512, 135));
    // Any dialog the script did not expect would be listed here.
    EXPECT_TRUE(dialogs->unexpected.isEmpty());
}

TEST_F(ScrabbleWindowTest, InvalidMoveShowsItsErrorAndTheTurnGoesOn)
{
    TFScrabble &w = Start({0, 0});
    SetRack(1, "MOTABCD");
    Drag(SlotPoint(1, 1), SquarePoint(1, 1));
    Drag(SlotPoint(1, 2), SquarePoint(2, 1));
    // A click on the Ok button goes through the same validation as Enter.
    QTest::mouseClick(w.Pnl_ctrl()->BT_val, Qt::LeftButton);
    RunUntil([&] { return w.Driver().Step != 2; }, 200);
    EXPECT_EQ(dialogs->Texts(QStringLiteral("message")), QStringList{kCentreError});
    EXPECT_EQ(w.Game().MoveCount(), 0);
    EXPECT_EQ(w.Driver().Phase, 1);
    EXPECT_EQ(w.Driver().Step, 1);
    // After a refused move the laid tiles stay Placed so the player can correct them.
    EXPECT_EQ(w.Game().At(1, 1)->State, boardgame::Placed);
    EXPECT_EQ(w.Pnl_ctrl()->Mot->text(), QStringLiteral("MO")); // kept for a correction

    // A word missing from the dictionary is confirmed; No abandons silently.
    Drag(SquarePoint(1, 1), QPoint(300, 500)); // off the board: home
    Drag(SquarePoint(2, 1), QPoint(300, 500));
    // Dragged off the board, each tile went back to its slot and the square is free again.
    EXPECT_EQ(w.Game().At(1, 1), nullptr);
    w.Pnl_ctrl()->Coord1->setText(QStringLiteral("H"));
    w.Pnl_ctrl()->Coord2->setText(QStringLiteral("8"));
    w.Pnl_ctrl()->Mot->setText(QStringLiteral("DBC"));
    // The question about the unknown word is answered No; the message count then stays at 1, which
    // shows that no second message follows.
    dialogs->answers = {Answer::No};
    QTest::keyClick(w.Pnl_ctrl()->Mot, Qt::Key_Return);
    RunUntil([&] { return w.Driver().Step != 2; }, 200);
    ASSERT_EQ(dialogs->Texts(QStringLiteral("question")).size(), 1);
    EXPECT_TRUE(
        dialogs->Texts(QStringLiteral("question"))[0].startsWith(QStringLiteral("Le mot DBC ne figure pas")));
    EXPECT_EQ(dialogs->asked.back().title, QStringLiteral("Scrabble"));
    EXPECT_EQ(dialogs->Texts(QStringLiteral("message")).size(), 1);
    EXPECT_EQ(w.Game().MoveCount(), 0);

    // An empty input asks to pass; Yes records the pass and a tile laid
    // meanwhile goes home rather than staying for the next player.
    Drag(SlotPoint(1, 7), SquarePoint(8, 8));
    // Empty fields make validation ask whether to pass, even with a tile on the board.
    w.Pnl_ctrl()->Clear();
    dialogs->answers = {Answer::Yes};
    Validate();
    EXPECT_EQ(dialogs->Texts(QStringLiteral("question")).last(),
              QStringLiteral("Voulez vous passer votre tour ?"));
    ASSERT_EQ(w.Game().MoveCount(), 1);
    EXPECT_EQ(w.Game().History()[0]->Kind, boardgame::Pass);
    // The tile laid before the pass was sent back to its rack, not left on the board for player 2.
    EXPECT_EQ(w.Game().At(8, 8), nullptr);
    EXPECT_EQ(w.Game().RackTile(1, 7)->State, boardgame::OnRack);
    Settle();
    EXPECT_EQ(w.Game().CurrentPlayer, 2);
}

TEST_F(ScrabbleWindowTest, DropOnAnOccupiedSquareSendsTheTileBack)
{
    TFScrabble &w = Start({0, 0});
    SetRack(1, "MOTABCD");
    Drag(SlotPoint(1, 1), SquarePoint(8, 8));
    // Kept as a pointer so the same tile can be followed from slot to board and back.
    TJeton *o = w.Game().RackTile(1, 2);
    Drag(SlotPoint(1, 2), SquarePoint(8, 8));
    EXPECT_EQ(w.Game().At(8, 8)->Letter, 'M');
    EXPECT_EQ(o->State, boardgame::OnRack);
    // A refused drop also ends the drag: nothing is left selected or dragged.
    EXPECT_FALSE(w.Views().Selected(*o));
    EXPECT_EQ(w.DraggedTile(), nullptr);
    Settle();
    // After Settle the tile is drawn exactly at its rack position, computed with the game's own
    // random source.
    EXPECT_EQ(o->Bounds, scrabble_ui::ClassicGeometry::Instance().PositionFor(*o, w.Game().random));

    // A tile laid this turn dropped on an occupied square stays on its own.
    Drag(SlotPoint(1, 2), SquarePoint(9, 8));
    Drag(SquarePoint(9, 8), SquarePoint(8, 8));
    EXPECT_EQ(w.Game().At(9, 8), o);
    Settle();
    // Squares are 30 pixels wide, so column 9 starts at 270, plus 1, giving 271.
    EXPECT_EQ(o->Bounds.Left, 30 * 9 + 1);
    // Moved to a free square, it leaves the first one; dropped off the board,
    // it goes home.
    Drag(SquarePoint(9, 8), SquarePoint(8, 9));
    EXPECT_EQ(w.Game().At(9, 8), nullptr);
    EXPECT_EQ(w.Game().At(8, 9), o);
    // (600, 360) is off the board and off the exchange area, so the tile goes home.
    Drag(SquarePoint(8, 9), QPoint(600, 30 * 12));
    EXPECT_EQ(w.Game().At(8, 9), nullptr);
    EXPECT_EQ(o->State, boardgame::OnRack);
}

TEST_F(ScrabbleWindowTest, DropOnAnotherSlotSwapsTheTwoTiles)
{
    TFScrabble &w = Start({0, 0});
    SetRack(1, "ABCDEFG");
    TJeton *a = w.Game().RackTile(1, 1);
    TJeton *c = w.Game().RackTile(1, 3);
    // Dropping a rack tile on another slot of the same rack swaps the two tiles.
    Drag(SlotPoint(1, 1), SlotPoint(1, 3));
    EXPECT_EQ(w.Game().RackTile(1, 3), a);
    EXPECT_EQ(w.Game().RackTile(1, 1), c);
    // Slots are 32 pixels apart from x = 480: slot 3 at 576, slot 1 at 512.
    EXPECT_EQ(a->Bounds.Left, 480 + 32 * 3);
    EXPECT_EQ(c->Bounds.Left, 480 + 32 * 1);
    EXPECT_EQ(w.Game().RackText(1), "CBADEFG");
    // Another player's rack row is not this tile's rack: it goes home.
    Drag(SlotPoint(1, 2), SlotPoint(2, 5));
    EXPECT_EQ(w.Game().RackText(1), "CBADEFG");
    // Tiles of the player who is not to play do not move.
    const std::string other = w.Game().RackText(2);
    // Slot (2,1) belongs to player 2 while player 1 is to play, so this drag moves nothing.
    Drag(SlotPoint(2, 1), SquarePoint(8, 8));
    EXPECT_EQ(w.Game().At(8, 8), nullptr);
    EXPECT_EQ(w.Game().RackText(2), other);
}

TEST_F(ScrabbleWindowTest, ExchangeAreaFillsTheFieldsAndIsRefusedWithSixTilesInTheBag)
{
    TFScrabble &w = Start({0, 0});
    SetRack(1, "ABCDEFG");
    // A point inside the exchange area; dropping a tile there turns the input into an exchange.
    const QPoint exchange(600, 440);
    Drag(SlotPoint(1, 2), exchange);
    TJeton *b = w.Game().RackTile(1, 2);
    EXPECT_EQ(b->State, boardgame::InExchange);
    EXPECT_EQ(w.Pnl_ctrl()->Coord1->text(), QStringLiteral("E"));
    // Coordinate E marks an exchange, and each letter sent is written followed by a space.
    EXPECT_EQ(w.Pnl_ctrl()->Mot->text(), QStringLiteral("B "));
    Drag(SlotPoint(1, 5), exchange);
    EXPECT_EQ(w.Pnl_ctrl()->Mot->text(), QStringLiteral("B E "));
    const int bag = w.Game().BagSize();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w.Driver().Step, 2);
    RunUntil([&] { return w.Driver().Step != 2; }, 200);
    ASSERT_EQ(w.Game().MoveCount(), 1);
    EXPECT_EQ(w.Game().History()[0]->Kind, boardgame::Exchange);
    // The recorded word drops the spaces: "B E " is stored as "BE".
    EXPECT_EQ(w.Game().History()[0]->Word, "BE");
    // The two exchanged tiles went back into the bag; player 1 gets new ones only in the deal.
    EXPECT_EQ(w.Game().BagSize(), bag + 2);
    EXPECT_EQ(b->State, boardgame::InBag);
    Settle();

    // Player 2: the bag brought down to 6 tiles.
    ASSERT_EQ(w.Game().CurrentPlayer, 2);
    int square = 0;
    // Plays the bag's last tile onto square index 0, 1, ...: column 1 + i % 15, row 15 - i / 15,
    // so i = 0 is (1,15) and i = 15 is (1,14); a joker is played as '*'. Runs until 6 tiles
    // remain.
    while (w.Game().BagSize() > 6) {
        const TJeton *last = w.Game().Bag().back();
        ASSERT_TRUE(
            w.Game().PlayFromBag(last->IsJoker ? '*' : last->Letter, 1 + square % 15, 15 - square / 15));
        ++square;
    }
    TJeton *tile = w.Game().RackTile(2, 1);
    Drag(SlotPoint(2, 1), exchange);
    // With only 6 tiles in the bag the drop into the exchange area is refused and the tile stays
    // on the rack.
    EXPECT_EQ(tile->State, boardgame::OnRack);
    EXPECT_EQ(w.Pnl_ctrl()->Coord1->text(), QString());
    Settle();
    EXPECT_EQ(tile->Bounds, scrabble_ui::ClassicGeometry::Instance().PositionFor(*tile, w.Game().random));
    // Typed, the exchange gets error 2.
    w.Pnl_ctrl()->Coord1->setText(QStringLiteral("E"));
    // The same exchange typed by hand must be refused through the error message rather than the
    // drop.
    w.Pnl_ctrl()->Mot->setText(QString(QChar::fromLatin1(tile->Letter)));
    Validate();
    ASSERT_EQ(dialogs->Texts(QStringLiteral("message")).size(), 1);
    EXPECT_TRUE(dialogs->Texts(QStringLiteral("message"))[0].startsWith(
        QStringLiteral("IL n'y a plus assez de lettres")));
    // The refused exchange adds no move: the count is still player 1's exchange.
    EXPECT_EQ(w.Game().MoveCount(), 1);
}

TEST_F(ScrabbleWindowTest, TilesLeftInTheExchangeAreaGoHomeWhenTheTurnEndsOtherwise)
{
    TFScrabble &w = Start({0, 0});
    SetRack(1, "ABCDEFG");
    TJeton *b = w.Game().RackTile(1, 2);
    Drag(SlotPoint(1, 2), QPoint(600, 440));
    ASSERT_EQ(b->State, boardgame::InExchange);
    // The player changes his mind and passes instead.
    w.Pnl_ctrl()->Clear();
    dialogs->answers = {Answer::Yes};
    Validate();
    ASSERT_EQ(w.Game().MoveCount(), 1);
    EXPECT_EQ(w.Game().History()[0]->Kind, boardgame::Pass);
    // A pass sends the tile from the exchange area back to the rack, not into the bag.
    EXPECT_EQ(b->State, boardgame::OnRack);
    Settle();
    EXPECT_EQ(b->Bounds, scrabble_ui::ClassicGeometry::Instance().PositionFor(
                             *b, w.Game().random)); // back on its rack, not in the bag area
}

TEST_F(ScrabbleWindowTest, SelectedJokerTakesTypedLettersAndIsPlayedInLowerCase)
{
    TFScrabble &w = Start({0, 0});
    SetRack(1, "M*TABCD");
    Drag(SlotPoint(1, 1), SquarePoint(7, 8));
    Drag(SlotPoint(1, 2), SquarePoint(8, 8));
    TJeton *joker = w.Game().At(8, 8);
    ASSERT_TRUE(joker->IsJoker);
    // A joker dropped on the board stays selected, so the next keys give it its letter.
    EXPECT_EQ(w.DraggedTile(), joker);
    // While the joker is selected the panel fields are disabled and the keys go to the board
    // surface.
    EXPECT_FALSE(w.Pnl_ctrl()->FieldsEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.Surface());
    QTest::keyClick(w.Surface(), Qt::Key_O);
    // A typed letter is stored in lower case, the form the joker keeps in the word.
    EXPECT_EQ(joker->Letter, 'o');
    EXPECT_EQ(w.Pnl_ctrl()->Mot->text(), QStringLiteral("Mo"));
    // Backspace gives the joker back its unset letter '*'.
    QTest::keyClick(w.Surface(), Qt::Key_Backspace);
    EXPECT_EQ(joker->Letter, '*');
    QTest::keyClick(w.Surface(), Qt::Key_9); // not a letter: refused
    EXPECT_EQ(joker->Letter, '*');
    QTest::keyClicks(w.Surface(), QStringLiteral("o"));
    // Tab ends the joker's selection and gives the focus back to the first coordinate field.
    QTest::keyClick(w.Surface(), Qt::Key_Tab);
    EXPECT_EQ(w.DraggedTile(), nullptr);
    EXPECT_TRUE(w.Pnl_ctrl()->FieldsEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.Pnl_ctrl()->Coord1);
    QTest::keyClick(w.Surface(), Qt::Key_A); // no joker selected: nothing changes
    EXPECT_EQ(joker->Letter, 'o');
    Drag(SlotPoint(1, 3), SquarePoint(9, 8));
    Validate();
    ASSERT_EQ(w.Game().MoveCount(), 1);
    EXPECT_EQ(w.Game().History()[0]->Word, "MoT");
    // M counts 2, the lower-case joker 0 and T 1; the sum 3 doubled gives 6.
    EXPECT_EQ(w.Config().Players[1].Score, (2 + 0 + 1) * 2);
}

TEST_F(ScrabbleWindowTest, CoordinateFieldsKeepOnlyTheirCharacters)
{
    using boardgame_ui::InputPanel;
    EXPECT_TRUE(InputPanel::AcceptedCoordinateKey(QStringLiteral("H")));
    EXPECT_TRUE(InputPanel::AcceptedCoordinateKey(QStringLiteral("8")));
    EXPECT_TRUE(InputPanel::AcceptedCoordinateKey(QStringLiteral("o")));
    // Column letters stop at o, so p is refused, like the space and symbols.
    EXPECT_FALSE(InputPanel::AcceptedCoordinateKey(QStringLiteral("p")));
    EXPECT_FALSE(InputPanel::AcceptedCoordinateKey(QStringLiteral(" ")));
    EXPECT_FALSE(InputPanel::AcceptedCoordinateKey(QStringLiteral("@")));
    TFScrabble &w = Start({0, 0});
    // Only h and 8 get through: x, @ and the space are dropped as they are typed.
    QTest::keyClicks(w.Pnl_ctrl()->Coord1, QStringLiteral("x@h 8"));
    EXPECT_EQ(w.Pnl_ctrl()->Coord1->text(), QStringLiteral("h8"));
}

TEST_F(ScrabbleWindowTest, ProposalsFillTheFieldsAndMenuCommandsFollowThePlayer)
{
    // Player 2 is a level-5 computer, so the second turn is played without input.
    TFScrabble &w = Start({0, 5});
    SetRack(1, "MOTABCD");
    EXPECT_TRUE(w.mprop()->isEnabled());
    w.mprop()->trigger();
    ASSERT_TRUE(w.Proposals()->isVisible());
    ASSERT_GT(w.Proposals()->List->count(), 0);
    const QString first = w.Proposals()->List->item(0)->text();
    // A proposal line starts with two coordinates and the word, separated by spaces.
    const QStringList tokens = first.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    w.ProposalChosen(0);
    EXPECT_EQ(w.Pnl_ctrl()->Coord1->text(), tokens[0]);
    EXPECT_EQ(w.Pnl_ctrl()->Coord2->text(), tokens[1]);
    EXPECT_EQ(w.Pnl_ctrl()->Mot->text(), tokens[2]);
    // Validating closes the proposals list before the move is checked.
    w.BTvaliderClick();
    EXPECT_FALSE(w.Proposals()->isVisible());
    RunUntil([&] { return w.Driver().Step != 2; }, 200);
    ASSERT_EQ(w.Game().MoveCount(), 1);
    // Without its first 9 characters the history text of the move is the proposal line itself.
    EXPECT_EQ(QString::fromLatin1(w.Game().History()[0]->Text()).mid(9), first);

    // The computer's turn: no input panel, no proposals, no shuffle.
    RunUntil([&] { return w.Driver().Phase == 11; });
    EXPECT_FALSE(w.Pnl_ctrl()->isVisible());
    EXPECT_FALSE(w.mprop()->isEnabled());
    EXPECT_FALSE(w.Arrangerleslettres()->isEnabled());
    const qint64 before = w.Config().Players[2].TimeMs;
    RunUntil([&] { return w.Game().MoveCount() == 2; });
    // The computer's thinking time is added to its player; it never decreases.
    EXPECT_GE(w.Config().Players[2].TimeMs, before);

    // Ctrl+H toggles the history, its close button unchecks the entry.
    w.Mhisto()->trigger();
    EXPECT_TRUE(w.HistoryPanel()->isVisible());
    EXPECT_TRUE(w.Mhisto()->isChecked());
    EXPECT_EQ(w.HistoryPanel()->List->count(), 2);
    QTest::mouseClick(w.HistoryPanel()->CloseButton, Qt::LeftButton);
    EXPECT_FALSE(w.HistoryPanel()->isVisible());
    EXPECT_FALSE(w.Mhisto()->isChecked());
}
