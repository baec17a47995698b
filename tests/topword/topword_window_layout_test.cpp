// SPDX-License-Identifier: GPL-3.0-or-later
// The TopWord window as a player types and drags in it: moves typed in
// lower case are shown and played in capitals, a tile dropped on a rack
// slot lands in that slot, the input panel hides none of the players'
// panels, and the "Historique" panel shows whole from the smallest width
// of the window to a large one. Screenshots at both widths are saved for
// a look by hand.
#include "board_game_window_fixture.h"
#include "window_test_support.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>

#include "boardgames/topword/topword_geometry.h"
#include "boardgames/topword/topword_window.h"
#include "framework/core/code_page_text.h"

namespace {

QRect ToQRect(const boardgame::TileRect &r)
{
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

// Every line of a list is shown whole: its item lies within the list's
// width and is tall enough for its text wrapped at that width.
void ExpectLinesShownWhole(const QListWidget &list)
{
    const int width = list.viewport()->width();
    ASSERT_GT(list.count(), 0);
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem *item = list.item(row);
        const QRect shown = list.visualItemRect(item);
        const QRect needed = QFontMetrics(list.font())
                                 .boundingRect(QRect(0, 0, width - 4, 10000), Qt::TextWordWrap, item->text());
        EXPECT_LE(shown.width(), width) << item->text().toStdString();
        EXPECT_LE(needed.width(), shown.width()) << item->text().toStdString();
        EXPECT_GE(shown.height(), needed.height()) << item->text().toStdString();
    }
}

} // namespace

class TopWordLayoutTest : public BoardGameWindowTest<TFtopword> {
protected:
    // The human (player 1) plays the best proposal; then the computer plays.
    void PlayBestProposal()
    {
        TFtopword &w = *window;
        w.ProposeMoves();
        ASSERT_GT(w.Proposals()->List->count(), 1);
        w.ProposalChosen(1); // the first line is the pass
        const int moves = w.Game().MoveCount();
        Validate();
        ASSERT_EQ(w.Game().MoveCount(), moves + 1);
        ASSERT_TRUE(RunUntil([&] { return w.Game().CurrentPlayer == 1 && w.Driver().Phase == 1; }, 4000));
        Settle();
    }
};

TEST_F(TopWordLayoutTest, MovesTypedInLowerCaseAreShownAndPlayedInCapitals)
{
    TFtopword &w = Start({0, 5}, 3);
    SetRack(1, "SABLEST");
    QLineEdit *coord1 = w.Pnl_ctrl()->Coord1;
    coord1->setFocus();
    QTest::keyClicks(coord1, QStringLiteral("ek")); // K is no row of the board
    QTest::keyClicks(w.Pnl_ctrl()->Coord2, QStringLiteral("3"));
    QTest::keyClicks(w.Pnl_ctrl()->Mot, QStringLiteral("sables"));
    EXPECT_EQ(coord1->text(), QStringLiteral("E"));
    EXPECT_EQ(w.Pnl_ctrl()->Mot->text(), QStringLiteral("SABLES"));
    // Typed in the middle of a word, a letter stays where it was typed.
    w.Pnl_ctrl()->Mot->setCursorPosition(1);
    QTest::keyClicks(w.Pnl_ctrl()->Mot, QStringLiteral("t"));
    EXPECT_EQ(w.Pnl_ctrl()->Mot->text(), QStringLiteral("STABLES"));
    EXPECT_EQ(w.Pnl_ctrl()->Mot->cursorPosition(), 2);
    QTest::keyClick(w.Pnl_ctrl()->Mot, Qt::Key_Backspace);
    Validate();
    ASSERT_EQ(w.Game().MoveCount(), 1);
    EXPECT_EQ(w.Game().History().front()->Text(), "E 3 SABLES 12 pts.");
}

TEST_F(TopWordLayoutTest, ATileDroppedOnARackSlotLandsInThatSlot)
{
    TFtopword &w = Start({0, 5}, 3);
    SetRack(1, "ABCDEFG");
    // On the centre of slot 2: the E and the B change places.
    Drag(SlotPoint(1, 5), SlotPoint(1, 2));
    Settle();
    EXPECT_EQ(w.Game().RackText(1), "AECDBFG");
    // Just past the right edge of slot 6's tile, and just before slot 3's.
    const auto &g = w.TopGeometry();
    Drag(SlotPoint(1, 1), QPoint(g.RackTile(1, 6).Right + 2, SlotPoint(1, 6).y()));
    Settle();
    EXPECT_EQ(w.Game().RackText(1), "FECDBAG");
    Drag(SlotPoint(1, 7), QPoint(g.RackTile(1, 3).Left - 2, SlotPoint(1, 3).y()));
    Settle();
    EXPECT_EQ(w.Game().RackText(1), "FEGDBAC");
    // On its own slot, or on the lines under the rack: home again.
    Drag(SlotPoint(1, 4), SlotPoint(1, 4) + QPoint(5, 3));
    Drag(SlotPoint(1, 4), QPoint(SlotPoint(1, 2).x(), ToQRect(g.PreviousMoveLine(1)).center().y()));
    Settle();
    EXPECT_EQ(w.Game().RackText(1), "FEGDBAC");
    for (int slot = 1; slot <= 7; ++slot)
        EXPECT_EQ(w.Game().RackTile(1, slot)->Bounds, g.RackTile(1, slot)) << slot;
}

