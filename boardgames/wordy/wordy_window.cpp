// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/wordy/wordy_window.h"

#include <QDateTime>

#include "boardgames/family/window/board_game_file.h"
#include "boardgames/family/window/coordinate_hints.h"
#include "boardgames/wordy/wordy_game.h"
#include "boardgames/wordy/wordy_geometry.h"
#include "boardgames/wordy/wordy_page.h"
#include "boardgames/wordy/wordy_painting.h"
#include "boardgames/wordy/wordy_rules.h"
#include "framework/core/code_page_text.h"
#include "framework/widgets/config_dialog.h"

namespace {
boardgame_ui::BoardGameLook WordyLook()
{
    boardgame_ui::BoardGameLook look;
    // The window's description: Wordy's kind and menu, the coordinate hints, and the key filters
    // below that the coordinate and word fields use.
    look.kind = GameKindCode::Wordy;
    look.menuTitle = QStringLiteral("&Wordy");
    look.coord1Hint = boardgame_ui::LineCoordinateHint(13, false);
    look.coord2Hint = boardgame_ui::StartCoordinateHint();
    look.coordinateKey = &TFWordy::AcceptedCoordinateKey;
    look.wordKey = &TFWordy::AcceptedWordKey;
    look.dealStatus = false;
    look.shuffleAlwaysEnabled = true;
    return look;
}
} // namespace

TFWordy::TFWordy(QWidget *parent, const QString &dictionaryFile)
    : BoardGameWindow(parent, WordyLook(), std::make_unique<wordy::Game>(1),
                      std::make_unique<wordy_ui::Geometry>(), dictionaryFile)
{
    // Called once the base window owns the game, geometry and look, so the game starts with all of
    // them in place.
    Start();
}

bool TFWordy::AcceptedCoordinateKey(const QString &text)
{
    // 'M' is the last letter accepted, the thirteenth column; per the header, the true also admits
    // digits for the row.
    return boardgame_ui::KeyAccepted(text, QLatin1Char('M'), true);
}

bool TFWordy::AcceptedWordKey(const QString &text)
{
    // The same filter up to 'Z', without digits, for the letters of a word.
    return boardgame_ui::KeyAccepted(text, QLatin1Char('Z'), false);
}

QImage TFWordy::MakeBoardPicture() const
{
    return wordy_ui::BoardPicture();
}

void TFWordy::DrawTileFace(QPainter &painter, const QRect &rect, const boardgame::TJeton &tile,
                           const boardgame_ui::TileLook &look) const
{
    // The bag is a heap of tiles face down: neither letter nor colour shows.
    if (tile.State == boardgame::InBag)
        wordy_ui::DrawTileBack(painter, rect);
    else
        wordy_ui::DrawTile(painter, rect, tile.Letter, tile.Value, tile.IsJoker, look);
}

void TFWordy::PrintPage(int target, PageCanvas &canvas)
{
    const bool wasPaused = Paused;
    // Printing runs with the game paused, and the previous pause state is put back afterwards, so
    // a game that was already paused stays paused.
    Paused = true;
    wordy_ui::PrintPage(target, canvas, BoardArea(), Title, File().PlayerLines(), File().MoveLines(),
                        QDateTime::currentDateTime());
    Paused = wasPaused;
}
