// SPDX-License-Identifier: GPL-3.0-or-later
// The Duplicate board drawn at the size of its widget: where the squares lie
// and which square a point falls on, the colours of the premiums and tiles
// in the picture, the labels dropped on a tiny board, the blinking cursor,
// and what the view passes on: clicks, typing keys and the status text.
#include "boardgames/family/window/board_painter.h"
#include "boardgames/family/window/board_view.h"
#include "window_test_support.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

using boardgame::Premium;
using boardgame_ui::BoardGeometry;
using boardgame_ui::BoardView;
using boardgame_ui::ShownBoard;

using window_tests::CountPixels;
using window_tests::SaveScreenshot;

namespace {

// Exact colour an empty square of each premium must be painted; Premium::None leaves the switch
// and gets white.
QColor Expected(Premium premium)
{
    switch (premium) {
    case Premium::WordTriple:
        return QColor(255, 0, 0);
    case Premium::WordDouble:
        return QColor(254, 180, 180);
    case Premium::LetterTriple:
        return QColor(0, 0, 255);
    case Premium::LetterDouble:
        return QColor(160, 255, 255);
    case Premium::None:
        break;
    }
    return QColor(255, 255, 255);
}

// A pixel counts as green only when its green channel is over 40 above both others: (0,128,0)
// passes, (100,120,100) does not.
bool Green(const QColor &c)
{
    return c.green() > c.red() + 40 && c.green() > c.blue() + 40;
}
// Blue and Red below need a margin of 60 over the other two channels.
bool Blue(const QColor &c)
{
    return c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
}
bool Red(const QColor &c)
{
    return c.red() > c.green() + 60 && c.red() > c.blue() + 60;
}
// HSL lightness above 160; used to find the light label ink on the dark band.
bool Light(const QColor &c)
{
    return c.lightness() > 160;
}

// kFace is the tile face and kBand the label band; both are compared exactly, so any change in the
// painter's colours must be mirrored here.
const QColor kFace(255, 206, 148);
const QColor kBand(0, 50, 57);

ShownBoard SampleBoard()
{
    ShownBoard board;
    board.At(8, 8) = {'M', 1, false};
    board.At(9, 8) = {'O', 1, false};
    board.At(10, 8) = {'T', 1, false};
    board.At(9, 9) = {'e', 1, true};
    board.At(9, 10) = {'I', 0, false};
    board.At(9, 11) = {'L', 0, false};
    board.cursorCol = 9;
    board.cursorRow = 12;
    board.cursorShown = true;
    return board;
}

} // namespace

TEST(DuplicateBoardGeometry, SquaresFollowTheWindowSizeAndPointsMapBack)
{
    struct Case {
        QSize area;
        int square;
    };
    // min(width, height) / 17, never under 5.
    for (const Case &c : {Case{{510, 510}, 30}, Case{{800, 391}, 23}, Case{{400, 1000}, 23},
                          Case{{170, 170}, 10}, Case{{84, 84}, 5}, Case{{30, 900}, 5}, Case{{0, 0}, 5}}) {
        const BoardGeometry g = BoardGeometry::Fitting(c.area);
        const int s = c.square;
        ASSERT_EQ(g.SquareSize(), s) << c.area.width() << "x" << c.area.height();
        // The board starts one square in from the origin, leaving a band one square wide for
        // labels on the top and left.
        EXPECT_EQ(g.BoardRect(), QRect(s, s, 15 * s, 15 * s));
        for (int row = 1; row <= 15; ++row)
            for (int col = 1; col <= 15; ++col) {
                const QRect r = g.SquareRect(col, row);
                ASSERT_EQ(r, QRect(col * s, row * s, s, s));
                // Both corners of the square belong to it, the next pixel does not.
                EXPECT_EQ(g.SquareAt(r.topLeft()), QPoint(col, row));
                EXPECT_EQ(g.SquareAt(r.bottomRight()), QPoint(col, row));
                if (col < 15) {
                    // The pixel just right of a square's right edge belongs to the next column, so
                    // squares neither overlap nor leave gaps.
                    EXPECT_EQ(g.SquareAt(r.topRight() + QPoint(1, 0)), QPoint(col + 1, row));
                }
            }
        // The label bands and what lies past the last square are no square.
        EXPECT_FALSE(g.SquareAt(QPoint(s - 1, 5 * s)));
        EXPECT_FALSE(g.SquareAt(QPoint(5 * s, s - 1)));
        EXPECT_FALSE(g.SquareAt(QPoint(16 * s, 5 * s)));
        EXPECT_FALSE(g.SquareAt(QPoint(5 * s, 16 * s)));
        EXPECT_FALSE(g.SquareAt(QPoint(-1, -1)));
        // Column labels sit in the top band at their column's x, and row labels sit in the left
        // band at their row's y.
        EXPECT_EQ(g.ColumnLabelRect(15), QRect(15 * s, 0, s, s));
        EXPECT_EQ(g.RowLabelRect(1), QRect(0, s, s, s));
    }
}

