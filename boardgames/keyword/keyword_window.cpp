// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/keyword/keyword_window.h"

#include <QPainter>
#include <QPushButton>

#include "boardgames/family/window/board_game_file.h"
#include "boardgames/family/window/board_game_surface.h"
#include "boardgames/family/window/input_panel.h"
#include "boardgames/family/window/tile_rect.h"
#include "boardgames/keyword/keyword_game.h"
#include "boardgames/keyword/keyword_geometry.h"
#include "boardgames/keyword/keyword_painting.h"
#include "framework/core/code_page_text.h"
#include "framework/resourcelib/picture_registry.h"
#include "framework/widgets/config_dialog.h"
#include "framework/widgets/fixed_pitch_font.h"
#include "framework/widgets/page_canvas.h"
#include "framework/widgets/printed_game_page.h"

using boardgame_ui::ToQRect;

namespace {
boardgame_ui::BoardGameLook KeyWordLook()
{
    // Settings the shared window layer reads for KeyWord: no typed input fields, no clock, only
    // the rack of the player to play, and proposals that do not fill the input.
    boardgame_ui::BoardGameLook look;
    look.kind = GameKindCode::KeyWord;
    look.menuTitle = QStringLiteral("&La clé");
    look.shuffleCaption = QStringLiteral("&Mélanger les lettre");
    look.proposalsTitle = QStringLiteral("Proposer un coup");
    look.proposalsFillInput = false;
    look.typingFields = false;
    look.clock = false;
    look.onlyCurrentRack = true;
    return look;
}

QFont PanelFont(int pixels, bool bold = false, const QString &family = QStringLiteral("DejaVu Sans"))
{
    // Never below 6 pixels: with squares of 10 pixels, s / 2 is 5 and the font gets 6.
    return boardgame_ui::PixelFont(std::max(6, pixels), bold, family);
}
} // namespace

TFCle::TFCle(QWidget *parent, const QString &dictionaryFile)
    : BoardGameWindow(parent, KeyWordLook(), std::make_unique<keyword::Game>(1),
                      std::make_unique<keyword_ui::Geometry>(), dictionaryFile),
      keyStrip_(GetBitmap(QStringLiteral("POLICEPC")))
{
    // The game is given the window's dictionary before Start() runs.
    KeyGame().SetDictionary(&Dictionary());
    Pnl_ctrl()->BT_val->setObjectName(QStringLiteral("bvalide"));
    Start();
    // The board follows the window down to squares of 10 pixels.
    setMinimumSize(22 * 10, 22 * 10);
}

keyword::Game &TFCle::KeyGame()
{
    // The game passed to the base constructor, seen as keyword::Game.
    return GameAs<keyword::Game>();
}

const keyword::Game &TFCle::KeyGame() const
{
    return GameAs<keyword::Game>();
}

const keyword_ui::Geometry &TFCle::KeyGeometry() const
{
    return GeometryAs<keyword_ui::Geometry>();
}

int TFCle::SquareSize() const
{
    return KeyGeometry().SquareSize();
}

QImage TFCle::MakeBoardPicture() const
{
    return keyword_ui::BoardPicture(SquareSize(), GetBitmap(QStringLiteral("KEY")));
}

void TFCle::DrawTileFace(QPainter &painter, const QRect &rect, const boardgame::TJeton &tile,
                         const boardgame_ui::TileLook &look) const
{
    // The bag is a heap of tiles face down.
    keyword_ui::DrawTile(painter, rect, tile.State == boardgame::InBag ? '\0' : tile.Letter, tile.IsJoker,
                         look);
}

void TFCle::PlayerChanging()
{
    KeyGame().MoveInfo.clear();
}

void TFCle::Configured()
{
    // Player colours are assigned again after each configuration.
    KeyGame().AssignColours();
}

void TFCle::LaidOut()
{
    BoardGameWindow::LaidOut();
    // The Ok button takes the input panel's size from the geometry, x by y in pixels.
    Pnl_ctrl()->BT_val->setFixedSize(Geometry().InputPanelSize().x, Geometry().InputPanelSize().y);
    // Rebuilt after the base layout and the button sizing, so it is drawn with the geometry just
    // computed.
    Surface()->RebuildBackground();
}

