// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFScrabble: the window of a classic Scrabble game for one to four players,
// each human or computer, on the board-game window layer: the classic
// board and its geometry, the tile face with the letter values, the final
// scores after the text report and the printed page.
#include "boardgames/family/window/board_game_window.h"

class TFScrabble : public boardgame_ui::BoardGameWindow {
    Q_OBJECT
public:
    // dictionaryFile: the dictionary the window opens read only; empty for
    // the main window's.
    explicit TFScrabble(QWidget *parent = nullptr, const QString &dictionaryFile = QString());

    QImage MakeBoardPicture() const override;
    void DrawTileFace(QPainter &painter, const QRect &rect, const boardgame::TJeton &tile,
                      const boardgame_ui::TileLook &look) const override;
    // After the report: the final scores once the game is over, then an
    // empty line.
    void PrintPage(int target, PageCanvas &canvas) override;
};
