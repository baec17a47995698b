// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BoardGameFile: a board-game window's game on paper and on disk: the saved
// game (the window's settings, the engine's payload and the turn driver's
// state), the text export, the picture export and the lines of the printed
// page.
#include <QString>
#include <QStringList>
#include <string>

#include "framework/widgets/printed_game_page.h"

class PageCanvas;
class QIODevice;
class QImage;
class QTextStream;
namespace savefile {
class TypedReader;
class TypedWriter;
} // namespace savefile

namespace boardgame_ui {

class BoardGameWindow;

class BoardGameFile {
public:
    explicit BoardGameFile(BoardGameWindow &window) : window_(window) {}

    // The window's saved game; a deal still to come is drawn first.
    void Save(savefile::TypedWriter &writer);
    // Reads a saved game; false (the window then holds a new game) when
    // the payload is bad.
    bool Load(savefile::TypedReader &reader, const QString &fileName);
    // The header, the settings, the game's report and its tail.
    void ExportText(QTextStream &out);
    void ExportPicture(QIODevice &out, int kind);

    // The printed page most board games share, the window paused meanwhile:
    // the base page, then the board picture, the players and the moves.
    void PrintBoardPage(int target, PageCanvas &canvas, const QImage &board, const PrintedLinesFont &font);
    // Lines every board game's report shares: the players with their scores
    // ("- 1 name : 12pts.") and the moves ("3 - name : move text").
    QStringList PlayerLines() const;
    QStringList MoveLines() const;

private:
    BoardGameWindow &window_;
    std::string reserved_; // the record's reserved text, kept as read
};

} // namespace boardgame_ui