TEST(DuplicateBoardGeometry, TheClassicPictureKeepsItsPlaces)
{
    // The classic geometry is fixed: 30-pixel squares starting at 18, so the picture is 18 + 15 *
    // 30 + 18 = 486 pixels on each side.
    const BoardGeometry g = BoardGeometry::Classic();
    EXPECT_EQ(g.SquareRect(1, 1), QRect(18, 18, 30, 30));
    EXPECT_EQ(g.SquareRect(15, 15), QRect(18 + 14 * 30, 18 + 14 * 30, 30, 30));
    EXPECT_EQ(boardgame_ui::BoardPicture(boardgame::BoardLayout::Classic()).size(), QSize(486, 486));
    EXPECT_EQ(g.SquareAt(QPoint(17, 17)), std::nullopt);
    // x = 18 + 7 * 30 + 29 = 257 is the last pixel of column 8.
    EXPECT_EQ(g.SquareAt(QPoint(18 + 7 * 30 + 29, 18 + 7 * 30)), QPoint(8, 8));
}

TEST(DuplicateBoardPicture, PremiumColoursLabelsAndTilesAtSeveralSizes)
{
    const auto &layout = boardgame::BoardLayout::Classic();
    // The view is 40 pixels taller than it is wide, so the width sets the square: 510, 280, 221
    // and 84 give 30, 16, 13 and 5.
    for (int side : {510, 280, 221, 84}) {
        BoardView view;
        view.resize(side, side + 40);
        ShownBoard board = SampleBoard();
        board.cursorShown = false;
        view.SetBoard(board);
        const QImage picture = view.Picture();
        const BoardGeometry g = view.Geometry();
        const int s = g.SquareSize();
        ASSERT_EQ(s, std::max(5, side / 17));
        // One label band plus 15 squares, plus one pixel for the closing grid line on the right
        // and bottom.
        EXPECT_EQ(picture.size(), QSize(16 * s + 1, 16 * s + 1));
        for (int row = 1; row <= 15; ++row)
            for (int col = 1; col <= 15; ++col) {
                // Only squares without a letter (state below 0) must show their plain premium
                // colour.
                if (board.At(col, row).state >= 0)
                    continue;
                // Inside the grid line that runs along the top and left edges.
                const QRect inside = g.SquareRect(col, row).adjusted(1, 1, 0, 0);
                const QColor expected = Expected(layout.At(col, row));
                ASSERT_EQ(CountPixels(picture, inside, [&](const QColor &c) { return c != expected; }), 0)
                    << "square " << col << "," << row << " at size " << s;
            }
        // Letters in state 0 and 1 lie on the tile face.
        for (const QPoint square : {QPoint(8, 8), QPoint(9, 9), QPoint(9, 11)}) {
            const QRect r = g.SquareRect(square.x(), square.y());
            const int face = CountPixels(picture, r, [](const QColor &c) { return c == kFace; });
            // The bevel and the letter cover much of a small tile.
            EXPECT_GT(face, s >= 10 ? r.width() * r.height() / 5 : 0)
                << square.x() << "," << square.y() << " size " << s;
        }
        // Labels: white on the band while "15" fits, the bare band otherwise.
        const QRect band = g.ColumnLabelRect(15);
        // Counts are taken in the column-15 label; only side 84 (s = 5) takes the branch where no
        // label is drawn.
        const int ink = CountPixels(picture, band, Light);
        const int bare =
            CountPixels(picture, band.adjusted(0, 0, -1, -1), [](const QColor &c) { return c == kBand; });
        if (s >= 10) {
            EXPECT_TRUE(boardgame_ui::LabelsFit(g, boardgame_ui::BoardStyle::Duplicate())) << s;
            EXPECT_GT(ink, 4) << s;
        } else {
            EXPECT_FALSE(boardgame_ui::LabelsFit(g, boardgame_ui::BoardStyle::Duplicate())) << s;
            EXPECT_EQ(ink, 0) << s;
            // The bare band is the label square minus its right and bottom edge; at s = 5 that is
            // 4 * 4 = 16 pixels.
            EXPECT_EQ(bare, (s - 1) * (s - 1)) << s;
        }
        if (side == 510 || side == 221)
            SaveScreenshot(picture, QStringLiteral("duplicate_board_%1").arg(s));
    }
}

