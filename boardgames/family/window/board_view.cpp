// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/board_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "boardgames/family/engine/letters.h"

namespace boardgame_ui {

// Shows a ShownBoard on the Duplicate-styled board and turns mouse and keyboard input into
// signals. The premium picture is cached for one geometry and drawn again only when the geometry
// changes; letters, tiles and the cursor bar are painted over it on every render. Hovering reports
// the square's description through the showStatus and describeSquare callbacks, clicks emit the
// square, and key presses become Key values, of which CursorKeyOf maps the movement ones to the
// engine's cursor keys.
BoardView::BoardView(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::SetBoard(const ShownBoard &board)
{
    board_ = board;
    hoverKnown_ = false; // the square under the pointer may have changed
    update();
}

void BoardView::SetCursorShown(bool shown)
{
    // Returning early avoids a repaint when the cursor's visibility does not change.
    if (board_.cursorShown == shown)
        return;
    board_.cursorShown = shown;
    // Only the cursor's square is repainted, not the whole board.
    update(CursorRect());
}

QRect BoardView::CursorRect() const
{
    // A cursor outside 1..kSide gives an empty rectangle, which update ignores and Render rejects
    // through isValid.
    if (board_.cursorCol < 1 || board_.cursorCol > ShownBoard::kSide || board_.cursorRow < 1 ||
        board_.cursorRow > ShownBoard::kSide)
        return QRect();
    return Geometry().SquareRect(board_.cursorCol, board_.cursorRow);
}

QImage BoardView::Picture() const
{
    const BoardGeometry geometry = Geometry();
    // No fill is needed here: the cached board picture has exactly this size and covers the whole
    // image.
    QImage image(BoardPictureSize(geometry, BoardStyle::Duplicate()), QImage::Format_RGB32);
    QPainter painter(&image);
    Render(painter, geometry);
    return image;
}

std::optional<boardgame::CursorKey> BoardView::CursorKeyOf(Key key)
{
    using boardgame::CursorKey;
    switch (key) {
    case Key::Left:
        return CursorKey::Left;
    case Key::Right:
        return CursorKey::Right;
    case Key::Up:
        return CursorKey::Up;
    case Key::Down:
        return CursorKey::Down;
    case Key::Home:
        return CursorKey::Home;
    case Key::End:
        return CursorKey::End;
    case Key::PageUp:
        return CursorKey::PageUp;
    case Key::PageDown:
        return CursorKey::PageDown;
    // Space, Delete, Backspace and Letter have no cursor key and give nothing.
    default:
        return std::nullopt;
    }
}

void BoardView::Render(QPainter &painter, const BoardGeometry &geometry) const
{
    // The picture and its geometry are a cache that a const render may refill; it is rebuilt only
    // when the geometry differs from the cached one, compared field by field.
    if (!pictureGeometry_ || !(*pictureGeometry_ == geometry)) {
        // The typed board is the 15 x 15 premium board (ShownBoard::kSide).
        picture_ = BoardPicture(geometry, BoardStyle::Duplicate(), boardgame::BoardLayout::Classic());
        pictureGeometry_ = geometry;
    }
    painter.drawImage(0, 0, picture_);
    for (int row = 1; row <= ShownBoard::kSide; ++row)
        for (int col = 1; col <= ShownBoard::kSide; ++col) {
            const SquareFacts &square = board_.At(col, row);
            // A negative state or a space marks an empty square, which shows only the premium
            // picture.
            if (square.state < 0 || square.letter == ' ')
                continue;
            // Inside the grid lines, which stay visible between tiles.
            const QRect rect = geometry.SquareRect(col, row).adjusted(1, 1, 0, 0);
            // A plain square shows a bare letter with no tile, at 3/5 of the square's height, at
            // least 4 pixels.
            if (square.plain) {
                painter.setPen(Qt::black);
                painter.setFont(PixelFont(std::max(4, rect.height() * 3 / 5), true));
                // A joker shows its letter in lower case, as on a tile.
                const char letter = square.joker ? boardgame::Lower(square.letter) : square.letter;
                painter.drawText(rect, Qt::AlignCenter, QString(QChar(letter)));
                continue;
            }
            TileLook look;
            // State 0 draws the tile with the proposal look; positive states draw ordinary tiles.
            look.proposal = square.state == 0;
            const char letter =
                square.joker ? boardgame::Lower(square.letter) : boardgame::Upper(square.letter);
            // A joker's tile shows a value of 0 whatever letter it stands for.
            DrawTile(painter, rect, letter, square.joker ? 0 : boardgame::LetterValue(letter), square.joker,
                     look);
        }
    const QRect cursor = CursorRect();
    if (board_.cursorShown && cursor.isValid()) {
        // The cursor is an underline bar: with 30-pixel squares it is 3 pixels thick, inset 6
        // pixels on each side, so 18 wide, and ends 3 pixels above the square's bottom edge.
        const int s = geometry.SquareSize();
        const int thickness = std::max(1, s / 10);
        const int inset = s / 5;
        painter.fillRect(QRect(cursor.left() + inset, cursor.bottom() - std::max(1, s / 8) - thickness + 1,
                               s - 2 * inset, thickness),
                         Qt::black);
    }
}

void BoardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The whole widget is filled first because, with opaque painting, Qt does not clear it, and
    // the area beyond the board picture would otherwise keep stale pixels.
    painter.fillRect(rect(), BoardStyle::Duplicate().background);
    Render(painter, Geometry());
}

void BoardView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The click gives the board the keyboard focus, so typing goes to it afterwards.
    setFocus(Qt::MouseFocusReason);
    const std::optional<QPoint> square = SquareAt(event->position().toPoint());
    if (square)
        emit squareClicked(square->x(), square->y());
    else
        emit squareClicked(-1, -1);
}

