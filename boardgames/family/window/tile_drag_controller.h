// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TileDragController: the human player's tiles moved with the mouse on a
// board-game window's surface (drag and drop onto the board, the rack and
// the exchange area, by the geometry's drop areas), the tiles gliding to
// their places, and the selected joker that takes the letters typed, its
// underline blinking.
#include <cstdint>
#include <QPoint>

class QKeyEvent;

namespace boardgame {
class TJeton;
}

namespace boardgame_ui {

class BoardGameWindow;

class TileDragController {
public:
    explicit TileDragController(BoardGameWindow &window) : window_(window) {}

    // --- Mouse and keys on the game surface (coordinates of the surface).
    void MouseDown(const QPoint &at, Qt::MouseButton button);
    void MouseMove(const QPoint &at, Qt::MouseButtons buttons);
    void MouseUp(const QPoint &at, Qt::MouseButton button);
    // Keys for the selected joker; false when no joker takes them.
    bool Key(QKeyEvent *event);

    // The tile held or selected; null for none.
    boardgame::TJeton *DraggedTile() const { return dragged_; }
    // The tile follows the pointer (the button is down).
    bool Dragging() const { return dragging_; }
    // A joker is selected and waits for its letter.
    bool JokerSelected() const;
    // The selected joker's underline shows in this half period.
    bool BlinkOn() const { return blinkOn_; }

    // One animation step of every tile but the one held; true when one moved.
    bool Animate();
    // Blinks the selected joker's underline at half the caret's period.
    void Blink();
    // No tile selected nor held.
    void Deselect();

private:
    void Drop(boardgame::TJeton *tile, const QPoint &at);

    BoardGameWindow &window_;
    boardgame::TJeton *dragged_ = nullptr;
    bool dragging_ = false;
    bool blinkOn_ = false;
    std::int64_t blinkTick_ = 0;
};

} // namespace boardgame_ui
