// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/board_game_surface.h"

#include <algorithm>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "boardgames/family/window/board_game_window.h"
#include "boardgames/family/window/board_painter.h"
#include "boardgames/family/window/tile_drag_controller.h"
#include "boardgames/family/window/tile_rect.h"
#include "boardgames/family/window/tile_views.h"
#include "framework/core/code_page_text.h"
#include "framework/widgets/config_dialog.h"

namespace boardgame_ui {

namespace {
// The bag area is filled with the gradient's starting colour.
const QColor kGradientStart(0, 50, 57);
const QColor kGradientEnd(41, 107, 24);
const QColor kBag(0, 50, 57);

// The size is in pixels, not points, so the text fits the fixed pixel boxes of the panels.
QFont PanelFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// Negative durations show as zero, and the hours are not capped at two digits. Example: 3725000 ms
// is 3725 s, which gives "01:02:05.".
QString ElapsedText(qint64 ms)
{
    const qint64 seconds = std::max<qint64>(0, ms) / 1000;
    return QString::asprintf("%2.2d:%2.2d:%2.2d.", int(seconds / 3600), int(seconds / 60 % 60),
                             int(seconds % 60));
}

// Each column's colour is interpolated with t running from 0 at the first column to 1 at the last,
// rounded to the nearest value. Example: width 101 and x 50 give t 0.5 and colour (21, 79, 41).
// width is at least 1 so a one-column image gives t 0 without dividing by zero. The board picture
// is drawn over the gradient.
QImage SurfaceBackground(const QSize &size, const QImage &boardPicture, const QPoint &at)
{
    QImage background(size, QImage::Format_RGB32);
    QPainter painter(&background);
    // One stripe per pixel column, from the first colour to the second.
    const int width = std::max(1, size.width());
    for (int x = 0; x < size.width(); ++x) {
        const double t = width > 1 ? double(x) / (width - 1) : 0;
        const QColor colour(
            int(kGradientStart.red() + t * (kGradientEnd.red() - kGradientStart.red()) + 0.5),
            int(kGradientStart.green() + t * (kGradientEnd.green() - kGradientStart.green()) + 0.5),
            int(kGradientStart.blue() + t * (kGradientEnd.blue() - kGradientStart.blue()) + 0.5));
        painter.setPen(colour);
        painter.drawLine(x, 0, x, size.height() - 1);
    }
    painter.drawImage(at, boardPicture);
    return background;
}

BoardGameSurface::BoardGameSurface(BoardGameWindow *window) : QWidget(window), window_(window)
{
    setObjectName(QStringLiteral("PaintBox"));
    // Mouse tracking delivers moves without a pressed button, which the status text under the
    // pointer needs.
    setMouseTracking(true);
    // A click leaves the focus where it is (the input panel, so that Enter
    // validates the tiles just laid); the window gives the surface the focus
    // only while a selected joker waits for its letter.
    setFocusPolicy(Qt::NoFocus);
    // Every paint covers the whole widget with the background, so Qt is told not to erase it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The picture is the widget's size grown to the geometry's drawing size on each axis, never
// smaller than the drawing.
QSize BoardGameSurface::PictureSize() const
{
    const PixelPoint drawing = window_->Geometry().SurfaceSize();
    return size().expandedTo(QSize(drawing.x, drawing.y));
}

// The cached background is what Compose paints first. It must be rebuilt whenever the size or the
// board picture changes.
void BoardGameSurface::RebuildBackground()
{
    background_ = SurfaceBackground(PictureSize(), window_->BoardImage(), BoardAt());
    update();
}

void BoardGameSurface::DrawPlayerPanels(QPainter &painter) const
{
    // No more than four player panels are drawn whatever the player count.
    const int players = std::min(4, window_->Game().PlayerCount());
    for (int player = 1; player <= players; ++player)
        DrawPlayerPanel(painter, player);
    painter.setPen(QColor(120, 150, 120));
    painter.setBrush(kBag);
    // With a one-pixel pen QPainter outlines one pixel past a QRect's right and bottom edges, so
    // they are pulled in by one to keep the outline in the area.
    painter.drawRect(ToQRect(window_->Geometry().BagArea()).adjusted(0, 0, -1, -1));
}

void BoardGameSurface::DrawPlayerPanel(QPainter &painter, int player) const
{
    const boardgame::BoardGame &game = window_->Game();
    const TFconfig &config = window_->Config();
    const PanelParts parts = window_->Geometry().Panel(player);
    const QRect panel = ToQRect(parts.frame);
    // The player to move is highlighted only while the game runs: a red two-pixel pen and a white
    // fill, inset by one at the top-left for the wider pen.
    const bool current = player == game.CurrentPlayer && !window_->GameOver;
    painter.setPen(QPen(current ? QColor(220, 0, 0) : QColor(0, 0, 190), current ? 2 : 1));
    painter.setBrush(current ? QColor(Qt::white) : QColor(192, 192, 192));
    painter.drawRect(panel.adjusted(current ? 1 : 0, current ? 1 : 0, -1, -1));
    const int line = parts.barY;
    painter.setPen(current ? QColor(220, 0, 0) : QColor(0, 0, 190));
    painter.drawLine(panel.left(), line, panel.right(), line);
    painter.drawLine(parts.separator1, line, parts.separator1, panel.bottom());
    painter.drawLine(parts.separator2, line, parts.separator2, panel.bottom());

    // The settings' Players are indexed by player number, like the engine's players.
    const Tjoueur &who = config.Players[std::size_t(player)];
    painter.setFont(PanelFont(11, current));
    painter.setPen(current ? QColor(200, 0, 0) : Qt::black);
    const QRect name = ToQRect(parts.name);
    // Long names are cut with an ellipsis at the box's width, so they never run into the score.
    painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(who.Name, Qt::ElideRight, name.width()));
    painter.drawText(ToQRect(parts.score), Qt::AlignCenter,
                     QString::number(who.Score) + QStringLiteral(" p."));
    painter.setFont(PanelFont(11));
    painter.drawText(ToQRect(parts.time), Qt::AlignLeft | Qt::AlignVCenter, ElapsedText(who.TimeMs));
    // The player's last move, under the rack.
    painter.setPen(Qt::black);
    painter.setFont(PanelFont(11));
    const QString last = FromCodePage(game.Player(player).LastMoveText);
    const QRect lastMove = ToQRect(parts.lastMove);
    painter.drawText(lastMove, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(last, Qt::ElideRight, lastMove.width()));
}

// Resting places every tile at its Target and leaves none as dragged, as for exported and printed
// pictures. Otherwise tiles are drawn at their current Bounds and the dragged one comes last.
// Without a cached background one is built for this paint.
void BoardGameSurface::Compose(QPainter &painter, TilePlaces places) const
{
    const bool resting = places == TilePlaces::Resting;
    if (background_.isNull())
        painter.drawImage(0, 0, SurfaceBackground(PictureSize(), window_->BoardImage(), BoardAt()));
    else
        painter.drawImage(0, 0, background_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const boardgame::BoardGame &game = window_->Game();
    window_->DrawPanels(painter);

    // Bag tiles under everything, then the board, then the racks. A tile
    // dragged on the screen is drawn last, over the others; at rest it is
    // where it would go back.
    const boardgame::TJeton *dragged = resting ? nullptr : window_->DraggedTile();
    auto draw = [&](const boardgame::TJeton &tile) {
        TileLook look;
        const bool inRack = tile.State == boardgame::OnRack || tile.State == boardgame::InExchange;
        // Rack and exchange tiles are greyed out when they are not the current player's, and all
        // of them once the game is over.
        look.grey = inRack && (tile.Owner != game.CurrentPlayer || window_->GameOver);
        const bool selected = window_->Views().Selected(tile);
        look.selected = selected;
        // The underline marks the dragged joker waiting for its letter and follows the
        // controller's blink.
        look.underline = selected && tile.IsJoker && &tile == dragged && window_->Drag().BlinkOn();
        const boardgame::TileRect &where = resting ? tile.Target : tile.Bounds;
        window_->DrawTileFace(painter, ToQRect(where), tile, look);
    };
    // Stacks from their lowest tile up.
    const int levels = game.Rules().maxStackHeight;
    // Layer 0 holds bag tiles. Board tiles go in layers 1..levels, with StackLevel 1, the top, in
    // the highest of them, so lower tiles are drawn first. Racks and exchange tiles come in layer
    // 1 + levels. Example: with levels 1 that is bag 0, board 1, racks 2.
    for (int layer = 0; layer < 2 + levels; ++layer)
        for (const auto &tile : game.Tiles()) {
            const int wanted = tile->State == boardgame::InBag ? 0
                               : tile->OnBoard()               ? 1 + levels - tile->StackLevel
                                                               : 1 + levels;
            const bool otherRack = tile->Owner != game.CurrentPlayer &&
                                   (tile->State == boardgame::OnRack || tile->State == boardgame::InExchange);
            // Other players' rack and exchange tiles are skipped entirely when the look shows only
            // the current rack.
            if (wanted == layer && tile.get() != dragged && !(otherRack && window_->Look().onlyCurrentRack))
                draw(*tile);
        }
    if (dragged != nullptr)
        draw(*dragged);
}

QPoint BoardGameSurface::BoardAt() const
{
    const boardgame::TileRect board = window_->Geometry().BoardPicture();
    return QPoint(board.Left, board.Top);
}

// The picture is composed at rest, so a tile being dragged appears where it would go back.
QImage BoardGameSurface::Picture() const
{
    QImage picture(PictureSize(), QImage::Format_RGB32);
    QPainter painter(&picture);
    Compose(painter, TilePlaces::Resting);
    return picture;
}

void BoardGameSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The live view uses Compose's default placement.
    Compose(painter);
}

void BoardGameSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The background depends on the widget's size through PictureSize, so each resize rebuilds it.
    RebuildBackground();
}

void BoardGameSurface::mousePressEvent(QMouseEvent *event)
{
    // Mouse events are handed to the drag controller in widget coordinates, the same space as the
    // geometry's rectangles.
    window_->Drag().MouseDown(event->position().toPoint(), event->button());
}

void BoardGameSurface::mouseMoveEvent(QMouseEvent *event)
{
    window_->Drag().MouseMove(event->position().toPoint(), event->buttons());
}

void BoardGameSurface::mouseReleaseEvent(QMouseEvent *event)
{
    window_->Drag().MouseUp(event->position().toPoint(), event->button());
}

void BoardGameSurface::keyPressEvent(QKeyEvent *event)
{
    // Keys the controller does not take go on to QWidget's normal handling.
    if (!window_->Drag().Key(event))
        QWidget::keyPressEvent(event);
}

bool BoardGameSurface::event(QEvent *event)
{
    // Tab and Enter give up the joker's selection instead of moving the focus.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab and Backtab are taken here because QWidget::event would otherwise use them to move
        // the focus before keyPressEvent sees them. Those the controller declines fall through to
        // the base.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && window_->Drag().Key(key))
            return true;
    }
    return QWidget::event(event);
}

} // namespace boardgame_ui