void BoardView::mouseMoveEvent(QMouseEvent *event)
{
    ReportSquare(SquareAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void BoardView::leaveEvent(QEvent *event)
{
    ReportSquare(std::nullopt);
    QWidget::leaveEvent(event);
}

void BoardView::ReportSquare(std::optional<QPoint> square)
{
    // After SetBoard, hoverKnown_ is false, so the same square is reported again; otherwise a
    // repeated square is skipped.
    if (hoverKnown_ && square == hovered_)
        return;
    hoverKnown_ = true;
    hovered_ = square;
    // The hovered square is recorded even when no status callback is set, so the skip above stays
    // correct once one is.
    if (!showStatus)
        return;
    if (!square) {
        showStatus(QString());
        return;
    }
    const int col = square->x();
    const int row = square->y();
    // Without a describer the status is cleared instead of left stale.
    showStatus(describeSquare ? describeSquare(col, row) : QString());
}

void BoardView::keyPressEvent(QKeyEvent *event)
{
    // Shortcuts with Ctrl or Alt belong to the menus.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    std::optional<Key> key;
    QChar letter;
    switch (event->key()) {
    case Qt::Key_Left:
        key = Key::Left;
        break;
    case Qt::Key_Right:
        key = Key::Right;
        break;
    case Qt::Key_Up:
        key = Key::Up;
        break;
    case Qt::Key_Down:
        key = Key::Down;
        break;
    case Qt::Key_Home:
        key = Key::Home;
        break;
    case Qt::Key_End:
        key = Key::End;
        break;
    case Qt::Key_PageUp:
        key = Key::PageUp;
        break;
    case Qt::Key_PageDown:
        key = Key::PageDown;
        break;
    case Qt::Key_Space:
        key = Key::Space;
        break;
    case Qt::Key_Delete:
        key = Key::Delete;
        break;
    case Qt::Key_Backspace:
        key = Key::Backspace;
        break;
    default:
        // Other keys count only as a single character that uppercases to A to Z; an accented
        // letter such as é becomes É, falls outside the range and is passed on.
        if (event->text().size() == 1) {
            const QChar typed = event->text().at(0).toUpper();
            if (typed >= QLatin1Char('A') && typed <= QLatin1Char('Z')) {
                key = Key::Letter;
                letter = typed;
            }
        }
    }
    // Keys the board does not use go to QWidget so that the parent widgets can handle them.
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    emit keyTyped(*key, letter);
}

} // namespace boardgame_ui
