// SPDX-License-Identifier: GPL-3.0-or-later
// The Scrabble problems window through its own controls: a position typed
// with the keyboard on the board, the draw fields, "Calcule" with the real
// dictionary, the solutions list sorted, chosen and copied, the menu entry
// of the main window and its help page.
#include "support/main_form_fixture.h"
#include "window_test_support.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "boardgames/family/window/board_view.h"
#include "boardgames/problems/problem_window.h"
#include "framework/core/code_page_text.h"
#include "framework/widgets/help_window.h"

namespace {

QPoint SquarePoint(const TFPBScrabble &w, int col, int row)
{
    return w.BoardView->Geometry().SquareRect(col, row).center();
}

void Click(TFPBScrabble &w, int col, int row)
{
    QTest::mouseClick(w.BoardView, Qt::LeftButton, Qt::NoModifier, SquarePoint(w, col, row));
}

std::string Row(const TFPBScrabble &w, int row, int from, int to)
{
    std::string text;
    for (int col = from; col <= to; ++col)
        text += w.Board().At(col, row).letter;
    return text;
}

// The draw typed into the eight fields, one character each.
void TypeDraw(TFPBScrabble &w, const QString &draw)
{
    for (int i = 0; i < int(w.Tirage.size()); ++i) {
        w.Tirage[std::size_t(i)]->setText(QString());
        if (i < draw.size())
            QTest::keyClicks(w.Tirage[std::size_t(i)], draw.mid(i, 1));
    }
}

// Letters typed across a row from a square, through the board.
void TypeAcross(TFPBScrabble &w, int col, int row, const QString &word)
{
    Click(w, col, row);
    QTest::keyClicks(w.BoardView, word);
}

int Cell(const TFPBScrabble &w, int row, int column)
{
    return w.Solutions->item(row, column)->data(Qt::DisplayRole).toInt();
}

// The list as shown is best first: score, then word length, never rising.
::testing::AssertionResult BestFirst(const TFPBScrabble &w)
{
    for (int row = 1; row < w.Solutions->rowCount(); ++row) {
        const std::pair<int, int> before{Cell(w, row - 1, 2), Cell(w, row - 1, 4)};
        const std::pair<int, int> after{Cell(w, row, 2), Cell(w, row, 4)};
        if (after > before)
            return ::testing::AssertionFailure()
                   << "row " << row << " (" << w.Solutions->item(row, 1)->text().toStdString()
                   << ") ranks above row " << row - 1 << " ("
                   << w.Solutions->item(row - 1, 1)->text().toStdString() << ")";
    }
    return ::testing::AssertionSuccess();
}

// The shown row's move as "coord word score".
QString RowText(const TFPBScrabble &w, int row)
{
    return QStringLiteral("%1 %2 %3")
        .arg(w.Solutions->item(row, 0)->text(), w.Solutions->item(row, 1)->text(),
             w.Solutions->item(row, 2)->text());
}

int SolutionCells(const TFPBScrabble &w)
{
    int shown = 0;
    for (int row = 1; row <= 15; ++row)
        for (int col = 1; col <= 15; ++col)
            shown += w.Board().At(col, row).state == problems::CellState::Solution;
    return shown;
}

} // namespace