void TFCle::DrawPlayers(QPainter &painter) const
{
    const keyword::Game &game = KeyGame();
    const int s = SquareSize();
    // One band per player, numbered from 1; the player to play gets a black 2-pixel frame while
    // the game is not over, the others a dark grey one.
    for (int p = 1; p <= game.PlayerCount(); ++p) {
        const QRect band = ToQRect(KeyGeometry().PlayerBand(p));
        const int colour = game.Player(p).Colour;
        painter.fillRect(band, keyword_ui::PlayerColour(colour));
        painter.setPen(p == game.CurrentPlayer && !GameOver ? QPen(Qt::black, 2) : QPen(Qt::darkGray));
        painter.drawRect(band.adjusted(0, 0, -1, -1));
        painter.setPen(keyword_ui::PlayerTextColour(colour));
        // The top half of the band, inset by a quarter square on each side: with s = 20 it starts
        // 5 pixels in and is 10 pixels narrower.
        const QRect top(band.left() + s / 4, band.top(), band.width() - s / 2, band.height() / 2);
        painter.setFont(PanelFont(s / 2, true));
        painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, FromCodePage(game.PlayerName(p)));
        // The score comes from the configuration's player list at index p; name on the left and
        // score on the right share the same line.
        painter.drawText(top, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 pts.").arg(Config().Players[std::size_t(p)].Score));
        // The rack letters, a blank for an empty slot.
        QString rack;
        for (int slot = 1; slot <= game.RackSize(); ++slot) {
            const boardgame::TJeton *tile = game.RackTile(p, slot);
            // A joker shows '*' whatever letter it stands for; with the fixed-pitch font below,
            // each slot keeps its place even when empty.
            rack +=
                tile != nullptr ? QChar::fromLatin1(tile->IsJoker ? '*' : tile->Letter) : QLatin1Char(' ');
        }
        painter.setFont(PanelFont(s / 2, true, FixedPitchFamily()));
        painter.drawText(top, Qt::AlignHCenter | Qt::AlignVCenter, rack);
        painter.setFont(PanelFont(s * 2 / 5));
        const QRect bottom(top.left(), band.top() + band.height() / 2, top.width(), band.height() / 2);
        // The last move goes on the bottom half, cut with an ellipsis to the width of the top
        // half.
        painter.drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(FromCodePage(game.Player(p).LastMoveText),
                                                          Qt::ElideRight, bottom.width()));
    }
}

void TFCle::DrawPanels(QPainter &painter) const
{
    const keyword::Game &game = KeyGame();
    const keyword_ui::Geometry &g = KeyGeometry();
    const int s = SquareSize();
    // The rack panel in the colour of the player to play, with the move
    // being prepared.
    const int current = game.CurrentPlayer;
    // Colour 0 when the current player is outside 1..PlayerCount.
    const int colour = current >= 1 && current <= game.PlayerCount() ? game.Player(current).Colour : 0;
    const QRect rack = ToQRect(g.RackPanel());
    painter.fillRect(rack, keyword_ui::PlayerColour(colour));
    painter.setPen(Qt::black);
    painter.drawRect(rack.adjusted(0, 0, -1, -1));
    painter.setPen(keyword_ui::PlayerTextColour(colour));
    painter.setFont(PanelFont(s / 2, true));
    painter.drawText(ToQRect(g.MoveInfoLine()), Qt::AlignLeft | Qt::AlignVCenter,
                     FromCodePage(game.MoveInfo));
    DrawPlayers(painter);
    // The key word, scaled down when taller than its panel.
    const QRect keyPanel = ToQRect(g.KeyPanel());
    painter.fillRect(keyPanel, QColor(255, 255, 225));
    painter.setPen(Qt::darkGray);
    painter.drawRect(keyPanel.adjusted(0, 0, -1, -1));
    const std::string key = game.Key();
    // Skipped when there is no key or the panel leaves no room inside its 4-pixel margin.
    if (!key.empty() && keyPanel.height() > 4) {
        QImage picture = keyword_ui::KeyWordPicture(key, keyStrip_);
        // Only scaled down, keeping its proportions: a 200 x 40 picture in a 100 x 50 panel
        // becomes 96 x 19.
        if (picture.height() > keyPanel.height() - 4 || picture.width() > keyPanel.width() - 4)
            picture =
                picture.scaled(keyPanel.size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Centred by offsetting half the picture's size from the panel's centre.
        painter.drawImage(keyPanel.center() - QPoint(picture.width() / 2, picture.height() / 2), picture);
    }
    keyword_ui::DrawBagArea(painter, ToQRect(g.BagArea()));
}

QString TFCle::OtherDescriptionAt(const QPoint &at) const
{
    // Only the key panel has a description of its own: the key word, converted from code-page
    // bytes.
    if (boardgame_ui::BoardGameGeometry::Inside(KeyGeometry().KeyPanel(), at.x(), at.y()))
        return QStringLiteral("Mot clé : ") + FromCodePage(KeyGame().Key());
    return QString();
}

void TFCle::BeforeOutput(bool saving)
{
    Game().ReturnPendingTiles();
    if (saving)
        KeyGame().MoveInfo.clear();
}

void TFCle::PrintPage(int target, PageCanvas &canvas)
{
    // Pending tiles go home before the picture is taken, as before saving.
    Game().ReturnPendingTiles();
    // A 19 x 19-square region starting one square in from the surface's top-left corner.
    const QImage board =
        SurfacePicture().copy(SquareSize(), SquareSize(), 19 * SquareSize(), 19 * SquareSize());
    File().PrintBoardPage(target, canvas, board, {QStringLiteral("Arial"), 10, FontBold});
}
