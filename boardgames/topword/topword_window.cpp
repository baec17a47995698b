// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/topword/topword_window.h"

#include <QPainter>

#include "boardgames/family/window/board_game_file.h"
#include "boardgames/family/window/board_game_surface.h"
#include "boardgames/family/window/input_panel.h"
#include "boardgames/family/window/tile_rect.h"
#include "boardgames/topword/topword_game.h"
#include "boardgames/topword/topword_geometry.h"
#include "boardgames/topword/topword_painting.h"
#include "framework/core/code_page_text.h"
#include "framework/widgets/config_dialog.h"
#include "framework/widgets/page_canvas.h"

using boardgame_ui::ToQRect;

namespace {
// The look of a board-game window that TopWord keeps as it is but for
// these, the shuffle taking the tiles laid this turn home first.
const boardgame_ui::BoardGameLook kLook{.kind = GameKindCode::TopWord,
                                        .menuTitle = QStringLiteral("&TopWord"),
                                        .coord1Hint = QStringLiteral("Coordonnée du coup"),
                                        .coord2Hint = QStringLiteral("Coordonnée du coup"),
                                        .coordinateKey = &TFtopword::AcceptedCoordinateKey,
                                        .wordKey = &TFtopword::AcceptedWordKey,
                                        .shuffleReturnsLaidTiles = true};

} // namespace

// FollowGame runs before Start so that the geometry, the game's bag area and the background
// already match the new game's board size and players.
TFtopword::TFtopword(QWidget *parent, const QString &dictionaryFile)
    : BoardGameWindow(parent, kLook, std::make_unique<topword::Game>(1),
                      std::make_unique<topword_ui::Geometry>(), dictionaryFile)
{
    Pnl_ctrl()->SetCapitals(true);
    FollowGame();
    Start();
}

bool TFtopword::AcceptedCoordinateKey(const QString &text)
{
    // J is the last letter of the 10 x 10 board; the 8 x 8 board accepts the same keys.
    return boardgame_ui::KeyAccepted(text, QLatin1Char('J'), true);
}

bool TFtopword::AcceptedWordKey(const QString &text)
{
    return boardgame_ui::KeyAccepted(text, QLatin1Char('Z'), true);
}

void TFtopword::FollowGame()
{
    // The cast holds because the constructor hands the base a topword_ui::Geometry.
    auto &geometry = static_cast<topword_ui::Geometry &>(MutableGeometry());
    // The order matters: the geometry is sized first, the game then takes its bag area from it,
    // and only then are the layout and the background rebuilt.
    geometry.Set(TopGame().BoardSize(), Game().PlayerCount());
    TopGame().SetBagArea(geometry.BagArea());
    LaidOut();
    Surface()->RebuildBackground();
}

void TFtopword::Configured()
{
    // A setting of 1 gives the 8 x 8 board; any other value gives the 10 x 10 one.
    TopGame().SetBoardSize(Config().Options.ddlb_dim_topword == 1 ? topword::kSmallBoard
                                                                  : topword::kLargeBoard);
    FollowGame();
}

void TFtopword::GameLoaded()
{
    // Unlike Configured, a load also redraws, since the board and racks read from the file must
    // show at once.
    FollowGame();
    Redraw();
}

QImage TFtopword::MakeBoardPicture() const
{
    return topword_ui::BoardPicture(TopGeometry(), Game().Layout());
}

void TFtopword::DrawTileFace(QPainter &painter, const QRect &rect, const boardgame::TJeton &tile,
                             const boardgame_ui::TileLook &look) const
{
    // A tile in the bag gets the letter '\0', so its face is drawn without a letter.
    topword_ui::DrawTile(painter, rect, tile.State == boardgame::InBag ? '\0' : tile.Letter, look);
}

void TFtopword::DrawPanels(QPainter &painter) const
{
    BoardGameWindow::DrawPanels(painter);
    // The line before the latest under each player's last move, in grey.
    painter.setFont(boardgame_ui::PixelFont(11, false));
    painter.setPen(QColor(128, 128, 128));
    // Players are numbered from 1 up to PlayerCount inclusive.
    for (int player = 1; player <= Game().PlayerCount(); ++player) {
        const QRect line = ToQRect(TopGeometry().PreviousMoveLine(player));
        // The text comes from the code page and is cut at the right with an ellipsis so that it
        // fits the line's width.
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(FromCodePage(TopGame().PreviousMoveText(player)),
                                                          Qt::ElideRight, line.width()));
    }
    // The bag: hatched with a green cross.
    const QRect bag = ToQRect(TopGeometry().BagArea());
    // Drawn after the base panels, so the cross lies on top of whatever they put in the bag area.
    painter.setPen(QPen(QColor(0, 160, 0), 2));
    painter.drawLine(bag.topLeft(), bag.bottomRight());
    painter.drawLine(bag.topRight(), bag.bottomLeft());
}

void TFtopword::PrintPage(int target, PageCanvas &canvas)
{
    // The page is the board area printed through the game's file, with its text in Arial 10 bold.
    File().PrintBoardPage(target, canvas, BoardArea(), {QStringLiteral("Arial"), 10, FontBold});
}