TEST(ProblemWindow, APositionTypedThenSolvedChosenSortedAndCopied)
{
    TFPBScrabble w(QStringLiteral(LUDORINE_TEST_DICTIONARY));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The draw fields start with LUDORINE.
    QString draw;
    for (QLineEdit *field : w.Tirage)
        draw += field->text();
    EXPECT_EQ(draw, QStringLiteral("LUDORINE"));

    // MAISON across row H from column 5, then Backspace and Space.
    Click(w, 5, 8);
    QTest::keyClicks(w.BoardView, QStringLiteral("maisonx"));
    EXPECT_EQ(Row(w, 8, 5, 11), "MAISONX");
    QTest::keyClick(w.BoardView, Qt::Key_Backspace);
    QTest::keyClick(w.BoardView, Qt::Key_Backspace);
    EXPECT_EQ(Row(w, 8, 5, 11), "MAISON ");
    // TE down from the M: typed under it, the letters go down.
    Click(w, 5, 9);
    QTest::keyClick(w.BoardView, Qt::Key_Up);
    QTest::keyClick(w.BoardView, Qt::Key_Down);
    QTest::keyClicks(w.BoardView, QStringLiteral("E"));
    EXPECT_EQ(w.Board().At(5, 9).letter, 'E');
    // A space over a letter empties it.
    Click(w, 5, 9);
    QTest::keyClick(w.BoardView, Qt::Key_Space);
    EXPECT_EQ(w.Board().At(5, 9).state, problems::CellState::Empty);

    // An eight-letter draw with a digit for a joker.
    w.Tirage[7]->setText(QString());
    QTest::keyClicks(w.Tirage[7], QStringLiteral("7"));
    EXPECT_EQ(w.Tirage[7]->text(), QStringLiteral("*"));
    QTest::mouseClick(w.BT_calcule, Qt::LeftButton);
    ASSERT_GT(w.Solutions->rowCount(), 20);
    EXPECT_EQ(w.Solutions->rowCount(), int(w.Candidates().size()));
    bool joker = false;
    for (const boardgame::Tcoup &move : w.Candidates()) {
        EXPECT_LE(move.TilesPlaced, 7);
        for (const char c : move.Word)
            joker = joker || (c >= 'a' && c <= 'z');
    }
    EXPECT_TRUE(joker);
    // Best first; the columns as headed.
    EXPECT_EQ(w.Solutions->horizontalHeaderItem(3)->text(), QStringLiteral("Nb lettres posees"));
    EXPECT_GE(w.Solutions->item(0, 2)->data(Qt::DisplayRole).toInt(),
              w.Solutions->item(1, 2)->data(Qt::DisplayRole).toInt());

    // A row chosen shows its move; another one replaces it.
    w.Solutions->setCurrentCell(0, 0);
    int shown = 0;
    for (int row = 1; row <= 15; ++row)
        for (int col = 1; col <= 15; ++col)
            shown += w.Board().At(col, row).state == problems::CellState::Solution;
    EXPECT_EQ(shown, w.Candidates().front().TilesPlaced);
    window_tests::SaveScreenshot(w, QStringLiteral("problems_solved"));
    w.Solutions->setCurrentCell(w.Solutions->rowCount() - 1, 0);
    const auto index = w.Solutions->item(w.Solutions->rowCount() - 1, 0)->data(Qt::UserRole).toInt();
    int again = 0;
    for (int row = 1; row <= 15; ++row)
        for (int col = 1; col <= 15; ++col)
            again += w.Board().At(col, row).state == problems::CellState::Solution;
    EXPECT_EQ(again, w.Candidates()[std::size_t(index)].TilesPlaced);

    // Sorted by word length, shortest first, and copied in that order.
    w.Solutions->sortItems(4, Qt::AscendingOrder);
    EXPECT_LE(w.Solutions->item(0, 4)->data(Qt::DisplayRole).toInt(),
              w.Solutions->item(w.Solutions->rowCount() - 1, 4)->data(Qt::DisplayRole).toInt());
    QTest::mouseClick(w.BT_copier, Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.front(), QStringLiteral("Coord.\tMot\tNote\tNb lettres posees\tLg mot"));
    EXPECT_EQ(lines.size(), w.Solutions->rowCount() + 2); // the last line ends too
    EXPECT_TRUE(lines[1].startsWith(w.Solutions->item(0, 0)->text() + QLatin1Char('\t')));

    // Typing on the board empties the list; "Effacer" the board.
    Click(w, 1, 1);
    QTest::keyClicks(w.BoardView, QStringLiteral("A"));
    EXPECT_EQ(w.Solutions->rowCount(), 0);
    QTest::mouseClick(w.BT_effacer, Qt::LeftButton);
    EXPECT_EQ(w.Board().Position().PlayedCount(), 0);
}

TEST(ProblemWindow, AnEmptyBoardGivesMovesThroughTheCentre)
{
    TFPBScrabble w(QStringLiteral(LUDORINE_TEST_DICTIONARY));
    w.show();
    w.Calcule();
    ASSERT_GT(w.Solutions->rowCount(), 0);
    for (const boardgame::Tcoup &move : w.Candidates()) {
        const int last = int(move.Word.size()) - 1;
        EXPECT_TRUE(move.Kind == 'H' ? move.Row == 8 && move.Col <= 8 && move.Col + last >= 8
                                     : move.Col == 8 && move.Row <= 8 && move.Row + last >= 8)
            << move.Text();
    }
}

