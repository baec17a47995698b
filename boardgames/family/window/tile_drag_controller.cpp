// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/tile_drag_controller.h"

#include <algorithm>
#include <QApplication>
#include <QKeyEvent>

#include "boardgames/family/window/board_game_surface.h"
#include "boardgames/family/window/board_game_window.h"
#include "boardgames/family/window/input_panel.h"
#include "boardgames/family/window/tile_views.h"

using boardgame::TJeton;

namespace boardgame_ui {

void TileDragController::MouseDown(const QPoint &at, Qt::MouseButton button)
{
    BoardGameWindow &w = window_;
    boardgame::BoardGame &game = *w.game_;
    if (w.Closing || w.GameOver || !w.CurrentIsHuman() || button != Qt::LeftButton)
        return;
    const int current = game.CurrentPlayer;
    TJeton *hit = nullptr;
    for (int slot = 1; slot <= game.RackSize(); ++slot) {
        TJeton *tile = game.RackTile(current, slot);
        if (tile == nullptr)
            continue;
        // The first tile in slot order under the point wins. Every other tile of the rack is
        // deselected, including any later ones that overlap the point.
        if (hit == nullptr && tile->HitTest(at.x(), at.y()))
            hit = tile;
        else
            w.views_->SetSelected(*tile, false);
    }
    // This is read before dragged_ is replaced, so that leaving a joker for another tile or for
    // empty space brings the fields back.
    const bool jokerWasSelected = dragged_ != nullptr && dragged_->IsJoker;
    // A press off the tiles leaves nothing dragged.
    dragged_ = hit;
    if (hit != nullptr) {
        w.views_->SetSelected(*hit, true);
        dragging_ = true;
        // A tile laid this turn on a stack leaves it: the tile below shows.
        if (game.Rules().maxStackHeight > 1 && hit->IsPending())
            game.LiftTile(hit);
    }
    InputPanel *input = w.inputPanel_;
    if (hit != nullptr && hit->IsJoker) {
        // Keys now go to the joker.
        input->SetFieldsEnabled(false);
        w.surface_->setFocus();
        blinkOn_ = true;
        // The blink restarts in its shown phase, and that phase lasts a full period.
        blinkTick_ = w.Now();
    } else if (!input->FieldsEnabled() || jokerWasSelected) {
        input->Activate();
    }
    w.Redraw();
}

void TileDragController::MouseMove(const QPoint &at, Qt::MouseButtons buttons)
{
    BoardGameWindow &w = window_;
    if (w.Closing)
        return;
    if (dragged_ != nullptr && dragging_) {
        if (buttons & Qt::LeftButton) {
            const QRect before = BoardGameWindow::TileBounds(*dragged_);
            const PixelPoint corner = w.geometry_->DraggedTileAt(at.x(), at.y());
            dragged_->MoveTo(corner.x, corner.y);
            bool free = true;
            // Off the board, free stays true, so the pointer shows a move rather than a forbidden
            // sign.
            if (const auto square = w.geometry_->HoverSquare(at.x(), at.y()))
                free = w.game_->CanPlace(dragged_, square->col, square->row);
            w.surface_->setCursor(free ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
            // Only the union of the old and new bounds, widened by 2 pixels, is repainted.
            w.surface_->update(before.united(BoardGameWindow::TileBounds(*dragged_)).adjusted(-2, -2, 2, 2));
        } else {
            // The button went up elsewhere: the tile glides back to its place.
            dragging_ = false;
            // dragged_ stays selected, but Animate now steps it, since it skips the dragged tile
            // only while dragging_ is set.
            w.surface_->unsetCursor();
        }
    }
    // The status follows the pointer on every move, with or without a drag.
    w.ShowStatus(w.DescriptionAt(at));
}

void TileDragController::MouseUp(const QPoint &at, Qt::MouseButton button)
{
    BoardGameWindow &w = window_;
    // A release with no drag in progress does nothing.
    if (button != Qt::LeftButton || !dragging_ || dragged_ == nullptr)
        return;
    dragging_ = false;
    w.surface_->unsetCursor();
    // If the game ended or the turn left the human player during the drag, the tile is sent back
    // to where its state puts it instead of being dropped.
    if (w.Closing || w.GameOver || !w.CurrentIsHuman()) {
        w.game_->Aim(dragged_);
        return;
    }
    Drop(dragged_, at);
    // The placed tiles are read again after every drop, whichever case the drop took.
    w.ReadPlacedTiles();
    w.Redraw();
}

void TileDragController::Drop(TJeton *tile, const QPoint &at)
{
    BoardGameWindow &w = window_;
    boardgame::BoardGame &game = *w.game_;
    const BoardGameGeometry &geometry = *w.geometry_;
    // letGo deselects the tile. Only when that tile is the one dragged does it also clear dragged_
    // and reactivate fields that a joker disabled.
    auto letGo = [this, &w, tile] {
        w.views_->SetSelected(*tile, false);
        if (dragged_ == tile) {
            dragged_ = nullptr;
            if (!w.inputPanel_->FieldsEnabled())
                w.inputPanel_->Activate();
        }
    };
    // 1. On the board: the square, unless another tile holds it.
    if (const auto square = geometry.DropSquare(at.x(), at.y())) {
        // A refused square sends the tile back and lets it go. A placed tile stays selected and
        // dragged, so a placed joker keeps taking keys.
        if (!game.PlaceTile(tile, square->col, square->row)) {
            game.Aim(tile); // back where its state puts it
            letGo();
        }
        return;
    }
    // 2. The exchange area, while the bag can give as many tiles back.
    if (geometry.InExchangeArea(at.x(), at.y()) && game.PutInExchange(tile))
        return;
    // 3. Its owner's rack row: another slot swaps the two tiles.
    const int owner = tile->Owner;
    if (const auto dropped = geometry.RackDropSlot(at.x(), at.y(), owner, game.RackSize())) {
        const int slot = *dropped;
        // Two slots are swapped only when a rack tile moves to another slot. Dropping a tile on
        // its own slot, or a tile from elsewhere onto the rack, returns it home and keeps its
        // selection.
        if (slot != tile->Slot && tile->State == boardgame::OnRack) {
            game.SwapSlots(owner, tile->Slot, slot);
        } else {
            const bool selected = w.views_->Selected(*tile);
            game.ReturnToRack(tile);
            w.views_->SetSelected(*tile, selected);
        }
        return;
    }
    // 4. Anywhere else: home to its rack slot.
    game.ReturnToRack(tile);
    letGo();
}

bool TileDragController::Key(QKeyEvent *event)
{
    BoardGameWindow &w = window_;
    TJeton *joker = dragged_;
    // Keys are taken only while a joker is selected. Returning false leaves the key to the caller.
    if (w.Closing || w.GameOver || !JokerSelected())
        return false;
    const int key = event->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Clear || key == Qt::Key_Delete) {
        // Backspace, Clear and Delete turn the joker back into the blank joker letter.
        joker->SetJokerLetter(boardgame::kJoker);
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
               key == Qt::Key_Enter) {
        // Tab and Enter leave the joker: it is deselected and the input fields take the keys
        // again.
        w.views_->SetSelected(*joker, false);
        dragged_ = nullptr;
        w.inputPanel_->Activate();
    } else if (event->text().isEmpty()) {
        // A lone modifier is consumed without a redraw.
        return true; // a modifier on its own
    } else {
        const QString upper = event->text().toUpper();
        const QChar c = upper.at(0);
        // Only a single letter A to Z after upper-casing is taken. Anything else, such as 'é'
        // (which becomes 'É'), beeps and leaves the letter unchanged.
        if (upper.size() == 1 && c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            joker->SetJokerLetter(char(c.toLatin1()));
        else
            QApplication::beep();
    }
    w.ReadPlacedTiles();
    w.Redraw();
    return true;
}

bool TileDragController::JokerSelected() const
{
    // The tile must still be selected in the views, so clearing the selection elsewhere ends the
    // joker's keys even though dragged_ remains set.
    return dragged_ != nullptr && dragged_->IsJoker && window_.views_->Selected(*dragged_);
}

bool TileDragController::Animate()
{
    bool moved = false;
    for (const auto &tile : window_.game_->Tiles()) {
        if (dragging_ && tile.get() == dragged_)
            continue;
        // Step is written first, so every tile still steps after one has moved. The result is true
        // if any tile moved.
        moved = tile->Step() || moved;
    }
    return moved;
}

void TileDragController::Blink()
{
    if (!JokerSelected())
        return;
    // Each phase lasts half the platform's cursor flash time, or 500 ms when that time is zero or
    // negative: 1000 ms gives 500 ms phases.
    const int period = QApplication::cursorFlashTime() > 0 ? QApplication::cursorFlashTime() / 2 : 500;
    const std::int64_t now = window_.Now();
    if (now - blinkTick_ >= period) {
        blinkTick_ = now;
        blinkOn_ = !blinkOn_;
        // Only the joker's bounds are repainted on each phase change.
        window_.surface_->update(BoardGameWindow::TileBounds(*dragged_));
    }
}

void TileDragController::Deselect()
{
    // The selection and any drag are forgotten; the input fields are not reactivated here.
    window_.views_->Clear();
    dragged_ = nullptr;
    dragging_ = false;
}

} // namespace boardgame_ui