TEST(DuplicateBoardPicture, InksTellPlayedProposedAndJokerLetters)
{
    BoardView view;
    view.resize(510, 510);
    view.SetBoard(SampleBoard());
    const QImage picture = view.Picture();
    const BoardGeometry g = view.Geometry();
    const QRect played = g.SquareRect(8, 8);
    const QRect joker = g.SquareRect(9, 9);
    const QRect proposed = g.SquareRect(9, 10);
    // Played letters are inked blue, jokers green and proposed letters red, with no ink of the
    // other hue on those squares.
    EXPECT_GT(CountPixels(picture, played, Blue), 10);
    EXPECT_EQ(CountPixels(picture, played, Green), 0);
    EXPECT_GT(CountPixels(picture, joker, Green), 10);
    EXPECT_EQ(CountPixels(picture, joker, Blue), 0);
    EXPECT_GT(CountPixels(picture, proposed, Red), 10);
    EXPECT_EQ(CountPixels(picture, proposed, Blue), 0);

    // A joker is always shown in lower case, another letter in upper case,
    // however the window spells them.
    ShownBoard spelled = SampleBoard();
    // Re-spelling the joker in capitals and a played letter in lower case must leave the picture
    // unchanged.
    spelled.At(9, 9).letter = 'E';
    spelled.At(8, 8).letter = 'm';
    view.SetBoard(spelled);
    EXPECT_EQ(view.Picture(), picture);
    // Once the joker flag is cleared, the same letter is drawn differently on that square.
    spelled.At(9, 9).joker = false;
    view.SetBoard(spelled);
    EXPECT_NE(view.Picture().copy(joker), picture.copy(joker));
}

TEST(DuplicateBoardPicture, TheCursorBlinksAsAnUnderline)
{
    // A side of 510 gives 30-pixel squares and a side of 90 gives 5-pixel ones, so the cursor is
    // checked at both ends of the scale.
    for (int side : {510, 90}) {
        BoardView view;
        view.resize(side, side);
        ShownBoard board = SampleBoard();
        view.SetBoard(board);
        const QRect cursor = view.Geometry().SquareRect(9, 12);
        // Pixels with lightness under 40 count as the cursor's ink.
        const auto dark = [](const QColor &c) { return c.lightness() < 40; };
        const int shown = CountPixels(view.Picture(), cursor, dark);
        if (side == 510)
            SaveScreenshot(view.Picture(), QStringLiteral("duplicate_board_cursor"));
        view.SetCursorShown(false);
        EXPECT_FALSE(view.Board().cursorShown);
        const int hidden = CountPixels(view.Picture(), cursor, dark);
        EXPECT_GT(shown, hidden) << side;
        // The underline lies in the lower part of the square.
        view.SetCursorShown(true);
        // The upper half of the cursor square, without its grid line, must hold no dark pixel.
        const QRect upper(cursor.topLeft(), QSize(cursor.width(), cursor.height() / 2));
        EXPECT_EQ(CountPixels(view.Picture(), upper.adjusted(1, 1, 0, 0), dark), 0) << side;
    }
}

