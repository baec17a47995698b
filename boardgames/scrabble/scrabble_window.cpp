// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/scrabble/scrabble_window.h"

#include "boardgames/family/window/board_game_file.h"
#include "boardgames/family/window/coordinate_hints.h"
#include "boardgames/family/window/input_panel.h"
#include "boardgames/scrabble/classic_geometry.h"
#include "boardgames/scrabble/scrabble_game.h"
#include "framework/core/code_page_text.h"
#include "framework/widgets/config_dialog.h"
#include "framework/widgets/fixed_pitch_font.h"
#include "framework/widgets/page_canvas.h"
#include "framework/widgets/printed_game_page.h"

namespace {
// Gathers what the family window needs to know of classic Scrabble: its kind code, menu title, the
// hints for the two coordinate fields and the filter for their keys.
boardgame_ui::BoardGameLook ScrabbleLook()
{
    boardgame_ui::BoardGameLook look;
    look.kind = GameKindCode::Scrabble;
    look.menuTitle = QStringLiteral("&Scrabble");
    // The first hint is built for a line of 15 squares, the side of the classic board.
    look.coord1Hint = boardgame_ui::LineCoordinateHint(15, true);
    look.coord2Hint = boardgame_ui::StartCoordinateHint();
    look.coordinateKey = &boardgame_ui::InputPanel::AcceptedCoordinateKey;
    return look;
}
} // namespace

// The game is seeded with 1 and the geometry is a new ClassicGeometry rather than the shared
// Instance; Start runs only after the base holds both.
TFScrabble::TFScrabble(QWidget *parent, const QString &dictionaryFile)
    : BoardGameWindow(parent, ScrabbleLook(), std::make_unique<scrabble::Game>(1),
                      std::make_unique<scrabble_ui::ClassicGeometry>(), dictionaryFile)
{
    Start();
}

QImage TFScrabble::MakeBoardPicture() const
{
    // Drawn from the layout of the game the window holds, so the picture follows that game's
    // rules.
    return boardgame_ui::BoardPicture(Game().Layout());
}

void TFScrabble::DrawTileFace(QPainter &painter, const QRect &rect, const boardgame::TJeton &tile,
                              const boardgame_ui::TileLook &look) const
{
    // The letter, value and joker flag of the tile are passed on, so the face shows the letter's
    // value.
    boardgame_ui::DrawTile(painter, rect, tile.Letter, tile.Value, tile.IsJoker, look);
}

void TFScrabble::PrintPage(int target, PageCanvas &canvas)
{
    // The page is printed in the regular fixed-pitch font at 9 points.
    File().PrintBoardPage(target, canvas, BoardArea(), {FixedPitchFamily(), 9, FontRegular});
}
