// SPDX-License-Identifier: GPL-3.0-or-later
// The classic Scrabble window between a move and the next turn: the end of
// the game announced once (a tie named as such), a save before the deal that
// keeps the racks shown, and the pictures taken while tiles are moving.
#include "board_game_window_fixture.h"

#include <QListWidget>

TEST_F(ScrabbleWindowTest, ATieAtTheTopIsAnnouncedAsATie)
{
    ExpectATieAnnouncedAsATie();
    // The final scores in the history name both, in playing order.
    const QListWidget *history = window->HistoryPanel()->List;
    ASSERT_GE(history->count(), 3);
    EXPECT_EQ(history->item(history->count() - 3)->text(),
              QStringLiteral("1. %1 : 140 points").arg(window->Config().Players[1].Name));
    EXPECT_EQ(history->item(history->count() - 2)->text(),
              QStringLiteral("2. %1 : 140 points").arg(window->Config().Players[2].Name));
}

TEST_F(ScrabbleWindowTest, ASaveBetweenAMoveAndItsDealHoldsTheRacksShown)
{
    ExpectASaveBeforeTheDealHoldsTheRacksShown(21);
}

TEST_F(ScrabbleWindowTest, ASaveRightAfterTheLastMoveLeavesTheEndToTheGame)
{
    // Nothing is dealt once the game is over: saving leaves the end's steps
    // (the adjustments and the message) to the reopened game.
    TFScrabble &w = Start({5, 5}, 6);
    ASSERT_TRUE(RunUntil([&] { return w.Driver().Phase == 0 && w.Game().IsGameOver(); }, 60000));
    const int moves = w.Game().MoveCount();
    ASSERT_GT(moves, 20);
    auto back = Reopened();
    EXPECT_EQ(w.Game().MoveCount(), moves);
    EXPECT_TRUE(dialogs->Texts(QStringLiteral("message")).isEmpty());
    window_tests::FireTicksUntil(
        *back, [&] { return back->Finished(); }, 2000);
    ASSERT_TRUE(back->Finished());
    EXPECT_EQ(dialogs->Texts(QStringLiteral("message")), QStringList{back->VictoryText()});
}

TEST_F(ScrabbleWindowTest, PicturesTakenWhileTilesMoveShowThemOnTheirSquares)
{
    ExpectPicturesShowTheTilesAtRest(5);
    window_tests::SaveScreenshot(ExportedBoard(), QStringLiteral("scrabble_exported_board"));
}