TEST_F(TopWordLayoutTest, TheInputPanelHidesNoPanelOnEitherBoard)
{
    for (const bool small : {false, true}) {
        configure = [small](TFconfig &config) { config.Options.ddlb_dim_topword = small ? 1 : 0; };
        TFtopword &w = Start({0, 0, 0, 0}, 5);
        const auto &g = w.TopGeometry();
        window_tests::SaveScreenshot(w, small ? QStringLiteral("topword_input_small")
                                              : QStringLiteral("topword_input"));
        for (int turn = 1; turn <= 4; ++turn) {
            ASSERT_EQ(w.Game().CurrentPlayer, turn);
            ASSERT_TRUE(w.Pnl_ctrl()->isVisible());
            const QRect input = w.Pnl_ctrl()->geometry();
            EXPECT_TRUE(QRect(0, 0, g.SurfaceSize().x, g.SurfaceSize().y).contains(input)) << small;
            EXPECT_FALSE(input.intersects(ToQRect(g.BoardPicture()))) << small;
            EXPECT_FALSE(input.intersects(ToQRect(g.BagArea()))) << small;
            for (int p = 1; p <= 4; ++p)
                EXPECT_FALSE(input.intersects(ToQRect(g.Panel(p).frame))) << small << " " << p;
            // Each human passes.
            AnswerQuestions(Answer::Yes);
            Validate();
            ASSERT_TRUE(RunUntil([&] { return w.Driver().Phase == 1 && w.Driver().Step == 1; }, 400));
            Settle();
        }
    }
}

TEST_F(TopWordLayoutTest, TheHumansTwoLastMovesShowUnderTheRack)
{
    TFtopword &w = Start({0, 5}, 7);
    PlayBestProposal();
    PlayBestProposal();
    ASSERT_FALSE(w.TopGame().PreviousMoveText(1).empty());
    const QString previous = FromCodePage(w.TopGame().PreviousMoveText(1));
    const QString latest = FromCodePage(w.Game().Player(1).LastMoveText);
    EXPECT_TRUE(previous.startsWith(QStringLiteral("0 : "))) << previous.toStdString();
    EXPECT_TRUE(latest.startsWith(QStringLiteral("2 : "))) << latest.toStdString();
    const QRect input = w.Pnl_ctrl()->geometry();
    EXPECT_FALSE(input.intersects(ToQRect(w.TopGeometry().Panel(1).lastMove)));
    EXPECT_FALSE(input.intersects(ToQRect(w.TopGeometry().PreviousMoveLine(1))));
    // The grey line shows in the window as drawn with its widgets: blanked,
    // its place looks otherwise.
    const QRect line = ToQRect(w.TopGeometry().PreviousMoveLine(1));
    const QImage shown = w.grab().toImage().copy(line);
    w.Game().Players[0].LastMoveText.clear();
    w.Game().RecordMove(boardgame::Tcoup::MakePass(1));
    ASSERT_TRUE(w.TopGame().PreviousMoveText(1).empty());
    w.Redraw();
    EXPECT_NE(shown, w.grab().toImage().copy(line));
}

TEST_F(TopWordLayoutTest, TheHistoryShowsWholeFromTheSmallestWidthToALargeOne)
{
    configure = [](TFconfig &config) { config.Players[1].Name = QStringLiteral("Marie-Christine Lefebvre"); };
    TFtopword &w = Start({0, 5}, 7);
    for (int turn = 0; turn < 3; ++turn)
        PlayBestProposal();
    w.ToggleHistory();
    ASSERT_TRUE(w.Mhisto()->isChecked());
    for (const int width : {w.minimumWidth(), 1000, 1600}) {
        w.resize(width, w.minimumHeight());
        QApplication::processEvents();
        ASSERT_EQ(w.width(), width);
        const QRect history = w.HistoryPanel()->geometry();
        EXPECT_TRUE(w.HistoryPanel()->isVisible()) << width;
        EXPECT_TRUE(w.rect().contains(history)) << width;
        EXPECT_GE(history.width(), 200) << width;
        EXPECT_FALSE(history.intersects(w.Pnl_ctrl()->geometry())) << width;
        ExpectLinesShownWhole(*w.HistoryPanel()->List);
        window_tests::SaveScreenshot(w, QStringLiteral("topword_history_%1").arg(width));
    }
}