TEST(BoardView, ClicksAndTypingKeysArePassedOn)
{
    BoardView view;
    // 340 / 17 = 20, so each square and each label band is 20 pixels.
    view.resize(340, 340); // squares of 20
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicks(&view, &BoardView::squareClicked);
    QSignalSpy keys(&view, &BoardView::keyTyped);

    QTest::mouseClick(&view, Qt::LeftButton, {}, view.Geometry().SquareRect(3, 5).center());
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.Geometry().SquareRect(15, 15).bottomRight());
    // The row-label band is no square, so this click is reported as -1,-1; the right click that
    // follows is not reported, which leaves three signals.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(5, 100)); // the row letters
    QTest::mouseClick(&view, Qt::RightButton, {}, view.Geometry().SquareRect(1, 1).center());
    ASSERT_EQ(clicks.count(), 3);
    EXPECT_EQ(clicks[0], (QList<QVariant>{3, 5}));
    EXPECT_EQ(clicks[1], (QList<QVariant>{15, 15}));
    EXPECT_EQ(clicks[2], (QList<QVariant>{-1, -1}));
    // The click gives the view keyboard focus, which the key presses below need.
    EXPECT_TRUE(view.hasFocus());

    using Key = BoardView::Key;
    const std::vector<std::pair<Qt::Key, Key>> moves = {
        {Qt::Key_Left, Key::Left},     {Qt::Key_Right, Key::Right},        {Qt::Key_Up, Key::Up},
        {Qt::Key_Down, Key::Down},     {Qt::Key_Home, Key::Home},          {Qt::Key_End, Key::End},
        {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown},  {Qt::Key_Space, Key::Space},
        {Qt::Key_Delete, Key::Delete}, {Qt::Key_Backspace, Key::Backspace}};
    // Each movement or editing key sends exactly one keyTyped, with a null character.
    for (const auto &[qtKey, key] : moves) {
        keys.clear();
        QTest::keyClick(&view, qtKey);
        ASSERT_EQ(keys.count(), 1) << int(qtKey);
        EXPECT_EQ(keys[0][0].value<Key>(), key);
        EXPECT_TRUE(keys[0][1].toChar().isNull());
    }
    keys.clear();
    // Only the letters are passed on, as Key::Letter and in capitals: 'e' comes through as 'E'.
    QTest::keyClicks(&view, QStringLiteral("eZ1!"));
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    QApplication::sendEvent(&view, &accented);
    ASSERT_EQ(keys.count(), 2); // the digit, the sign and the accented letter are not board keys
    EXPECT_EQ(keys[0][0].value<Key>(), Key::Letter);
    EXPECT_EQ(keys[0][1].toChar(), QLatin1Char('E'));
    EXPECT_EQ(keys[1][1].toChar(), QLatin1Char('Z'));
    keys.clear();
    // Keys pressed with Ctrl or Alt are left to menus and send nothing.
    QTest::keyClick(&view, Qt::Key_N, Qt::ControlModifier); // a menu shortcut
    QTest::keyClick(&view, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(keys.count(), 0);
}

TEST(BoardView, StatusOfTheSquareUnderThePointer)
{
    BoardView view;
    view.resize(510, 510);
    view.SetBoard(SampleBoard());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QStringList texts;
    // The view takes its status sink and square text as plain callbacks set by its owner.
    view.showStatus = [&](const QString &text) { texts << text; };
    view.describeSquare = [](int col, int row) { return QStringLiteral("case %1,%2").arg(col).arg(row); };
    const BoardGeometry g = view.Geometry();

    QTest::mouseMove(&view, g.SquareRect(8, 8).center());
    // A move within the square already described sends nothing new.
    QTest::mouseMove(&view, g.SquareRect(8, 8).center() + QPoint(3, 3)); // same square: nothing new
    QTest::mouseMove(&view, g.SquareRect(9, 9).center());
    QTest::mouseMove(&view, g.SquareRect(9, 11).center());
    QTest::mouseMove(&view, g.SquareRect(1, 1).center());
    // Leaving the squares sends an empty text once, which clears the status.
    QTest::mouseMove(&view, QPoint(3, 3)); // the label corner
    // Each new square once, with the rules' text; nothing off the squares.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("case 8,8"), QStringLiteral("case 9,9"),
                                  QStringLiteral("case 9,11"), QStringLiteral("case 1,1"), QString()}));
}