TEST_F(MainFormTest, TheProblemsEntryIsEnabledAndItsHelpIsFrench)
{
    QAction *entry = form->Action(QStringLiteral("ProblemesScrabble"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_EQ(HelpWindow::PageOf(TFPBScrabble::HelpTopic()), QStringLiteral("Prob.htm"));
    QFile page(QStringLiteral(":/help/Prob.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    for (const char *fact :
         {"Solutions proposées", "Nb lettres posees", "Calcule", "Effacer", "Copier", "joker"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(fact))) << fact;
}

// The first "Calcule" of a new window lists the best move first, on three
// positions typed on the board; sorting by another column and computing
// again gives the best first again, with no row chosen.
TEST(ProblemWindow, TheFirstListOfEveryCalculeIsBestFirst)
{
    struct Position {
        int col, row;
        QString word, draw, best;
    };
    const std::vector<Position> positions{
        {4, 8, QStringLiteral("maison"), QStringLiteral("LUDORIN?"), QStringLiteral("5 E DOUANIeR 82")},
        {0, 0, QString(), QStringLiteral("LUDORINE"), QString()},
        {10, 3, QStringLiteral("cheval"), QStringLiteral("EASTRIN7"), QString()},
    };
    for (const Position &p : positions) {
        SCOPED_TRACE(p.word.toStdString());
        TFPBScrabble w(QStringLiteral(LUDORINE_TEST_DICTIONARY));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        if (!p.word.isEmpty())
            TypeAcross(w, p.col, p.row, p.word);
        TypeDraw(w, p.draw);
        QTest::mouseClick(w.BT_calcule, Qt::LeftButton);
        ASSERT_GT(w.Solutions->rowCount(), 10);
        EXPECT_TRUE(BestFirst(w));
        const boardgame::Tcoup &best = w.Candidates().front();
        const QString bestText = QStringLiteral("%1 %2 %3")
                                     .arg(FromCodePage(best.Notation()), FromCodePage(best.Word))
                                     .arg(best.Score);
        EXPECT_EQ(RowText(w, 0), bestText);
        if (!p.best.isEmpty()) {
            EXPECT_EQ(RowText(w, 0), p.best);
        }

        // The user sorts by coordinates and picks a row; a new "Calcule"
        // lists best first again and leaves no row chosen.
        w.Solutions->sortItems(0, Qt::AscendingOrder);
        w.Solutions->setCurrentCell(3, 0);
        ASSERT_GT(SolutionCells(w), 0);
        QTest::mouseClick(w.BT_calcule, Qt::LeftButton);
        EXPECT_TRUE(BestFirst(w));
        EXPECT_EQ(RowText(w, 0), bestText);
        EXPECT_TRUE(w.Solutions->selectedItems().isEmpty());
        EXPECT_EQ(w.Solutions->currentRow(), -1);
        EXPECT_EQ(SolutionCells(w), 0);
    }
}

// A joker of the solution shown is drawn in lower case, like a joker tile:
// the board looks as it would with that lower-case letter, not the capital.
TEST(ProblemWindow, AJokerOfTheSolutionShownIsDrawnInLowerCase)
{
    TFPBScrabble w(QStringLiteral(LUDORINE_TEST_DICTIONARY));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    TypeAcross(w, 4, 8, QStringLiteral("maison"));
    TypeDraw(w, QStringLiteral("LUDORIN?"));
    w.Calcule();
    int chosen = -1;
    for (int row = 0; row < w.Solutions->rowCount() && chosen < 0; ++row)
        if (w.Solutions->item(row, 1)->text() != w.Solutions->item(row, 1)->text().toUpper())
            chosen = row;
    ASSERT_GE(chosen, 0);
    w.Solutions->setCurrentCell(chosen, 0);
    ASSERT_GT(SolutionCells(w), 0);

    const boardgame_ui::ShownBoard shown = w.BoardView->Board();
    auto picture = [&](bool lower) {
        boardgame_ui::ShownBoard board = shown;
        for (boardgame_ui::SquareFacts &square : board.squares)
            if (square.plain && square.joker) {
                square.letter = lower ? char(square.letter - 'A' + 'a') : square.letter;
                square.joker = false;
            }
        boardgame_ui::BoardView view;
        view.resize(w.BoardView->size());
        view.SetBoard(board);
        return view.Picture();
    };
    const QImage drawn = w.BoardView->Picture();
    EXPECT_EQ(drawn, picture(true));
    EXPECT_NE(drawn, picture(false));
    window_tests::SaveScreenshot(w, QStringLiteral("problems_joker"));
}
